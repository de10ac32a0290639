#pragma once

#include <QStringView>

// The lines of the INI dialect, as TIniFile and TIniReader read them.
namespace korvex::platform {

struct TIniLineParts
{
    enum TKind : unsigned char { Other, Section, Key };
    TKind Kind = Other;
    // A section's name between "[" and the last "]", a key's name before the first "=", both
    // without surrounding blanks and tabs.
    QStringView Name;
    // A key's value: everything after the first "=", as it stands.
    QStringView Value;
};

// What one line (without its line end) is. A line that reads as a key is a key only within a
// section: the lines before the first section header are text.
TIniLineParts ParseIniLine(QStringView line);

} // namespace korvex::platform
