/*
 * Searches, converts and fills strings. Both StrToInt overloads end in the view version, which
 * tries ReadPlainDigits first and leaves signs, blanks and longer numbers to Qt's parser.
 * StrToIntDef goes straight to that parser and answers a failure with its fallback instead of an
 * exception.
 */
#include "rtl/StringUtils.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts of this file, translated in the context "StringUtils".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(StringUtils)
};

} // namespace

namespace korvex::platform {

qsizetype IndexOfText(const QStringList &list, const QString &value)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString AnsiUpperCase(const QString &s)
{
    return QLocale().toUpper(s);
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

int StrToInt(const QString &s)
{
    return StrToInt(QStringView(s));
}

namespace {

// Plain decimal digits, too few to overflow: the numbers of a report file, read four times
// per line. Anything else takes the general way.
bool ReadPlainDigits(QStringView s, int &value)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten could pass 2147483647, so
    // they take the checked way.
    if (s.isEmpty() || s.size() > 9)
        return false;
    int result = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c.unicode() - u'0');
    }
    // Written only on success, after every character has proved to be a digit: "407" builds up as
    // 4, 40, 407.
    value = result;
    return true;
}

} // namespace

int StrToInt(QStringView s)
{
    int plain = 0;
    if (ReadPlainDigits(s, plain))
        return plain;
    bool ok = false;
    // Empty or blank text and numbers outside the range of int also clear ok, so they raise as
    // letters do.
    const int value = s.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EConvertError(TTexts::tr("'%1' is not a valid integer value").arg(s));
    return value;
}

int StrToIntDef(const QString &s, int fallback)
{
    bool ok = false;
    const int value = s.trimmed().toInt(&ok, 10);
    return ok ? value : fallback;
}

QString Format(const QString &format, const QStringList &args)
{
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar d = format.at(i + 1);
            if (d == u's') {
                if (next < args.size())
                    result += args.at(next);
                // Counts on even when the arguments have run out: "%s of %s%%" with the single
                // argument "3" gives "3 of %".
                ++next;
                ++i;
                continue;
            }
            if (d == u'%') {
                result += u'%';
                ++i;
                continue;
            }
        }
        // A percent sign at the end, or before any other character, is copied as it stands.
        result += c;
    }
    return result;
}

} // namespace korvex::platform
