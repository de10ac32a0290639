// The visual editor of the selection dialog: the pop-up menus and word choices of the rows,
// the value editor, and how the pop-ups are placed and closed.

#include "dialog/KorvexDlg.h"

#include "dialog/KXListBox_p.h"
#include "gui/Guard.h"
#include "mask/MaskEdit.h"
#include "rtl/MessageHook.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>

namespace korvex {

namespace {

bool LeftForAnotherControl(const QFocusEvent &event)
{
    // Switching to another window or opening a menu moves the focus nowhere in the dialog.
    return event.reason() != Qt::ActiveWindowFocusReason
        && event.reason() != Qt::PopupFocusReason;
}

// Pop-ups move between the top sentence and the rows; a moved widget starts hidden.
void MoveTo(QWidget *widget, QWidget *parent)
{
    if (widget->parentWidget() == parent)
        return;
    widget->setParent(parent);
    widget->hide();
}

// Closes a word list once clicked and returns the text chosen in it, or empty.
QString TakeChosenText(TKXListBox *listBox)
{
    const QString text = listBox->SelectedText();
    listBox->hide();
    return text;
}

// Closes a menu once clicked and returns the row of the command chosen in it, or -1.
int TakeChosenRow(TKXListBox *listBox)
{
    const int row = listBox->currentRow();
    return TakeChosenText(listBox).isEmpty() ? -1 : row;
}

} // namespace

bool TKorvexDlg::eventFilter(QObject *watched, QEvent *event)
{
    bool consumed = false;
    if (watched == MaskEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            platform::Guarded([&] { consumed = MaskEditKeyDown(key); });
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Enter and Escape belong to the editor while it is open.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
                event->accept();
        } else if (event->type() == QEvent::FocusOut
                   && LeftForAnotherControl(*static_cast<QFocusEvent *>(event))) {
            platform::Guarded([this] { CommitValue(); });
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        platform::Guarded([this] { FormMouseDown(); });
    }
    return consumed || TForm::eventFilter(watched, event);
}

void TKorvexDlg::LineClicked(TKXLine &line, TKXLine::ClickedPart part)
{
    if (!FReport)
        return;
    ClosePopups();
    FReport->SetCurrentLine(&line);
    auto *criterion = dynamic_cast<TKXCriterion *>(&line);
    switch (part) {
    case TKXLine::ClickedPart::Button:
        FClickedControl = line.LineBtn.Widget();
        InitListBox(line.IsListTop() ? ListTopBox : CriteriaBox);
        break;
    case TKXLine::ClickedPart::Value:
        if (criterion) {
            ValueClick(*criterion, criterion->ValueLbl);
        } else {
            FClickedControl = line.ValueLbl.Widget();
            MoveTo(ListCriteriaBox, ScrollContent);
            InitListBox(ListCriteriaBox);
        }
        break;
    case TKXLine::ClickedPart::Field:
        FClickedControl = criterion->FieldLbl.Widget();
        InitListBox(FieldBox);
        break;
    case TKXLine::ClickedPart::Comparison:
        FClickedControl = criterion->ComparisonLbl.Widget();
        InitListBox(CompareBox);
        break;
    case TKXLine::ClickedPart::Value2:
        ValueClick(*criterion, criterion->Value2Lbl);
        break;
    }
}

void TKorvexDlg::InitListBox(TKXListBox *listBox)
{
    AlignControl(listBox);
    listBox->setFocus();
    listBox->SelectText(CaptionOf(FClickedControl));
    listBox->raise();
}

void TKorvexDlg::AlignControl(QWidget *control)
{
    auto *listBox = qobject_cast<TKXListBox *>(control);
    if (listBox)
        SetHeight(listBox);
    const QWidget *anchor = FClickedControl;
    if (!anchor)
        return;

    // The rules work in the visible area of the scroll box; its content may be scrolled.
    const QPoint scrolled = control->parentWidget() == ScrollContent ? ScrollContent->pos()
                                                                      : QPoint();
    const QRect a = anchor->geometry().translated(scrolled);
    const int boxWidth = ScrollBox->width();
    const int boxHeight = ScrollBox->height();

    int top = a.top() + a.height() + 2;
    int left = a.left();
    int height = control->height();
    // The width before it is recomputed for the new items.
    const int rightEdge = boxWidth - 15;
    if (left + control->width() > rightEdge)
        left = rightEdge - control->width();
    if (top + height > boxHeight) {
        if (a.top() - height >= 0) {
            top = a.top() - height;
        } else if (listBox) {
            if (a.top() < boxHeight / 2) {
                height = boxHeight - top - 2;
            } else {
                top = 0;
                height = a.top();
            }
        }
    }
    control->setGeometry(left - scrolled.x(), top - scrolled.y(), control->width(), height);
    if (listBox && listBox != FieldBox)
        SetWidth(listBox);
    control->show();
}

void TKorvexDlg::SetHeight(QWidget *control)
{
    if (auto *listBox = qobject_cast<TKXListBox *>(control))
        listBox->resize(listBox->width(), listBox->count() * listBox->ItemHeight() + 4);
}

void TKorvexDlg::SetWidth(TKXListBox *listBox)
{
    int widest = 0;
    const QFontMetrics metrics = listBox->fontMetrics();
    for (const QString &item : listBox->Items())
        widest = std::max(widest, metrics.horizontalAdvance(item));
    // A shortened list scrolls and needs room for its scroll bar.
    const bool scrolls = listBox->count() * listBox->ItemHeight() + 4 > listBox->height();
    listBox->resize(widest + (scrolls ? 30 : 10), listBox->height());
}

void TKorvexDlg::StartBtnClick()
{
    ClosePopups();
    FClickedControl = static_cast<QWidget *>(StartBtn);
    FReport->SetCurrentLine(FReport->TopLine());
    AlignControl(StartBox);
    StartBox->setFocus();
    StartBox->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    StartBox->raise();
}

void TKorvexDlg::AllLblClick()
{
    ClosePopups();
    FClickedControl = AllLbl;
    MoveTo(ListCriteriaBox, VisualTab);
    InitListBox(ListCriteriaBox);
}

void TKorvexDlg::StartBoxClick()
{
    const int command = TakeChosenRow(StartBox);
    if (command < 0)
        return;
    switch (command) {
    case 0:
        NewCriterion(0);
        break;
    case 1:
        NewList(0);
        break;
    case 2:
        if (FReport->Count() > 0
            && platform::MessageDlg(LoadStr(sConfirmDeleteAll), platform::TMsgDlgType::Confirmation,
                                    platform::mbYes | platform::mbNo)
                   == platform::mrYes)
            FReport->Clear();
        break;
    }
    UpdateContentSize();
}

void TKorvexDlg::CriteriaBoxClick()
{
    const int command = TakeChosenRow(CriteriaBox);
    if (command < 0)
        return;
    switch (command) {
    case 0:
        NewCriterion(0);
        break;
    case 1:
        NewList(0);
        break;
    case 2:
        FReport->DeleteLines();
        break;
    }
    UpdateContentSize();
}

void TKorvexDlg::ListTopBoxClick()
{
    const int command = TakeChosenRow(ListTopBox);
    if (command < 0)
        return;
    switch (command) {
    case 0:
        NewCriterion(MoveToEndOfList());
        break;
    case 1:
        NewList(MoveToEndOfList());
        break;
    case 2:
        NewCriterion(1);
        break;
    case 3:
        NewList(1);
        break;
    case 4:
        FReport->DeleteLines();
        break;
    }
    UpdateContentSize();
}

int TKorvexDlg::MoveToEndOfList()
{
    const int level = FReport->CurrentLine()->Level;
    int index = FReport->CurrentLine()->LineBtn.Tag() + 1;
    while (index < FReport->Count() && FReport->Get(index)->Level > level)
        ++index;
    TKXLine *last = FReport->Get(index - 1);
    FReport->SetCurrentLine(last);
    return level - last->Level;
}

void TKorvexDlg::NewCriterion(int offset)
{
    FReport->NewLine(std::make_unique<TKXCriterion>(FieldBox->item(0)->text(),
                                                    LoadStr(sIsEqualTo), kUnsetValue,
                                                    kUnsetValue, this),
                     offset, true);
}

void TKorvexDlg::NewList(int offset)
{
    NewCriterion(offset + 1);
    FReport->NewLine(std::make_unique<TKXListTop>(ListCriteriaBox->item(0)->text(),
                                                  LoadStr(sOfTheFollowing), this),
                     offset, true);
}

void TKorvexDlg::ListCriteriaBoxClick()
{
    const QString kind = TakeChosenText(ListCriteriaBox);
    if (kind.isEmpty())
        return;
    if (ListCriteriaBox->parentWidget() == VisualTab) {
        AllLbl->setText(kind);
        AllLbl->adjustSize();
        RestOfTheTopLbl->move(AllLbl->x() + AllLbl->width() + 3, RestOfTheTopLbl->y());
        return;
    }
    TKXLine *line = FReport->CurrentLine();
    line->ValueLbl.SetCaption(kind);
    line->AlignLine();
    UpdateContentSize();
}

void TKorvexDlg::FieldBoxClick()
{
    const QString field = TakeChosenText(FieldBox);
    TKXCriterion *criterion = CurrentCriterion();
    if (field.isEmpty() || !criterion)
        return;
    if (field != criterion->FieldLbl.Caption()) {
        criterion->ValueLbl.SetCaption(kUnsetValue);
        criterion->Value2Lbl.SetCaption(kUnsetValue);
        criterion->FieldLbl.SetCaption(field);
    }
    criterion->AlignLine();
    UpdateContentSize();
}

void TKorvexDlg::CompareBoxClick()
{
    const QString comparison = TakeChosenText(CompareBox);
    TKXCriterion *criterion = CurrentCriterion();
    if (comparison.isEmpty() || !criterion)
        return;
    criterion->ComparisonLbl.SetCaption(comparison);
    criterion->AlignLine();
    UpdateContentSize();
}

void TKorvexDlg::ValuesBoxClick()
{
    const QString value = TakeChosenText(ValuesBox);
    TKXCriterion *criterion = CurrentCriterion();
    if (value.isEmpty() || !criterion)
        return;
    if (FClickedControl == criterion->ValueLbl.Widget())
        criterion->ValueLbl.SetCaption(value);
    else if (FClickedControl == criterion->Value2Lbl.Widget())
        criterion->Value2Lbl.SetCaption(value);
    criterion->AlignLine();
    UpdateContentSize();
}

void TKorvexDlg::ValueClick(TKXCriterion &criterion, TKXControl &valueLabel)
{
    FClickedControl = valueLabel.Widget();
    const TKXField *field = FieldOfCaption(criterion.FieldLbl.Caption());
    if (!field)
        return;
    if (field->Enumerated()) {
        ValuesBox->SetItems(field->Values());
        InitListBox(ValuesBox);
        return;
    }
    FOldValue = valueLabel.Caption();
    MaskEdit->SetEditMask(field->EditMask());
    MaskEdit->SetMaxLength(field->MaxLength());
    MaskEdit->SetText(FOldValue == kUnsetValue ? QString() : FOldValue);
    FEditedValue = &valueLabel == &criterion.ValueLbl ? TEditedValue::Value1
                                                      : TEditedValue::Value2;
    AlignControl(MaskEdit);
    MaskEdit->raise();
    MaskEdit->setFocus();
}

bool TKorvexDlg::MaskEditKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The focus goes to the row's button; the editor commits as it loses it. The Enter
        // character goes with the key, so nothing is typed.
        if (QWidget *button = FReport->CurrentLine()->LineBtn.Widget())
            button->setFocus();
        CommitValue();
        return true;
    case Qt::Key_Escape:
        MaskEdit->SetText(FOldValue == kUnsetValue ? QString() : FOldValue);
        MaskEdit->selectAll();
        return true;
    default:
        return false;
    }
}

