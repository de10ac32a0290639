#pragma once

#include "korvexcore_export.h"

#include "rtl/CodePage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The INI files of the system: reports (.KXR, .TMP) and custom report types (.RTY).
namespace korvex::platform {

// Reads the whole file once when constructed and keeps it in memory; only a regular file is
// read. Section and key names
// are matched without regard to letter case; values are kept exactly as written. Changes
// stay in memory until UpdateFile, which writes CRLF lines to a temporary file beside it and
// renames that over the old one, so a failed save leaves the old file as it was. A file
// that does not exist reads as empty and is created by the first UpdateFile after a write.
//
// The file is written in its code page whenever the code page holds all of its text, and
// otherwise, whole, in UTF-8 after a byte order mark; a file starting with that mark is read
// as UTF-8. Each save decides afresh, so the same text always gives the same bytes.
//
// The dialect: "[name]" opens a section (the name runs to the last "]"), "name=value" is a
// key (the value is everything after the first "="), lines starting with ";", blank lines
// and any other text are kept as they stand, also the lines before the first section.
// Lines end with CRLF, LF or CR. Section and key names, in the file and in the arguments,
// are taken without surrounding blanks and tabs. When a section or a key appears twice,
// the first one counts: reads and writes see only it, EraseSection removes every copy of
// the section and DeleteKey every copy of the key within it, so that no stale copy comes
// to light afterwards. New keys go after the last non-blank line of their section, new
// sections at the end of the file.
class KORVEXCORE_EXPORT TIniFile
{
public:
    // Raises EFileError when the file exists but cannot be read, EEncodingError when it
    // starts with a UTF-8 byte order mark and the rest is not UTF-8.
    explicit TIniFile(QString fileName, const TCodePage &codePage = TCodePage::Default());
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    const QString &FileName() const { return FFileName; }
    // The code page the file is read and written in, unless it is UTF-8 (above).
    const TCodePage &CodePage() const { return FCodePage; }

    // True when the file has the section, also when it holds no keys.
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key, const QString &fallback) const;
    // The value as a decimal integer; fallback when absent or not a number.
    int ReadInteger(const QString &section, const QString &key, int fallback) const;
    // The values of the keys "0", "1", "2", ... of section, up to the first key missing. The
    // views stay valid until the next change of the file object.
    std::vector<QStringView> ReadNumberedValues(const QString &section) const;
    // The key names of a section in file order.
    QStringList ReadSection(const QString &section) const;
    QStringList ReadSections() const;

    // Sets the value of key, adding section and key at their ends when new; an existing
    // key keeps its name and place; writing the value a key already has changes nothing.
    // A value or section name with a line break, or a key name that is empty, holds "="
    // or a line break or starts with ";" or "[", raises EFileError: the file could not
    // hold it.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);

    // The same as TIniFile(fileName, codePage).ReadString(section, key, fallback), reading the
    // file only as far as the first section of that name and its key, so that a long file
    // costs no more than a short one.
    static QString ReadStringFromStart(const QString &fileName, const QString &section,
                                       const QString &key, const QString &fallback,
                                       const TCodePage &codePage = TCodePage::Default());

    bool Modified() const;
    // Writes the changes, if any. Raises EFileError, naming the file and the line, when the
    // text holds half of a surrogate pair without the other half (no encoding holds it), or
    // when the file cannot be written; the file on disk is then unchanged.
    void UpdateFile();

private:
    struct Data;
    QString FFileName;
    const TCodePage &FCodePage;
    std::unique_ptr<Data> d;
};

} // namespace korvex::platform
