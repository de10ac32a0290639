// The custom report types file <Name>.RTY: sections "ReportType 0", "ReportType 1", ...
// each with the key Name and the field keys "0", "1", ...

#include "report/CustomReportTypes.h"

#include "core/Korvex.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"

#include <QSet>

#include <vector>

namespace korvex {

namespace {

const QString kPrefix = QStringLiteral("ReportType ");
const QString kNameKey = QStringLiteral("Name");
const QString kReadNameKey = QStringLiteral("NAME"); // key names ignore letter case

QString TypesFileName(const TKorvex &component)
{
    return component.FileDir() + component.Name() + QStringLiteral(".RTY");
}

QString SectionName(int n)
{
    return kPrefix + QString::number(n);
}

// True for the names this file gives its report type sections ("ReportType 3", any case).
bool IsReportTypeSection(const QString &section)
{
    if (!section.startsWith(kPrefix, Qt::CaseInsensitive))
        return false;
    const QString number = section.mid(kPrefix.size());
    bool ok = false;
    const int n = number.toInt(&ok, 10);
    return ok && n >= 0 && QString::number(n) == number;
}

} // namespace

void SaveCustomReportTypes(const TKXReportTypes &types, const TKorvex &component)
{
    platform::TIniFile ini(TypesFileName(component));
    // Every section of an older set goes, also one beyond a gap in the numbering, so that
    // none of them can be read back once the numbering closes up again.
    const QStringList sections = ini.ReadSections();
    for (const QString &section : sections) {
        if (IsReportTypeSection(section))
            ini.EraseSection(section);
    }
    ini.WriteString(QStringLiteral("MISC"), QStringLiteral("Info"),
                    QStringLiteral("This file is made by TKorvex v1.5. Do not EDIT!!"));
    for (int j = 0; j < types.Count(); ++j) {
        const TKXReportType &type = *types.Items(j);
        const QString section = SectionName(j);
        ini.WriteString(section, kNameKey, type.Name());
        const QStringList &fields = type.Fields();
        for (qsizetype k = 0; k < fields.size(); ++k)
            ini.WriteString(section, QString::number(k), fields.at(k));
    }
    ini.UpdateFile();
}

void GetCustomReportTypes(TKXReportTypes &types, const TKorvex &component)
{
    const QString fileName = TypesFileName(component);
    if (!platform::FileExists(fileName))
        return;
    const platform::TIniFile ini(fileName);
    for (int n = 0;; ++n) {
        const QString section = SectionName(n);
        if (!ini.ValueExists(section, kReadNameKey))
            break;
        TKXReportType *type = types.Add();
        type->SetName(ini.ReadString(section, kReadNameKey, QString()));
        for (int k = 0; ini.ValueExists(section, QString::number(k)); ++k)
            type->Fields() << ini.ReadString(section, QString::number(k), QString());
    }
}

void MergeReportTypes(TKXReportTypes &types, const TKorvex &component)
{
    TKXReportTypes custom;
    GetCustomReportTypes(custom, component);

    // One pass over every report type and field, and the items made once: a file of many
    // report types must not stall a conversion.
    QSet<QString> known;
    const TKXFields &fields = *component.Fields();
    for (int f = 0; f < fields.Count(); ++f)
        known.insert(fields.Items(f)->Name());
    // Copies, not pointers: types may be one of the sources.
    struct TKept
    {
        QString Name;
        QStringList Fields;
    };
    std::vector<TKept> kept;
    kept.reserve(std::size_t(component.ReportTypes()->Count() + custom.Count()));
    const TKXReportTypes *sources[] = {component.ReportTypes(), &custom};
    for (const TKXReportTypes *source : sources) {
        for (int i = 0; i < source->Count(); ++i) {
            const TKXReportType *type = source->Items(i);
            QStringList present;
            for (const QString &field : type->Fields()) {
                if (known.contains(field))
                    present << field;
            }
            if (!present.isEmpty())
                kept.push_back({type->Name(), std::move(present)});
        }
    }

    platform::TUpdateBracket bracket(types);
    types.Clear();
    for (const TKept &k : kept) {
        TKXReportType *type = types.Add();
        type->SetName(k.Name);
        type->SetFields(k.Fields);
    }
}

} // namespace korvex
