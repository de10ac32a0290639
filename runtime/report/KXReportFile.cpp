// The report file: an INI file with the sections [MISC], [WHERE] and [ORDER BY].

#include "report/KXReport.h"

#include "core/Korvex.h"
#include "report/KXFileFormat_p.h"
#include "rtl/CodePage.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QRegularExpression>

#include <array>
#include <optional>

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
            qsizetype &first = (open ? FOpen : FClose)[std::size_t(digit - u'0')];
            if (first < 0)
                first = at;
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
    std::array<qsizetype, 10> FOpen;
    std::array<qsizetype, 10> FClose;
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

void CheckSlotText(const QString &text, int line, const char *what, QChar slotEnd)
{
    if (HoldsNul(text)) {
        throw platform::Exception(
            QStringLiteral("Line %1 of the report cannot be saved: its %2 holds a NUL character, "
                           "which the SQL text cannot carry")
                .arg(line)
                .arg(QLatin1String(what)));
    }
    const QString marker = SlotMarkerIn(text, slotEnd);
    if (marker.isEmpty())
        return;
    throw platform::Exception(
        QStringLiteral("Line %1 of the report cannot be saved: its %2 \"%3\" contains \"%4\", "
                       "which the report file uses to separate the parts of a line")
            .arg(line)
            .arg(QLatin1String(what), text, marker));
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
    return QStringLiteral(" (key %1 of [%2] in '%3')").arg(key, section, fileName);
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
    return QStringLiteral("A list without lines ends here%1").arg(EntryPlace(path, key));
}

void CheckLoadedText(QStringView text, const QString &section, int key, const QString &path)
{
    if (text.contains(QChar(u'\0')))
        throw EInvalidReport(QStringLiteral("A NUL character, which the SQL text cannot carry, is "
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
void CheckPlace(const TKXReport &report, int level, QStringView levelText, int key,
                const QString &path)
{
    const TKXLine *previous = report.Count() > 0 ? report.Last() : nullptr;
    const int deepest = !previous               ? 1
                        : previous->IsListTop() ? previous->Level + 1
                                                : previous->Level;
    if (previous && previous->IsListTop() && level != deepest)
        throw EInvalidReport(EmptyListMessage(key, path));
    if (level < 1 || level > deepest) {
        throw EInvalidReport(QStringLiteral("Level %1 is not possible here; the levels allowed "
                                            "are 1 to %2%3")
                                 .arg(levelText.toString())
                                 .arg(deepest)
                                 .arg(EntryPlace(path, key)));
    }
}

} // namespace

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
    where.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TKXLineVariant &line = FLines[std::size_t(i)];
        if (const auto *criterion = std::get_if<TKXCriterion>(&line)) {
            CheckSlotText(criterion->Value1, i, "value", slotEnd);
            CheckSlotText(criterion->Value2, i, "second value", slotEnd);
            CheckSlotText(criterion->Field, i, "field", slotEnd);
        }
        where << WhereValue(line, slotEnd);
    }
    for (qsizetype j = 0; j < SortFields.size(); ++j) {
        if (HoldsNul(SortFields.at(j))) {
            throw platform::Exception(
                QStringLiteral("Sort field %1 of the report cannot be saved: it holds a NUL "
                               "character, which the SQL text cannot carry")
                    .arg(j));
        }
    }

    platform::TIniFile ini(component.FileDir() + fileName, page);
    ini.EraseSection(kWhere);
    ini.EraseSection(kOrderBy);
    ini.EraseSection(kOrderByDesc);
    ini.WriteString(kMisc, kInfoKey, kInfoLine);
    ini.WriteString(kMisc, kNameKey, ReportName);
    ini.WriteString(kMisc, kReportTypeKey, RepType ? RepType->Name() : QString());
    ini.WriteInteger(kMisc, kTopKey, topKind);
    for (qsizetype i = 0; i < where.size(); ++i)
        ini.WriteString(kWhere, QString::number(i), where.at(i));
    for (qsizetype j = 0; j < SortFields.size(); ++j)
        ini.WriteString(kOrderBy, QString::number(j), SortFields.at(j));
    // A section of its own, written only when a field sorts descending: a reader that does
    // not know it reads the file as before and sorts every field ascending.
    int descending = 0;
    for (const QString &field : std::as_const(SortFields)) {
        if (SortsDescending(field))
            ini.WriteString(kOrderByDesc, QString::number(descending++), field);
    }
    ini.UpdateFile();
}

