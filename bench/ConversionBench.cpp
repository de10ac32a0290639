// Cost of making a saved report active, end to end: finding it by name, merging the report
// types, loading the file and converting it to SQL, for reports of growing size.

#include "common/HeapCounter.h"
#include "common/PerLine.h"
#include "common/ReportFixture.h"

#include <QIODevice>
#include <QStringList>
#include <QVariantList>

#include <benchmark/benchmark.h>

using namespace korvex;
using namespace korvex::bench;

namespace {

void BM_SetActiveReport(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    ReportFixture fixture(lineCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    const QString name = ReportFixture::ReportName(1);
    const HeapMeter heap;
    for (auto _ : state) {
        fixture.Korvex().SetActiveReport(name);
        benchmark::DoNotOptimize(fixture.Korvex().SQL().size());
    }
    heap.Report(state, lineCount);
    PerLine(state, lineCount);
}

BENCHMARK(BM_SetActiveReport)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Converting the report file alone, to the literal statement (0) or to the statement with
// placeholders and its values (1).
void BM_GetReport(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    const bool bound = state.range(1) != 0;
    ReportFixture fixture(lineCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    const QString file = QStringLiteral("Korvex11.KXR");
    QStringList sql;
    QVariantList params;
    const HeapMeter heap;
    for (auto _ : state) {
        if (bound)
            fixture.Korvex().GetReport(file, sql, params);
        else
            fixture.Korvex().GetReport(file, sql);
        benchmark::DoNotOptimize(sql.size() + params.size());
    }
    heap.Report(state, lineCount);
    PerLine(state, lineCount);
}

BENCHMARK(BM_GetReport)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"lines", "bound"})
    ->Unit(benchmark::kMillisecond);

// Takes every byte and keeps none, as standard output does for the program.
class TDiscardingDevice : public QIODevice
{
public:
    TDiscardingDevice() { open(QIODevice::WriteOnly); }

    qint64 Written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        Written += size;
        return size;
    }
};

// Converting the report file to the literal statement as text, as `korvex sql` does: the
// statement is never held as strings.
void BM_GetReportText(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    ReportFixture fixture(lineCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    const QString file = QStringLiteral("Korvex11.KXR");
    TDiscardingDevice out;
    const HeapMeter heap;
    for (auto _ : state) {
        fixture.Korvex().GetReport(file, out);
        benchmark::DoNotOptimize(out.Written);
    }
    heap.Report(state, lineCount);
    PerLine(state, lineCount);
}

BENCHMARK(BM_GetReportText)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("lines")
    ->Unit(benchmark::kMillisecond);

} // namespace
