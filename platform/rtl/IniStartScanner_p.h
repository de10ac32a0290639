#pragma once

#include "rtl/CodePage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The reading of one value from the start of an INI file, fed the file's bytes a piece at a
// time by a caller that reads the file its own way.
namespace korvex::platform {

// Finds the value of key in the first section of that name, as TIniFile would read it,
// and asks for no more of the file once the answer is known. A file that starts with a
// UTF-8 byte order mark is not scanned: TIniFile must read it as a whole, with its check of
// the whole text.
class TIniStartScanner
{
public:
    // section and key must outlive the scanner.
    TIniStartScanner(const QString &section, const QString &key, const TCodePage &codePage);

    // The next piece of the file, in file order; false once no more is needed.
    bool Feed(QByteArrayView piece);
    bool NeedsWholeFile() const { return FState == TState::WholeFile; }
    // After the last piece, or once Feed returned false: the value; none when the file
    // does not hold it.
    std::optional<QString> Value();

private:
    enum class TState { Before, InSection, Found, Past, WholeFile };

    bool Done() const;
    void ScanLines(QByteArrayView bytes);
    void Take(QByteArrayView line);

    QStringView FSection;
    QStringView FKey;
    const TCodePage &FCodePage;
    TState FState = TState::Before;
    // The first bytes until there are enough to tell whether a byte order mark starts the
    // file, then a line cut off at the end of a piece.
    QByteArray FPending;
    bool FFirst = true;
    QString FFound;
};

} // namespace korvex::platform
