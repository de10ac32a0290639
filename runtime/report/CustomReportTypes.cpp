// The custom report types file <Name>.RTY: sections "ReportType 0", "ReportType 1", ...
// each with the key Name and the field keys "0", "1", ...

#include "report/CustomReportTypes.h"

#include "core/Korvex.h"
#include "core/ReportTypePruning_p.h"
#include "report/KXFileFormat_p.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"

namespace korvex {

namespace {

using namespace fileformat;

QString TypesFileName(const TKorvex &component)
{
    return component.ResolvedFileDir() + component.Name() + kReportTypesExtension;
}

QString SectionName(int n)
{
    return kReportTypeSectionPrefix + QString::number(n);
}

// True for the names this file gives its report type sections ("ReportType 3", any case).
bool IsReportTypeSection(const QString &section)
{
    if (!section.startsWith(kReportTypeSectionPrefix, Qt::CaseInsensitive))
        return false;
    const QString number = section.mid(kReportTypeSectionPrefix.size());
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
    ini.WriteString(kMiscSection, kInfoKey, kInfoLine);
    for (int j = 0; j < types.Count(); ++j) {
        const TKXReportType &type = *types.Items(j);
        const QString section = SectionName(j);
        ini.WriteString(section, kNameKey, type.Name());
        // Only when set: readers that do not know the key read the file as before.
        if (type.Distinct())
            ini.WriteInteger(section, kDistinctKey, 1);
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
        if (!ini.ValueExists(section, kNameKey))
            break;
        TKXReportType *type = types.Add();
        type->SetName(ini.ReadString(section, kNameKey, QString()));
        type->SetDistinct(ini.ReadInteger(section, kDistinctKey, 0) != 0);
        for (int k = 0; ini.ValueExists(section, QString::number(k)); ++k)
            type->Fields() << ini.ReadString(section, QString::number(k), QString());
    }
}

void MergeReportTypes(TKXReportTypes &types, const TKorvex &component)
{
    TKXReportTypes custom;
    GetCustomReportTypes(custom, component);
    // Copies first: types may be one of the sources.
    TKXReportTypes merged;
    merged.Assign(*component.ReportTypes());
    for (int i = 0; i < custom.Count(); ++i) {
        merged.Add()->Assign(*custom.Items(i));
    }
    PruneReportTypes(merged, *component.Fields());

    platform::TUpdateBracket bracket(types);
    types.Assign(merged);
}

} // namespace korvex
