// The selection dialog's editing by keyboard and by dragging rows, undo and redo, the checks
// of values and of unset values, and how the dialog grows with its window.

#include "dialog/KorvexDlg.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/KXRowDragDrop_p.h"
#include "dialog/KXRowKeyboard_p.h"
#include "gui/Guard.h"
#include "gui/Mirroring.h"
#include "mask/MaskEdit.h"
#include "report/KXValueCheck.h"
#include "rtl/MessageHook.h"
#include "support/KXStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>

namespace korvex {

namespace {

using TPart = TKXReportView::TPart;

QPushButton *SmallButton(QWidget *parent, const char *name, const QString &glyph,
                         const QString &hint, const QRect &place)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // The page is mirrored already when it lays out right to left.
    platform::SetLogicalGeometry(button, place);
    button->setAutoDefault(false);
    // Ctrl+Z and the other keys stand for these buttons on the keyboard.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    LoadGlyph(button, glyph);
    return button;
}

// Hands every mouse press of the application to the dialog.
class TClickWatch final : public QObject
{
public:
    TClickWatch(std::function<void(QObject *)> pressed, QObject *parent)
        : QObject(parent)
        , FPressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            FPressed(watched);
        return false;
    }

private:
    std::function<void(QObject *)> FPressed;
};

void AddShortcut(QWidget *window, const QKeySequence &keys, std::function<void()> action)
{
    auto *shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     platform::GuardedSlot(std::move(action)));
}

} // namespace

void TKorvexDlg::CreateEditingControls()
{
    // Above the rows' right edge, beside the top sentence.
    UndoBtn = SmallButton(VisualTab, "UndoBtn", QStringLiteral("KXUNDO"), LoadStr(sUndoHint),
                          {450, 6, 22, 22});
    RedoBtn = SmallButton(VisualTab, "RedoBtn", QStringLiteral("KXREDO"), LoadStr(sRedoHint),
                          {474, 6, 22, 22});
    connect(UndoBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { UndoBtnClick(); }));
    connect(RedoBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { RedoBtnClick(); }));
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoBtnClick(); });
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoBtnClick(); });
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoBtnClick(); });
    StartBtn->setToolTip(LoadStr(sStartHint));
    AllLbl->setToolTip(LoadStr(sTopKindHint));

    // What the value editor cannot take, said beside it.
    // Over the rows, not among them.
    ValueHintLbl = new QLabel(VisualTab);
    ValueHintLbl->setObjectName(QStringLiteral("ValueHintLbl"));
    ValueHintLbl->setTextFormat(Qt::PlainText);
    ValueHintLbl->setForegroundRole(QPalette::ToolTipText);
    ValueHintLbl->setBackgroundRole(QPalette::ToolTipBase);
    ValueHintLbl->setAutoFillBackground(true);
    ValueHintLbl->setFrameShape(QFrame::Box);
    ValueHintLbl->setMargin(2);
    ValueHintLbl->hide();
    // While typing: what the field cannot take is said at once, an incomplete mask only
    // after Enter, or every first keystroke of a date would be wrong.
    connect(MaskEdit, &QLineEdit::textChanged, this, [this] {
        const TKXField *field = CheckedField();
        if (!field || MaskEdit->isHidden())
            return;
        if (ValueHintLbl->isHidden() && ValueIncomplete(*field, MaskEdit->Text()))
            return;
        ShowValueHint(EditedValueProblem());
    });

    FClickWatch = new TClickWatch(
        [this](QObject *watched) {
            if (PressClosesPopups(watched))
                platform::Guarded([this] { FormMouseDown(); });
        },
        this);

    // The rows take the keyboard focus themselves; the scroll box follows them.
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    TKXRowKeyboard::TCommands commands;
    commands.Open = [this](int line, TPart part) { OpenStop(line, part); };
    commands.Delete = [this](int line) { DeleteRow(line); };
    commands.Insert = [this](int line) { InsertRow(line); };
    commands.Move = [this](int line, bool up) { MoveRow(line, up); };
    commands.Duplicate = [this](int line) { DuplicateRow(line); };
    commands.Anchor = [this] { return FClickedControl.data(); };
    FKeyboard = new TKXRowKeyboard(PageControl, VisualTab, StartBtn, AllLbl, ScrollBox,
                                   std::move(commands), this);
    FDragDrop = new TKXRowDragDrop(
        ScrollContent,
        [this](int source, int target, TKXSelectionEditor::TPlace place) {
            DropRow(source, target, place);
        },
        this);

    // The designed places, and which edges follow the window's.
    for (QWidget *combo : {static_cast<QWidget *>(ReportNameCmb), static_cast<QWidget *>(ReportTypeCmb)})
        Anchor(combo, true, true, true, false);
    for (QWidget *button : {SaveBtn, DeleteBtn, FieldsBtn, SortBtn})
        Anchor(button, false, true, true, false);
    Anchor(PageControl, true, true, true, true);
    Anchor(ScrollBox, true, true, true, true);
    Anchor(UndoBtn, false, true, true, false);
    Anchor(RedoBtn, false, true, true, false);
    Anchor(PreviewBtn, true, false, false, true);
    for (QWidget *button : {OKBtn, CancelBtn, HelpBtn})
        Anchor(button, false, false, true, true);
}

