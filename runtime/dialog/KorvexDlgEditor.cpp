// The visual editor of the selection dialog: the pop-up menus and word choices of the rows,
// the value editor, and how the pop-ups are placed and closed.

#include "dialog/KorvexDlg.h"
#include "dialog/KorvexDlg_p.h"

#include "dialog/KXListBox_p.h"
#include "gui/Guard.h"
#include "gui/Mirroring.h"
#include "mask/MaskEdit.h"
#include "gui/Services.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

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

// Closes a list once clicked and returns the row chosen in it, or -1.
int TakeChosenRow(TKXListBox *listBox)
{
    const int row = listBox->currentRow();
    return TakeChosenText(listBox).isEmpty() ? -1 : row;
}

// Closes a word list once clicked and returns the data of the item chosen in it; invalid
// when none was chosen.
QVariant TakeChosenData(TKXListBox *listBox)
{
    const QVariant data = listBox->SelectedData();
    listBox->hide();
    return data;
}

} // namespace

bool TKorvexDlg::eventFilter(QObject *watched, QEvent *event)
{
    bool consumed = false;
    if (watched == d->MaskEdit) {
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
    }
    return consumed || TForm::eventFilter(watched, event);
}

void TKorvexDlg::LineClicked(int line, TKXReportView::TPart part)
{
    if (!d->FReport)
        return;
    ClosePopups();
    d->FEditor->SetCurrentLine(line);
    const TKXLine &clicked = *d->FReport->Get(line);
    const TKXCriterion *criterion = clicked.AsCriterion();
    using TPart = TKXReportView::TPart;
    switch (part) {
    case TPart::Button: {
        d->FClickedControl = d->FRows->Widget(line, part);
        TKXListBox *menu = clicked.IsListTop() ? d->ListTopBox : d->CriteriaBox;
        // Move up and Move down only where the line can go.
        const int moves = menu->count() - 3;
        menu->SetItemEnabled(moves, d->FEditor->CanMoveUp());
        menu->SetItemEnabled(moves + 1, d->FEditor->CanMoveDown());
        InitListBox(menu, -1);
        break;
    }
    case TPart::Value:
        if (criterion) {
            ValueClick(line, part);
        } else {
            d->FClickedControl = d->FRows->Widget(line, part);
            MoveTo(d->ListCriteriaBox, d->ScrollContent);
            InitListBox(d->ListCriteriaBox, clicked.AsListTop()->Kind);
        }
        break;
    case TPart::Field:
        d->FClickedControl = d->FRows->Widget(line, part);
        InitListBox(d->FieldBox, d->FFields->IndexOfName(criterion->Field));
        break;
    case TPart::Comparison:
        d->FClickedControl = d->FRows->Widget(line, part);
        InitListBox(d->CompareBox, criterion->Comparison);
        break;
    case TPart::Value2:
        ValueClick(line, part);
        break;
    }
}

void TKorvexDlg::InitListBox(TKXListBox *listBox, int preselect)
{
    AlignControl(listBox);
    listBox->setFocus();
    listBox->SelectRow(preselect);
    listBox->raise();
}

void TKorvexDlg::AlignControl(QWidget *control)
{
    auto *listBox = qobject_cast<TKXListBox *>(control);
    if (listBox)
        SetHeight(listBox);
    const QWidget *anchor = d->FClickedControl;
    if (!anchor)
        return;

    // The rules work in the visible area of the scroll box; its content may be scrolled. The
    // places are taken from the leading edge, the right one in a right-to-left dialog.
    QPoint scrolled;
    if (control->parentWidget() == d->ScrollContent) {
        scrolled = d->ScrollContent->pos();
        if (d->ScrollContent->layoutDirection() == Qt::RightToLeft)
            scrolled.rx() = d->ScrollBox->viewport()->width() - scrolled.x() - d->ScrollContent->width();
    }
    const QRect a = platform::LogicalGeometry(anchor).translated(scrolled);
    const int boxWidth = d->ScrollBox->width();
    const int boxHeight = d->ScrollBox->height();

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
    platform::SetLogicalGeometry(
        control, QRect(left - scrolled.x(), top - scrolled.y(), control->width(), height));
    if (listBox && listBox != d->FieldBox)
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
    platform::ResizeLogical(listBox, QSize(widest + (scrolls ? 30 : 10), listBox->height()));
}

