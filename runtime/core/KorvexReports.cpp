// The report services of TKorvex: listing, converting and activating saved reports.

#include "core/Korvex.h"
#include "core/Korvex_p.h"
#include "core/ReportStateSignals_p.h"

#include "core/ReportDirectory_p.h"
#include "core/ReportIndex_p.h"
#include "report/CustomReportTypes.h"
#include "report/KXFileFormat_p.h"
#include "report/KXReport.h"
#include "report/KXReportSql_p.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QCoreApplication>


namespace {

// The texts of this file, translated in the context "KorvexReports".
struct TTexts
{
    // A plain tr() inside a TKorvex method would look in that class's own context, so the messages
    // here go through TTexts::tr().
    Q_DECLARE_TR_FUNCTIONS(KorvexReports)
};

} // namespace

namespace korvex {

namespace {

// Must stay in upper case: FindReportFile compares it with the upper-cased name.
const QString kNewReport = QStringLiteral("[NEW REPORT]");

// Restores a report's report type when the conversion that set another one ends.
class TReportTypeKept
{
public:
    explicit TReportTypeKept(TKXReport &report)
        : FReport(report)
        , FRepType(report.RepType())
    {
    }
    // Runs on an exception too. During a conversion the report's type is an item of a list that
    // may end with the caller's lambda, so it must not stay set in a report that lives on.
    ~TReportTypeKept() { FReport.SetRepType(FRepType); }
    TReportTypeKept(const TReportTypeKept &) = delete;
    TReportTypeKept &operator=(const TReportTypeKept &) = delete;

private:
    TKXReport &FReport;
    const TKXReportType *FRepType;
};

} // namespace

// With an ExeDir of "/opt/app/", an empty FileDir gives "/opt/app/", "reports" gives
// "/opt/app/reports/" and "/srv/r" gives "/srv/r/". The relative case joins the two texts without
// a separator, so it relies on ExeDir ending in "/".
QString TKorvex::ResolvedFileDir() const
{
    QString dir;
    if (d->FFileDir.isEmpty())
        dir = platform::ExeDir();
    else if (!d->FFileDir.startsWith(u'/'))
        dir = platform::ExeDir() + d->FFileDir;
    else
        dir = d->FFileDir;
    // Callers append file names directly to the result, so the final "/" is part of the contract.
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString TKorvex::ReportFileName(int n) const
{
    // The number is written without padding: a component named Sales has Sales1, Sales2 and so on
    // before the extension.
    return Name() + QString::number(n) + fileformat::kReportExtension;
}

QString TKorvex::NewReportFileName() const
{
    return Name() + fileformat::kNewReportFileSuffix;
}

QStringList TKorvex::GetReportNames() const
{
    QStringList names;
    // List reads the name out of each report file and may wait for a running renumbering, so this
    // is no cheap getter.
    for (const TSavedReport &report : TReportDirectory(*this, ResolvedFileDir()).List())
        names << report.Name;
    return names;
}

// Saved reports are searched before the unsaved one, so a saved report that is itself called "[NEW
// REPORT]" wins over the unsaved file.
QString TKorvex::FindReportFile(const QString &name)
{
    const TReportDirectory directory(*this, ResolvedFileDir());
    // Made on the first search and kept in d, so that later searches can use what earlier ones
    // learned.
    if (!d->FReportIndex)
        d->FReportIndex = std::make_shared<TReportIndex>();
    int number = 0;
    // The index is asked first; when it gives no number, the full listing below decides.
    if (const std::optional<int> found = d->FReportIndex->Find(directory, name)) {
        number = *found;
    } else {
        const QList<TSavedReport> reports = directory.List();
        QStringList names;
        for (const TSavedReport &report : reports)
            names << report.Name;
        // The listed report's own number: the numbers run on past a renumbering's gap.
        const qsizetype index = platform::IndexOfText(names, name);
        if (index >= 0)
            number = reports.at(index).Number;
    }
    // Saved reports are numbered from 1, so 0 still means that no saved report has the name.
    if (number > 0)
        return ReportFileName(number);
    if (platform::AnsiUpperCase(name) == kNewReport) {
        if (platform::FileExists(ResolvedFileDir() + NewReportFileName()))
            return NewReportFileName();
    }
    throw EReportNotFound(FmtLoadStr(sReportNotFound, {name}));
}

void TKorvex::SetActiveReport(const QString &value)
{
    // Declared before any state changes and alive until the function is left, so that its scope
    // covers the early return and the exceptions as well.
    const TReportStateSignals notify(*this);
    // An empty name means no active report: the three statement fields and the name are cleared
    // together, and no file is looked for.
    if (value.isEmpty()) {
        d->FSQL.clear();
        d->FParameterizedSQL.clear();
        d->FSQLParameters.clear();
        d->FActiveReport.clear();
        return;
    }
    // Looked up before Activate starts: an unknown name throws here and leaves the previous active
    // report as it was.
    const QString reportFile = FindReportFile(value);
    Activate(value, [&](QStringList *sql, QStringList *boundSql, QVariantList *params,
                        bool &aborted) {
        ConvertReport(reportFile, sql, boundSql, params, aborted);
    });
}

void TKorvex::SetActiveReport(const QString &value, TKXReport &report, int topKind)
{
    // The name is taken now because ConvertLoaded resets the report's type before it looks the
    // name up. A report without a type gives an empty name, which ConvertLoaded accepts as none.
    const TReportStateSignals notify(*this);
    // The report type as its file would name it, looked up as the file's would be.
    const QString reportTypeName = report.RepType() ? report.RepType()->Name() : QString();
    Activate(value, [&](QStringList *sql, QStringList *boundSql, QVariantList *params,
                        bool &aborted) {
        TKXReportTypes reportTypes;
        MergeReportTypes(reportTypes, *this);
        ConvertLoaded(report, topKind, reportTypeName, reportTypes, sql, boundSql, params,
                      aborted);
    });
}

// Converts into local variables and touches the members afterwards, so a failure never leaves half
// a statement. An EInvalidReport with aborted set clears the active report; other exceptions, such
// as ETablesNotJoined or an unknown report type, leave the previous one in place.
void TKorvex::Activate(
    const QString &value,
    const std::function<void(QStringList *, QStringList *, QVariantList *, bool &)> &convert)
{
    QStringList sql;
    QStringList boundSql;
    QVariantList params;
    bool aborted = false;
    try {
        convert(&sql, &boundSql, &params, aborted);
    } catch (const EInvalidReport &) {
        // A report that cannot be converted leaves no active report: no statement, and no
        // name that would claim one.
        if (aborted) {
            d->FSQL.clear();
            d->FParameterizedSQL.clear();
            d->FSQLParameters.clear();
            d->FActiveReport.clear();
        }
        throw;
    }
    // Nothing is converted any more from here on, so both statements, the parameters and the name
    // change together.
    d->FSQL.swap(sql);
    d->FParameterizedSQL.swap(boundSql);
    d->FSQLParameters.swap(params);
    d->FActiveReport = value;
}

// The three GetReport forms differ in which targets they pass on. They ignore the aborted flag,
// since they do not change the active report.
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

void TKorvex::GetReport(const QString &reportFile, QIODevice &sql)
{
    bool aborted = false;
    ConvertReport(reportFile, nullptr, nullptr, nullptr, aborted, &sql);
}

void TKorvex::ConvertReport(const QString &reportFile, QStringList *sql, QStringList *boundSql,
                            QVariantList *params, bool &conversionAborted, QIODevice *text)
{
    // Cleared before loading: a file that cannot be loaded throws with the flag still false, and
    // Activate then keeps the previous report.
    conversionAborted = false;
    TKXReport report(parent());
    TKXReportTypes reportTypes;
    MergeReportTypes(reportTypes, *this);
    int topKind = 0;
    QString reportTypeName;
    report.LoadFromFile(reportFile, topKind, reportTypeName, ListKindTexts(), ComparisonTexts(),
                        *this);
    ConvertLoaded(report, topKind, reportTypeName, reportTypes, sql, boundSql, params,
                  conversionAborted, text);
}

// Shared by reports from a file and reports in memory. It sets the report type found under
// reportTypeName for the length of the conversion, then fills the targets that are given; boundSql
// needs params with it.
void TKorvex::ConvertLoaded(TKXReport &report, int topKind, const QString &reportTypeName,
                            const TKXReportTypes &reportTypes, QStringList *sql,
                            QStringList *boundSql, QVariantList *params,
                            bool &conversionAborted, QIODevice *text)
{
    conversionAborted = false;
    const QStringList listKinds = ListKindTexts();
    const QStringList comparisons = ComparisonTexts();

    // Has to come before SetRepType(nullptr), or it would remember the empty type instead of the
    // caller's.
    const TReportTypeKept keptType(report);
    report.SetRepType(nullptr);
    // A report saved without a report type selects every column.
    if (!reportTypeName.isEmpty()) {
        const int index = reportTypes.IndexOfName(reportTypeName);
        if (index < 0) {
            // Thrown with conversionAborted still false, so an unknown report type does not clear
            // the active report.
            throw EInvalidReport(
                TTexts::tr("This report is corrupt and can't be loaded.\r"
                               "It contains the ReportType \"%1\" which is unknown")
                    .arg(reportTypeName));
        }
        report.SetRepType(reportTypes.Items(index));
    }

    // text takes precedence over the lists. ETablesNotJoined derives from EInvalidReport, so its
    // handler must stay first; otherwise it would be reported as a corrupt report and would clear
    // the active one.
    try {
        // Both forms come from one pass over the loaded report; a report that cannot be
        // converted leaves both empty.
        if (text)
            VisualToSQLText(report, *text, topKind, listKinds, comparisons, *this);
        else if (sql && boundSql)
            VisualToBothSQL(report, *sql, *boundSql, *params, topKind, listKinds, comparisons,
                            *this);
        else if (sql)
            report.VisualToSQL(*sql, topKind, listKinds, comparisons, *this);
        else if (boundSql)
            report.VisualToSQL(*boundSql, *params, topKind, listKinds, comparisons, *this);
    } catch (const ETablesNotJoined &) {
        // Nothing in the report is damaged: the component's joins do not link its tables.
        throw;
    } catch (const EInvalidReport &e) {
        // One message says both what happened and why.
        conversionAborted = true;
        throw EInvalidReport(TTexts::tr("This report is corrupt and can't be loaded\r")
                             + e.Message());
    }
}

} // namespace korvex
