// The report file: an INI file with the sections [MISC], [WHERE] and [ORDER BY].

#include "report/KXReport.h"
#include "report/KXReport_p.h"

#include "core/Korvex.h"
#include "report/KXFileFormat_p.h"
#include "report/KXReportFile_p.h"
#include "rtl/CodePage.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"
#include "rtl/IniLine_p.h"
#include "rtl/IniReader_p.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The texts of this file, translated in the context "KXReportFile".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXReportFile)
};

} // namespace

namespace korvex {

namespace {

using namespace fileformat;

const QString &kMisc = kMiscSection;
const QString &kWhere = kWhereSection;
const QString &kOrderBy = kOrderBySection;
const QString &kOrderByDesc = kOrderByDescSection;

// Ends a slot, with the slot digit and ";": the byte 0xA4 of the file, whatever character
// the code page makes of it (the currency sign in Windows-1252, the euro sign in ISO-8859-15).
QChar SlotEndOf(const platform::TCodePage &page)
{
    return page.CharOf(0xA4);
}


void AddSlot(QString &value, char digit, const QString &text, QChar slotEnd)
{
    value += u'#';
    value += QLatin1Char(digit);
    value += u':';
    value += text;
    value += slotEnd;
    value += QLatin1Char(digit);
    value += u';';
}

// The slots of a [WHERE] value, found in one pass: for each digit the first "#<digit>:" and
// the first slot end with that digit and ";".
class TSlots
{
public:
    TSlots(QStringView value, QChar slotEnd)
        : FValue(value)
    {
        FOpen.fill(-1);
        FClose.fill(-1);
        const qsizetype n = value.size();
        for (qsizetype at = 0; at + 2 < n; ++at) {
            const QChar c = value[at];
            const bool open = c == u'#';
            if (!open && c != slotEnd)
                continue;
            const char16_t digit = value[at + 1].unicode();
            if (digit < u'0' || digit > u'9' || value[at + 2] != (open ? u':' : u';'))
                continue;
            qint32 &first = (open ? FOpen : FClose)[std::size_t(digit - u'0')];
            if (first < 0)
                first = qint32(at);
        }
    }

    // The text of slot digit: from after "#<digit>:" up to the first slot end with that
    // digit. Without the closing marker the slot is empty; without the opening one it
    // starts at the third character.
    QStringView Get(char digit) const
    {
        const std::size_t d = std::size_t(digit - '0');
        const qsizetype end = FClose[d];
        if (end < 0)
            return {};
        const qsizetype start = FOpen[d] < 0 ? 2 : FOpen[d] + 3;
        if (end <= start)
            return {};
        return FValue.sliced(start, end - start);
    }

