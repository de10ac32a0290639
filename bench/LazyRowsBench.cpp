// The demo's row view over a report of 1,000,000 rows on SQLite: the time until its first
// rows are shown, against the time to fetch every row as the view did before it fetched lazily.

#include "QueryView.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using korvex::demo::TQueryView;

namespace {

const QString kConnection = QStringLiteral("LazyRowsBench");
const QStringList kSelect = {QStringLiteral("SELECT"), QStringLiteral("  *"),
                             QStringLiteral("FROM"), QStringLiteral("  \"ORDERS.DB\"")};

// A database file with one table of a million orders, made once for the program.
class MillionRows
{
public:
    MillionRows()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(FDir.filePath(QStringLiteral("million.sqlite")));
        if (!db.open())
            Fail(db.lastError().text());
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("CREATE TABLE \"ORDERS.DB\" (ORDERNO INTEGER PRIMARY KEY, "
                                   "CUSTNO INTEGER, STATUS VARCHAR(10), AMOUNT REAL)"))
            || !q.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                "INSERT INTO \"ORDERS.DB\" SELECT i, i % 397, "
                "CASE i % 4 WHEN 0 THEN 'Open' WHEN 1 THEN 'Shipped' ELSE 'Paid' END, "
                "(i % 1000) * 2.5 FROM n")))
            Fail(q.lastError().text());
    }

private:
    [[noreturn]] static void Fail(const QString &why)
    {
        std::fprintf(stderr, "Cannot make the database: %s\n", qPrintable(why));
        std::exit(1);
    }

    QTemporaryDir FDir;
};

// From Run until the view shows rows: the first batch, and the count says more are coming.
void FirstRowsShown(benchmark::State &state)
{
    TQueryView view(kConnection);
    for (auto _ : state) {
        view.Run(kSelect, kSelect, {});
        benchmark::DoNotOptimize(view.RowCount());
    }
    state.counters["rows_shown"] = view.RowCount();
    if (view.AllRowsFetched())
        state.SkipWithError("every row was fetched at once");
}
BENCHMARK(FirstRowsShown)->Unit(benchmark::kMillisecond);

// Every row fetched before anything is shown: the view's earlier behaviour.
void EveryRowFetched(benchmark::State &state)
{
    TQueryView view(kConnection);
    for (auto _ : state) {
        view.Run(kSelect, kSelect, {});
        view.FetchAll();
        benchmark::DoNotOptimize(view.RowCount());
    }
    state.counters["rows_shown"] = view.RowCount();
}
BENCHMARK(EveryRowFetched)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto rows = std::make_unique<MillionRows>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
