#pragma once

#include "korvexcore_export.h"

#include <QChar>
#include <QList>
#include <QString>

// Edit masks: parsing, formatting a value under a mask, and the field helpers.
//
// A mask is "mask proper;save flag;blank". The mask proper ends at its first ';' that is not
// escaped by '\' (a ';' inside it is written "\;"). A save flag whose first character is '0'
// means that values are kept without the literal characters; an empty or missing flag, or
// any other character, keeps them. The blank is the first character of the third field,
// '_' when that field is missing or empty; anything after it is ignored.
//
// In the mask proper, L l A a C c 0 9 # are input positions ('#' is optional), '>', '<' and
// "<>" switch the case conversion of the input positions that follow, '!' anywhere makes
// short values line up with the end, '_' is a literal space, '\' takes the next character
// as a literal (a '\' at the very end stands for itself), and every other character is a
// literal. Digits are the ASCII digits; "any character" is any printable character.
// A space never fills a position: it leaves the position empty.
namespace korvex::platform {

inline constexpr QChar MaskFieldSeparator = u';';
inline constexpr QChar MaskNoSave = u'0';
inline constexpr QChar MaskDefaultBlank = u'_';

// The text the masked edit shows for value under mask: the literals in place and the blank
// character in every empty position. value is taken without literals when the mask does not
// save them, with them otherwise. A mask without positions returns value unchanged.
KORVEXCORE_EXPORT QString FormatMaskText(const QString &mask, const QString &value);
// False exactly when the save flag says that literal characters are not saved.
KORVEXCORE_EXPORT bool MaskGetMaskSave(const QString &mask);
KORVEXCORE_EXPORT QChar MaskGetMaskBlank(const QString &mask);
// 1-based position of the separator that ends the mask proper; 0 when there is none.
KORVEXCORE_EXPORT qsizetype MaskGetFldSeparator(const QString &mask);

enum class TMaskInput { Literal, Letter, LetterOrDigit, Character, Digit, DigitOrSign };
enum class TMaskCase { None, Upper, Lower };

// One character place of a mask: a fixed literal or a place for input.
struct KORVEXCORE_EXPORT TMaskPosition
{
    TMaskInput Input = TMaskInput::Literal;
    QChar Literal;          // for literals
    bool Required = false;  // for input positions
    TMaskCase Case = TMaskCase::None;

    bool IsLiteral() const { return Input == TMaskInput::Literal; }
    // c as this input position stores it (case converted), or a null QChar when c does
    // not fit. A space never fits.
    QChar Accept(QChar c) const;

    friend bool operator==(const TMaskPosition &, const TMaskPosition &) = default;
};

// A parsed mask. Its content model is a string with one character per position: the
// literal at literal positions, the typed character or a null QChar at input positions.
class KORVEXCORE_EXPORT TEditMask
{
public:
    // How a value handed to Place is written.
    enum class TValueForm { WithoutLiterals, WithLiterals };

    TEditMask() = default;
    explicit TEditMask(const QString &mask);

    // No positions: the text is plain text.
    bool IsEmpty() const { return FPositions.isEmpty(); }
    const QList<TMaskPosition> &Positions() const { return FPositions; }
    bool SavesLiterals() const { return FSavesLiterals; }
    QChar Blank() const { return FBlank; }
    bool AlignsRight() const { return FAlignsRight; }
    // The position of the first / last input position, -1 when there is none.
    qsizetype FirstInput() const { return FFirstInput; }
    qsizetype LastInput() const { return FLastInput; }

    // Contents with every input position empty.
    QString EmptyContents() const;
    // Contents for value, written in the mask's own form (with literals when it saves
    // them). Each value character goes to the next position in reading order (from the
    // end when the mask aligns right); where it does not fit, the position stays empty and
    // the character is used up. Characters beyond the positions are dropped. A value with
    // literals matches them where they stand; the literals before the first and after the
    // last input position may be left out.
    QString Place(const QString &value) const { return Place(value, NativeForm()); }
    QString Place(const QString &value, TValueForm form) const;
    // What the edit shows: the blank character in empty positions.
    QString Shown(const QString &contents) const;
    // The value of contents in the mask's form: empty when no input position is filled.
    // Empty positions inside the value become spaces; those at the aligned end are left out
    // together with the literals between them. Place(Value(c)) gives c back.
    QString Value(const QString &contents) const;

private:
    TValueForm NativeForm() const
    {
        return FSavesLiterals ? TValueForm::WithLiterals : TValueForm::WithoutLiterals;
    }

    QList<TMaskPosition> FPositions;
    qsizetype FFirstInput = -1;
    qsizetype FLastInput = -1;
    bool FSavesLiterals = true;
    bool FAlignsRight = false;
    QChar FBlank = MaskDefaultBlank;
};

} // namespace korvex::platform
