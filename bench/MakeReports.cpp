// Writes the benchmarks' reports for measuring the command-line tool:
//   MakeReports DIR LINES [COUNT]
// puts COUNT (default 1) reports of LINES lines, Korvex11.KXR ..., into DIR, for a component
// named Korvex1 with the fields of examples/forms/sample.json.

#include "common/ReportFixture.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: MakeReports DIR LINES [COUNT]\n");
        return 1;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int lines = std::atoi(argv[2]);
    const int count = argc == 4 ? std::atoi(argv[3]) : 1;
    if (lines < 0 || count < 1 || !QDir().mkpath(dir)) {
        std::fprintf(stderr, "MakeReports: bad line count, report count or directory\n");
        return 1;
    }
    for (int n = 1; n <= count; ++n) {
        QFile file(QDir(dir).filePath(QStringLiteral("Korvex1%1.KXR").arg(n)));
        const QByteArray bytes =
            korvex::bench::ReportFileBytes(lines, korvex::bench::ReportFixture::ReportName(n));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "MakeReports: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
