#include "rtl/IniFile.h"

#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/IniLine_p.h"
#include "rtl/IniStartScanner_p.h"
#include "rtl/StringUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <vector>

namespace {

// The texts of this file, translated in the context "IniFile".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

} // namespace

namespace korvex::platform {

namespace {

QStringView trimBlanks(QStringView s)
{
    return TrimIniBlanks(s);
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
    if (text.at(pos).isHighSurrogate() && pos + 1 < text.size()
        && text.at(pos + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1));
        length = 2;
    }
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    const QString shown = QChar::isPrint(code) ? text.mid(pos, length) : QString();
    return shown.isEmpty() ? QStringLiteral("U+%1").arg(hex)
                           : QStringLiteral("'%1' (U+%2)").arg(shown, hex);
}

// The position of the first half of a surrogate pair that stands without its other half, or
// -1: no file encoding can hold such a half.
qsizetype loneSurrogateIn(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            return i;
    }
    return -1;
}

} // namespace

// A piece of the file's text or of the text added since: offsets, so that reading a file
// makes no string per line.
struct Span
{
    quint32 pos = 0;
    quint32 len = 0;
    bool added = false; // in Data::added, not in Data::text
};

// One line of a section as it will be written: a key, or any other text kept as it stands.
struct IniLine
{
    Span text;   // the line as read
    Span name;   // key lines: the name as spelled, without surrounding blanks
    Span folded; // the name in folded case, made once
    Span value;
    bool isKey = false;
    bool rewritten = false; // written as name=value, no longer as read
};

struct IniSection
{
    QString name;
    QString folded;
    Span header; // the header line as read; a section added by a write has none
    bool hasHeader = false;
    bool readHeader = false;
    bool erased = false;
    std::vector<IniLine> lines;
    // Blank lines that end the section; new keys go before them so that the blank line
    // that sets off the next section stays in place.
    std::vector<Span> trailer;
    // folded key name -> first line with that key; made on the first look-up in a long
    // section, so that reading a long section in order needs none
    mutable QHash<QString, qsizetype> keys;
    mutable bool indexed = false;
};

struct TIniFile::Data
{
    // The decoded file, never changed after reading, and the names, values and lines
    // added since; spans point into one or the other.
    QString text;
    QString added;
    std::vector<IniSection> sections;
    // folded section name -> first section with that name
    QHash<QString, qsizetype> index;
    // folded section name -> every section with that name, so that erasing is not a scan
    QHash<QString, QList<qsizetype>> copies;
    bool modified = false;

    QStringView View(const Span &span) const
    {
        return QStringView(span.added ? added : text).sliced(span.pos, span.len);
    }
    Span Add(QStringView piece);
    Span SpanOf(qsizetype pos, qsizetype len) const { return {quint32(pos), quint32(len), false}; }
    bool IsBlankLine(const IniLine &line) const
    {
        return !line.isKey && !line.rewritten && isBlankLine(View(line.text));
    }

    void Parse();
    void AddLine(qsizetype start, qsizetype length);
    void SplitTrailer(IniSection &section);
    IniSection *Find(QStringView section);
    const IniSection *Find(QStringView section) const;
    IniSection &AddSection(const QString &name);
    const IniLine *FindKey(const IniSection &section, QStringView key) const;
    qsizetype FindKeyIndex(const IniSection &section, QStringView key) const;
    void IndexKeys(const IniSection &section) const;
};

namespace {

// Sections and keys this short are searched in place: no index to build.
constexpr std::size_t kLinearSearchLimit = 16;

// True when the name is its own folded form, as ASCII names without capitals are.
bool isFolded(QStringView name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z'))
            return false;
    }
    return true;
}

} // namespace

Span TIniFile::Data::Add(QStringView piece)
{
    if (added.size() + piece.size() > kIniMaxText)
        throw EFileError(TTexts::tr("The INI file has grown beyond what it can hold"));
    const Span span{quint32(added.size()), quint32(piece.size()), true};
    added += piece;
    return span;
}

void TIniFile::Data::Parse()
{
    sections.emplace_back(); // the lines before the first section
    const QStringView all(text);
    const qsizetype n = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        AddLine(start, i - start);
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        AddLine(start, n - start);
    SplitTrailer(sections.back());
}

void TIniFile::Data::AddLine(qsizetype start, qsizetype length)
{
    const QStringView line = QStringView(text).sliced(start, length);
    const TIniLineParts parts = ParseIniLine(line);
    if (parts.Kind == TIniLineParts::Section) {
        SplitTrailer(sections.back());
        IniSection &section = AddSection(parts.Name.toString());
        section.header = SpanOf(start, length);
        section.readHeader = true;
        return;
    }
    IniSection &section = sections.back();
    IniLine entry;
    entry.text = SpanOf(start, length);
    if (section.hasHeader && parts.Kind == TIniLineParts::Key) {
        const QStringView name = parts.Name;
        entry.isKey = true;
        entry.name = SpanOf(name.data() - text.constData(), name.size());
        entry.folded = isFolded(name) ? entry.name : Add(fold(name));
        entry.value = SpanOf(parts.Value.data() - text.constData(), parts.Value.size());
        if (section.indexed) {
            const QString key = View(entry.folded).toString();
            if (!section.keys.contains(key))
                section.keys.insert(key, qsizetype(section.lines.size()));
        }
    }
    section.lines.push_back(entry);
}

