/*
 * Shows report lines as rows made of a button and labels, and turns clicks on them into calls on
 * the report. The base line holds the button and the value label; list tops and criteria add
 * labels of their own and extend the parenting, positioning and click handling. A row is laid out
 * from left to right once it has a parent, each control taking its place from the right edge of
 * the one before. A click goes from ControlClicked through NotifyClick to the report's
 * LineClicked, with the part that was hit.
 */
#include "report/KXLine.h"

#include "report/KXReport.h"

#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

namespace korvex {

namespace {

constexpr int kGap = 5;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 18;

// An edge at 40 puts the control at 45. The neighbour must already have its final position and
// width, so callers work from left to right.
void PlaceRightOf(TKXControl &control, const TKXControl &leftNeighbour)
{
    control.SetLeft(leftNeighbour.Right() + kGap);
}

} // namespace

// --- TKXLine ---

TKXLine::TKXLine(const QString &text, QObject *owner)
    : LineBtn(TKXControl::Kind::Button, QString())
    , ValueLbl(TKXControl::Kind::Label, text)
    , FOwner(owner)
{
    LineBtn.SetWidth(kButtonWidth);
    LineBtn.SetHeight(kButtonHeight);
    LineBtn.SetUpArrowCursor(true);
    ValueLbl.SetUpArrowCursor(true);
}

TKXLine::~TKXLine() = default;

void TKXLine::SetParent(QWidget *parent)
{
    LineBtn.SetParent(parent, this);
    ValueLbl.SetParent(parent, this);
}

void TKXLine::SetTop(int top)
{
    LineBtn.SetTop(top);
    ValueLbl.SetTop(top);
}

void TKXLine::SetFont(const QFont &font)
{
    ValueLbl.SetFont(font);
}

void TKXLine::ButtonClick()
{
    NotifyClick(ClickedPart::Button);
}

void TKXLine::ValueClick()
{
    NotifyClick(ClickedPart::Value);
}

// Controls are told apart by address, not by caption, since two labels may show the same text. A
// control that is neither of the two is ignored.
void TKXLine::ControlClicked(const TKXControl &control)
{
    if (&control == &LineBtn)
        ButtonClick();
    else if (&control == &ValueLbl)
        ValueClick();
}

// While no report is set, a click has no effect.
void TKXLine::NotifyClick(ClickedPart part)
{
    if (FReport)
        FReport->LineClicked(*this, part);
}

// --- TKXListTop ---

TKXListTop::TKXListTop(const QString &kind, const QString &rest, QObject *owner)
    : TKXLine(kind, owner)
    , RestLbl(TKXControl::Kind::Label, rest)
{
    RestLbl.SetUpArrowCursor(true);
}

void TKXListTop::SetParent(QWidget *parent)
{
    TKXLine::SetParent(parent);
    RestLbl.SetParent(parent, this);
    // Label widths are known only once the widgets exist.
    if (parent)
        AlignLine();
}

void TKXListTop::SetTop(int top)
{
    TKXLine::SetTop(top);
    RestLbl.SetTop(top);
}

void TKXListTop::AlignLine()
{
    PlaceRightOf(ValueLbl, LineBtn);
    PlaceRightOf(RestLbl, ValueLbl);
}

// --- TKXCriterion ---

TKXCriterion::TKXCriterion(const QString &field, const QString &compare, const QString &value1,
                           const QString &value2, QObject *owner)
    : TKXLine(value1, owner)
    , FieldLbl(TKXControl::Kind::Label, field)
    , ComparisonLbl(TKXControl::Kind::Label, compare)
    , AndLbl(TKXControl::Kind::Label, LoadStr(sAnd))
    , Value2Lbl(TKXControl::Kind::Label, value2)
{
    FieldLbl.SetUpArrowCursor(true);
    ComparisonLbl.SetUpArrowCursor(true);
    Value2Lbl.SetUpArrowCursor(true);
}

void TKXCriterion::SetParent(QWidget *parent)
{
    TKXLine::SetParent(parent);
    FieldLbl.SetParent(parent, this);
    ComparisonLbl.SetParent(parent, this);
    AndLbl.SetParent(parent, this);
    Value2Lbl.SetParent(parent, this);
    // Label widths are known only once the widgets exist.
    if (parent)
        AlignLine();
}

void TKXCriterion::SetTop(int top)
{
    TKXLine::SetTop(top);
    FieldLbl.SetTop(top);
    ComparisonLbl.SetTop(top);
    AndLbl.SetTop(top);
    Value2Lbl.SetTop(top);
}

void TKXCriterion::SetFont(const QFont &font)
{
    TKXLine::SetFont(font);
    FieldLbl.SetFont(font);
    ComparisonLbl.SetFont(font);
    Value2Lbl.SetFont(font);
}

// CheckBetween comes last because it places the "and" label from the right edge ValueLbl has just
// been given.
void TKXCriterion::AlignLine()
{
    PlaceRightOf(FieldLbl, LineBtn);
    PlaceRightOf(ComparisonLbl, FieldLbl);
    PlaceRightOf(ValueLbl, ComparisonLbl);
    CheckBetween();
}

void TKXCriterion::FieldClick()
{
    NotifyClick(ClickedPart::Field);
}

void TKXCriterion::CompareClick()
{
    NotifyClick(ClickedPart::Comparison);
}

// Only the labels added here are tested; the button and the first value are left to the base
// class.
void TKXCriterion::ControlClicked(const TKXControl &control)
{
    if (&control == &FieldLbl)
        FieldClick();
    else if (&control == &ComparisonLbl)
        CompareClick();
    else if (&control == &Value2Lbl)
        // The value editor, for the second value.
        NotifyClick(ClickedPart::Value2);
    else
        TKXLine::ControlClicked(control);
}

// The comparison is recognised by the position of its caption in ComparisonTexts(), so the caption
// must be one of those texts. Positions 5 and 7, the ranges, show the "and" label and the second
// value; position 8 hides the first value.
void TKXCriterion::CheckBetween()
{
    // Fetched at the first call and kept from then on for every criterion.
    static const QStringList comparisons = ComparisonTexts();
    const qsizetype index = platform::IndexOfText(comparisons, ComparisonLbl.Caption());
    const bool range = index == cmpBetween || index == cmpNotBetween;
    if (range) {
        PlaceRightOf(AndLbl, ValueLbl);
        PlaceRightOf(Value2Lbl, AndLbl);
    }
    AndLbl.SetVisible(range);
    Value2Lbl.SetVisible(range);
    ValueLbl.SetVisible(index != cmpNull);
}

// Empty input becomes kUnsetValue, so the label keeps something to show and to click. The caption
// is set before AlignLine because its width decides where the labels after it start.
void TKXCriterion::Value1Exit(const QString &text)
{
    ValueLbl.SetCaption(text.isEmpty() ? kUnsetValue : text);
    AlignLine();
}

void TKXCriterion::Value2Exit(const QString &text)
{
    Value2Lbl.SetCaption(text.isEmpty() ? kUnsetValue : text);
    AlignLine();
}

} // namespace korvex
