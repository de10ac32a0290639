// The report services of TKorvex: listing, converting and activating saved reports.

#include "core/Korvex.h"

#include "report/CustomReportTypes.h"
#include "report/KXFileFormat_p.h"
#include "report/KXReport.h"
#include "report/KXReportSql_p.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QDir>

namespace korvex {

namespace {

const QString kNewReport = QStringLiteral("[NEW REPORT]");

bool AnyReportFileIn(const QString &dir)
{
    return !QDir(dir)
                .entryList({u'*' + fileformat::kReportExtension}, QDir::Files | QDir::Hidden)
                .isEmpty();
}

} // namespace

QString TKorvex::ResolvedFileDir() const
{
    QString dir;
    if (FFileDir.isEmpty())
        dir = platform::ExeDir();
    else if (!FFileDir.startsWith(u'/'))
        dir = platform::ExeDir() + FFileDir;
    else
        dir = FFileDir;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString TKorvex::ReportFileName(int n) const
{
    return Name() + QString::number(n) + fileformat::kReportExtension;
}

QString TKorvex::NewReportFileName() const
{
    return Name() + fileformat::kNewReportFileSuffix;
}

const QStringList &TKorvex::GetReportNames()
{
    FReportNames.clear();
    const QString dir = ResolvedFileDir();
    if (!AnyReportFileIn(dir))
        return FReportNames;
    for (int n = 1;; ++n) {
        const QString path = dir + ReportFileName(n);
        if (!platform::FileExists(path))
            break;
        // Only as far as the name: listing must not cost more for long reports.
        FReportNames << platform::TIniFile::ReadStringFromStart(path, fileformat::kMiscSection,
                                                                fileformat::kNameKey, path);
    }
    return FReportNames;
}

QString TKorvex::FindReportFile(const QString &name)
{
    const qsizetype index = platform::IndexOfText(GetReportNames(), name);
    if (index >= 0)
        return ReportFileName(int(index) + 1);
    if (platform::AnsiUpperCase(name) == kNewReport) {
        SetFileDir(ResolvedFileDir());
        if (platform::FileExists(FFileDir + NewReportFileName()))
            return NewReportFileName();
    }
    throw EReportNotFound(FmtLoadStr(sReportNotFound, {name}));
}

void TKorvex::SetActiveReport(const QString &value)
{
    if (value.isEmpty()) {
        FSQL.clear();
        FParameterizedSQL.clear();
        FSQLParameters.clear();
        FActiveReport.clear();
        return;
    }

    const QString reportFile = FindReportFile(value);
    QStringList sql;
    QStringList boundSql;
    QVariantList params;
    bool aborted = false;
    try {
        ConvertReport(reportFile, &sql, &boundSql, &params, aborted);
    } catch (const EInvalidReport &) {
        if (aborted) {
            FSQL.clear();
            FParameterizedSQL.clear();
            FSQLParameters.clear();
        }
        throw;
    }
    FSQL.swap(sql);
    FParameterizedSQL.swap(boundSql);
    FSQLParameters.swap(params);
    FActiveReport = value;
}

void TKorvex::GetReport(const QString &reportFile, QStringList &sql)
{
    bool aborted = false;
    ConvertReport(reportFile, &sql, nullptr, nullptr, aborted);
}

void TKorvex::GetReport(const QString &reportFile, QStringList &sql, QVariantList &params)
{
    bool aborted = false;
    ConvertReport(reportFile, nullptr, &sql, &params, aborted);
}

void TKorvex::ConvertReport(const QString &reportFile, QStringList *sql, QStringList *boundSql,
                            QVariantList *params, bool &conversionAborted)
{
    conversionAborted = false;
    TKXReport report(parent());
    const QStringList listKinds = ListKindTexts();
    const QStringList comparisons = ComparisonTexts();
    TKXReportTypes reportTypes;

    SetFileDir(ResolvedFileDir());
    MergeReportTypes(reportTypes, *this);

    int topKind = 0;
    QString reportTypeName;
    report.LoadFromFile(reportFile, topKind, reportTypeName, listKinds, comparisons, *this);

    // A report saved without a report type selects every column.
    if (!reportTypeName.isEmpty()) {
        const int index = reportTypes.IndexOfName(reportTypeName);
        if (index < 0) {
            throw EInvalidReport(
                QStringLiteral("This report is corrupt and can't be loaded.\r"
                               "It contains the ReportType \"%1\" which is unknown")
                    .arg(reportTypeName));
        }
        report.RepType = reportTypes.Items(index);
    }

    try {
        // Both forms come from one pass over the loaded report; a report that cannot be
        // converted leaves both empty.
        if (sql && boundSql)
            VisualToBothSQL(report, *sql, *boundSql, *params, topKind, listKinds, comparisons,
                            *this);
        else if (sql)
            report.VisualToSQL(*sql, topKind, listKinds, comparisons, *this);
        else if (boundSql)
            report.VisualToSQL(*boundSql, *params, topKind, listKinds, comparisons, *this);
    } catch (const EInvalidReport &e) {
        // One message says both what happened and why.
        conversionAborted = true;
        throw EInvalidReport(QStringLiteral("This report is corrupt and can't be loaded\r")
                             + e.Message());
    }
}

} // namespace korvex
