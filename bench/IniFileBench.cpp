// Opening a report file and reading all of its keys should grow with the file size, not
// with keys x file size: compare the fitted complexity of the two runs.
#include "rtl/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using korvex::platform::TIniFile;

namespace {

QString WriteReport(const QTemporaryDir &dir, int keys)
{
    QByteArray bytes =
        "[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\n[WHERE]\r\n";
    for (int i = 0; i < keys; ++i)
        bytes += QByteArray::number(i)
                 + "=#0:1\xA4"
                   "0;#1:Smith\xA4"
                   "1;#2:CUSTOMER.DB->NAME\xA4"
                   "2;\r\n";
    const QString path = dir.filePath(QStringLiteral("Korvex1.KXR"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void BM_OpenAndReadEveryKey(benchmark::State &state)
{
    const QTemporaryDir dir;
    const int keys = int(state.range(0));
    const QString path = WriteReport(dir, keys);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    for (auto _ : state) {
        const TIniFile ini(path);
        for (int i = 0;; ++i) {
            const QString value =
                ini.ReadString(QStringLiteral("where"), QString::number(i), QStringLiteral("END"));
            if (value == QLatin1String("END"))
                break;
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetComplexityN(keys);
}
BENCHMARK(BM_OpenAndReadEveryKey)->RangeMultiplier(4)->Range(64, 65536)->Complexity();

void BM_WriteEveryKeyAndSave(benchmark::State &state)
{
    const QTemporaryDir dir;
    const int keys = int(state.range(0));
    const QString path = dir.filePath(QStringLiteral("Korvex1.KXR"));
    for (auto _ : state) {
        QFile::remove(path);
        TIniFile ini(path);
        ini.EraseSection(QStringLiteral("WHERE"));
        for (int i = 0; i < keys; ++i)
            ini.WriteString(QStringLiteral("WHERE"), QString::number(i),
                            QStringLiteral("#0:1\u00A40;#1:Smith\u00A41;"));
        ini.UpdateFile();
    }
    state.SetComplexityN(keys);
}
BENCHMARK(BM_WriteEveryKeyAndSave)->RangeMultiplier(4)->Range(64, 65536)->Complexity();

} // namespace
