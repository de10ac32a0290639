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
};
inline constexpr int kListKindCount = 3;
inline constexpr int kComparisonCount = 9;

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
    /// The values as entered, kUnsetValue when unset.
    QString Value1;
    QString Value2;

    /// "is between" and "is not between" compare with both values; "is null" with none.
    bool UsesSecondValue() const { return Comparison == cmpBetween || Comparison == cmpNotBetween; }
    bool UsesFirstValue() const { return Comparison != cmpNull; }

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
