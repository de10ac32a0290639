#pragma once

#include <QStringList>
#include <QVariantList>

class QIODevice;

namespace korvex {

class TKorvex;
class TKXReport;

// Both statements of a report in one pass over its lines: the literal one into sql and the
// one with placeholders into boundSql and params, the same texts the two
// TKXReport::VisualToSQL give. Whatever fails leaves all three empty.
void VisualToBothSQL(const TKXReport &report, QStringList &sql, QStringList &boundSql,
                     QVariantList &params, int topKind, const QStringList &listKinds,
                     const QStringList &comparisons, const TKorvex &component);

// The literal statement written to out: each line in UTF-8, followed by LF, as the literal
// TKXReport::VisualToSQL gives them, without holding them as strings. out gets the statement
// only when it is whole, nothing when the conversion fails; EFileError when out does not take
// all of it.
void VisualToSQLText(const TKXReport &report, QIODevice &out, int topKind,
                     const QStringList &listKinds, const QStringList &comparisons,
                     const TKorvex &component);

} // namespace korvex
