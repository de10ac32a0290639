#include "rtl/IniFile.h"

#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <vector>

namespace korvex::platform {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

bool isBlankLine(QStringView s)
{
    return trimBlanks(s).isEmpty();
}

QString fold(QStringView name)
{
    return name.toString().toCaseFolded();
}

bool hasLineBreak(QStringView s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// "'x' (U+0078)"; a surrogate pair is shown as the one character it encodes.
QString describeCharacter(const QString &text, qsizetype pos)
{
    char32_t code = text.at(pos).unicode();
    qsizetype length = 1;
    if (text.at(pos).isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1));
        length = 2;
    }
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    const QString shown = QChar::isPrint(code) ? text.mid(pos, length) : QString();
    return shown.isEmpty() ? QStringLiteral("U+%1").arg(hex)
                           : QStringLiteral("'%1' (U+%2)").arg(shown, hex);
}

} // namespace

// One line of a section as it will be written: a key, or any other text kept as it stands.
struct IniLine
{
    QString text;
    QString name; // key lines: the name as spelled, without surrounding blanks
    QString folded;
    QString value;
    bool isKey = false;
};

struct IniSection
{
    QString name;
    QString folded;
    QString header; // the header line as read or written; empty for the lines before the first section
    bool hasHeader = false;
    bool erased = false;
    std::vector<IniLine> lines;
    // Blank lines that end the section; new keys go before them so that the blank line
    // that sets off the next section stays in place.
    std::vector<QString> trailer;
    // folded key name -> first line with that key
    QHash<QString, qsizetype> keys;

    void SplitTrailer()
    {
        std::vector<QString> blanks;
        while (!lines.empty() && !lines.back().isKey && isBlankLine(lines.back().text)) {
            blanks.push_back(std::move(lines.back().text));
            lines.pop_back();
        }
        trailer.insert(trailer.begin(), blanks.rbegin(), blanks.rend());
    }

    void IndexKeys()
    {
        keys.clear();
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            const IniLine &line = lines[std::size_t(i)];
            if (line.isKey && !keys.contains(line.folded))
                keys.insert(line.folded, i);
        }
    }

    const IniLine *Find(const QString &foldedKey) const
    {
        const auto it = keys.constFind(foldedKey);
        return it == keys.cend() ? nullptr : &lines[std::size_t(*it)];
    }
};

struct TIniFile::Data
{
    std::vector<IniSection> sections;
    // folded section name -> first section with that name
    QHash<QString, qsizetype> index;
    // folded section name -> every section with that name, so that erasing is not a scan
    QHash<QString, QList<qsizetype>> copies;
    bool modified = false;

    void Parse(const QString &text);
    void AddLine(QStringView line);
    IniSection *Find(const QString &section);
    const IniSection *Find(const QString &section) const;
    IniSection &AddSection(const QString &name, QString header);
};

void TIniFile::Data::Parse(const QString &text)
{
    sections.emplace_back(); // the lines before the first section
    const QStringView all(text);
    const qsizetype n = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        AddLine(all.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        AddLine(all.sliced(start));
    sections.back().SplitTrailer();
}

void TIniFile::Data::AddLine(QStringView line)
{
    const QStringView trimmed = trimBlanks(line);
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.lastIndexOf(u']');
        if (close > 0) {
            sections.back().SplitTrailer();
            AddSection(trimBlanks(trimmed.sliced(1, close - 1)).toString(), line.toString());
            return;
        }
    }
    IniSection &section = sections.back();
    IniLine entry;
    entry.text = line.toString();
    const qsizetype eq = line.indexOf(u'=');
    if (section.hasHeader && eq >= 0 && !trimmed.startsWith(u';') && !trimmed.startsWith(u'[')) {
        const QStringView name = trimBlanks(line.first(eq));
        if (!name.isEmpty()) {
            entry.isKey = true;
            entry.name = name.toString();
            entry.folded = fold(name);
            entry.value = line.sliced(eq + 1).toString();
            if (!section.keys.contains(entry.folded))
                section.keys.insert(entry.folded, qsizetype(section.lines.size()));
        }
    }
    section.lines.push_back(std::move(entry));
}

IniSection &TIniFile::Data::AddSection(const QString &name, QString header)
{
    IniSection &section = sections.emplace_back();
    section.name = name;
    section.folded = fold(name);
    section.header = std::move(header);
    section.hasHeader = true;
    const qsizetype position = qsizetype(sections.size()) - 1;
    if (!index.contains(section.folded))
        index.insert(section.folded, position);
    copies[section.folded].append(position);
    return section;
}

IniSection *TIniFile::Data::Find(const QString &section)
{
    const auto it = index.constFind(fold(trimBlanks(section)));
    return it == index.cend() ? nullptr : &sections[std::size_t(*it)];
}

const IniSection *TIniFile::Data::Find(const QString &section) const
{
    return const_cast<Data *>(this)->Find(section);
}

