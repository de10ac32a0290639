#pragma once

#include "korvexrt_export.h"
#include "mask/EditMask.h"

#include <QLineEdit>

#include <utility>

// A line edit that enforces an edit mask while the user types. Without a mask it is a plain
// line edit whose typed text is limited by MaxLength.
namespace korvex::platform {

class KORVEXRT_EXPORT TMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget *parent = nullptr);

    // The current value is kept and placed under the new mask.
    void SetEditMask(const QString &mask);
    const QString &EditMask() const { return FEditMask; }

    // 0 = no limit on typing. Honoured without a mask (a longer text set by the program is
    // kept); a mask limits the text by its positions.
    void SetMaxLength(int length);
    int MaxLength() const { return FMaxLength; }

    // The value: with or without literals as the mask's save flag says, empty when no
    // position is filled.
    QString Text() const;
    // value is written as Text() reports it.
    void SetText(const QString &value);
    // What the user sees: literals, typed characters and blanks.
    QString EditText() const { return text(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool HandleMaskedKey(QKeyEvent *event);
    void Type(QStringView typed);
    void Backspace();
    void DeleteForward();
    void Cut();
    void ClearPositions(qsizetype from, qsizetype to);
    // First input position at or after from, -1 when there is none.
    qsizetype NextInput(qsizetype from) const;
    // Last input position before before, -1 when there is none.
    qsizetype PreviousInput(qsizetype before) const;
    qsizetype FirstEmptyInput() const;
    // The edited range: the selection, or an empty range at the cursor.
    std::pair<qsizetype, qsizetype> EditRange() const;
    void Show(qsizetype cursor);
    void ApplyPlainLimit();
    void UserChanged(qsizetype cursor);
    // Takes back a text that reached the widget past the mask (menu paste, drop, input method,
    // QLineEdit::setText) and puts it under the mask.
    void TextChangedOutside();

    QString FEditMask;
    TEditMask FMask;
    QString FContents;
    int FMaxLength = 0;
    bool FShowing = false;
};

} // namespace korvex::platform
