/*
 * The edited value lives in FContents, one character per mask position, and the text of the line
 * edit is only a rendering of it. Under a mask, handled keys change FContents and pass through
 * UserChanged to Show, which writes the rendering back. Text that reaches the widget another way
 * arrives through textChanged and is placed under the mask again; FShowing marks the class's own
 * writes so that they are not parsed back. Without a mask QLineEdit does the editing, and only the
 * length limit is managed here.
 */
#include "mask/MaskEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QtGlobal>

#include <algorithm>

namespace korvex::platform {

namespace {

// QLineEdit's own default: no limit worth the name.
constexpr int UnlimitedLength = 32767;

} // namespace

TMaskEdit::TMaskEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TMaskEdit::TextChangedOutside);
    connect(this, &QLineEdit::textEdited, this, &TMaskEdit::ApplyPlainLimit);
}

void TMaskEdit::SetEditMask(const QString &mask)
{
    // Text() reads FContents through the current mask, so the value has to be taken before FMask
    // is replaced.
    const QString value = Text();
    FEditMask = mask;
    FMask = TEditMask(mask);
    // The shown text still belongs to the old mask here; a textChanged from the next call must not
    // be placed under the new one.
    FShowing = true;
    QLineEdit::setMaxLength(UnlimitedLength);
    FShowing = false;
    SetText(value);
}

void TMaskEdit::SetMaxLength(int length)
{
    if (length < 0) {
        qWarning("TMaskEdit::SetMaxLength: a negative length (%d) is ignored", length);
        return;
    }
    FMaxLength = length;
    ApplyPlainLimit();
}

void TMaskEdit::ApplyPlainLimit()
{
    if (!FMask.IsEmpty())
        return;
    // The limit is for typing: a longer text set by the program is kept whole, and it
    // cannot grow while it is over the limit.
    const int current = int(std::min<qsizetype>(text().size(), UnlimitedLength));
    // With a limit of 5 and a program text of 8 characters the maximum is 8; once the user deletes
    // down to 6 it becomes 6, and it settles at 5.
    QLineEdit::setMaxLength(FMaxLength > 0 ? std::max(FMaxLength, current) : UnlimitedLength);
}

QString TMaskEdit::Text() const
{
    return FMask.IsEmpty() ? text() : FMask.Value(FContents);
}

void TMaskEdit::SetText(const QString &value)
{
    if (FMask.IsEmpty()) {
        // Lifted first, because QLineEdit would cut the new text to the limit still in force.
        QLineEdit::setMaxLength(UnlimitedLength);
        setText(value);
        ApplyPlainLimit();
        return;
    }
    FContents = FMask.Place(value);
    Show(FirstEmptyInput());
}

void TMaskEdit::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape always go on to the dialog.
    if (FMask.IsEmpty() || isReadOnly() || !HandleMaskedKey(event))
        QLineEdit::keyPressEvent(event);
}

// Returns false for keys the mask has no interest in, such as arrows, so that QLineEdit handles
// them; true means the event is used up, even if nothing changed.
bool TMaskEdit::HandleMaskedKey(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        Type(QGuiApplication::clipboard()->text());
    } else if (event == QKeySequence::Cut) {
        Cut();
    } else if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
        // Every change is a new text of the line edit; there is no history to go back in.
    } else if (event == QKeySequence::DeleteStartOfWord) {
        Backspace();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        DeleteForward();
    } else if (event == QKeySequence::DeleteEndOfLine) {
        // Clears from the cursor to the end whether or not there is a selection.
        ClearPositions(cursorPosition(), FContents.size());
        UserChanged(cursorPosition());
    } else if (event == QKeySequence::DeleteCompleteLine) {
        ClearPositions(0, FContents.size());
        // NextInput gives -1 for a mask of literals only, which Show turns into the end of the
        // text.
        UserChanged(NextInput(0));
    } else if (event->key() == Qt::Key_Backspace) {
        Backspace();
    } else if (event->key() == Qt::Key_Delete) {
        DeleteForward();
    } else {
        const QString typed = event->text();
        // Enter and Escape carry control characters as their text, so they fail the isPrint test
        // and are passed on.
        if (typed.isEmpty() || !typed.front().isPrint()
            || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        Type(typed);
    }
    event->accept();
    return true;
}

