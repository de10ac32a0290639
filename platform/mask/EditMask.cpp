/*
 * Parses an edit mask and moves text between a value and its masked form. SplitFields cuts the
 * mask into the mask proper, the save flag and the blank; the TEditMask constructor turns the mask
 * proper into a list of positions, either literals or inputs. The other methods share a "contents"
 * string with one character per position, where a null QChar marks an input still empty. Place
 * builds contents from a value, Shown puts blanks into the gaps for display, and Value turns
 * contents back into the text to keep.
 */
#include "mask/EditMask.h"

#include <algorithm>

namespace korvex::platform {

namespace {

// Views into the caller's mask text, valid only as long as that text lives and stays unchanged.
struct TMaskFields
{
    QStringView Proper;
    QStringView SaveFlag;
    QStringView Blank;
    qsizetype Separator = -1; // 0-based index of the separator ending the mask proper
};

// Backslash escapes count only up to the first separator; the later fields are cut without regard
// to them.
TMaskFields SplitFields(QStringView mask)
{
    TMaskFields fields;
    qsizetype i = 0;
    for (; i < mask.size(); ++i) {
        if (mask[i] == u'\\')
            ++i; // the escaped character cannot end the mask proper
        else if (mask[i] == MaskFieldSeparator)
            break;
    }
    // A mask ending in a backslash leaves i one past the size, hence >= and not ==. Separator
    // stays -1 and the other fields stay empty.
    if (i >= mask.size()) {
        fields.Proper = mask;
        return fields;
    }
    fields.Proper = mask.left(i);
    fields.Separator = i;
    const QStringView rest = mask.mid(i + 1);
    const qsizetype second = rest.indexOf(MaskFieldSeparator);
    if (second < 0) {
        fields.SaveFlag = rest;
    } else {
        fields.SaveFlag = rest.left(second);
        fields.Blank = rest.mid(second + 1);
    }
    return fields;
}

// QChar::isDigit would also take the decimal digits of other scripts.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

TMaskPosition InputPosition(TMaskInput input, bool required, TMaskCase conversion)
{
    TMaskPosition position;
    position.Input = input;
    position.Required = required;
    position.Case = conversion;
    return position;
}

TMaskPosition LiteralPosition(QChar c)
{
    TMaskPosition position;
    position.Literal = c;
    return position;
}

} // namespace

QString FormatMaskText(const QString &mask, const QString &value)
{
    const TEditMask parsed(mask);
    if (parsed.IsEmpty())
        return value;
    return parsed.Shown(parsed.Place(value));
}

bool MaskGetMaskSave(const QString &mask)
{
    // Only the first character of the field counts; a missing or empty field means that literals
    // are saved.
    const QStringView flag = SplitFields(mask).SaveFlag;
    return flag.isEmpty() || flag.front() != MaskNoSave;
}

QChar MaskGetMaskBlank(const QString &mask)
{
    const QStringView blank = SplitFields(mask).Blank;
    return blank.isEmpty() ? MaskDefaultBlank : blank.front();
}

qsizetype MaskGetFldSeparator(const QString &mask)
{
    // Counts from 1, and the -1 of a mask without a separator becomes 0: a separator after "000"
    // has index 3 and gives 4.
    return SplitFields(mask).Separator + 1;
}

QChar TMaskPosition::Accept(QChar c) const
{
    // A null QChar means refused. A space is refused even where any character fits, because Value
    // writes spaces for empty inputs and Place must read them back as empty.
    if (IsLiteral() || c == u' ' || !c.isPrint())
        return {};
    bool fits = false;
    switch (Input) {
    case TMaskInput::Letter: fits = c.isLetter(); break;
    case TMaskInput::LetterOrDigit: fits = c.isLetter() || IsAsciiDigit(c); break;
    case TMaskInput::Character: fits = true; break;
    case TMaskInput::Digit: fits = IsAsciiDigit(c); break;
    case TMaskInput::DigitOrSign: fits = IsAsciiDigit(c) || c == u'+' || c == u'-'; break;
    case TMaskInput::Literal: break;
    }
    if (!fits)
        return {};
    // The kind is tested on the character as typed; case changes only afterwards.
    switch (Case) {
    case TMaskCase::Upper: return c.toUpper();
    case TMaskCase::Lower: return c.toLower();
    case TMaskCase::None: break;
    }
    return c;
}

TEditMask::TEditMask(const QString &mask)
{
    const TMaskFields fields = SplitFields(mask);
    FSavesLiterals = MaskGetMaskSave(mask);
    FBlank = MaskGetMaskBlank(mask);

    const QStringView proper = fields.Proper;
    // Holds for the inputs that follow until the next case mark: in ">L<l<>a" the inputs get
    // upper, lower and no conversion. Literals are never converted.
    TMaskCase conversion = TMaskCase::None;
    for (qsizetype i = 0; i < proper.size(); ++i) {
        const QChar c = proper[i];
        switch (c.unicode()) {
        case u'\\':
            // A backslash with nothing after it is kept as a literal backslash.
            FPositions << LiteralPosition(i + 1 < proper.size() ? proper[++i] : c);
            break;
        case u'>': conversion = TMaskCase::Upper; break;
        case u'<':
            if (i + 1 < proper.size() && proper[i + 1] == u'>') {
                conversion = TMaskCase::None;
                ++i;
            } else {
                conversion = TMaskCase::Lower;
            }
            break;
        // Works for the whole mask wherever it stands, and takes up no position.
        case u'!': FAlignsRight = true; break;
        case u'L': FPositions << InputPosition(TMaskInput::Letter, true, conversion); break;
        case u'l': FPositions << InputPosition(TMaskInput::Letter, false, conversion); break;
        case u'A': FPositions << InputPosition(TMaskInput::LetterOrDigit, true, conversion); break;
        case u'a': FPositions << InputPosition(TMaskInput::LetterOrDigit, false, conversion); break;
        case u'C': FPositions << InputPosition(TMaskInput::Character, true, conversion); break;
        case u'c': FPositions << InputPosition(TMaskInput::Character, false, conversion); break;
        case u'0': FPositions << InputPosition(TMaskInput::Digit, true, conversion); break;
        case u'9': FPositions << InputPosition(TMaskInput::Digit, false, conversion); break;
        case u'#': FPositions << InputPosition(TMaskInput::DigitOrSign, false, conversion); break;
        case u'_': FPositions << LiteralPosition(u' '); break;
        default: FPositions << LiteralPosition(c); break;
        }
    }
    // Finds the outermost inputs, which Place and Value use as bounds: "(999) 000" has its first
    // input at 1 and its last at 8.
    for (qsizetype p = 0; p < FPositions.size(); ++p) {
        if (!FPositions[p].IsLiteral()) {
            if (FFirstInput < 0)
                FFirstInput = p;
            FLastInput = p;
        }
    }
}

QString TEditMask::EmptyContents() const
{
    QString contents;
    contents.reserve(FPositions.size());
    for (const TMaskPosition &position : FPositions)
        contents += position.IsLiteral() ? position.Literal : QChar();
    return contents;
}

QString TEditMask::Place(const QString &value, TValueForm form) const
{
    QString contents = EmptyContents();
    // Without inputs there is nowhere to put the value, so the literals alone are the contents.
    if (FFirstInput < 0)
        return contents;

    const bool withLiterals = form == TValueForm::WithLiterals;
    QStringView rest = value;
    // Takes off the outer literals if the value has them, since the loops below run only from the
    // first to the last input. With "(999) 000", "(555) 123" becomes "555) 123".
    if (withLiterals) {
        const QStringView prefix = QStringView(contents).left(FFirstInput);
        const QStringView suffix = QStringView(contents).mid(FLastInput + 1);
        if (rest.startsWith(prefix))
            rest = rest.mid(prefix.size());
        if (rest.endsWith(suffix))
            rest.chop(suffix.size());
    }

    // Takes the next character for position p; a literal takes only its own character.
    const auto put = [&](qsizetype p, QChar c) {
        // Returns whether c is used up. A literal that does not match leaves c for the next
        // position, so values without the inner literals fit too. An input uses c up even when it
        // refuses it, and stays empty.
        const TMaskPosition &position = FPositions[p];
        if (position.IsLiteral())
            return withLiterals && c == position.Literal;
        const QChar accepted = position.Accept(c);
        if (!accepted.isNull())
            contents[p] = accepted;
        return true;
    };
    if (FAlignsRight) {
        // Fills from the end: "!999" with "12" puts 2 at position 2 and 1 at position 1, leaving 0
        // empty. Characters left over at the front are dropped; in the other direction, those at
        // the end are.
        qsizetype k = rest.size() - 1;
        for (qsizetype p = FLastInput; p >= FFirstInput && k >= 0; --p) {
            if (put(p, rest[k]))
                --k;
        }
    } else {
        qsizetype k = 0;
        for (qsizetype p = FFirstInput; p <= FLastInput && k < rest.size(); ++p) {
            if (put(p, rest[k]))
                ++k;
        }
    }
    return contents;
}

QString TEditMask::Shown(const QString &contents) const
{
    QString shown = contents;
    for (qsizetype p = 0; p < shown.size() && p < FPositions.size(); ++p) {
        // Only empty inputs change, and only in the copy, so a blank character never gets into the
        // contents.
        if (!FPositions[p].IsLiteral() && shown[p].isNull())
            shown[p] = FBlank;
    }
    return shown;
}

QString TEditMask::Value(const QString &contents) const
{
    const qsizetype size = std::min(contents.size(), FPositions.size());
    qsizetype firstFilled = -1;
    qsizetype lastFilled = -1;
    for (qsizetype p = 0; p < size; ++p) {
        if (!FPositions[p].IsLiteral() && !contents[p].isNull()) {
            if (firstFilled < 0)
                firstFilled = p;
            lastFilled = p;
        }
    }
    // With no input filled the value is empty, even when the mask saves its literals.
    if (firstFilled < 0)
        return {};

    // Cuts the empty end, which is on the left for a right-aligned mask and on the right
    // otherwise. For "(999) 000" with only 555 filled, from is 1 and to is 3, so a mask that saves
    // literals gives "(555".
    const qsizetype from = FAlignsRight ? firstFilled : FFirstInput;
    const qsizetype to = FAlignsRight ? FLastInput : lastFilled;
    QString value;
    for (qsizetype p = 0; p < size; ++p) {
        const TMaskPosition &position = FPositions[p];
        if (position.IsLiteral()) {
            // Literals inside the cut-off empty end go with it; the mask's leading and
            // trailing literals always stay.
            const bool outside = p < FFirstInput || p > FLastInput;
            if (FSavesLiterals && (outside || (p > from && p < to)))
                value += position.Literal;
        } else if (p >= from && p <= to) {
            // A gap between filled inputs becomes a space, so that the characters after it return
            // to their own positions in Place.
            value += contents[p].isNull() ? QChar(u' ') : contents[p];
        }
    }
    return value;
}

} // namespace korvex::platform
