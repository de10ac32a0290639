// The report file: an INI file with the sections [MISC], [WHERE] and [ORDER BY].

#include "report/KXReport.h"

#include "core/Korvex.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QRegularExpression>

namespace korvex {

namespace {

const QString kMisc = QStringLiteral("MISC");
const QString kWhere = QStringLiteral("WHERE");
const QString kOrderBy = QStringLiteral("ORDER BY");
const QString kInfo = QStringLiteral("This file is made by TKorvex v1.5. Do not EDIT!!");

// Ends a slot: the currency sign (byte 0xA4 in the file), the slot digit and ";".
constexpr QChar kSlotEnd(0x00A4);


void AddSlot(QString &value, char digit, const QString &text)
{
    value += u'#';
    value += QLatin1Char(digit);
    value += u':';
    value += text;
    value += kSlotEnd;
    value += QLatin1Char(digit);
    value += u';';
}

// The text of slot digit: from after "#<digit>:" up to the first "¤<digit>;". Without the
// closing marker the slot is empty; without the opening one it starts at the third character.
QString GetSlot(const QString &value, char digit)
{
    const QString open = u'#' + QString(QLatin1Char(digit)) + u':';
    const QString close = kSlotEnd + QString(QLatin1Char(digit)) + u';';
    const qsizetype end = value.indexOf(close);
    if (end < 0)
        return {};
    const qsizetype openPos = value.indexOf(open);
    const qsizetype start = openPos < 0 ? 2 : openPos + open.size();
    if (end <= start)
        return {};
    return value.mid(start, end - start);
}

// A value that holds a slot marker would be read back as another slot.
QString SlotMarkerIn(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("#[0-9]:|\u00A4[0-9];"));
    const QRegularExpressionMatch match = marker.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

void CheckSlotText(const QString &text, int line, const char *what)
{
    const QString marker = SlotMarkerIn(text);
    if (marker.isEmpty())
        return;
    throw platform::Exception(
        QStringLiteral("Line %1 of the report cannot be saved: its %2 \"%3\" contains \"%4\", "
                       "which the report file uses to separate the parts of a line")
            .arg(line)
            .arg(QLatin1String(what), text, marker));
}

QString WhereValue(const TKXLine &line, const QStringList &listKinds,
                   const QStringList &comparisons, const TKorvex &component)
{
    QString value;
    if (line.IsListTop()) {
        AddSlot(value, '0', QStringLiteral("0"));
        AddSlot(value, '1', QString::number(platform::IndexOfText(listKinds, line.ValueLbl.Caption())));
    } else {
        const auto &criterion = static_cast<const TKXCriterion &>(line);
        const TKXFields &fields = *component.Fields();
        const QString field =
            fields.Items(fields.IndexOfDisplayLabel(criterion.FieldLbl.Caption()))->Name();
        AddSlot(value, '0', QStringLiteral("1"));
        AddSlot(value, '1', criterion.ValueLbl.Caption());
        AddSlot(value, '2', field);
        AddSlot(value, '3',
                QString::number(platform::IndexOfText(comparisons, criterion.ComparisonLbl.Caption())));
        AddSlot(value, '4', criterion.Value2Lbl.Caption());
    }
    AddSlot(value, '5', QString::number(line.Level));
    return value;
}

// Where a [WHERE] entry lies, for messages about a damaged file.
QString EntryPlace(const QString &fileName, int key)
{
    return QStringLiteral(" (key %1 of [WHERE] in '%2')").arg(key).arg(fileName);
}

int SlotNumber(const QString &value, char digit)
{
    return platform::StrToInt(GetSlot(value, digit));
}

const QString &VocabularyEntry(const QStringList &vocabulary, int index)
{
    if (index < 0 || index >= vocabulary.size())
        platform::ListIndexError(index);
    return vocabulary.at(index);
}

QString EmptyListMessage(int key, const QString &path)
{
    return QStringLiteral("A list without lines ends here%1").arg(EntryPlace(path, key));
}

// The lines of a file must form a tree of lists: the first line lies on level 1, a list's
// lines directly follow its list top one level deeper, and no list is empty. Anything else
// could not be converted to SQL.
void CheckPlace(const TKXReport &report, int offset, int key, const QString &path)
{
    const qint64 level = qint64(report.CurrentLine()->Level) + offset;
    const TKXLine *previous = report.Count() > 0 ? report.Last() : nullptr;
    const int deepest = !previous ? 1 : previous->IsListTop() ? previous->Level + 1 : previous->Level;
    if (previous && previous->IsListTop() && level != deepest)
        throw EInvalidReport(EmptyListMessage(key, path));
    if (level < 1 || level > deepest) {
        throw EInvalidReport(QStringLiteral("Level %1 is not possible here; the levels allowed "
                                            "are 1 to %2%3")
                                 .arg(level)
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

    QStringList where;
    where.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TKXLine &line = *Get(i);
        if (!line.IsListTop()) {
            const auto &criterion = static_cast<const TKXCriterion &>(line);
            CheckSlotText(criterion.ValueLbl.Caption(), i, "value");
            CheckSlotText(criterion.Value2Lbl.Caption(), i, "second value");
        }
        where << WhereValue(line, listKinds, comparisons, component);
    }

    platform::TIniFile ini(component.FileDir() + fileName);
    ini.EraseSection(kWhere);
    ini.EraseSection(kOrderBy);
    ini.WriteString(kMisc, QStringLiteral("Info"), kInfo);
    ini.WriteString(kMisc, QStringLiteral("Name"), ReportName);
    ini.WriteString(kMisc, QStringLiteral("ReportType"), RepType ? RepType->Name() : QString());
    ini.WriteInteger(kMisc, QStringLiteral("Top"), topKind);
    for (qsizetype i = 0; i < where.size(); ++i)
        ini.WriteString(kWhere, QString::number(i), where.at(i));
    for (qsizetype j = 0; j < SortFields.size(); ++j)
        ini.WriteString(kOrderBy, QString::number(j), SortFields.at(j));
    ini.UpdateFile();
}

void TKXReport::LoadFromFile(const QString &fileName, int &topKind, QString &reportTypeName,
                             const QStringList &listKinds, const QStringList &comparisons,
                             bool show, const TKorvex &component)
{
    const QString path = component.FileDir() + fileName;
    if (!platform::FileExists(path))
        throw EReportNotFound(FmtLoadStr(sReportFileNotFound, {path}));

    const platform::TIniFile ini(path);
    reportTypeName = ini.ReadString(kMisc, QStringLiteral("ReportType"), QString());
    topKind = ini.ReadInteger(kMisc, QStringLiteral("Top"), 0);
    ReportName = ini.ReadString(kMisc, QStringLiteral("Name"), QString());

    Clear();
    const TKXFields &fields = *component.Fields();
    int prev = TopLine()->Level;
    int lastKey = 0;
    for (int n = 0; ini.ValueExists(kWhere, QString::number(n)); lastKey = ++n) {
        const QString value = ini.ReadString(kWhere, QString::number(n), QString());
        std::unique_ptr<TKXLine> line;
        int level = 0;
        try {
            level = SlotNumber(value, '5');
            const int kind = SlotNumber(value, '0');
            if (kind == 0) {
                line = std::make_unique<TKXListTop>(
                    VocabularyEntry(listKinds, SlotNumber(value, '1')), LoadStr(sOfTheFollowing),
                    OwnerComponent);
            } else if (kind == 1) {
                const QString field = GetSlot(value, '2');
                const int index = fields.IndexOfName(field);
                const QString label = index >= 0 ? fields.Items(index)->DisplayLabel() : field;
                line = std::make_unique<TKXCriterion>(
                    label, VocabularyEntry(comparisons, SlotNumber(value, '3')), GetSlot(value, '1'),
                    GetSlot(value, '4'), OwnerComponent);
            }
        } catch (const platform::EConvertError &e) {
            throw platform::EConvertError(e.Message() + EntryPlace(path, n));
        } catch (const platform::EListError &e) {
            throw platform::EListError(e.Message() + EntryPlace(path, n));
        }
        if (line) {
            CheckPlace(*this, level - prev, n, path);
            NewLine(std::move(line), level - prev, show);
        }
        if (Count() > 0)
            FCurrentLine = Last();
        prev = level;
    }
    if (Count() > 0 && Last()->IsListTop())
        throw EInvalidReport(EmptyListMessage(lastKey, path));

    SortFields.clear();
    for (int n = 0; ini.ValueExists(kOrderBy, QString::number(n)); ++n)
        SortFields << ini.ReadString(kOrderBy, QString::number(n), QString());
}

} // namespace korvex