    int Number(char digit) const { return platform::StrToInt(Get(digit)); }

private:
    QStringView FValue;
    // Positions within a value, which holds less than a file object's 2^32 characters.
    std::array<qint32, 10> FOpen;
    std::array<qint32, 10> FClose;
};

// A value that holds a slot marker would be read back as another slot.
QString SlotMarkerIn(const QString &text, QChar slotEnd)
{
    const QRegularExpression marker(QStringLiteral("#[0-9]:|")
                                    + QRegularExpression::escape(QString(slotEnd))
                                    + QStringLiteral("[0-9];"));
    const QRegularExpressionMatch match = marker.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

// No database client takes a NUL character inside the SQL text.
bool HoldsNul(const QString &text)
{
    return text.contains(QChar(u'\0'));
}

// what names the part of the line, translated only when it is reported.
void CheckSlotText(const QString &text, int line, const char *what, QChar slotEnd)
{
    if (HoldsNul(text)) {
        throw platform::Exception(
            TTexts::tr("Line %1 of the report cannot be saved: its %2 holds a NUL character, "
                           "which the SQL text cannot carry")
                .arg(line)
                .arg(TTexts::tr(what)));
    }
    const QString marker = SlotMarkerIn(text, slotEnd);
    if (marker.isEmpty())
        return;
    throw platform::Exception(
        TTexts::tr("Line %1 of the report cannot be saved: its %2 \"%3\" contains \"%4\", "
                       "which the report file uses to separate the parts of a line")
            .arg(line)
            .arg(TTexts::tr(what), text, marker));
}

QString WhereValue(const TKXLineVariant &line, QChar slotEnd)
{
    QString value;
    if (const auto *top = std::get_if<TKXListTop>(&line)) {
        AddSlot(value, '0', QStringLiteral("0"), slotEnd);
        AddSlot(value, '1', QString::number(int(top->Kind)), slotEnd);
    } else {
        const auto &criterion = std::get<TKXCriterion>(line);
        AddSlot(value, '0', QStringLiteral("1"), slotEnd);
        AddSlot(value, '1', criterion.Value1, slotEnd);
        AddSlot(value, '2', criterion.Field, slotEnd);
        AddSlot(value, '3', QString::number(int(criterion.Comparison)), slotEnd);
        AddSlot(value, '4', criterion.Value2, slotEnd);
    }
    AddSlot(value, '5', QString::number(LineOf(line).Level), slotEnd);
    return value;
}

// Where a key of a section lies, for messages about a damaged file.
QString KeyPlace(const QString &fileName, const QString &section, const QString &key)
{
    return TTexts::tr(" (key %1 of [%2] in '%3')").arg(key, section, fileName);
}

QString EntryPlace(const QString &fileName, int key)
{
    return KeyPlace(fileName, kWhere, QString::number(key));
}

// A list kind or comparison as a file stores it: its position in the vocabulary, of which
// a line knows the first `known` entries.
int VocabularyIndex(const QStringList &vocabulary, int known, int index)
{
    if (index < 0 || index >= vocabulary.size() || index >= known)
        platform::ListIndexError(index);
    return index;
}

QString EmptyListMessage(int key, const QString &path)
{
    return TTexts::tr("A list without lines ends here%1").arg(EntryPlace(path, key));
}

void CheckLoadedText(QStringView text, const QString &section, int key, const QString &path)
{
    if (text.contains(QChar(u'\0')))
        throw EInvalidReport(TTexts::tr("A NUL character, which the SQL text cannot carry, is "
                                            "in the value%1")
                                 .arg(KeyPlace(path, section, QString::number(key))));
}

// A value as loaded; the unset value shares one text.
QString LoadedValue(QStringView text)
{
    return text == kUnsetValue ? kUnsetValue : text.toString();
}

// The lines of a file must form a tree of lists: the first line lies on level 1, a list's
// lines directly follow its list top one level deeper, and no list is empty. Anything else
// could not be converted to SQL. The level is checked before any arithmetic with it.
void CheckPlace(const TKXLine *previous, int level, QStringView levelText, int key,
                const QString &path)
{
    const int deepest = !previous               ? 1
                        : previous->IsListTop() ? previous->Level + 1
                                                : previous->Level;
    if (previous && previous->IsListTop() && level != deepest)
        throw EInvalidReport(EmptyListMessage(key, path));
    if (level < 1 || level > deepest) {
        throw EInvalidReport(TTexts::tr("Level %1 is not possible here; the levels allowed "
                                            "are 1 to %2%3")
                                 .arg(levelText.toString())
                                 .arg(deepest)
                                 .arg(EntryPlace(path, key)));
    }
}

// What LoadFromFile takes from a report file, in the order the file gives it: the keys of
// [MISC], the lines made of the values of [WHERE], the sort fields of [ORDER BY]. The first
// line that cannot be made ends the lines; its error is raised when the file has been read,
// after the errors that come ahead of it.
class TReportFileContent
{
public:
    TReportFileContent(const TKXFields &fields, const QStringList &listKinds,
                       const QStringList &comparisons, QChar slotEnd, const QString &path)
        : FFields(fields)
        , FListKinds(listKinds)
        , FComparisons(comparisons)
        , FSlotEnd(slotEnd)
        , FPath(path)
    {
    }

    bool HasMisc = false;
    std::optional<QString> ReportType;
    std::optional<QString> Top;
    std::optional<QString> Name;
    std::vector<TKXLineVariant> Lines;
    // The first line that could not be made.
    std::optional<QString> LineError;
    std::vector<QString> SortFields;
    std::vector<QString> DescendingSortFields;

    // The keys of [MISC] that are read, each with where its value goes.
    std::array<std::pair<const QString *, std::optional<QString> *>, 3> MiscKeys()
    {
        return {{{&kReportTypeKey, &ReportType}, {&kTopKey, &Top}, {&kNameKey, &Name}}};
    }

    // The number of [WHERE] values so far: the key of the next.
    int WhereCount() const { return FWhereCount; }
    void Reserve(qsizetype lines) { Lines.reserve(std::size_t(lines)); }

    void AddWhere(QStringView value)
    {
        const int n = FWhereCount++;
        if (LineError)
            return;
        try {
            AddLine(value, n);
        } catch (const EInvalidReport &e) {
            LineError = e.Message();
        }
    }

private:
    void AddLine(QStringView value, int n)
    {
        const TSlots parts(value, FSlotEnd);
        std::optional<TKXLineVariant> line;
        int level = 0;
        try {
            level = parts.Number('5');
            const int kind = parts.Number('0');
            if (kind == 0) {
                line.emplace(TKXListTop(
                    TListKind(VocabularyIndex(FListKinds, kListKindCount, parts.Number('1')))));
            } else if (kind == 1) {
                const QStringView field = parts.Get('2');
                const QStringView value1 = parts.Get('1');
                const QStringView value2 = parts.Get('4');
                // A value without NUL has none in its slots: one look at the whole value.
                if (value.indexOf(QChar(u'\0')) >= 0) {
                    for (const QStringView text : {field, value1, value2})
                        CheckLoadedText(text, kWhere, n, FPath);
                }
                // The identifier as written; a known field's Name shares its text.
                const int index = FFields.IndexOfName(field);
                line.emplace(TKXCriterion(
                    index >= 0 ? FFields.Items(index)->Name() : field.toString(),
                    TComparison(VocabularyIndex(FComparisons, kComparisonCount, parts.Number('3'))),
                    LoadedValue(value1), LoadedValue(value2)));
            }
        } catch (const platform::EConvertError &e) {
            throw EInvalidReport(e.Message() + EntryPlace(FPath, n));
        } catch (const platform::EListError &e) {
            throw EInvalidReport(e.Message() + EntryPlace(FPath, n));
        }
        // A line of another kind makes no line and leaves the level check to the lines
        // that are there.
        if (!line)
            return;
        CheckPlace(Lines.empty() ? nullptr : &LineOf(Lines.back()), level, parts.Get('5'), n,
                   FPath);
        // Appended as NewLine appends after the last line: on the level read.
        LineOf(*line).Level = level;
        Lines.push_back(std::move(*line));
    }

    const TKXFields &FFields;
    const QStringList &FListKinds;
    const QStringList &FComparisons;
    QChar FSlotEnd;
    const QString &FPath;
    int FWhereCount = 0;
};

// The key names of a numbered section, "0", "1", "2", ..., one after the other.
class TNumberedKeys
{
public:
    // Whether name is the next key; if so, the one after it is next.
    bool Next(QStringView name)
    {
        if (!platform::IsNumberedKey(name, FNext))
            return false;
        ++FNext;
        return true;
    }

private:
    int FNext = 0;
};

// A report file taken in one pass, as the whole file reads: the first section of each name
// and the first key of each name in it count. Reading stops where [WHERE], [ORDER BY] or the
// descending sort fields' section has a key other than the next number, which only the whole
// file can answer.
class TReportFileScan final : public platform::TIniReader::TVisitor
{
public:
    explicit TReportFileScan(TReportFileContent &content)
        : FContent(content)
    {
    }

    // False when the keys of a numbered section depart from their order.
    bool InOrder() const { return FInOrder; }

    void Start(qsizetype lines) override { FContent.Reserve(lines); }

    void Section(QStringView name) override
    {
        FPart = TPart::Other;
        const auto first = [&](const QString &section, bool &seen, TPart part) {
            if (!seen && name.compare(section, Qt::CaseInsensitive) == 0) {
                seen = true;
                FPart = part;
            }
        };
        first(kMisc, FSeenMisc, TPart::Misc);
        first(kWhere, FSeenWhere, TPart::Where);
        first(kOrderBy, FSeenOrderBy, TPart::OrderBy);
        first(kOrderByDesc, FSeenOrderByDesc, TPart::OrderByDesc);
        if (FPart == TPart::Misc)
            FContent.HasMisc = true;
    }

    bool Key(QStringView name, QStringView value) override
    {
        switch (FPart) {
        case TPart::Misc:
            for (const auto &[key, target] : FContent.MiscKeys()) {
                if (!*target && name.compare(*key, Qt::CaseInsensitive) == 0)
                    *target = value.toString();
            }
            return true;
        case TPart::Where:
            FInOrder = FWhereKeys.Next(name);
            if (FInOrder)
                FContent.AddWhere(value);
            return FInOrder;
        case TPart::OrderBy:
            FInOrder = FOrderByKeys.Next(name);
            if (FInOrder)
                FContent.SortFields.push_back(value.toString());
            return FInOrder;
        case TPart::OrderByDesc:
            FInOrder = FOrderByDescKeys.Next(name);
            if (FInOrder)
                FContent.DescendingSortFields.push_back(value.toString());
            return FInOrder;
        case TPart::Other:
            return true;
        }
        return true;
    }

private:
    enum class TPart { Other, Misc, Where, OrderBy, OrderByDesc };

    TReportFileContent &FContent;
    TNumberedKeys FWhereKeys;
    TNumberedKeys FOrderByKeys;
    TNumberedKeys FOrderByDescKeys;
    TPart FPart = TPart::Other;
    bool FSeenMisc = false;
    bool FSeenWhere = false;
    bool FSeenOrderBy = false;
    bool FSeenOrderByDesc = false;
    bool FInOrder = true;
};

// The whole file, read as a file object reads it.
void ReadWholeFile(const QString &path, const platform::TCodePage &page,
                   TReportFileContent &content)
{
    const platform::TIniFile ini(path, page);
    content.HasMisc = ini.SectionExists(kMisc);
    for (const auto &[key, target] : content.MiscKeys()) {
        if (ini.ValueExists(kMisc, *key))
            *target = ini.ReadString(kMisc, *key, QString());
    }
    const std::vector<QStringView> where = ini.ReadNumberedValues(kWhere);
    content.Reserve(qsizetype(where.size()));
    for (const QStringView value : where)
        content.AddWhere(value);
    for (const QStringView value : ini.ReadNumberedValues(kOrderBy))
        content.SortFields.push_back(value.toString());
    for (const QStringView value : ini.ReadNumberedValues(kOrderByDesc))
        content.DescendingSortFields.push_back(value.toString());
}

bool gOnePass = true;

} // namespace

void ReadReportFilesInOnePass(bool onePass)
{
    gOnePass = onePass;
}

void TKXReport::SaveToFile(const QString &fileName, int topKind, const QStringList &listKinds,
                           const QStringList &comparisons, const TKorvex &component)
{
    // The check: a criterion whose field has gone stops here, before the file is touched.
    {
        QStringList scratch;
        VisualToSQL(scratch, topKind, listKinds, comparisons, component);
    }

    const platform::TCodePage &page = platform::TCodePage::Default();
    const QChar slotEnd = SlotEndOf(page);
    QStringList where;
    where.reserve(d->Count());
    for (int i = 0; i < d->Count(); ++i) {
        const TKXLineVariant &line = d->FLines[std::size_t(i)];
        if (const auto *criterion = std::get_if<TKXCriterion>(&line)) {
            CheckSlotText(criterion->Value1, i, QT_TRANSLATE_NOOP("KXReportFile", "value"),
                          slotEnd);
            CheckSlotText(criterion->Value2, i,
                          QT_TRANSLATE_NOOP("KXReportFile", "second value"), slotEnd);
            CheckSlotText(criterion->Field, i, QT_TRANSLATE_NOOP("KXReportFile", "field"),
                          slotEnd);
        }
        where << WhereValue(line, slotEnd);
    }
    for (qsizetype j = 0; j < d->SortFields.size(); ++j) {
        if (HoldsNul(d->SortFields.at(j))) {
            throw platform::Exception(
                TTexts::tr("Sort field %1 of the report cannot be saved: it holds a NUL "
                               "character, which the SQL text cannot carry")
                    .arg(j));
        }
    }

    platform::TIniFile ini(component.ResolvedFileDir() + fileName, page);
    ini.EraseSection(kWhere);
    ini.EraseSection(kOrderBy);
    ini.EraseSection(kOrderByDesc);
    ini.WriteString(kMisc, kInfoKey, kInfoLine);
    ini.WriteString(kMisc, kNameKey, d->ReportName);
    ini.WriteString(kMisc, kReportTypeKey, d->RepType ? d->RepType->Name() : QString());
    ini.WriteInteger(kMisc, kTopKey, topKind);
    for (qsizetype i = 0; i < where.size(); ++i)
        ini.WriteString(kWhere, QString::number(i), where.at(i));
    for (qsizetype j = 0; j < d->SortFields.size(); ++j)
        ini.WriteString(kOrderBy, QString::number(j), d->SortFields.at(j));
    // A section of its own, written only when a field sorts descending: a reader that does
    // not know it reads the file as before and sorts every field ascending.
    int descending = 0;
    for (const QString &field : std::as_const(d->SortFields)) {
        if (SortsDescending(field))
            ini.WriteString(kOrderByDesc, QString::number(descending++), field);
    }
    ini.UpdateFile();
}

void TKXReport::LoadFromFile(const QString &fileName, int &topKind, QString &reportTypeName,
                             const QStringList &listKinds, const QStringList &comparisons,
                             const TKorvex &component)
{
    const QString path = component.ResolvedFileDir() + fileName;
    if (!platform::FileExists(path))
        throw EReportNotFound(FmtLoadStr(sReportFileNotFound, {path}));

    const platform::TCodePage &page = platform::TCodePage::Default();
    const QChar slotEnd = SlotEndOf(page);
    const TKXFields &fields = *component.Fields();
    std::optional<TReportFileContent> content;
    // A long report is not kept whole as text: the files the system writes are read in one
    // pass, and only a file whose keys are out of order is read whole.
    try {
        content.emplace(fields, listKinds, comparisons, slotEnd, path);
        TReportFileScan scan(*content);
        if (gOnePass)
            platform::TIniReader::Read(path, page, scan);
        if (!gOnePass || !scan.InOrder()) {
            content.emplace(fields, listKinds, comparisons, slotEnd, path);
            ReadWholeFile(path, page, *content);
        }
    } catch (const platform::EEncodingError &e) {
        // Text that announces UTF-8 and is not is a fault of the report, not of the disk.
        throw EInvalidReport(e.Message());
    }

    // Every report has [MISC]; a file without it (empty, binary, cut off by a failed save)
    // must not read as a report without criteria, which would select every row.
    if (!content->HasMisc) {
        throw EInvalidReport(
            TTexts::tr("This report is corrupt and can't be loaded (no [MISC] section in '%1')")
                .arg(path));
    }
    const QString typeName = content->ReportType.value_or(QString());
    // Absent it means "all"; a value that is no number must not read as "all" either.
    int top = 0;
    if (content->Top) {
        try {
            top = platform::StrToInt(*content->Top);
        } catch (const platform::EConvertError &e) {
            throw EInvalidReport(e.Message() + KeyPlace(path, kMisc, kTopKey));
        }
    }
    if (top < 0 || top >= listKinds.size() || top >= kListKindCount) {
        throw EInvalidReport(TTexts::tr("List index out of bounds (%1)").arg(top)
                             + KeyPlace(path, kMisc, kTopKey));
    }
    reportTypeName = typeName;
    topKind = top;
    d->ReportName = content->Name.value_or(QString());
    d->FTopLine.Kind = TListKind(top);

    Clear();
    d->FLines = std::move(content->Lines);
    // CurrentLine is the last line read.
    d->FCurrent = d->Count() - 1;
    if (content->LineError)
        throw EInvalidReport(*content->LineError);
    if (d->Count() > 0 && Last()->IsListTop())
        throw EInvalidReport(EmptyListMessage(content->WhereCount(), path));

    d->SortFields.clear();
    for (int n = 0; n < int(content->SortFields.size()); ++n) {
        QString &field = content->SortFields[std::size_t(n)];
        CheckLoadedText(field, kOrderBy, n, path);
        d->SortFields << std::move(field);
    }
    // Only fields that are sorted on can sort descending.
    d->DescendingSortFields.clear();
    for (QString &field : content->DescendingSortFields) {
        if (d->SortFields.contains(field) && !d->DescendingSortFields.contains(field))
            d->DescendingSortFields << std::move(field);
    }
}

} // namespace korvex