// Typing and pasting share this path, and characters that do not fit are skipped. Under "00/00",
// "12/34" typed at 0 puts 1 and 2 at positions 0 and 1, and the cursor jumps to 3; the '/' is then
// refused as a digit, and 3 and 4 land at 3 and 4.
void TMaskEdit::Type(QStringView typed)
{
    const auto [from, to] = EditRange();
    QString contents = FContents;
    qsizetype cursor = from;
    bool cleared = false;
    bool changed = false;
    for (const QChar c : typed) {
        const QList<TMaskPosition> &positions = FMask.Positions();
        if (cursor < positions.size() && positions[cursor].IsLiteral()
            && positions[cursor].Literal == c) {
            cursor = cursor + 1; // typing the literal steps over it
            continue;
        }
        const qsizetype p = NextInput(cursor);
        if (p < 0)
            break;
        const TMaskPosition &position = positions[p];
        QChar accepted = position.Accept(c);
        if (accepted.isNull() && !(c == u' ' && !position.Required))
            continue; // refused; an optional position may be left empty with a space
        // The selection is emptied once, just before the first accepted character is stored, so
        // input that is refused entirely leaves it intact.
        if (!cleared) {
            for (qsizetype q = from; q < to; ++q) {
                if (!positions[q].IsLiteral())
                    contents[q] = QChar();
            }
            cleared = true;
        }
        contents[p] = accepted;
        changed = true;
        const qsizetype next = NextInput(p + 1);
        cursor = next < 0 ? positions.size() : next;
    }
    // At most literals were stepped over: only the cursor moves, and a selection is kept.
    if (!changed) {
        if (cursor != from && !hasSelectedText())
            setCursorPosition(int(cursor));
        return;
    }
    FContents = contents;
    UserChanged(cursor);
}

// Empties places without shifting the characters after them. In "12/34" with the cursor at 3 the
// literal is skipped, position 1 is emptied and the cursor goes to 1.
void TMaskEdit::Backspace()
{
    const auto [from, to] = EditRange();
    if (from != to) {
        ClearPositions(from, to);
        UserChanged(from);
        return;
    }
    const qsizetype p = PreviousInput(from);
    if (p < 0)
        return;
    ClearPositions(p, p + 1);
    UserChanged(p);
}

void TMaskEdit::DeleteForward()
{
    const auto [from, to] = EditRange();
    if (from != to) {
        ClearPositions(from, to);
        UserChanged(from);
        return;
    }
    const qsizetype p = NextInput(from);
    if (p < 0)
        return;
    ClearPositions(p, p + 1);
    UserChanged(p);
}

void TMaskEdit::Cut()
{
    const auto [from, to] = EditRange();
    if (from == to)
        return;
    // Must precede the clearing, since it copies the selected text as shown, literals and blanks
    // included.
    copy();
    ClearPositions(from, to);
    UserChanged(from);
}

// Changes FContents only, over the half-open range from..to; callers follow it with UserChanged to
// refresh the text.
void TMaskEdit::ClearPositions(qsizetype from, qsizetype to)
{
    const QList<TMaskPosition> &positions = FMask.Positions();
    for (qsizetype p = std::max<qsizetype>(from, 0); p < to && p < positions.size(); ++p) {
        if (!positions[p].IsLiteral())
            FContents[p] = QChar();
    }
}

qsizetype TMaskEdit::NextInput(qsizetype from) const
{
    const QList<TMaskPosition> &positions = FMask.Positions();
    for (qsizetype p = std::max<qsizetype>(from, 0); p < positions.size(); ++p) {
        if (!positions[p].IsLiteral())
            return p;
    }
    return -1;
}

qsizetype TMaskEdit::PreviousInput(qsizetype before) const
{
    const QList<TMaskPosition> &positions = FMask.Positions();
    for (qsizetype p = std::min(before, positions.size()) - 1; p >= 0; --p) {
        if (!positions[p].IsLiteral())
            return p;
    }
    return -1;
}

qsizetype TMaskEdit::FirstEmptyInput() const
{
    const QList<TMaskPosition> &positions = FMask.Positions();
    for (qsizetype p = 0; p < positions.size(); ++p) {
        if (!positions[p].IsLiteral() && FContents[p].isNull())
            return p;
    }
    // A full mask puts the cursor behind the last position.
    return positions.size();
}

// Text indexes serve directly as mask positions because the shown text has one character per
// position.
std::pair<qsizetype, qsizetype> TMaskEdit::EditRange() const
{
    if (hasSelectedText()) {
        const qsizetype start = selectionStart();
        return {start, start + selectedText().size()};
    }
    return {cursorPosition(), cursorPosition()};
}

void TMaskEdit::Show(qsizetype cursor)
{
    FShowing = true;
    setText(FMask.Shown(FContents));
    FShowing = false;
    // Set after setText, which moves the cursor to the end.
    setCursorPosition(int(cursor < 0 ? FContents.size() : cursor));
}

// setText does not emit textEdited, so it is emitted here, and only when the visible text really
// differs.
void TMaskEdit::UserChanged(qsizetype cursor)
{
    const QString before = text();
    Show(cursor);
    if (text() != before)
        emit textEdited(text());
}

void TMaskEdit::TextChangedOutside()
{
    if (FShowing || FMask.IsEmpty())
        return;
    // Blanks in input positions are empty places, not characters.
    QString value = text();
    const QList<TMaskPosition> &positions = FMask.Positions();
    for (qsizetype i = 0; i < value.size() && i < positions.size(); ++i) {
        if (!positions[i].IsLiteral() && value[i] == FMask.Blank())
            value[i] = u' ';
    }
    // Read before Show replaces the text and with it the cursor.
    const qsizetype cursor = std::min<qsizetype>(cursorPosition(), positions.size());
    // The visible text contains the literals whatever the save flag says, so the form is given
    // explicitly.
    FContents = FMask.Place(value, TEditMask::TValueForm::WithLiterals);
    Show(cursor);
}

} // namespace korvex::platform
