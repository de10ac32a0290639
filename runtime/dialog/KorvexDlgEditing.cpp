// The selection dialog's editing by keyboard and by dragging rows, undo and redo, the checks
// of values and of unset values, and how the dialog grows with its window.

#include "dialog/KorvexDlg.h"
#include "dialog/KorvexDlg_p.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/KXRowDragDrop_p.h"
#include "dialog/KXRowKeyboard_p.h"
#include "gui/Guard.h"
#include "gui/Mirroring.h"
#include "gui/Services.h"
#include "mask/MaskEdit.h"
#include "report/KXValueCheck.h"
#include "support/KXStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTransform>

namespace {

// The texts of this file, translated in the context "KorvexDlgEditing".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KorvexDlgEditing)
};

} // namespace

namespace korvex {

namespace {

using TPart = TKXReportView::TPart;

// A glyph without a caption: name is what a screen reader calls it.
QPushButton *SmallButton(QWidget *parent, const char *name, const QString &glyph,
                         const QString &accessibleName, const QString &hint, const QRect &place)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    // The page is mirrored already when it lays out right to left.
    platform::SetLogicalGeometry(button, place);
    button->setAutoDefault(false);
    // Ctrl+Z and the other keys stand for these buttons on the keyboard.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    LoadGlyph(button, glyph);
    // Right to left, undo turns back to the right.
    if (button->layoutDirection() == Qt::RightToLeft && !button->icon().isNull()) {
        const QSize size = button->icon().availableSizes().value(0, button->iconSize());
        button->setIcon(QIcon(button->icon().pixmap(size).transformed(QTransform().scale(-1, 1))));
    }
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
    //: Name of the undo button for screen readers
    d->UndoBtn = SmallButton(d->VisualTab, "UndoBtn", QStringLiteral("KXUNDO"), TTexts::tr("Undo"),
                             LoadStr(sUndoHint), {450, 6, 22, 22});
    //: Name of the redo button for screen readers
    d->RedoBtn = SmallButton(d->VisualTab, "RedoBtn", QStringLiteral("KXREDO"), TTexts::tr("Redo"),
                             LoadStr(sRedoHint), {474, 6, 22, 22});
    connect(d->UndoBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { UndoBtnClick(); }));
    connect(d->RedoBtn, &QPushButton::clicked, this, platform::GuardedSlot([this] { RedoBtnClick(); }));
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoBtnClick(); });
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { RedoBtnClick(); });
    AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoBtnClick(); });
    d->StartBtn->setToolTip(LoadStr(sStartHint));
    d->AllLbl->setToolTip(LoadStr(sTopKindHint));

    // What the value editor cannot take, said beside it.
    // Over the rows, not among them.
    d->ValueHintLbl = new QLabel(d->VisualTab);
    d->ValueHintLbl->setObjectName(QStringLiteral("ValueHintLbl"));
    d->ValueHintLbl->setTextFormat(Qt::PlainText);
    d->ValueHintLbl->setForegroundRole(QPalette::ToolTipText);
    d->ValueHintLbl->setBackgroundRole(QPalette::ToolTipBase);
    d->ValueHintLbl->setAutoFillBackground(true);
    d->ValueHintLbl->setFrameShape(QFrame::Box);
    d->ValueHintLbl->setMargin(2);
    d->ValueHintLbl->hide();
    // While typing: what the field cannot take is said at once, an incomplete mask only
    // after Enter, or every first keystroke of a date would be wrong.
    connect(d->MaskEdit, &QLineEdit::textChanged, this, [this] {
        const TKXField *field = CheckedField();
        if (!field || d->MaskEdit->isHidden())
            return;
        if (d->ValueHintLbl->isHidden() && ValueIncomplete(*field, d->MaskEdit->Text()))
            return;
        ShowValueHint(EditedValueProblem());
    });

    d->FClickWatch = new TClickWatch(
        [this](QObject *watched) {
            if (PressClosesPopups(watched))
                platform::Guarded([this] { FormMouseDown(); });
        },
        this);

    // The rows take the keyboard focus themselves; the scroll box follows them.
    d->ScrollBox->setFocusPolicy(Qt::NoFocus);
    TKXRowKeyboard::TCommands commands;
    commands.Open = [this](int line, TPart part) { OpenStop(line, part); };
    commands.Delete = [this](int line) { DeleteRow(line); };
    commands.Insert = [this](int line) { InsertRow(line); };
    commands.Move = [this](int line, bool up) { MoveRow(line, up); };
    commands.Duplicate = [this](int line) { DuplicateRow(line); };
    commands.Anchor = [this] { return d->FClickedControl.data(); };
    d->FKeyboard = new TKXRowKeyboard(d->PageControl, d->VisualTab, d->StartBtn, d->AllLbl, d->ScrollBox,
                                   std::move(commands), this);
    d->FDragDrop = new TKXRowDragDrop(
        d->ScrollContent,
        [this](int source, int target, TKXSelectionEditor::TPlace place) {
            DropRow(source, target, place);
        },
        this);

    // The designed places, and which edges follow the window's.
    for (QWidget *combo : {static_cast<QWidget *>(d->ReportNameCmb), static_cast<QWidget *>(d->ReportTypeCmb)})
        Anchor(combo, true, true, true, false);
    for (QWidget *button : {d->SaveBtn, d->DeleteBtn, d->FieldsBtn, d->SortBtn})
        Anchor(button, false, true, true, false);
    Anchor(d->PageControl, true, true, true, true);
    Anchor(d->ScrollBox, true, true, true, true);
    Anchor(d->UndoBtn, false, true, true, false);
    Anchor(d->RedoBtn, false, true, true, false);
    Anchor(d->PreviewBtn, true, false, false, true);
    for (QWidget *button : {d->OKBtn, d->CancelBtn, d->HelpBtn})
        Anchor(button, false, false, true, true);
}

