// The custom report types file <Name>.RTY: sections "ReportType 0", "ReportType 1", ...
// each with the key Name and the field keys "0", "1", ...

#include "report/CustomReportTypes.h"

#include "core/Korvex.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"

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
    types.Assign(*component.ReportTypes());
    {
        TKXReportTypes custom;
        GetCustomReportTypes(custom, component);
        for (int i = 0; i < custom.Count(); ++i)
            types.Add()->Assign(*custom.Items(i));
    }

    const TKXFields &fields = *component.Fields();
    int i = 0;
    while (i < types.Count()) {
        QStringList &typeFields = types.Items(i)->Fields();
        for (qsizetype j = typeFields.size() - 1; j >= 0; --j) {
            if (fields.IndexOfName(typeFields.at(j)) < 0)
                typeFields.removeAt(j);
        }
        if (typeFields.isEmpty())
            types.Delete(i); // the next report type moves into place i
        else
            ++i;
    }
}

} // namespace korvex
