/*
 * Checks a typed criterion value against its field's edit mask and words what is wrong with it,
 * and finds and describes criteria whose value is unset. A check builds the mask, places the value
 * in it so that there is one character per mask position, null where a place is empty, and refuses
 * gaps in required places. The kind of the mask then chooses the test: a pattern for numbers, or
 * groups of digits cut at the literals for dates and times. The unset part works up from one
 * criterion to its note and then to one question for a whole report. Nothing is kept between
 * calls.
 */
#include "report/KXValueCheck.h"

#include "core/KXFields.h"
#include "mask/EditMask.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QDate>
#include <QRegularExpression>

#include <vector>

namespace korvex {

namespace {

using platform::TEditMask;
using platform::TMaskInput;

// A run of input places of a mask and the literal that ends it (null at the end).
struct TDigitGroup
{
    // The digits typed, without the empty places, so it may be shorter than Places.
    QString Digits;
    int Places = 0;
    QChar Before;
    QChar After;
};

// Walks positions and contents side by side, so contents must have a character for each position
// of the mask. For "99/99/9999" holding 1/2/2024 it gives three groups of 2, 2 and 4 places; the
// middle one has "/" on both sides, the first a null Before.
std::vector<TDigitGroup> DigitGroups(const TEditMask &mask, const QString &contents)
{
    std::vector<TDigitGroup> groups;
    bool open = false;
    QChar literal;
    for (qsizetype i = 0; i < mask.Positions().size(); ++i) {
        const platform::TMaskPosition &position = mask.Positions().at(i);
        if (position.IsLiteral()) {
            if (open)
                groups.back().After = position.Literal;
            open = false;
            literal = position.Literal;
            continue;
        }
        if (!open) {
            groups.push_back({});
            groups.back().Before = literal;
            open = true;
        }
        // Empty places count too: the width of a group, not the digits typed, tells a year from a
        // day or month.
        ++groups.back().Places;
        const QChar c = contents.at(i);
        if (!c.isNull())
            groups.back().Digits += c;
    }
    return groups;
}

// Takes the date groups in mask order and finds the year by its width: a group of three or more
// places, else the last of three. An empty group refuses the date even where its places are
// optional.
bool IsRealDate(const std::vector<const TDigitGroup *> &parts)
{
    std::vector<int> numbers;
    for (const TDigitGroup *part : parts) {
        if (part->Digits.isEmpty())
            return false;
        numbers.push_back(part->Digits.toInt());
    }
    // A year of two places is one of this century: only leap years need it.
    const auto year = [&](std::size_t i) {
        return parts[i]->Places <= 2 ? 2000 + numbers[i] : numbers[i];
    };
    // Tries both orders: 13/02 and 02/13 both pass, while 31/02 fails as either.
    const auto dayMonth = [](int y, int a, int b) {
        return QDate::isValid(y, a, b) || QDate::isValid(y, b, a);
    };
    if (parts.size() == 3) {
        // With the year in front the order is fixed as year, month, day, so 2024/13/02 is refused.
        if (parts[0]->Places >= 3)
            return QDate::isValid(year(0), numbers[1], numbers[2]);
        if (parts[1]->Places >= 3)
            return dayMonth(year(1), numbers[0], numbers[2]);
        return dayMonth(year(2), numbers[0], numbers[1]);
    }
    // Two groups are a month and a wide year, where 13/2024 fails, or a day and month without a
    // year.
    if (parts.size() == 2) {
        if (parts[0]->Places >= 3)
            return numbers[1] >= 1 && numbers[1] <= 12;
        if (parts[1]->Places >= 3)
            return numbers[0] >= 1 && numbers[0] <= 12;
        // 2000 is a leap year, so 29/02 passes when no year tells otherwise.
        return dayMonth(2000, numbers[0], numbers[1]);
    }
    return true;
}

// Compares the groups in order with the limits for hours, minutes and seconds: 23:59 passes, 24:00
// does not. Without groups it passes, which is what a mask with a date alone needs.
bool IsRealTime(const std::vector<const TDigitGroup *> &parts)
{
    static constexpr int kLimits[] = {24, 60, 60};
    for (std::size_t i = 0; i < parts.size() && i < std::size(kLimits); ++i) {
        if (parts[i]->Digits.isEmpty() || parts[i]->Digits.toInt() >= kLimits[i])
            return false;
    }
    return true;
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The kind of values of a mask, as ValueKindOf tells it.
TValueKind KindOf(const TEditMask &mask)
{
    if (mask.IsEmpty())
        return TValueKind::Text;
    // The literals decide. A sign place or a point is remembered and not judged at once, because a
    // "/" further on changes what it means.
    int slashes = 0;
    int points = 0;
    bool signs = false;
    bool timeOrSpace = false;
    for (const platform::TMaskPosition &position : mask.Positions()) {
        switch (position.Input) {
        case TMaskInput::Digit:
            break;
        case TMaskInput::DigitOrSign:
            signs = true;
            break;
        case TMaskInput::Literal:
            if (position.Literal == u'/')
                ++slashes;
            else if (position.Literal == u'.')
                ++points;
            else if (position.Literal == u':' || position.Literal == u' ')
                timeOrSpace = true;
            else
                return TValueKind::Text;
            break;
        default:
            return TValueKind::Text;
        }
    }
    // A sign has no place in a date, a date separator none in a number.
    if (slashes > 0)
        return points == 0 && !signs ? TValueKind::Date : TValueKind::Text;
    // A mask such as "99:99" ends here as Text, so a time of day is checked only next to a date.
    return points <= 1 && !timeOrSpace ? TValueKind::Number : TValueKind::Text;
}

// Whether contents, a value as the mask places it, leaves a required place empty.
bool Incomplete(const TEditMask &mask, const QString &contents)
{
    for (qsizetype i = 0; i < mask.Positions().size(); ++i) {
        const platform::TMaskPosition &position = mask.Positions().at(i);
        if (!position.IsLiteral() && position.Required && contents.at(i).isNull())
            return true;
    }
    return false;
}

} // namespace

TValueKind ValueKindOf(const TKXField &field)
{
    return KindOf(TEditMask(field.EditMask()));
}

bool ValueIncomplete(const TKXField &field, const QString &value)
{
    // An unset value has no places to fill, so it does not count as incomplete.
    if (value.isEmpty() || value == kUnsetValue)
        return false;
    const TEditMask mask(field.EditMask());
    return !mask.IsEmpty() && Incomplete(mask, mask.Place(value));
}

// The tests run from general to particular and the first that fails gives the message; an empty
// result means the value is taken.
QString ValueProblem(const TKXField &field, const QString &value)
{
    if (value.isEmpty() || value == kUnsetValue)
        return {};
    const TEditMask mask(field.EditMask());
    // Without a mask any text is taken.
    if (mask.IsEmpty())
        return {};
    const QString contents = mask.Place(value);
    // Comes before the tests by kind, so that a half-typed date is answered with the places to
    // fill and not called unreal. The message shows the mask with nothing filled in.
    if (Incomplete(mask, contents))
        return FmtLoadStr(sIncompleteValue, {mask.Shown(mask.EmptyContents())});
    switch (KindOf(mask)) {
    case TValueKind::Text:
        return {};
    case TValueKind::Number: {
        // Matches value itself, since contents has null characters at empty places. "12." and ".5"
        // pass; a lone "." and "1,5" do not.
        static const QRegularExpression number(
            QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
        return number.match(value).hasMatch() ? QString()
                                              : FmtLoadStr(sNotANumber, {Quoted(value)});
    }
    case TValueKind::Date: {
        const std::vector<TDigitGroup> groups = DigitGroups(mask, contents);
        // Both lists point into groups, which must not grow or go away while they are in use.
        std::vector<const TDigitGroup *> date;
        std::vector<const TDigitGroup *> time;
        for (const TDigitGroup &group : groups) {
            // In "99/99/9999 99:99" the year has "/" before it and the hours have ":" after them,
            // so the space between needs no rule of its own. A group that touches neither
            // separator is not checked.
            if (group.Before == u'/' || group.After == u'/')
                date.push_back(&group);
            else if (group.Before == u':' || group.After == u':')
                time.push_back(&group);
        }
        const QString shown = Quoted(mask.Shown(contents));
        if (!IsRealDate(date))
            return FmtLoadStr(sNotADate, {shown});
        if (!IsRealTime(time))
            return FmtLoadStr(sNotATime, {shown});
        return {};
    }
    }
    return {};
}

TUnsetValue UnsetValueOf(const TKXCriterion &criterion)
{
    // A comparison that takes no value cannot lack one, whatever text Value1 still holds.
    if (!criterion.UsesFirstValue())
        return TUnsetValue::None;
    const bool range = criterion.UsesSecondValue();
    // The first value is tested first, so a range with both values unset is reported as
    // FirstOfRange.
    if (criterion.Value1 == kUnsetValue)
        return range ? TUnsetValue::FirstOfRange : TUnsetValue::Value;
    if (range && criterion.Value2 == kUnsetValue)
        return TUnsetValue::SecondOfRange;
    return TUnsetValue::None;
}

QString UnsetValueNote(const TKXCriterion &criterion, int row, const TKXFields &fields)
{
    int id = 0;
    switch (UnsetValueOf(criterion)) {
    case TUnsetValue::None: return {};
    case TUnsetValue::Value: id = sRowWithoutValue; break;
    case TUnsetValue::FirstOfRange: id = sRowWithoutFirstValue; break;
    case TUnsetValue::SecondOfRange: id = sRowWithoutSecondValue; break;
    }
    const int field = fields.IndexOfName(criterion.Field);
    const QString caption = field >= 0 ? fields.Items(field)->DisplayLabel() : criterion.Field;
    return FmtLoadStr(id, {QString::number(row), caption});
}

// Walks the rows in order, passing over those that are not criteria, and uses the row's index as
// the number in its note.
QString UnsetValuesQuestion(const TKXReport &report, const TKXFields &fields)
{
    // A few notes say what is meant; a long list would hide the question.
    constexpr int kShown = 5;
    QStringList notes;
    int more = 0;
    for (int i = 0; i < report.Count(); ++i) {
        const TKXCriterion *criterion = report.Get(i)->AsCriterion();
        if (!criterion || UnsetValueOf(*criterion) == TUnsetValue::None)
            continue;
        // Keeps up to six notes, one above kShown, and counts the rest.
        if (notes.size() <= kShown)
            notes << UnsetValueNote(*criterion, i, fields);
        else
            ++more;
    }
    if (notes.isEmpty())
        return {};
    // Six such rows are all listed, as a line saying "1 more" would take the same room as the
    // note. With seven, more is 1 and becomes 1 + 6 - 5 = 2: five notes stay and the last line
    // speaks of 2 more.
    if (notes.size() > kShown && more > 0) {
        more += int(notes.size()) - kShown;
        notes.resize(kShown);
        notes << FmtLoadStr(sMoreRowsWithoutValue, {QString::number(more)});
    }
    return notes.join(QChar(13)) + u' ' + LoadStr(sGoOn);
}

} // namespace korvex
