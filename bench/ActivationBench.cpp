// Making a saved report active by name in a directory of 1,000 and 10,000 reports, while
// another program changes the directory between two activations: SetActiveReport, and
// FindReportFile with GetReport, which is what `korvex sql REPORT` does in its process. The
// reports are small (one criterion whose value is the report's name), so the time is that of
// finding the report. The program has activated the last report once before the timing
// starts, as a running program has. After each activation the statement must be that of the
// report asked for: a benchmark that found another one stops with an error.
//
// The changes (change:N), made outside the timing before every activation:
//   0 none: nothing changes; the last report is activated;
//   1 new/deleted: a report is added after the last one and activated, and at the next
//     activation it is gone again and the last one is activated;
//   2 renumbered: the report in the middle is deleted, the ones after it move down by one
//     number, and it comes back as the last one, which is activated;
//   3 rewritten: the report in the middle is rewritten in place under another name of the same
//     length (same size, same second), and activated by that name.

#include "common/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace korvex;
using namespace korvex::bench;

namespace {

QByteArray ReportBytes(const QString &name)
{
    const QByteArray n = name.toLatin1();
    return "[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\nName=" + n
        + "\r\nReportType=Overview\r\nTop=0\r\n[WHERE]\r\n0=#0:1\xA4"
          "0;#1:"
        + n + "\xA4" "1;#2:CUSTOMER.DB->NAME\xA4" "2;#3:0\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;\r\n";
}

enum Change : int { None = 0, NewOrDeleted = 1, Renumbered = 2, Rewritten = 3 };

// The report directory of the fixture, as another program sees it.
class Directory
{
public:
    Directory(TKorvex &korvex, int count)
        : FKorvex(korvex)
        , FDir(korvex.ResolvedFileDir())
    {
        for (int n = 1; n <= count; ++n) {
            FNames << ReportFixture::ReportName(n);
            FOk = FOk && Write(n, FNames.back());
        }
    }

    bool Ok() const { return FOk; }

    // Changes the directory; returns the name to activate next.
    QString Apply(Change change)
    {
        switch (change) {
        case None:
            break;
        case NewOrDeleted:
            if (FAdded) {
                FOk = FOk && QFile::remove(Path(int(FNames.size()) + 1));
            } else {
                FOk = FOk && Write(int(FNames.size()) + 1, QStringLiteral("Added report"));
            }
            FAdded = !FAdded;
            if (FAdded)
                return QStringLiteral("Added report");
            break;
        case Renumbered: {
            const int middle = int(FNames.size()) / 2;
            const QString moved = FNames.takeAt(middle - 1);
            FOk = FOk && QFile::remove(Path(middle));
            for (int n = middle; n <= int(FNames.size()); ++n)
                FOk = FOk && QFile::rename(Path(n + 1), Path(n));
            FNames << moved;
            FOk = FOk && Write(int(FNames.size()), moved);
            break;
        }
        case Rewritten: {
            const int middle = int(FNames.size()) / 2;
            FFlip = !FFlip;
            FNames[middle - 1] =
                FFlip ? QStringLiteral("Rewritten A") : QStringLiteral("Rewritten B");
            QFile file(Path(middle));
            FOk = FOk && file.open(QIODevice::ReadWrite)
                  && file.write(ReportBytes(FNames[middle - 1])) > 0;
            return FNames[middle - 1];
        }
        }
        return FNames.back();
    }

private:
    QString Path(int n) const { return FDir + FKorvex.ReportFileName(n); }

    bool Write(int n, const QString &name)
    {
        QFile file(Path(n));
        const QByteArray bytes = ReportBytes(name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(bytes) == bytes.size();
    }

    TKorvex &FKorvex;
    QString FDir;
    QStringList FNames;
    bool FOk = true;
    bool FAdded = false;
    bool FFlip = false;
};

bool IsStatementOf(const QStringList &sql, const QString &name)
{
    return sql.join(u'\n').contains(u'\'' + name + u'\'');
}

template<class Activate>
void Measure(benchmark::State &state, Activate activate)
{
    const int count = int(state.range(0));
    const auto change = Change(state.range(1));
    ReportFixture fixture(0, 0);
    Directory directory(fixture.Korvex(), count);
    if (!fixture.Ok() || !directory.Ok()) {
        state.SkipWithError("cannot write the report files");
        return;
    }
    // A running program: it has activated a report before.
    if (!IsStatementOf(activate(fixture.Korvex(), directory.Apply(None)),
                       ReportFixture::ReportName(count))) {
        state.SkipWithError("the activation found another report");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = directory.Apply(change);
        state.ResumeTiming();
        const QStringList sql = activate(fixture.Korvex(), name);
        state.PauseTiming();
        if (!directory.Ok()) {
            state.SkipWithError("cannot change the report files");
            break;
        }
        if (!IsStatementOf(sql, name)) {
            state.SkipWithError("the activation found another report");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["reports"] = count;
}

void BM_SetActiveReport(benchmark::State &state)
{
    Measure(state, [](TKorvex &korvex, const QString &name) {
        korvex.SetActiveReport(name);
        return korvex.ActiveReport() == name ? korvex.SQL() : QStringList();
    });
}

void BM_SqlByName(benchmark::State &state)
{
    Measure(state, [](TKorvex &korvex, const QString &name) {
        QStringList sql;
        korvex.GetReport(korvex.FindReportFile(name), sql);
        return sql;
    });
}

void Directories(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"reports", "change"})->Unit(benchmark::kMillisecond);
    for (const int count : {1000, 10000}) {
        for (const Change change : {None, NewOrDeleted, Rewritten})
            b->Args({count, change});
    }
}

// Each renumbering moves half the reports, outside the timing: a fixed number of them.
void Renumberings(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"reports", "change"})->Unit(benchmark::kMillisecond)->Iterations(40);
    for (const int count : {1000, 10000})
        b->Args({count, Renumbered});
}

BENCHMARK(BM_SetActiveReport)->Apply(Directories);
BENCHMARK(BM_SetActiveReport)->Apply(Renumberings);
BENCHMARK(BM_SqlByName)->Apply(Directories);
BENCHMARK(BM_SqlByName)->Apply(Renumberings);

} // namespace
