// Opening the selection dialog on the active report: from Execute until the dialog is shown
// with every row, for reports of 100 and 1,000 lines.

#include "core/Korvex.h"
#include "gui/Form.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QApplication>
#include <QTemporaryDir>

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
    report.ReportName = QStringLiteral("[NEW REPORT]");
    report.SaveToFile(korvex.NewReportFileName(), 0, ListKindTexts(), ComparisonTexts(), korvex);
    korvex.SetActiveReport(QStringLiteral("[NEW REPORT]"));
}

void BM_OpenDialog(benchmark::State &state)
{
    QTemporaryDir dir;
    TKorvex korvex;
    korvex.SetFileDir(dir.path());
    PrepareReport(korvex, int(state.range(0)));

    // Shown and painted once, then closed as the close box would.
    const platform::TModalHandler previous =
        platform::SetModalHandler([](platform::TForm &form) {
            form.show();
            QApplication::processEvents();
        });
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvex.Execute());
        // The rows of the closed dialog go with their deferred deletion, outside the timing.
        state.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::SetModalHandler(previous);
    state.counters["lines"] = double(state.range(0));
}

BENCHMARK(BM_OpenDialog)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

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
