/*
 * Turns a list of values into one text and back, with a backslash taking the special meaning from
 * the character after it. The two functions mirror each other, so a change to the escaping in one
 * needs the same in the other.
 */
#include "report/ValueList.h"

#include "report/KXLine.h"

namespace korvex {

namespace {

constexpr QChar kSeparator = u',';
constexpr QChar kEscape = u'\\';

} // namespace

QString JoinValueList(const QStringList &values)
{
    QString text;
    for (const QString &value : values) {
        // Splitting drops empty values, so they are not written either.
        if (value.isEmpty())
            continue;
        if (!text.isEmpty())
            text += kSeparator;
        for (const QChar c : value) {
            if (c == kSeparator || c == kEscape)
                text += kEscape;
            text += c;
        }
    }
    // The values "a,b" and "c" have become a\,b,c by now.
    if (text.isEmpty())
        return kUnsetValue;
    // A list of the one value "__" is not the unset value.
    if (text == kUnsetValue)
        return kEscape + text;
    return text;
}

QStringList SplitValueList(QStringView text)
{
    QStringList values;
    // The test is on the raw text: an escaped \__ differs from the unset value and is read below
    // as the value "__".
    if (text == kUnsetValue)
        return values;
    QString value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept as a character of the
        // value.
        if (c == kEscape && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == kSeparator) {
            if (!value.isEmpty())
                values << value;
            value.clear();
        } else {
            value += c;
        }
    }
    if (!value.isEmpty())
        values << value;
    return values;
}

} // namespace korvex
