#pragma once

// The INI layer: arbitrary bytes as a file, then changes taken from the input (writes,
// erased sections, deleted keys). Reading the file in one pass finds the sections and keys
// the file object finds; what the file object reads before saving is what a fresh object
// reads from the saved file, and every value written and not removed since reads back
// exactly.

#include "FuzzHarness.h"

#include "rtl/IniFile.h"
#include "rtl/IniReader_p.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace korvex::fuzz {

// Takes input piece by piece: a byte, or a text of up to 255 bytes in Windows-1252.
class InputReader
{
public:
    explicit InputReader(const QByteArray &input)
        : FInput(input)
    {
    }

    bool AtEnd() const { return FPos >= FInput.size(); }
    unsigned char Byte() { return AtEnd() ? 0 : static_cast<unsigned char>(FInput.at(FPos++)); }
    QByteArray Raw(qsizetype length)
    {
        const QByteArray bytes = FInput.mid(FPos, length);
        FPos += bytes.size();
        return bytes;
    }
    QString Text() { return platform::TCodePage::Windows1252().Decode(Raw(Byte() % 24)); }

private:
    const QByteArray &FInput;
    qsizetype FPos = 0;
};

// What an INI object shows: every section with its keys and values, in order.
inline QStringList Snapshot(const platform::TIniFile &ini)
{
    QStringList lines;
    for (const QString &section : ini.ReadSections()) {
        lines << u'[' + section + u']';
        for (const QString &key : ini.ReadSection(section))
            lines << key + u'=' + ini.ReadString(section, key, QStringLiteral("<missing>"));
    }
    return lines;
}

// What a one-pass reading shows as a file object would: the first section of each name and
// in it the first key of each name.
class FirstOfEachName : public platform::TIniReader::TVisitor
{
public:
    void Section(QStringView name) override
    {
        FCounted = !FSections.contains(name.toString().toCaseFolded());
        if (FCounted) {
            FSections.insert(name.toString().toCaseFolded());
            FKeys.clear();
            Lines << u'[' + name.toString() + u']';
        }
    }
    bool Key(QStringView name, QStringView value) override
    {
        if (FCounted && !FKeys.contains(name.toString().toCaseFolded())) {
            FKeys.insert(name.toString().toCaseFolded());
            Lines << name.toString() + u'=' + value.toString();
        }
        return true;
    }

    QStringList Lines;

private:
    QSet<QString> FSections;
    QSet<QString> FKeys;
    bool FCounted = false;
};

inline QString Folded(const QString &name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name.at(begin) == u' ' || name.at(begin) == u'\t'))
        ++begin;
    while (end > begin && (name.at(end - 1) == u' ' || name.at(end - 1) == u'\t'))
        --end;
    return name.mid(begin, end - begin).toCaseFolded();
}

inline Verdict CheckIniFile(Harness &h, const QByteArray &input)
{
    InputReader in(input);
    const QByteArray fileBytes = in.Raw(in.Byte() * 4);
    const QString path = h.File(QStringLiteral("fuzz.ini"));
    if (!WriteFile(path, fileBytes))
        return std::nullopt;

    try {
        platform::TIniFile ini(path);
        FirstOfEachName oneToEnd;
        platform::TIniReader::Read(path, platform::TCodePage::Default(), oneToEnd);
        if (oneToEnd.Lines != Snapshot(ini))
            return "read in one pass:\n" + fuzz::Text(oneToEnd.Lines) + "\n---\nread whole:\n"
                   + fuzz::Text(Snapshot(ini));
        // (folded section, folded key) -> value written last, with the names as written.
        struct Written
        {
            QString Section;
            QString Key;
            QString Value;
        };
        QHash<std::pair<QString, QString>, Written> written;
        while (!in.AtEnd()) {
            const unsigned char op = in.Byte() % 4;
            const QString section = in.Text();
            if (op == 0) {
                ini.EraseSection(section);
                const QString folded = Folded(section);
                for (auto it = written.begin(); it != written.end();)
                    it = it.key().first == folded ? written.erase(it) : std::next(it);
                continue;
            }
            const QString key = in.Text();
            if (op == 1) {
                ini.DeleteKey(section, key);
                written.remove({Folded(section), Folded(key)});
                continue;
            }
            const QString value = in.Text();
            try {
                ini.WriteString(section, key, value);
            } catch (const platform::EFileError &) {
                continue; // a name or value the file cannot hold, refused
            }
            written.insert({Folded(section), Folded(key)}, {section, key, value});
        }
        for (const Written &w : std::as_const(written)) {
            const QString read = ini.ReadString(w.Section, w.Key, QStringLiteral("<missing>"));
            if (read != w.Value)
                return "before saving, [" + fuzz::Text(w.Section) + "] " + fuzz::Text(w.Key)
                       + " reads " + fuzz::Text(read) + " instead of " + fuzz::Text(w.Value);
        }
        const QStringList before = Snapshot(ini);
        ini.UpdateFile();
        const platform::TIniFile reread(path);
        const QStringList after = Snapshot(reread);
        if (after != before)
            return "the saved file reads otherwise:\n" + fuzz::Text(before) + "\n---\n"
                   + fuzz::Text(after);
        for (const Written &w : std::as_const(written)) {
            const QString read = reread.ReadString(w.Section, w.Key, QStringLiteral("<missing>"));
            if (read != w.Value)
                return "after saving, [" + fuzz::Text(w.Section) + "] " + fuzz::Text(w.Key)
                       + " reads " + fuzz::Text(read) + " instead of " + fuzz::Text(w.Value);
        }
    } catch (const platform::EFileError &) {
        // A file the object refuses to read (a UTF-8 mark before text that is not UTF-8) or
        // a text the code page cannot hold.
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("an exception that is not the system's: ") + e.what();
    }
    return std::nullopt;
}

} // namespace korvex::fuzz