TIniFile::TIniFile(QString fileName, const TCodePage &codePage)
    : FFileName(std::move(fileName))
    , FCodePage(codePage)
    , d(std::make_unique<Data>())
{
    if (!QFileInfo::exists(FFileName)) {
        d->sections.emplace_back();
        return;
    }
    const QByteArray bytes = ReadRegularFile(FFileName);
    // A file that a UTF-8 editor has touched starts with a byte order mark.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (!bytes.startsWith(utf8Mark)) {
        d->Parse(FCodePage.Decode(bytes));
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes).sliced(utf8Mark.size()));
    if (utf8.hasError()) {
        throw EFileError(QStringLiteral("Cannot read the file '%1': it starts with a UTF-8 byte "
                                        "order mark, but the rest is not UTF-8")
                             .arg(FFileName));
    }
    d->Parse(text);
}

TIniFile::~TIniFile() = default;

bool TIniFile::SectionExists(const QString &section) const
{
    return d->Find(section) != nullptr;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    const IniSection *s = d->Find(section);
    return s && s->Find(fold(trimBlanks(key)));
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &fallback) const
{
    const IniSection *s = d->Find(section);
    const IniLine *line = s ? s->Find(fold(trimBlanks(key))) : nullptr;
    return line ? line->value : fallback;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int fallback) const
{
    return StrToIntDef(ReadString(section, key, QString()), fallback);
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList names;
    const IniSection *s = d->Find(section);
    if (!s)
        return names;
    for (qsizetype i = 0; i < qsizetype(s->lines.size()); ++i) {
        const IniLine &line = s->lines[std::size_t(i)];
        if (line.isKey && s->keys.value(line.folded, -1) == i)
            names << line.name;
    }
    return names;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (qsizetype i = 0; i < qsizetype(d->sections.size()); ++i) {
        const IniSection &s = d->sections[std::size_t(i)];
        if (s.hasHeader && !s.erased && d->index.value(s.folded, -1) == i)
            names << s.name;
    }
    return names;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = trimBlanks(section).toString();
    const QString keyName = trimBlanks(key).toString();
    const auto writeError = [&](const QString &reason) {
        return EFileError(QStringLiteral("Cannot write to the file '%1': %2").arg(FFileName, reason));
    };
    if (hasLineBreak(sectionName))
        throw writeError(QStringLiteral("a section name cannot hold a line break"));
    if (keyName.isEmpty() || keyName.contains(u'=') || hasLineBreak(keyName)
        || keyName.startsWith(u';') || keyName.startsWith(u'[')) {
        throw writeError(QStringLiteral("'%1' cannot be a key name (section [%2])").arg(keyName, sectionName));
    }
    if (hasLineBreak(value))
        throw writeError(QStringLiteral("the value of %1 in [%2] holds a line break").arg(keyName, sectionName));

    IniSection *s = d->Find(sectionName);
    if (!s)
        s = &d->AddSection(sectionName, u'[' + sectionName + u']');
    const QString folded = keyName.toCaseFolded();
    const auto it = s->keys.constFind(folded);
    if (it != s->keys.cend()) {
        IniLine &line = s->lines[std::size_t(*it)];
        if (line.value == value)
            return;
        line.value = value;
        line.text = line.name + u'=' + value;
    } else {
        IniLine line;
        line.isKey = true;
        line.name = keyName;
        line.folded = folded;
        line.value = value;
        line.text = keyName + u'=' + value;
        s->keys.insert(folded, qsizetype(s->lines.size()));
        s->lines.push_back(std::move(line));
    }
    d->modified = true;
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, IntToStr(value));
}

void TIniFile::EraseSection(const QString &section)
{
    const auto it = d->index.constFind(fold(trimBlanks(section)));
    if (it == d->index.cend())
        return;
    const QString folded = it.key();
    d->index.erase(it);
    for (const qsizetype position : d->copies.take(folded)) {
        IniSection &s = d->sections[std::size_t(position)];
        s.erased = true;
        s.lines.clear();
        s.trailer.clear();
        s.keys.clear();
    }
    d->modified = true;
}

void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    IniSection *s = d->Find(section);
    const QString folded = fold(trimBlanks(key));
    if (!s || !s->keys.contains(folded))
        return;
    std::erase_if(s->lines, [&](const IniLine &line) { return line.isKey && line.folded == folded; });
    s->SplitTrailer();
    s->IndexKeys();
    d->modified = true;
}

bool TIniFile::Modified() const
{
    return d->modified;
}

void TIniFile::UpdateFile()
{
    if (!d->modified)
        return;
    static const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (const IniSection &s : d->sections) {
        if (s.erased)
            continue;
        if (s.hasHeader)
            text += s.header + crlf;
        for (const IniLine &line : s.lines)
            text += line.text + crlf;
        for (const QString &blank : s.trailer)
            text += blank + crlf;
    }

    QByteArray bytes;
    qsizetype bad = -1;
    if (!FCodePage.Encode(text, &bytes, &bad)) {
        const qsizetype lineNo = QStringView(text).first(bad).count(u'\n') + 1;
        throw EFileError(QStringLiteral("Cannot save the file '%1': line %2 holds the character %3, "
                                        "which the code page %4 cannot represent")
                             .arg(FFileName, QString::number(lineNo), describeCharacter(text, bad),
                                  FCodePage.Name()));
    }

    WriteFileAtomically(FFileName, bytes);
    d->modified = false;
}

} // namespace korvex::platform