void TKorvexDlg::StartBtnClick()
{
    ClosePopups();
    d->FClickedControl = static_cast<QWidget *>(d->StartBtn);
    d->FEditor->SetCurrentLine(-1);
    AlignControl(d->StartBox);
    d->StartBox->setFocus();
    d->StartBox->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    d->StartBox->raise();
}

void TKorvexDlg::AllLblClick()
{
    ClosePopups();
    d->FClickedControl = d->AllLbl;
    MoveTo(d->ListCriteriaBox, d->VisualTab);
    InitListBox(d->ListCriteriaBox, d->FReport->TopKind());
}

void TKorvexDlg::StartBoxClick()
{
    const int command = TakeChosenRow(d->StartBox);
    switch (command) {
    case 0:
        FocusRow(d->FEditor->NewCriterionInside(), TKXReportView::TPart::Field);
        break;
    case 1:
        FocusRow(d->FEditor->NewListInside(), TKXReportView::TPart::Value);
        break;
    case 2:
        if (d->FReport->Count() > 0
            && platform::MessageDlg(this, LoadStr(sConfirmDeleteAll), platform::TMsgDlgType::Confirmation,
                                    platform::mbYes | platform::mbNo)
                   == platform::mrYes)
            d->FEditor->DeleteAll();
        break;
    }
}

void TKorvexDlg::CriteriaBoxClick()
{
    const int command = TakeChosenRow(d->CriteriaBox);
    const int line = d->FReport->CurrentIndex();
    switch (command) {
    case 0:
        FocusRow(d->FEditor->NewCriterionAfter(), TKXReportView::TPart::Field);
        break;
    case 1:
        FocusRow(d->FEditor->NewListAfter(), TKXReportView::TPart::Value);
        break;
    case 2:
        DeleteRow(line);
        break;
    case 3:
    case 4:
        MoveRow(line, command == 3);
        break;
    case 5:
        DuplicateRow(line);
        break;
    }
}

void TKorvexDlg::ListTopBoxClick()
{
    const int command = TakeChosenRow(d->ListTopBox);
    const int line = d->FReport->CurrentIndex();
    switch (command) {
    case 0:
        FocusRow(d->FEditor->NewCriterionAfter(), TKXReportView::TPart::Field);
        break;
    case 1:
        FocusRow(d->FEditor->NewListAfter(), TKXReportView::TPart::Value);
        break;
    case 2:
        FocusRow(d->FEditor->NewCriterionInside(), TKXReportView::TPart::Field);
        break;
    case 3:
        FocusRow(d->FEditor->NewListInside(), TKXReportView::TPart::Value);
        break;
    case 4:
        DeleteRow(line);
        break;
    case 5:
    case 6:
        MoveRow(line, command == 5);
        break;
    case 7:
        DuplicateRow(line);
        break;
    }
}

void TKorvexDlg::ListCriteriaBoxClick()
{
    const int kind = TakeChosenRow(d->ListCriteriaBox);
    if (kind < 0)
        return;
    if (d->ListCriteriaBox->parentWidget() == d->VisualTab)
        d->FEditor->SetTopKind(TListKind(kind));
    else
        d->FEditor->SetListKind(TListKind(kind));
}

void TKorvexDlg::FieldBoxClick()
{
    const QVariant field = TakeChosenData(d->FieldBox);
    if (!field.isValid() || !CurrentCriterion())
        return;
    const QString &name = d->FFields->Items(field.toInt())->Name();
    // Opened on the value of "is equal to the field": the field compared with.
    if (d->FClickedControl == d->FRows->Widget(d->FReport->CurrentIndex(), TKXReportView::TPart::Value))
        d->FEditor->SetComparedField(name);
    else
        d->FEditor->SetField(name);
}

void TKorvexDlg::CompareBoxClick()
{
    const int comparison = TakeChosenRow(d->CompareBox);
    if (comparison < 0 || !CurrentCriterion())
        return;
    d->FEditor->SetComparison(TComparison(comparison));
}

