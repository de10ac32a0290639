#pragma once

#include "report/KXControl.h"

#include <QString>

class QFont;
class QObject;
class QWidget;

namespace korvex {

class TKXReport;

// The vocabulary indexes of a line's texts: their positions in ListKindTexts() and
// ComparisonTexts(), which report files and SQL generation work with.
enum TListKind : int { lkAll = 0, lkAny = 1, lkNone = 2 };
enum TComparison : int {
    cmpEqual = 0, cmpLess = 1, cmpLessOrEqual = 2, cmpGreater = 3, cmpGreaterOrEqual = 4,
    cmpBetween = 5, cmpNotEqual = 6, cmpNotBetween = 7, cmpNull = 8,
};

// A value that holds no value.
inline const QString kUnsetValue = QStringLiteral("__");

// One line of a report: at the same time a piece of the selection tree and one row of the
// visual editor. Its content is held in its captions.
class KORVEXCORE_EXPORT TKXLine : public TKXClickTarget
{
public:
    // Button: width 23, height 18, up-arrow cursor; ValueLbl caption = text.
    TKXLine(const QString &text, QObject *owner);
    virtual ~TKXLine();
    TKXLine(const TKXLine &) = delete;
    TKXLine &operator=(const TKXLine &) = delete;

    // The nesting level: 1 directly under the top sentence.
    int Level = 0;
    // Tag = index in the report, caption = the index in decimal, left = 30 * (Level - 1),
    // top = 20 * index.
    TKXControl LineBtn;
    // A criterion's first value; a list top's list-kind text.
    TKXControl ValueLbl;

    QObject *Owner() const { return FOwner; }
    virtual bool IsListTop() const = 0;

    virtual void SetParent(QWidget *parent);
    virtual void SetTop(int top);
    virtual void SetFont(const QFont &font);
    virtual void AlignLine() = 0;
    enum class ClickedPart { Button, Value, Field, Comparison, Value2 };
    // Click handlers of the shown row; what they do belongs to the row host of the report
    // that holds the line (the selection dialog).
    virtual void ButtonClick();
    virtual void ValueClick();
    // Routes a click on one of the row's controls to its handler.
    void ControlClicked(const TKXControl &control) override;

    // The report that holds the line; set when the report takes it.
    TKXReport *Report() const { return FReport; }

protected:
    void NotifyClick(ClickedPart part);

private:
    friend class TKXReport;

    QObject *FOwner;
    TKXReport *FReport = nullptr;
};

// A line that opens a nested list: list kind, then "of the following apply:".
class KORVEXCORE_EXPORT TKXListTop : public TKXLine
{
public:
    TKXListTop(const QString &kind, const QString &rest, QObject *owner);

    TKXControl RestLbl;

    bool IsListTop() const override { return true; }
    void SetParent(QWidget *parent) override;
    void SetTop(int top) override;
    void AlignLine() override;
};

// A criterion: field, comparison, value and, for the range comparisons, "and" and a
// second value.
class KORVEXCORE_EXPORT TKXCriterion : public TKXLine
{
public:
    TKXCriterion(const QString &field, const QString &compare, const QString &value1,
                 const QString &value2, QObject *owner);

    TKXControl FieldLbl;
    TKXControl ComparisonLbl;
    TKXControl AndLbl;
    TKXControl Value2Lbl;

    bool IsListTop() const override { return false; }
    void SetParent(QWidget *parent) override;
    void SetTop(int top) override;
    void SetFont(const QFont &font) override;
    void AlignLine() override;
    void FieldClick();
    void CompareClick();
    void ControlClicked(const TKXControl &control) override;
    // Shows "and" and the second value for "is between" / "is not between", hides the first
    // value for "is null". The comparison index is the caption's position in the
    // comparison texts of the string table.
    void CheckBetween();
    // Commit an edited value ("__" for an empty entry) and lay the row out again.
    void Value1Exit(const QString &text);
    void Value2Exit(const QString &text);
};

} // namespace korvex
