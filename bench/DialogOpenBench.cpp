// Opening and closing the selection dialog on the active report, timed apart, for reports of
// 100, 1,000 and 10,000 lines: open/row from Execute until the dialog is shown with every row
// and painted, close/row from there until Execute has returned and the deferred deletions of
// the rows' widgets are done. The benchmark's time is both. floors/PlainRowsFloor makes the
// same rows with plain Qt.

#include "core/Korvex.h"
#include "gui/Form.h"
#include "gui/ScopedServices_p.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>

#include <benchmark/benchmark.h>

using namespace korvex;

namespace {

// A component over two fields, whose unsaved report holds `lines` lines: lists of four
// criteria each.
void PrepareReport(TKorvex &korvex, int lines)
{
    korvex.SetName(QStringLiteral("Korvex1"));
    korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    TKXFields fields;
    for (const char *name : {"NAME", "CITY"}) {
        TKXField *field = fields.Add();
        field->SetName(QStringLiteral("CUSTOMER.DB->") + QLatin1String(name));
        field->SetDisplayLabel(QLatin1String(name).toString().toLower());
    }
    korvex.SetFields(fields);

    TKXReport report(nullptr);
    for (int i = 0; i < lines; ++i) {
        report.SetCurrentIndex(report.Count() - 1);
        const int level = report.CurrentLine()->Level;
        if (i % 5 == 0) {
            report.NewLine(TKXListTop(lkAny), 1 - level);
        } else {
            report.NewLine(TKXCriterion(fields.Items(i % 2 ? 0 : 1)->Name(),
                                        i % 3 ? cmpEqual : cmpBetween,
                                        QStringLiteral("Value %1").arg(i), QStringLiteral("Z")),
                           2 - level);
        }
    }
    report.SetReportName(QStringLiteral("[NEW REPORT]"));
    report.SaveToFile(korvex.NewReportFileName(), 0, ListKindTexts(), ComparisonTexts(), korvex);
    korvex.SetActiveReport(QStringLiteral("[NEW REPORT]"));
}

void BM_OpenDialog(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    TKorvex korvex;
    korvex.SetFileDir(dir.path());
    PrepareReport(korvex, rows);

    // Shown and painted once, then closed as the close box would.
    Clock::time_point shown;
    platform::TScopedServices services;
    services.Modal = [&shown](platform::TForm &form) {
        form.show();
        QApplication::processEvents();
        shown = Clock::now();
    };
    double open = 0;
    double close = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(korvex.Execute());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Clock::time_point closed = Clock::now();
        open += std::chrono::duration<double>(shown - start).count();
        close += std::chrono::duration<double>(closed - shown).count();
        state.SetIterationTime(std::chrono::duration<double>(closed - start).count());
    }
    const double perRow = double(state.iterations()) * rows;
    state.counters["rows"] = rows;
    state.counters["open/row"] = open / perRow;
    state.counters["close/row"] = close / perRow;
}

BENCHMARK(BM_OpenDialog)
    ->ArgName("rows")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
