#pragma once

#include "korvexcore_export.h"

#include <QString>

namespace korvex {

// The advisory lock of one component's saved reports: flock on the hidden file
// ".<Name>.lock" beside them, held from construction to destruction. The system releases it
// when the holder ends, however it ends, so a crashed program never keeps it.
class KORVEXCORE_EXPORT TReportDirectoryLock
{
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    // Waits up to timeoutMs for the lock. A directory that this program cannot write at all
    // gets no lock file and no lock (Held() is false): nothing this program tries there can
    // change a file. Raises EFileError naming the directory when another program keeps the
    // lock longer, or the lock file cannot be used.
    TReportDirectoryLock(const QString &dir, const QString &componentName,
                         int timeoutMs = kDefaultTimeoutMs);
    ~TReportDirectoryLock();
    TReportDirectoryLock(const TReportDirectoryLock &) = delete;
    TReportDirectoryLock &operator=(const TReportDirectoryLock &) = delete;

    bool Held() const { return FFd >= 0; }
    // True when this lock made the lock file: no program has changed the reports here since
    // the directory was made.
    bool Created() const { return FCreated; }

    static QString FileName(const QString &componentName);
    // Whether some program holds the lock at this moment; takes nothing and waits for
    // nothing.
    static bool IsHeld(const QString &dir, const QString &componentName);

private:
    int FFd = -1;
    bool FCreated = false;
};

} // namespace korvex
