/*
 * Prepares what the demo needs before its window can show data: the default locations, the sample
 * database and the first copy of the shipped reports. The paths come first, since both later steps
 * take them. The report copy asks the component for its resolved directory, so the component's
 * file directory has to be set before that call. It looks for earlier files twice, once cheaply
 * without the lock and once under it.
 */
#include "DemoSetup.h"

#include "DemoDatabase.h"
#include "core/Korvex.h"
#include "core/ReportDirectoryLock_p.h"
#include "core/ReportDirectory_p.h"
#include "report/KXFileFormat_p.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

#include <unistd.h>

namespace {

// The texts of this file, translated in the context "DemoSetup".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(DemoSetup)
};

} // namespace

namespace korvex::demo {

// The report location depends on the application name, which therefore has to be set before this
// call; the other paths are fixed at build time.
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

// Only existence is tested: a file already at that path is left as it is, whatever it holds.
void EnsureDatabase(const TDemoPaths &paths)
{
    if (QFileInfo::exists(paths.Database))
        return;
    QDir().mkpath(QFileInfo(paths.Database).absolutePath());
    CreateDemoDatabase(paths.Script, paths.Database);
}

namespace {

// Whether the component has kept anything in dir: any numbered report file (a link too),
// the unsaved report, the custom report types.
bool ComponentHasFilesIn(const QString &dir, const TKorvex &korvex)
{
    // Both parts are escaped so that their characters match literally. For a component named
    // Korvex1, "Korvex112" plus the extension matches, while "Korvex1" plus the extension does
    // not, because at least one digit must follow the name.
    const QRegularExpression numbered(
        QStringLiteral("^%1[0-9]+%2$")
            .arg(QRegularExpression::escape(korvex.Name()),
                 QRegularExpression::escape(fileformat::kReportExtension)));
    // Hidden and System widen the listing to dot files and dangling links, so these count as kept
    // files too.
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (numbered.match(entry).hasMatch() || entry == korvex.NewReportFileName()
            || entry == korvex.Name() + fileformat::kReportTypesExtension)
            return true;
    }
    return false;
}

} // namespace

TCopiedReports CopyShippedReports(const TDemoPaths &paths, const TKorvex &korvex)
{
    // The directory the component reads its reports from.
    const QString dir = korvex.ResolvedFileDir();
    if (!QDir(dir).mkpath(QStringLiteral(".")))
        throw platform::EFileError(
            TTexts::tr("Cannot create the report directory %1").arg(paths.Reports));
    TCopiedReports result;
    // On later starts this ends the call before the write check, so a read-only directory that
    // already holds reports raises no error.
    if (ComponentHasFilesIn(dir, korvex))
        return result;
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0) {
        throw platform::EFileError(
            TTexts::tr("The shipped reports cannot be copied into the report directory "
                       "'%1': %2")
                .arg(dir, platform::SystemErrorText(errno)));
    }

    const QDir shipped(paths.Shipped);
    const QStringList files = shipped.entryList({korvex.Name() + QStringLiteral("*.KXR")},
                                                QDir::Files | QDir::System, QDir::Name);
    // The callback below joins dir and the file name without a separator, so dir must end in one.
    const TReportDirectory reports(korvex, dir);
    reports.Locked([&](const TReportDirectoryLock &lock) {
        // A lock file of an earlier change counts as the user's too: the user may have
        // deleted every report.
        if (!lock.Created() || ComponentHasFilesIn(dir, korvex))
            return;
        for (const QString &file : files) {
            const QString source = shipped.filePath(file);
            if (QFileInfo(source).isSymLink()) {
                result.Notes << TTexts::tr("The shipped report '%1' is a symbolic link and "
                                           "was not copied.")
                                    .arg(source);
                continue;
            }
            // The bytes are written back unchanged; only the file name is new, and SaveNew hands
            // it to the callback.
            const QByteArray bytes = platform::ReadRegularFile(source);
            const QString name = platform::TIniFile::ReadStringFromStart(
                source, fileformat::kMiscSection, fileformat::kNameKey, source);
            const TReportDirectory::TResult saved = reports.SaveNew(
                name,
                [&](const QString &fileName) {
                    platform::WriteFileAtomically(dir + fileName, bytes);
                },
                lock);
            result.Notes << saved.Notes;
            // Other outcomes leave the count alone, but their notes have already been collected.
            if (saved.Outcome == TReportDirectory::TOutcome::Done)
                ++result.Copied;
        }
    });
    return result;
}

} // namespace korvex::demo
