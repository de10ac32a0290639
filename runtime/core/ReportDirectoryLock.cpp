#include "core/ReportDirectoryLock_p.h"

#include "rtl/Exception.h"
#include "rtl/FileUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The texts of this file, translated in the context "ReportDirectoryLock".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportDirectoryLock)
};

} // namespace

namespace korvex {

namespace {

enum class TOpened { Created, Existing, NotCreatable };

// Opens the lock file, making it when there is none. NotCreatable: there is none and this
// program may not make one; otherwise a descriptor of -1 leaves the reason in errno.
int OpenLockFile(const QByteArray &path, TOpened &opened)
{
    opened = TOpened::Created;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd >= 0)
        return fd;
    if (errno != EEXIST) {
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            opened = TOpened::NotCreatable;
        return -1;
    }
    opened = TOpened::Existing;
    const int rw = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (rw >= 0 || errno != EACCES)
        return rw;
    // Another user's lock file: a lock needs no write access to it.
    return ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

QString TReportDirectoryLock::FileName(const QString &componentName)
{
    return u'.' + componentName + QStringLiteral(".lock");
}

TReportDirectoryLock::TReportDirectoryLock(const QString &dir, const QString &componentName,
                                           int timeoutMs)
{
    const QString path = dir + FileName(componentName);
    const QByteArray encoded = QFile::encodeName(path);
    TOpened opened = TOpened::Created;
    FFd = OpenLockFile(encoded, opened);
    FCreated = FFd >= 0 && opened == TOpened::Created;
    if (FFd < 0) {
        const int error = errno;
        // Without the right to make a file here no command can change one either.
        if (opened == TOpened::NotCreatable)
            return;
        const QString reason = error == ELOOP
            ? TTexts::tr("its lock file '%1' is a symbolic link").arg(path)
            : TTexts::tr("its lock file '%1' cannot be opened: %2")
                  .arg(path, platform::SystemErrorText(error));
        throw platform::EFileError(
            TTexts::tr("Cannot lock the saved reports in '%1': %2").arg(dir, reason));
    }

    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(FFd, LOCK_EX | LOCK_NB) == 0)
            return;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EWOULDBLOCK && !deadline.hasExpired()) {
            QThread::msleep(10);
            continue;
        }
        ::close(FFd);
        FFd = -1;
        if (error == EWOULDBLOCK) {
            throw platform::EFileError(
                TTexts::tr("The saved reports in '%1' are being changed by another "
                               "program, which has held their lock '%2' for over %3 "
                               "seconds. Nothing was changed; please try again.")
                    .arg(dir, path, QString::number(timeoutMs / 1000.0)));
        }
        throw platform::EFileError(TTexts::tr("Cannot lock the saved reports in '%1' with "
                                                  "their lock file '%2': %3")
                                       .arg(dir, path, platform::SystemErrorText(error)));
    }
}

TReportDirectoryLock::~TReportDirectoryLock()
{
    if (FFd >= 0)
        ::close(FFd); // closing the only descriptor releases the lock
}

bool TReportDirectoryLock::IsHeld(const QString &dir, const QString &componentName)
{
    const QByteArray path = QFile::encodeName(dir + FileName(componentName));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        held = errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace korvex