// --- growing with the window ---

void TKorvexDlg::Anchor(QWidget *widget, bool left, bool top, bool right, bool bottom)
{
    FAnchors.append({widget, QRect(), left, top, right, bottom});
}

void TKorvexDlg::ApplyAnchors()
{
    const int dx = std::max(0, width() - FDesignedSize.width());
    const int dy = std::max(0, height() - FDesignedSize.height());
    // Places from the leading edge, so that a mirrored dialog grows the same way.
    for (TAnchored &anchored : FAnchors) {
        // The places as set up, before the window first grows (Configure moves some).
        if (anchored.Designed.isNull())
            anchored.Designed = platform::LogicalGeometry(anchored.Widget);
        QRect place = anchored.Designed;
        if (anchored.Right) {
            if (anchored.Left)
                place.setWidth(place.width() + dx);
            else
                place.translate(dx, 0);
        }
        if (anchored.Bottom) {
            if (anchored.Top)
                place.setHeight(place.height() + dy);
            else
                place.translate(0, dy);
        }
        platform::SetLogicalGeometry(anchored.Widget, place);
    }
}

void TKorvexDlg::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    ApplyAnchors();
    ClosePopups();
    UpdateContentSize();
}

void TKorvexDlg::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(FClickWatch);
    TForm::hideEvent(event);
}

bool TKorvexDlg::focusNextPrevChild(bool next)
{
    if (FKeyboard && FKeyboard->FocusNextPrev(next))
        return true;
    return TForm::focusNextPrevChild(next);
}

bool TKorvexDlg::PressClosesPopups(const QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    bool open = false;
    for (const QWidget *popup : {static_cast<QWidget *>(StartBox), static_cast<QWidget *>(ListCriteriaBox),
                                 static_cast<QWidget *>(ListTopBox), static_cast<QWidget *>(CriteriaBox),
                                 static_cast<QWidget *>(FieldBox), static_cast<QWidget *>(CompareBox),
                                 static_cast<QWidget *>(ValuesBox), static_cast<QWidget *>(MaskEdit),
                                 static_cast<QWidget *>(ValueHintLbl)}) {
        if (popup->isHidden())
            continue;
        if (popup == widget || popup->isAncestorOf(widget))
            return false;
        open = true;
    }
    return open;
}

void TKorvexDlg::ReturnFocus(QWidget *popup)
{
    if (popup->hasFocus() && FClickedControl && FClickedControl->isVisible())
        FClickedControl->setFocus(Qt::OtherFocusReason);
}

// --- undo ---

