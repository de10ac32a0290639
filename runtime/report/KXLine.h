#pragma once

#include "korvexcore_export.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace korvex {

/// The list kinds and comparisons a line holds: their positions in ListKindTexts() and
/// ComparisonTexts(), the numbers report files store.
enum TListKind : std::uint8_t { lkAll = 0, lkAny = 1, lkNone = 2 };
enum TComparison : std::uint8_t {
    cmpEqual = 0, cmpLess = 1, cmpLessOrEqual = 2, cmpGreater = 3, cmpGreaterOrEqual = 4,
    cmpBetween = 5, cmpNotEqual = 6, cmpNotBetween = 7, cmpNull = 8,
    /// Numbered after the first nine, so that every file keeps its meaning and a reader that
    /// knows only those refuses a file that uses these.
    cmpContains = 9, cmpNotContains = 10, cmpBeginsWith = 11, cmpEndsWith = 12,
    cmpOneOf = 13, cmpNotOneOf = 14, cmpNotNull = 15,
    /// Last: only the standard dialects write it, so the others offer the ones before it.
    cmpEqualToField = 16,
};
inline constexpr int kListKindCount = 3;
inline constexpr int kComparisonCount = 17;
/// The comparisons that every dialect writes: all but "is equal to the field".
inline constexpr int kLegacyComparisonCount = 16;

/// What a comparison compares a field with.
enum class TOperand : std::uint8_t {
    None,    // "is null", "is not null"
    Value,   // one value, or two for the ranges
    Text,    // a part of the text: "contains", "begins with", ...
    Values,  // a list of values: "is one of", "is not one of"
    Field,   // a second field: "is equal to the field"
};

constexpr TOperand OperandOf(TComparison comparison)
{
    switch (comparison) {
    case cmpNull:
    case cmpNotNull:
        return TOperand::None;
    case cmpContains:
    case cmpNotContains:
    case cmpBeginsWith:
    case cmpEndsWith:
        return TOperand::Text;
    case cmpOneOf:
    case cmpNotOneOf:
        return TOperand::Values;
    case cmpEqualToField:
        return TOperand::Field;
    default:
        return TOperand::Value;
    }
}

/// A value that holds no value.
inline const QString kUnsetValue = QStringLiteral("__");

class TKXListTop;
class TKXCriterion;

/// One line of a report: a list top or a criterion. Lines are data; what a row shows is made
/// from them where it is shown.
class KORVEXCORE_EXPORT TKXLine
{
public:
    /// The nesting level: 1 directly under the top sentence.
    int Level = 1;

    bool IsListTop() const { return FListTop; }
    /// The line as what it is; nullptr when it is the other kind.
    const TKXListTop *AsListTop() const;
    const TKXCriterion *AsCriterion() const;
    TKXListTop *AsListTop();
    TKXCriterion *AsCriterion();

protected:
    explicit TKXLine(bool listTop)
        : FListTop(listTop)
    {
    }
    TKXLine(const TKXLine &) = default;
    TKXLine &operator=(const TKXLine &) = default;
    ~TKXLine() = default;

    friend bool operator==(const TKXLine &, const TKXLine &) = default;

private:
    bool FListTop;
};

/// A line that opens a nested list: "all", "any" or "none" "of the following apply:".
class KORVEXCORE_EXPORT TKXListTop : public TKXLine
{
public:
    explicit TKXListTop(TListKind kind = lkAll)
        : TKXLine(true)
        , Kind(kind)
    {
    }

    TListKind Kind;

    friend bool operator==(const TKXListTop &, const TKXListTop &) = default;
};

/// A criterion: a field, a comparison and the values it compares with.
class KORVEXCORE_EXPORT TKXCriterion : public TKXLine
{
public:
    explicit TKXCriterion(QString field = {}, TComparison comparison = cmpEqual,
                          QString value1 = kUnsetValue, QString value2 = kUnsetValue)
        : TKXLine(false)
        , Comparison(comparison)
        , Field(std::move(field))
        , Value1(std::move(value1))
        , Value2(std::move(value2))
    {
    }

    TComparison Comparison;
    /// The field identifier TABLE->FIELD as stored, also when the component no longer has
    /// that field.
    QString Field;
    /// The values as entered, kUnsetValue when unset. For "is one of" and "is not one of"
    /// the first value holds the list (JoinValueList); for "is equal to the field" the
    /// identifier of the second field.
    QString Value1;
    QString Value2;

    /// "is between" and "is not between" compare with both values; "is null" and "is not
    /// null" with none.
    bool UsesSecondValue() const { return Comparison == cmpBetween || Comparison == cmpNotBetween; }
    bool UsesFirstValue() const { return OperandOf(Comparison) != TOperand::None; }
    TOperand Operand() const { return OperandOf(Comparison); }

    friend bool operator==(const TKXCriterion &, const TKXCriterion &) = default;
};

/// A line as a report holds it.
using TKXLineVariant = std::variant<TKXCriterion, TKXListTop>;

/// The line inside the variant, as its common part.
inline const TKXLine &LineOf(const TKXLineVariant &line)
{
    if (const auto *criterion = std::get_if<TKXCriterion>(&line))
        return *criterion;
    return std::get<TKXListTop>(line);
}
inline TKXLine &LineOf(TKXLineVariant &line)
{
    if (auto *criterion = std::get_if<TKXCriterion>(&line))
        return *criterion;
    return std::get<TKXListTop>(line);
}

inline const TKXListTop *TKXLine::AsListTop() const
{
    return FListTop ? static_cast<const TKXListTop *>(this) : nullptr;
}
inline const TKXCriterion *TKXLine::AsCriterion() const
{
    return FListTop ? nullptr : static_cast<const TKXCriterion *>(this);
}
inline TKXListTop *TKXLine::AsListTop()
{
    return FListTop ? static_cast<TKXListTop *>(this) : nullptr;
}
inline TKXCriterion *TKXLine::AsCriterion()
{
    return FListTop ? nullptr : static_cast<TKXCriterion *>(this);
}

} // namespace korvex