void TKorvexDlg::ValuesBoxClick()
{
    const QString value = TakeChosenText(d->ValuesBox);
    if (value.isEmpty() || !CurrentCriterion())
        return;
    const int line = d->FReport->CurrentIndex();
    if (d->FClickedControl == d->FRows->Widget(line, TKXReportView::TPart::Value))
        d->FEditor->SetValue1(value);
    else if (d->FClickedControl == d->FRows->Widget(line, TKXReportView::TPart::Value2))
        d->FEditor->SetValue2(value);
}

void TKorvexDlg::ValueClick(int line, TKXReportView::TPart part)
{
    d->FClickedControl = d->FRows->Widget(line, part);
    const TKXCriterion &criterion = *d->FReport->Get(line)->AsCriterion();
    const TKXField *field = FieldOf(criterion.Field);
    if (!field)
        return;
    if (OpenOtherValueEditor(criterion, *field))
        return;
    const bool first = part == TKXReportView::TPart::Value;
    const QString &value = first ? criterion.Value1 : criterion.Value2;
    // A part of a text is typed: neither a pick list nor a mask fits it.
    const bool textPart = criterion.Operand() == TOperand::Text;
    if (field->Enumerated() && !textPart) {
        d->ValuesBox->SetItems(field->Values());
        InitListBox(d->ValuesBox, int(field->Values().indexOf(value)));
        return;
    }
    d->FOldValue = value;
    d->MaskEdit->SetEditMask(textPart ? QString() : field->EditMask());
    d->MaskEdit->SetMaxLength(field->MaxLength());
    d->MaskEdit->SetText(d->FOldValue == kUnsetValue ? QString() : d->FOldValue);
    d->FEditedValue = first ? TEditedValue::Value1 : TEditedValue::Value2;
    AlignControl(d->MaskEdit);
    d->MaskEdit->raise();
    d->MaskEdit->setFocus();
    // What is typed replaces the value.
    d->MaskEdit->selectAll();
}

bool TKorvexDlg::MaskEditKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A value the field cannot take keeps the editor open, and the user is told why.
        if (const QString problem = EditedValueProblem(); !problem.isEmpty()) {
            ShowValueHint(problem);
            return true;
        }
        // The focus goes to the row's button; the editor commits as it loses it. The Enter
        // character goes with the key, so nothing is typed.
        if (QWidget *button =
                d->FRows->Widget(d->FReport->CurrentIndex(), TKXReportView::TPart::Button))
            button->setFocus();
        CommitValue();
        return true;
    case Qt::Key_Escape:
        d->MaskEdit->SetText(d->FOldValue == kUnsetValue ? QString() : d->FOldValue);
        d->MaskEdit->selectAll();
        return true;
    default:
        return false;
    }
}

void TKorvexDlg::CommitValue()
{
    if (d->FEditedValue == TEditedValue::None)
        return;
    const TEditedValue edited = std::exchange(d->FEditedValue, TEditedValue::None);
    // A value the field cannot take is not taken: the word keeps its value.
    const bool taken = EditedValueProblem().isEmpty();
    d->ValueHintLbl->hide();
    d->MaskEdit->hide();
    if (!CurrentCriterion() || !taken)
        return;
    const QString text = d->MaskEdit->Text();
    if (edited == TEditedValue::Value1)
        d->FEditor->SetValue1(text);
    else
        d->FEditor->SetValue2(text);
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
         {d->StartBox, d->ListCriteriaBox, d->ListTopBox, d->CriteriaBox, d->FieldBox, d->CompareBox, d->ValuesBox})
        listBox->hide();
}

const TKXCriterion *TKorvexDlg::CurrentCriterion() const
{
    if (!d->FReport || d->FReport->CurrentIndex() < 0)
        return nullptr;
    return d->FReport->CurrentLine()->AsCriterion();
}

const TKXField *TKorvexDlg::FieldOf(const QString &identifier) const
{
    const int index = d->FFields->IndexOfName(identifier);
    return index >= 0 ? d->FFields->Items(index) : nullptr;
}

} // namespace korvex