void TKorvexDlg::UndoBtnClick()
{
    if (!FEditor || !FEditor->CanUndo())
        return;
    ClosePopups();
    FEditor->Undo();
    FocusRow(FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::RedoBtnClick()
{
    if (!FEditor || !FEditor->CanRedo())
        return;
    ClosePopups();
    FEditor->Redo();
    FocusRow(FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::UpdateUndoButtons()
{
    UndoBtn->setEnabled(FEditor && FEditor->CanUndo());
    RedoBtn->setEnabled(FEditor && FEditor->CanRedo());
}

// --- keyboard and dragging ---

void TKorvexDlg::OpenStop(int line, TPart part)
{
    if (line < 0) {
        if (part == TPart::Button)
            StartBtnClick();
        else
            AllLblClick();
        return;
    }
    LineClicked(line, part);
}

void TKorvexDlg::DeleteRow(int line)
{
    ClosePopups();
    const int first = FReport->DeletionRange(line).First;
    FEditor->SetCurrentLine(line);
    FEditor->DeleteLine();
    FocusRow(std::min(first, FReport->Count() - 1), TPart::Button);
}

void TKorvexDlg::InsertRow(int line)
{
    ClosePopups();
    FEditor->SetCurrentLine(line);
    const int added = line < 0 ? FEditor->NewCriterionInside() : FEditor->NewCriterionAfter();
    FocusRow(added, TPart::Field);
}

void TKorvexDlg::MoveRow(int line, bool up)
{
    ClosePopups();
    const std::optional<std::pair<int, TPart>> focused = FKeyboard->Focused();
    FEditor->SetCurrentLine(line);
    if (up ? FEditor->MoveUp() : FEditor->MoveDown())
        FocusRow(FEditor->CurrentLine(), focused ? focused->second : TPart::Button);
}

void TKorvexDlg::DuplicateRow(int line)
{
    ClosePopups();
    const std::optional<std::pair<int, TPart>> focused = FKeyboard->Focused();
    FEditor->SetCurrentLine(line);
    FEditor->Duplicate();
    FocusRow(FEditor->CurrentLine(), focused ? focused->second : TPart::Button);
}

void TKorvexDlg::DropRow(int source, int target, TKXSelectionEditor::TPlace place)
{
    ClosePopups();
    FEditor->SetCurrentLine(source);
    if (FEditor->MoveTo(target, place))
        FocusRow(FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::FocusRow(int line, TPart part)
{
    if (!FRows || !VisualTab->isVisible())
        return;
    FKeyboard->Focus(line, part);
}

// --- checked values ---

bool TKorvexDlg::AskUnsetValues()
{
    const QString question = UnsetValuesQuestion(*FReport, *FFields);
    return question.isEmpty()
        || platform::MessageDlg(question, platform::TMsgDlgType::Confirmation,
                                platform::mbYes | platform::mbNo)
        == platform::mrYes;
}

const TKXField *TKorvexDlg::CheckedField() const
{
    // A part of a text ("begins with") is typed without the mask and is no whole value.
    const TKXCriterion *criterion = CurrentCriterion();
    if (!criterion || criterion->Operand() != TOperand::Value)
        return nullptr;
    return FieldOf(criterion->Field);
}

QString TKorvexDlg::EditedValueProblem() const
{
    const TKXField *field = CheckedField();
    return field ? ValueProblem(*field, MaskEdit->Text()) : QString();
}

void TKorvexDlg::ShowValueHint(const QString &problem)
{
    if (problem.isEmpty() || MaskEdit->isHidden()) {
        ValueHintLbl->hide();
        return;
    }
    ValueHintLbl->setText(problem);
    ValueHintLbl->adjustSize();
    // Below the editor, or above it where the page ends; within the page.
    const QRect editor(MaskEdit->mapTo(VisualTab, QPoint()), MaskEdit->size());
    int top = editor.bottom() + 2;
    if (top + ValueHintLbl->height() > VisualTab->height())
        top = editor.top() - ValueHintLbl->height() - 2;
    const int left = std::max(0, std::min(editor.left(), VisualTab->width() - ValueHintLbl->width() - 2));
    ValueHintLbl->move(left, top);
    ValueHintLbl->show();
    ValueHintLbl->raise();
}

} // namespace korvex
