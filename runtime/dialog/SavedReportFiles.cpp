#include "dialog/SavedReportFiles_p.h"

#include "core/Korvex.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"

#include <cerrno>

namespace korvex {

TSavedReportFiles::TSavedReportFiles(const TKorvex &korvex, const QString &fileDir)
    : FKorvex(korvex)
    , FFileDir(fileDir)
{
}

QString TSavedReportFiles::Path(int number) const
{
    return FFileDir + FKorvex.ReportFileName(number);
}

void TSavedReportFiles::Delete(int number) const
{
    int error = 0;
    if (platform::DeleteFile(Path(number), &error) || error == ENOENT)
        return;
    // The report would still be listed under its number: the files after it keep theirs.
    throw platform::EFileError(
        QStringLiteral("Cannot delete the report file '%1': %2. No report file was changed.")
            .arg(Path(number), platform::SystemErrorText(error)));
}

QString TSavedReportFiles::CloseGap(int number) const
{
    for (int j = number + 1;; ++j) {
        // Only report files move: the first number without one ends the saved reports.
        if (!platform::FileExists(Path(j)))
            return {};
        int error = 0;
        if (platform::RenameFile(Path(j), Path(j - 1), &error))
            continue;
        if (error == ENOENT)
            return {};
        if (error == EEXIST) {
            return QStringLiteral("The file '%1' is in the way of the report file '%2' and was "
                                  "left as it is. The renumbering stopped there.")
                .arg(Path(j - 1), Path(j));
        }
        return QStringLiteral("Cannot rename the report file '%1' to '%2': %3. The renumbering "
                              "stopped there.")
            .arg(Path(j), Path(j - 1), platform::SystemErrorText(error));
    }
}

} // namespace korvex
