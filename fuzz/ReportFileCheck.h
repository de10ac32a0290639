#pragma once

// Arbitrary bytes as a saved report: GetReport gives a statement or one of the system's
// exceptions, never anything else; reading the file in one pass gives the report that reading
// it whole gives, or the same error.

#include "FuzzHarness.h"

#include "report/KXReport.h"
#include "report/KXReportFile_p.h"
#include "support/KXStrings.h"

namespace korvex::fuzz {

// What a report holds after loading the file, failed or not, with the error if there is one.
inline QStringList LoadedReport(Harness &h, const QString &file, bool onePass)
{
    ReadReportFilesInOnePass(onePass);
    QStringList out;
    TKXReport report(nullptr);
    try {
        int topKind = -1;
        QString reportType;
        report.LoadFromFile(file, topKind, reportType, ListKindTexts(), ComparisonTexts(),
                            *h.Korvex);
        out << QStringLiteral("top %1, report type %2").arg(QString::number(topKind), reportType);
    } catch (const platform::Exception &e) {
        out << QString::fromLatin1(e.ClassName()) + QLatin1String(": ") + e.Message();
    }
    ReadReportFilesInOnePass(true);
    out << QLatin1String("name ") + report.ReportName();
    for (const TKXLineVariant &line : report.Lines()) {
        if (const auto *top = std::get_if<TKXListTop>(&line)) {
            out << QStringLiteral("%1 list %2").arg(top->Level).arg(int(top->Kind));
        } else {
            const auto &c = std::get<TKXCriterion>(line);
            out << QStringLiteral("%1 %2 %3 [%4] [%5]")
                       .arg(QString::number(c.Level), c.Field, QString::number(int(c.Comparison)),
                            c.Value1, c.Value2);
        }
    }
    out << QLatin1String("sort ") + report.SortFields().join(u',');
    out << QStringLiteral("current %1").arg(report.CurrentIndex());
    return out;
}

inline Verdict CheckReportFile(Harness &h, const QByteArray &input)
{
    if (!WriteFile(h.File(QStringLiteral("Korvex11.KXR")), input))
        return std::nullopt;
    const QStringList onePass = LoadedReport(h, QStringLiteral("Korvex11.KXR"), true);
    const QStringList whole = LoadedReport(h, QStringLiteral("Korvex11.KXR"), false);
    if (onePass != whole)
        return "read in one pass:\n" + Text(onePass) + "\nread whole:\n" + Text(whole);
    QStringList sql;
    try {
        h.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql);
    } catch (const platform::Exception &) {
        if (!sql.isEmpty())
            return "a failed conversion left text:\n" + Text(sql);
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("an exception that is not the system's: ") + e.what();
    }
    if (sql.isEmpty() || sql.first() != QLatin1String("SELECT"))
        return "a statement that is no SELECT:\n" + Text(sql);
    return std::nullopt;
}

} // namespace korvex::fuzz