void TKorvexDlg::CommitValue()
{
    if (FEditedValue == TEditedValue::None)
        return;
    const TEditedValue edited = std::exchange(FEditedValue, TEditedValue::None);
    MaskEdit->hide();
    TKXCriterion *criterion = CurrentCriterion();
    if (!criterion)
        return;
    const QString text = MaskEdit->Text();
    if (edited == TEditedValue::Value1)
        criterion->Value1Exit(text);
    else
        criterion->Value2Exit(text);
    UpdateContentSize();
}

void TKorvexDlg::ListBoxExit(TKXListBox *listBox)
{
    listBox->hide();
}

void TKorvexDlg::FormMouseDown()
{
    ClosePopups();
}

void TKorvexDlg::ClosePopups()
{
    CommitValue();
    for (TKXListBox *listBox :
         {StartBox, ListCriteriaBox, ListTopBox, CriteriaBox, FieldBox, CompareBox, ValuesBox})
        listBox->hide();
}

TKXCriterion *TKorvexDlg::CurrentCriterion() const
{
    return FReport ? dynamic_cast<TKXCriterion *>(FReport->CurrentLine()) : nullptr;
}

const TKXField *TKorvexDlg::FieldOfCaption(const QString &caption) const
{
    const qsizetype index = platform::IndexOfText(FieldBox->Items(), caption);
    return index >= 0 && index < FFields->Count() ? FFields->Items(int(index)) : nullptr;
}

QString TKorvexDlg::CaptionOf(const QWidget *control) const
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

} // namespace korvex
