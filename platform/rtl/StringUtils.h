#pragma once

#include "korvexcore_export.h"

#include <QString>
#include <QStringList>

// Small string helpers where Qt has no exact equivalent of what the system expects.
namespace korvex::platform {

// Position of the first entry equal to value without regard to letter case, or -1
// (the lookup of the platform's string list).
KORVEXCORE_EXPORT qsizetype IndexOfText(const QStringList &list, const QString &value);

// Locale-aware upper-casing.
KORVEXCORE_EXPORT QString AnsiUpperCase(const QString &s);

KORVEXCORE_EXPORT QString IntToStr(qint64 value);

// Decimal integer, optionally signed, surrounding blanks allowed; anything else raises
// EConvertError "'<text>' is not a valid integer value".
KORVEXCORE_EXPORT int StrToInt(const QString &s);
KORVEXCORE_EXPORT int StrToInt(QStringView s);
// As StrToInt, but gives fallback instead of raising.
KORVEXCORE_EXPORT int StrToIntDef(const QString &s, int fallback);

// Fills each "%s" of format, in order, with the next argument; "%%" is a literal "%".
// Missing arguments leave the placeholder empty.
KORVEXCORE_EXPORT QString Format(const QString &format, const QStringList &args);

} // namespace korvex::platform
