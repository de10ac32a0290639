#include "DemoSetup.h"

#include "DemoDatabase.h"
#include "rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvex::demo {

TDemoPaths DefaultPaths()
{
    TDemoPaths paths;
    const QString examples = QStringLiteral(KORVEX_DEMO_EXAMPLES);
    paths.Form = examples + QStringLiteral("/form.json");
    paths.Script = examples + QStringLiteral("/demo.sql");
    paths.Shipped = examples + QStringLiteral("/reports");
    paths.Database = QStringLiteral(KORVEX_DEMO_DATABASE);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    paths.Reports = data + QStringLiteral("/reports");
    return paths;
}

void EnsureDatabase(const TDemoPaths &paths)
{
    if (QFileInfo::exists(paths.Database))
        return;
    QDir().mkpath(QFileInfo(paths.Database).absolutePath());
    CreateDemoDatabase(paths.Script, paths.Database);
}

int CopyShippedReports(const TDemoPaths &paths, const QString &componentName)
{
    QDir target(paths.Reports);
    if (!target.mkpath(QStringLiteral(".")))
        throw platform::EFileError(
            QStringLiteral("Cannot create the report directory %1").arg(paths.Reports));
    // A directory that holds any report of the component is the user's: leave it alone.
    const QStringList own =
        target.entryList({componentName + QStringLiteral("*.KXR")}, QDir::Files);
    if (!own.isEmpty())
        return 0;
    int copied = 0;
    const QDir shipped(paths.Shipped);
    const QStringList files = shipped.entryList({componentName + QStringLiteral("*.KXR")},
                                                QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (!QFile::copy(shipped.filePath(file), target.filePath(file)))
            throw platform::EFileError(
                QStringLiteral("Cannot copy %1 into %2").arg(file, paths.Reports));
        ++copied;
    }
    return copied;
}

} // namespace korvex::demo