void TKXReport::LoadFromFile(const QString &fileName, int &topKind, QString &reportTypeName,
                             const QStringList &listKinds, const QStringList &comparisons,
                             const TKorvex &component)
{
    const QString path = component.FileDir() + fileName;
    if (!platform::FileExists(path))
        throw EReportNotFound(FmtLoadStr(sReportFileNotFound, {path}));

    const platform::TCodePage &page = platform::TCodePage::Default();
    const QChar slotEnd = SlotEndOf(page);
    // Text that announces UTF-8 and is not is a fault of the report, not of the disk.
    const platform::TIniFile ini = [&] {
        try {
            return platform::TIniFile(path, page);
        } catch (const platform::EEncodingError &e) {
            throw EInvalidReport(e.Message());
        }
    }();
    // Every report has [MISC]; a file without it (empty, binary, cut off by a failed save)
    // must not read as a report without criteria, which would select every row.
    if (!ini.SectionExists(kMisc)) {
        throw EInvalidReport(
            QStringLiteral("This report is corrupt and can't be loaded (no [MISC] section in '%1')")
                .arg(path));
    }
    const QString typeName = ini.ReadString(kMisc, kReportTypeKey, QString());
    // Absent it means "all"; a value that is no number must not read as "all" either.
    int top = 0;
    if (ini.ValueExists(kMisc, kTopKey)) {
        try {
            top = platform::StrToInt(ini.ReadString(kMisc, kTopKey, QString()));
        } catch (const platform::EConvertError &e) {
            throw EInvalidReport(e.Message() + KeyPlace(path, kMisc, kTopKey));
        }
    }
    if (top < 0 || top >= listKinds.size() || top >= kListKindCount) {
        throw EInvalidReport(QStringLiteral("List index out of bounds (%1)").arg(top)
                             + KeyPlace(path, kMisc, kTopKey));
    }
    reportTypeName = typeName;
    topKind = top;
    ReportName = ini.ReadString(kMisc, kNameKey, QString());
    FTopLine.Kind = TListKind(top);

    Clear();
    const TKXFields &fields = *component.Fields();
    const std::vector<QStringView> where = ini.ReadNumberedValues(kWhere);
    const int count = int(where.size());
    FLines.reserve(where.size());
    for (int n = 0; n < count; ++n) {
        const TSlots parts(where[std::size_t(n)], slotEnd);
        std::optional<TKXLineVariant> line;
        int level = 0;
        try {
            level = parts.Number('5');
            const int kind = parts.Number('0');
            if (kind == 0) {
                line.emplace(TKXListTop(
                    TListKind(VocabularyIndex(listKinds, kListKindCount, parts.Number('1')))));
            } else if (kind == 1) {
                const QStringView field = parts.Get('2');
                const QStringView value1 = parts.Get('1');
                const QStringView value2 = parts.Get('4');
                for (const QStringView text : {field, value1, value2})
                    CheckLoadedText(text, kWhere, n, path);
                // The identifier as written; a known field's Name shares its text.
                const int index = fields.IndexOfName(field);
                line.emplace(TKXCriterion(
                    index >= 0 ? fields.Items(index)->Name() : field.toString(),
                    TComparison(VocabularyIndex(comparisons, kComparisonCount, parts.Number('3'))),
                    LoadedValue(value1), LoadedValue(value2)));
            }
        } catch (const platform::EConvertError &e) {
            throw EInvalidReport(e.Message() + EntryPlace(path, n));
        } catch (const platform::EListError &e) {
            throw EInvalidReport(e.Message() + EntryPlace(path, n));
        }
        // A line of another kind makes no line and leaves the level check to the lines
        // that are there.
        if (!line)
            continue;
        CheckPlace(*this, level, parts.Get('5'), n, path);
        // CurrentLine is the last line, or the top line on level 1 before the first one.
        NewLine(std::move(*line), level - CurrentLine()->Level);
        FCurrent = Count() - 1;
    }
    if (Count() > 0 && Last()->IsListTop())
        throw EInvalidReport(EmptyListMessage(count, path));

    SortFields.clear();
    const std::vector<QStringView> sortFields = ini.ReadNumberedValues(kOrderBy);
    for (int n = 0; n < int(sortFields.size()); ++n) {
        CheckLoadedText(sortFields[std::size_t(n)], kOrderBy, n, path);
        SortFields << sortFields[std::size_t(n)].toString();
    }
    // Only fields that are sorted on can sort descending.
    DescendingSortFields.clear();
    for (const QStringView field : ini.ReadNumberedValues(kOrderByDesc)) {
        if (SortFields.contains(field) && !DescendingSortFields.contains(field))
            DescendingSortFields << field.toString();
    }
}

} // namespace korvex
