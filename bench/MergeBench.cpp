// Cost of merging the custom report types file into the offered report types, for files of
// growing size in which most report types name only fields the component lacks.

#include "core/Korvex.h"
#include "report/CustomReportTypes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace korvex;

namespace {

void BM_MergeReportTypes(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir dir;
    TKorvex korvex;
    korvex.SetName(QStringLiteral("Korvex1"));
    korvex.SetTables({QStringLiteral("ORDERS.DB")});
    TKXField *field = korvex.Fields()->Add();
    field->SetName(QStringLiteral("ORDERS.DB->AMOUNT"));
    field->SetDisplayLabel(QStringLiteral("Amount"));
    korvex.SetFileDir(dir.path());

    QByteArray bytes = "[MISC]\r\n";
    for (int n = 0; n < count; ++n) {
        bytes +=
            "[ReportType " + QByteArray::number(n) + "]\r\nName=T" + QByteArray::number(n) + "\r\n";
        bytes += n % 10 == 0 ? "0=ORDERS.DB->AMOUNT\r\n" : "0=GONE.DB->X\r\n";
    }
    QFile file(korvex.FileDir() + QStringLiteral("Korvex1.RTY"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the report types file");
        return;
    }
    file.close();

    for (auto _ : state) {
        TKXReportTypes merged;
        MergeReportTypes(merged, korvex);
        benchmark::DoNotOptimize(merged.Count());
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(BM_MergeReportTypes)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
