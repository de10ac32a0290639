// The two halves of a conversion on their own: loading a report file into lines, and
// generating the SQL of loaded lines.

#include "common/HeapCounter.h"
#include "common/PerLine.h"
#include "common/ReportFixture.h"

#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QStringList>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace korvex;
using namespace korvex::bench;

namespace {

const QString kFile = QStringLiteral("Korvex11.KXR");

// What a loaded line may keep at most: its place in the report and the values it holds.
constexpr double kHeldAimPerLine = 200;

void BM_LoadFromFile(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    // 1: the component no longer has the report's fields, so no identifier shares its text.
    const bool fieldsGone = state.range(1) != 0;
    ReportFixture fixture(lineCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    if (fieldsGone)
        fixture.Korvex().Fields()->Clear();
    const QStringList listKinds = ListKindTexts();
    const QStringList comparisons = ComparisonTexts();
    int topKind = 0;
    QString typeName;
    {
        const HeapMeter heap;
        for (auto _ : state) {
            TKXReport report(&fixture.Form());
            report.LoadFromFile(kFile, topKind, typeName, listKinds, comparisons,
                                fixture.Korvex());
            benchmark::DoNotOptimize(report.Count());
        }
        heap.Report(state, lineCount);
    }
    // What a loaded report keeps, once the file is closed.
    const HeapUse before = CurrentHeapUse();
    auto report = std::make_unique<TKXReport>(&fixture.Form());
    report->LoadFromFile(kFile, topKind, typeName, listKinds, comparisons, fixture.Korvex());
    ReportHeld(state, before, lineCount);
    const double held = double(CurrentHeapUse().CurrentBytes - before.CurrentBytes) / lineCount;
    if (HeapCounting() && !fieldsGone && held > kHeldAimPerLine) {
        const std::string message =
            QStringLiteral("a loaded line holds %1 bytes, more than the %2 aimed at")
                .arg(held)
                .arg(kHeldAimPerLine)
                .toStdString();
        state.SkipWithError(message.c_str());
    }
    PerLine(state, lineCount);
}

BENCHMARK(BM_LoadFromFile)
    ->ArgsProduct({{100, 1000, 10000, 100000}, {0}})
    ->Args({100000, 1})
    ->ArgNames({"lines", "fieldsGone"})
    ->Unit(benchmark::kMillisecond);

// SQL generation of an already loaded report, literal (0) or with bound values (1).
void BM_VisualToSQL(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    const bool bound = state.range(1) != 0;
    ReportFixture fixture(lineCount);
    if (!fixture.Ok()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    const QStringList listKinds = ListKindTexts();
    const QStringList comparisons = ComparisonTexts();
    int topKind = 0;
    QString typeName;
    TKXReport report(&fixture.Form());
    report.LoadFromFile(kFile, topKind, typeName, listKinds, comparisons, fixture.Korvex());
    report.SetRepType(fixture.Korvex().ReportTypes()->Items(0));
    QStringList sql;
    QVariantList params;
    const HeapMeter heap;
    for (auto _ : state) {
        if (bound)
            report.VisualToSQL(sql, params, topKind, listKinds, comparisons, fixture.Korvex());
        else
            report.VisualToSQL(sql, topKind, listKinds, comparisons, fixture.Korvex());
        benchmark::DoNotOptimize(sql.size() + params.size());
    }
    heap.Report(state, lineCount);
    PerLine(state, lineCount);
}

BENCHMARK(BM_VisualToSQL)
    ->ArgsProduct({{100, 1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"lines", "bound"})
    ->Unit(benchmark::kMillisecond);

} // namespace