// --- growing with the window ---

void TKorvexDlg::Anchor(QWidget *widget, bool left, bool top, bool right, bool bottom)
{
    d->FAnchors.append({widget, QRect(), left, top, right, bottom});
}

void TKorvexDlg::ApplyAnchors()
{
    const int dx = std::max(0, width() - d->FDesignedSize.width());
    const int dy = std::max(0, height() - d->FDesignedSize.height());
    // Places from the leading edge, so that a mirrored dialog grows the same way.
    for (TAnchored &anchored : d->FAnchors) {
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
    qApp->removeEventFilter(d->FClickWatch);
    TForm::hideEvent(event);
}

bool TKorvexDlg::focusNextPrevChild(bool next)
{
    if (d->FKeyboard && d->FKeyboard->FocusNextPrev(next))
        return true;
    return TForm::focusNextPrevChild(next);
}

bool TKorvexDlg::PressClosesPopups(const QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    bool open = false;
    for (const QWidget *popup : {static_cast<QWidget *>(d->StartBox), static_cast<QWidget *>(d->ListCriteriaBox),
                                 static_cast<QWidget *>(d->ListTopBox), static_cast<QWidget *>(d->CriteriaBox),
                                 static_cast<QWidget *>(d->FieldBox), static_cast<QWidget *>(d->CompareBox),
                                 static_cast<QWidget *>(d->ValuesBox), static_cast<QWidget *>(d->MaskEdit),
                                 static_cast<QWidget *>(d->ValueHintLbl)}) {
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
    if (popup->hasFocus() && d->FClickedControl && d->FClickedControl->isVisible())
        d->FClickedControl->setFocus(Qt::OtherFocusReason);
}

// --- undo ---

void TKorvexDlg::UndoBtnClick()
{
    if (!d->FEditor || !d->FEditor->CanUndo())
        return;
    ClosePopups();
    d->FEditor->Undo();
    FocusRow(d->FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::RedoBtnClick()
{
    if (!d->FEditor || !d->FEditor->CanRedo())
        return;
    ClosePopups();
    d->FEditor->Redo();
    FocusRow(d->FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::UpdateUndoButtons()
{
    d->UndoBtn->setEnabled(d->FEditor && d->FEditor->CanUndo());
    d->RedoBtn->setEnabled(d->FEditor && d->FEditor->CanRedo());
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
    const int first = d->FReport->DeletionRange(line).First;
    d->FEditor->SetCurrentLine(line);
    d->FEditor->DeleteLine();
    FocusRow(std::min(first, d->FReport->Count() - 1), TPart::Button);
}

void TKorvexDlg::InsertRow(int line)
{
    ClosePopups();
    d->FEditor->SetCurrentLine(line);
    const int added = line < 0 ? d->FEditor->NewCriterionInside() : d->FEditor->NewCriterionAfter();
    FocusRow(added, TPart::Field);
}

void TKorvexDlg::MoveRow(int line, bool up)
{
    ClosePopups();
    const std::optional<std::pair<int, TPart>> focused = d->FKeyboard->Focused();
    d->FEditor->SetCurrentLine(line);
    if (up ? d->FEditor->MoveUp() : d->FEditor->MoveDown())
        FocusRow(d->FEditor->CurrentLine(), focused ? focused->second : TPart::Button);
}

void TKorvexDlg::DuplicateRow(int line)
{
    ClosePopups();
    const std::optional<std::pair<int, TPart>> focused = d->FKeyboard->Focused();
    d->FEditor->SetCurrentLine(line);
    d->FEditor->Duplicate();
    FocusRow(d->FEditor->CurrentLine(), focused ? focused->second : TPart::Button);
}

void TKorvexDlg::DropRow(int source, int target, TKXSelectionEditor::TPlace place)
{
    ClosePopups();
    d->FEditor->SetCurrentLine(source);
    if (d->FEditor->MoveTo(target, place))
        FocusRow(d->FEditor->CurrentLine(), TPart::Button);
}

void TKorvexDlg::FocusRow(int line, TPart part)
{
    if (!d->FRows || !d->VisualTab->isVisible())
        return;
    d->FKeyboard->Focus(line, part);
}

// --- checked values ---

bool TKorvexDlg::AskUnsetValues()
{
    const QString question = UnsetValuesQuestion(*d->FReport, *d->FFields);
    return question.isEmpty()
        || platform::MessageDlg(this, question, platform::TMsgDlgType::Confirmation,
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
    return field ? ValueProblem(*field, d->MaskEdit->Text()) : QString();
}

void TKorvexDlg::ShowValueHint(const QString &problem)
{
    if (problem.isEmpty() || d->MaskEdit->isHidden()) {
        d->ValueHintLbl->hide();
        return;
    }
    d->ValueHintLbl->setText(problem);
    d->ValueHintLbl->adjustSize();
    // Below the editor, or above it where the page ends; within the page.
    const QRect editor(d->MaskEdit->mapTo(d->VisualTab, QPoint()), d->MaskEdit->size());
    int top = editor.bottom() + 2;
    if (top + d->ValueHintLbl->height() > d->VisualTab->height())
        top = editor.top() - d->ValueHintLbl->height() - 2;
    const int left = std::max(0, std::min(editor.left(), d->VisualTab->width() - d->ValueHintLbl->width() - 2));
    d->ValueHintLbl->move(left, top);
    d->ValueHintLbl->show();
    d->ValueHintLbl->raise();
}

} // namespace korvex
