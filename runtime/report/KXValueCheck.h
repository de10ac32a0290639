#pragma once

#include "korvexcore_export.h"

#include "report/KXLine.h"

#include <QString>

// The checks of the values a user types into a criterion, against the field's edit mask, and
// what a statement makes of a value left unset.
namespace korvex {

class TKXField;
class TKXFields;
class TKXReport;

/// What a field's values are, as far as the component knows: its edit mask says it. A mask of
/// digit places alone, with at most one "." among them, is a number's; a mask of digit places
/// with the date separator "/" is a date's (with ":" also a time of day's). Anything else, and a
/// field without a mask, takes any text.
enum class TValueKind { Text, Number, Date };
KORVEXCORE_EXPORT TValueKind ValueKindOf(const TKXField &field);

/// Why value, as the value editor reports it, cannot be taken for field; empty when it can.
/// Nothing typed is always taken (it leaves the value unset). A mask's required places must all
/// be filled; a number is written as the SQL writes it, in the C locale ("-1234.5"); a date must
/// be a real one in the order of its mask (day and month either way round when the year is
/// last).
KORVEXCORE_EXPORT QString ValueProblem(const TKXField &field, const QString &value);
/// True when value leaves a required place of the field's mask empty, as a value does while
/// it is being typed.
KORVEXCORE_EXPORT bool ValueIncomplete(const TKXField &field, const QString &value);

/// Which value of a criterion is unset where the statement needs one.
enum class TUnsetValue { None, Value, FirstOfRange, SecondOfRange };
KORVEXCORE_EXPORT TUnsetValue UnsetValueOf(const TKXCriterion &criterion);

/// What the statement makes of the criterion on row number row with an unset value: "Row 3 has
/// no value: it selects the rows where City is empty."; empty when no value is unset. The field
/// is named by its display label, or its identifier when fields lack it.
KORVEXCORE_EXPORT QString UnsetValueNote(const TKXCriterion &criterion, int row,
                                         const TKXFields &fields);
/// The question before a report with such rows is used: their notes (the first few, and how
/// many more), then "Go on?"; empty when every value the statement needs is set.
KORVEXCORE_EXPORT QString UnsetValuesQuestion(const TKXReport &report, const TKXFields &fields);

} // namespace korvex