void TIniFile::Data::SplitTrailer(IniSection &section)
{
    std::vector<Span> blanks;
    while (!section.lines.empty() && IsBlankLine(section.lines.back())) {
        blanks.push_back(section.lines.back().text);
        section.lines.pop_back();
    }
    section.trailer.insert(section.trailer.begin(), blanks.rbegin(), blanks.rend());
}

void TIniFile::Data::IndexKeys(const IniSection &section) const
{
    section.keys.clear();
    section.keys.reserve(qsizetype(section.lines.size()));
    for (qsizetype i = 0; i < qsizetype(section.lines.size()); ++i) {
        const IniLine &line = section.lines[std::size_t(i)];
        if (!line.isKey)
            continue;
        const QString key = View(line.folded).toString();
        if (!section.keys.contains(key))
            section.keys.insert(key, i);
    }
    section.indexed = true;
}

// key: trimmed, any case.
qsizetype TIniFile::Data::FindKeyIndex(const IniSection &section, QStringView key) const
{
    if (section.lines.size() <= kLinearSearchLimit && !section.indexed) {
        for (qsizetype i = 0; i < qsizetype(section.lines.size()); ++i) {
            const IniLine &line = section.lines[std::size_t(i)];
            // The stored name is folded already; the comparison folds the key alike.
            if (line.isKey && View(line.folded).compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    if (!section.indexed)
        IndexKeys(section);
    return section.keys.value(fold(key), -1);
}

const IniLine *TIniFile::Data::FindKey(const IniSection &section, QStringView key) const
{
    const qsizetype i = FindKeyIndex(section, key);
    return i < 0 ? nullptr : &section.lines[std::size_t(i)];
}

IniSection &TIniFile::Data::AddSection(const QString &name)
{
    IniSection &section = sections.emplace_back();
    section.name = name;
    section.folded = fold(name);
    section.hasHeader = true;
    const qsizetype position = qsizetype(sections.size()) - 1;
    if (!index.contains(section.folded))
        index.insert(section.folded, position);
    copies[section.folded].append(position);
    return section;
}

IniSection *TIniFile::Data::Find(QStringView section)
{
    const QStringView name = trimBlanks(section);
    if (sections.size() <= kLinearSearchLimit) {
        for (IniSection &s : sections) {
            if (s.hasHeader && !s.erased
                && QStringView(s.folded).compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        }
        return nullptr;
    }
    const auto it = index.constFind(fold(name));
    return it == index.cend() ? nullptr : &sections[std::size_t(*it)];
}

const IniSection *TIniFile::Data::Find(QStringView section) const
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
    // A file whose text the code page cannot hold, or that a UTF-8 editor has touched,
    // starts with a byte order mark.
    if (!bytes.startsWith(kIniUtf8Mark)) {
        d->text = FCodePage.Decode(bytes);
    } else {
        // Only the first mark is one; a second belongs to the text, as it was written.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
        d->text = utf8.decode(QByteArrayView(bytes).sliced(kIniUtf8Mark.size()));
        if (utf8.hasError()) {
            throw EEncodingError(
                TTexts::tr("Cannot read the file '%1': it starts with a UTF-8 byte "
                               "order mark, but the rest is not UTF-8")
                    .arg(FFileName));
        }
    }
    if (d->text.size() > kIniMaxText)
        throw EFileError(
            TTexts::tr("Cannot read the file '%1': it is too large").arg(FFileName));
    d->Parse();
}

TIniFile::~TIniFile() = default;

bool TIniFile::SectionExists(const QString &section) const
{
    return d->Find(section) != nullptr;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    const IniSection *s = d->Find(section);
    return s && d->FindKey(*s, trimBlanks(key));
}

QString TIniFile::ReadString(const QString &section, const QString &key,
                             const QString &fallback) const
{
    const IniSection *s = d->Find(section);
    const IniLine *line = s ? d->FindKey(*s, trimBlanks(key)) : nullptr;
    return line ? d->View(line->value).toString() : fallback;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int fallback) const
{
    return StrToIntDef(ReadString(section, key, QString()), fallback);
}

std::vector<QStringView> TIniFile::ReadNumberedValues(const QString &section) const
{
    std::vector<QStringView> values;
    const IniSection *s = d->Find(section);
    if (!s)
        return values;
    // Files written by the system have the keys in order: read them as they come, and look
    // up only where the file departs from that.
    int n = 0;
    bool inOrder = true;
    for (const IniLine &line : s->lines) {
        if (!line.isKey)
            continue;
        if (!IsNumberedKey(d->View(line.folded), n)) {
            inOrder = false;
            break;
        }
        values.push_back(d->View(line.value));
        ++n;
    }
    // Every key of the section came in order: key n is not there.
    if (inOrder)
        return values;
    for (;; ++n) {
        const IniLine *line = d->FindKey(*s, QString::number(n));
        if (!line)
            break;
        values.push_back(d->View(line->value));
    }
    return values;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList names;
    const IniSection *s = d->Find(section);
    if (!s)
        return names;
    for (qsizetype i = 0; i < qsizetype(s->lines.size()); ++i) {
        const IniLine &line = s->lines[std::size_t(i)];
        if (line.isKey && d->FindKeyIndex(*s, d->View(line.folded)) == i)
            names << d->View(line.name).toString();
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
    const QStringView keyName = trimBlanks(key);
    const auto writeError = [&](const QString &reason) {
        return EFileError(
            TTexts::tr("Cannot write to the file '%1': %2").arg(FFileName, reason));
    };
    if (hasLineBreak(sectionName))
        throw writeError(TTexts::tr("a section name cannot hold a line break"));
    if (keyName.isEmpty() || keyName.contains(u'=') || hasLineBreak(keyName)
        || keyName.startsWith(u';') || keyName.startsWith(u'[')) {
        throw writeError(TTexts::tr("'%1' cannot be a key name (section [%2])")
                             .arg(keyName.toString(), sectionName));
    }
    if (hasLineBreak(value))
        throw writeError(TTexts::tr("the value of %1 in [%2] holds a line break")
                             .arg(keyName.toString(), sectionName));

    IniSection *s = d->Find(sectionName);
    if (!s)
        s = &d->AddSection(sectionName);
    const qsizetype found = d->FindKeyIndex(*s, keyName);
    if (found >= 0) {
        IniLine &line = s->lines[std::size_t(found)];
        if (d->View(line.value) == value)
            return;
        line.value = d->Add(value);
        line.rewritten = true;
    } else {
        IniLine line;
        line.isKey = true;
        line.rewritten = true;
        line.name = d->Add(keyName);
        line.folded = isFolded(keyName) ? line.name : d->Add(fold(keyName));
        line.value = d->Add(value);
        if (s->indexed)
            s->keys.insert(d->View(line.folded).toString(), qsizetype(s->lines.size()));
        s->lines.push_back(line);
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
        s.indexed = false;
    }
    d->modified = true;
}

void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    IniSection *s = d->Find(section);
    if (!s)
        return;
    const QStringView name = trimBlanks(key);
    if (d->FindKeyIndex(*s, name) < 0)
        return;
    std::erase_if(s->lines, [&](const IniLine &line) {
        return line.isKey && d->View(line.folded).compare(name, Qt::CaseInsensitive) == 0;
    });
    d->SplitTrailer(*s);
    s->keys.clear();
    s->indexed = false;
    d->modified = true;
}

QString TIniFile::ReadStringFromStart(const QString &fileName, const QString &section,
                                      const QString &key, const QString &fallback,
                                      const TCodePage &codePage)
{
    if (!QFileInfo::exists(fileName))
        return fallback;
    TIniStartScanner scanner(section, key, codePage);
    ReadRegularFileInChunks(fileName, [&](QByteArrayView chunk) { return scanner.Feed(chunk); });
    if (scanner.NeedsWholeFile())
        return TIniFile(fileName, codePage).ReadString(section, key, fallback);
    return scanner.Value().value_or(fallback);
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
    text.reserve(d->text.size() + d->added.size() + 64);
    for (const IniSection &s : d->sections) {
        if (s.erased)
            continue;
        if (s.readHeader)
            text += d->View(s.header);
        else if (s.hasHeader)
            text += u'[' + s.name + u']';
        if (s.hasHeader)
            text += crlf;
        for (const IniLine &line : s.lines) {
            if (line.rewritten) {
                text += d->View(line.name);
                text += u'=';
                text += d->View(line.value);
            } else {
                text += d->View(line.text);
            }
            text += crlf;
        }
        for (const Span &blank : s.trailer) {
            text += d->View(blank);
            text += crlf;
        }
    }

    // The code page whenever it holds the text, so that the file stays what every earlier
    // reader of these files expects; UTF-8 only for a text beyond it.
    QByteArray bytes;
    if (!FCodePage.Encode(text, &bytes)) {
        const qsizetype bad = loneSurrogateIn(text);
        if (bad >= 0) {
            const qsizetype lineNo = QStringView(text).first(bad).count(u'\n') + 1;
            throw EFileError(
                TTexts::tr("Cannot save the file '%1': line %2 holds %3, half of a "
                               "surrogate pair without its other half, which no text file "
                               "can hold")
                    .arg(FFileName, QString::number(lineNo), describeCharacter(text, bad)));
        }
        bytes = kIniUtf8Mark.toByteArray() + text.toUtf8();
    } else if (bytes.startsWith(kIniUtf8Mark)) {
        // Text that begins with the characters of those three bytes would read back as UTF-8.
        bytes = kIniUtf8Mark.toByteArray() + text.toUtf8();
    }

    WriteFileAtomically(FFileName, bytes);
    d->modified = false;
}

} // namespace korvex::platform
