/*
 * Builds and lays out the widgets of one report row. The constructor makes the set of words its
 * kind needs, and that kind stays fixed; Show fills and places them for a line, while MoveTo only
 * changes the number and height. Clicks run through Connect to the view's Clicked, and key and
 * mouse events go to the view's event filter. The widgets belong to the container, so the
 * destructor detaches them from the row and leaves their deletion to the event loop.
 */
#include "report/KXRowView_p.h"

#include "core/KXFields.h"
#include "gui/Guard.h"
#include "gui/Mirroring.h"
#include "report/KXClickLabel_p.h"
#include "report/KXValueCheck.h"
#include "support/KXStrings.h"

#include <QPalette>
#include <QPushButton>

namespace korvex {

namespace {

constexpr int kGap = 5;
// Shared with TKXReportView::Locate, which divides a widget's y by the same height to find its
// row.
constexpr int kRowHeight = TKXReportView::RowHeight;
constexpr int kIndent = TKXReportView::Indent;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 18;

void SetText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// Left of the next word: 5 pixels after the right edge of the one before it.
void PlaceRightOf(QWidget *widget, const QWidget *leftNeighbour)
{
    // QRect::right() is the last pixel inside, hence the + 1. A button at 30 with width 23 has
    // right() 52, so the next word starts at 52 + 1 + 5 = 58.
    platform::MoveLogical(widget, platform::LogicalGeometry(leftNeighbour).right() + 1 + kGap,
                          widget->y());
}

} // namespace

// Font, link colour and focus policy are read from the view here, so the view makes its rows anew
// when they change. The widgets get their places and become visible only in Show.
TKXRowView::TKXRowView(TKXReportView &view, bool listTop)
    : FView(view)
    , FListTop(listTop)
{
    QWidget *container = view.Container();
    auto *button = new QPushButton(container);
    button->setObjectName(QStringLiteral("LineBtn"));
    button->setFocusPolicy(view.TakesFocus() ? Qt::ClickFocus : Qt::NoFocus);
    button->setAutoDefault(false);
    button->setCursor(Qt::UpArrowCursor);
    button->setToolTip(LoadStr(listTop ? sListButtonHint : sCriterionButtonHint));
    button->installEventFilter(&view);
    FButton = button;
    Connect(button, TKXReportView::TPart::Button);

    // Both kinds have this word: it carries the list's kind in a list row and the first value in a
    // criterion row, and both report a click as TPart::Value.
    FValue = MakeLabel("ValueLbl", true, true);
    Connect(FValue, TKXReportView::TPart::Value);
    if (listTop) {
        FValue->setToolTip(LoadStr(sListKindHint));
        FRest = MakeLabel("RestLbl", false, true);
        FRest->setText(view.RestText());
    } else {
        FField = MakeLabel("FieldLbl", true, true);
        FField->setToolTip(LoadStr(sFieldHint));
        Connect(FField, TKXReportView::TPart::Field);
        FComparison = MakeLabel("ComparisonLbl", true, true);
        FComparison->setToolTip(LoadStr(sComparisonHint));
        Connect(FComparison, TKXReportView::TPart::Comparison);
        FAnd = MakeLabel("AndLbl", false, false);
        FAnd->setText(view.AndText());
        FValue2 = MakeLabel("Value2Lbl", true, true);
        Connect(FValue2, TKXReportView::TPart::Value2);
    }
}

// The row can be destroyed from within a click on one of its own widgets, so they are hidden at
// once but deleted later, when control is back in the event loop. Disconnecting them first matters
// because their click handlers hold a pointer to this row.
TKXRowView::~TKXRowView()
{
    for (QWidget *widget : Widgets()) {
        // The row's own connections only: Qt's accessibility forgets a widget when it is
        // destroyed, and would otherwise give its place to a later widget at the same address.
        QObject::disconnect(widget, nullptr, widget, nullptr);
        widget->removeEventFilter(&FView);
        // The focus goes nowhere while the rows change; whoever changed them gives it anew.
        if (widget->hasFocus())
            widget->clearFocus();
        widget->hide();
        widget->deleteLater();
    }
}

TKXClickLabel *TKXRowView::MakeLabel(const char *name, bool link, bool upArrow)
{
    auto *label = new TKXClickLabel(FView.Container());
    label->setObjectName(QLatin1String(name));
    // Field labels and values are shown as entered, even when they contain something that looks
    // like HTML.
    label->setTextFormat(Qt::PlainText);
    if (upArrow)
        label->setCursor(Qt::UpArrowCursor);
    // The clickable words read as links.
    if (link && FView.LinkFont()) {
        label->setFont(*FView.LinkFont());
        SetLinkColor(label, FView.LinkColor());
    }
    if (link) {
        label->setFocusPolicy(FView.TakesFocus() ? Qt::ClickFocus : Qt::NoFocus);
        label->installEventFilter(&FView);
    }
    return label;
}

void TKXRowView::SetLinkColor(QWidget *word, const QColor &color)
{
    // An invalid colour leaves the palette alone, and an equal one spares a needless palette
    // change.
    if (!color.isValid() || word->palette().color(QPalette::WindowText) == color)
        return;
    QPalette palette = word->palette();
    palette.setColor(QPalette::WindowText, color);
    word->setPalette(palette);
}

// Sets the tooltips and the marking of the two values. List rows return early, as they have no
// second value and keep the tooltip from the constructor.
void TKXRowView::ShowHints(const TKXLineVariant &line, int index)
{
    const auto *criterion = std::get_if<TKXCriterion>(&line);
    if (!criterion)
        return;
    const TKXFields &fields = FView.Fields();
    const int field = fields.IndexOfName(criterion->Field);
    // A field the component no longer has counts as not enumerated and gets the plain value hints.
    const bool pick = field >= 0 && fields.Items(field)->Enumerated();
    // Without a valid mark colour nothing counts as unset, so no value is marked and no note is
    // made.
    const TUnsetValue unset =
        FView.MarkColor().isValid() ? UnsetValueOf(*criterion) : TUnsetValue::None;
    const bool firstMarked = unset == TUnsetValue::Value || unset == TUnsetValue::FirstOfRange;
    const bool secondMarked = unset == TUnsetValue::SecondOfRange;
    // Remembered for MoveTo, which must renew the note when the row gets another number.
    FMarked = unset != TUnsetValue::None;
    const QString note =
        FMarked ? UnsetValueNote(*criterion, index, fields) + u'\n' : QString();
    const QString first = LoadStr(pick ? sPickValueHint : sValueHint);
    const QString second = LoadStr(pick ? sPickValue2Hint : sValue2Hint);
    FValue->setToolTip(firstMarked ? note + first : first);
    FValue2->setToolTip(secondMarked ? note + second : second);
    if (FView.LinkFont()) {
        SetLinkColor(FValue, firstMarked ? FView.MarkColor() : FView.LinkColor());
        SetLinkColor(FValue2, secondMarked ? FView.MarkColor() : FView.LinkColor());
    }
    // A pale ground makes the short placeholder of a missing value stand out.
    for (auto [word, marked] : {std::pair(FValue.data(), firstMarked),
                                std::pair(FValue2.data(), secondMarked)}) {
        if (marked) {
            QPalette palette = word->palette();
            const QColor mark = FView.MarkColor();
            // Keeps three tenths of the colour's distance from white: 0 becomes 255 - 76 = 179,
            // 200 becomes 255 - 16 = 239, and 255 stays 255.
            const auto pale = [](int part) { return 255 - (255 - part) * 3 / 10; };
            palette.setColor(QPalette::Window,
                             QColor(pale(mark.red()), pale(mark.green()), pale(mark.blue())));
            word->setPalette(palette);
        }
        // Switching the fill off is enough to unmark a word: the pale colour stays in its palette
        // but is no longer painted as its ground.
        word->setAutoFillBackground(marked);
    }
}

// The sender is also the connection's context, which is what lets the destructor remove exactly
// these connections with the widget as both sender and receiver. Nothing may use the row after
// Clicked returns, since the handler may have destroyed it.
void TKXRowView::Connect(QObject *sender, TKXReportView::TPart part)
{
    auto click = [this, part] { platform::Guarded([this, part] { FView.Clicked(*this, part); }); };
    if (auto *button = qobject_cast<QPushButton *>(sender))
        QObject::connect(button, &QPushButton::clicked, button, click);
    else
        QObject::connect(static_cast<TKXClickLabel *>(sender), &TKXClickLabel::clicked, sender,
                         click);
}

// Left to right is not the order here. Words that this kind of row lacks are null and left out, so
// callers can use each entry unchecked.
QList<QWidget *> TKXRowView::Widgets() const
{
    QList<QWidget *> widgets;
    for (QWidget *widget : {static_cast<QWidget *>(FButton.data()),
                            static_cast<QWidget *>(FValue.data()),
                            static_cast<QWidget *>(FRest.data()),
                            static_cast<QWidget *>(FField.data()),
                            static_cast<QWidget *>(FComparison.data()),
                            static_cast<QWidget *>(FAnd.data()),
                            static_cast<QWidget *>(FValue2.data())}) {
        if (widget)
            widgets << widget;
    }
    return widgets;
}

// The line must be of the kind the row was made for; TKXReportView::Show replaces the row first
// when it is not.
void TKXRowView::Show(const TKXLineVariant &line, int index)
{
    if (!FButton)
        return;
    FIndex = index;
    const int top = kRowHeight * index;
    FButton->setText(QString::number(index));
    platform::SetLogicalGeometry(
        FButton, QRect(kIndent * (LineOf(line).Level - 1), top, kButtonWidth, kButtonHeight));
    for (QWidget *widget : Widgets())
        widget->move(widget->x(), top);

    if (const auto *list = std::get_if<TKXListTop>(&line)) {
        SetText(FValue, FView.ListKindTexts().value(list->Kind));
        FRest->adjustSize();
        PlaceRightOf(FValue, FButton);
        PlaceRightOf(FRest, FValue);
    } else {
        const auto &criterion = std::get<TKXCriterion>(line);
        // All texts are set and sized before any word is placed, and the words are placed from
        // left to right, because each position is measured from the neighbour's final width.
        SetText(FField, FView.FieldCaption(criterion.Field));
        SetText(FComparison, FView.ComparisonTexts().value(criterion.Comparison));
        SetText(FValue, FView.ValueCaption(criterion));
        SetText(FValue2, criterion.Value2);
        FAnd->adjustSize();
        PlaceRightOf(FField, FButton);
        PlaceRightOf(FComparison, FField);
        PlaceRightOf(FValue, FComparison);
        // "and" and the second value only for the range comparisons, no value for "is null"
        // and "is not null".
        const bool range = criterion.UsesSecondValue();
        if (range) {
            PlaceRightOf(FAnd, FValue);
            PlaceRightOf(FValue2, FAnd);
        }
        FAnd->setVisible(range);
        FValue2->setVisible(range);
        FValue->setVisible(criterion.UsesFirstValue());
        ShowHints(line, index);
    }
    // Shown only now that everything is in place; a child added to a container already on screen
    // stays hidden until it is shown.
    FButton->show();
    if (FListTop) {
        FValue->show();
        FRest->show();
    } else {
        FField->show();
        FComparison->show();
    }
}

// For a line whose words and level are unchanged: only the number and y are renewed, and each
// widget keeps its x.
void TKXRowView::MoveTo(int index, const TKXLineVariant &line)
{
    if (!FButton || index == FIndex)
        return;
    FIndex = index;
    FButton->setText(QString::number(index));
    const int top = kRowHeight * index;
    for (QWidget *widget : Widgets())
        widget->move(widget->x(), top);
    // A marked row names its number.
    if (FMarked)
        ShowHints(line, index);
}

// A part that this kind of row lacks gives nullptr, such as Field in a list row.
QWidget *TKXRowView::Widget(TKXReportView::TPart part) const
{
    switch (part) {
    case TKXReportView::TPart::Button: return FButton;
    case TKXReportView::TPart::Value: return FValue;
    case TKXReportView::TPart::Field: return FField;
    case TKXReportView::TPart::Comparison: return FComparison;
    case TKXReportView::TPart::Value2: return FValue2;
    }
    return nullptr;
}

} // namespace korvex
