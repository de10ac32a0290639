// The session's alias file with 40,000 aliases: reading it after a change, and a lookup while
// it is unchanged.

#include "db/Session.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <utime.h>

using korvex::platform::TSession;

namespace {

constexpr int kAliases = 40000;

// The alias file, dated a minute back so that an unchanged file is trusted at once.
class AliasFile
{
public:
    AliasFile()
    {
        QByteArray json = "{";
        for (int i = 0; i < kAliases; ++i)
            json += "\"alias" + QByteArray::number(i) + "\": { \"driver\": \"QPSQL\", "
                    "\"database\": \"db" + QByteArray::number(i) + "\" },";
        json.chop(1);
        json += "}";
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            std::abort();
        file.close();
        const utimbuf old{time(nullptr) - 60, time(nullptr) - 60};
        utime(QFile::encodeName(Path()).constData(), &old);
    }

    QString Path() const { return FDir.filePath(QStringLiteral("aliases.json")); }

private:
    QTemporaryDir FDir;
};

// A new session reads the file: the parse and the check for names defined twice.
void ReadAfterAChange(benchmark::State &state)
{
    const AliasFile file;
    for (auto _ : state) {
        TSession session(file.Path());
        benchmark::DoNotOptimize(session.FindAlias(QStringLiteral("alias39999")));
    }
    state.counters["aliases"] = kAliases;
}
BENCHMARK(ReadAfterAChange)->Unit(benchmark::kMillisecond);

// The same session looks up again: the file has not changed, so it is not read again.
void LookupWhileUnchanged(benchmark::State &state)
{
    const AliasFile file;
    TSession session(file.Path());
    (void)session.FindAlias(QStringLiteral("alias0"));
    for (auto _ : state)
        benchmark::DoNotOptimize(session.FindAlias(QStringLiteral("alias39999")));
}
BENCHMARK(LookupWhileUnchanged)->Unit(benchmark::kMillisecond);

} // namespace
