/*
 * Finds parts of file names and examines, deletes, renames, reads and replaces files through
 * direct system calls. Whole-file reading is a consumer that appends chunks, handed down to the
 * chunked reader, which opens a TRegularFile whose constructor does the refusing. Saving runs
 * through ReplaceFileContent, with WriteFileAtomically turning its error number into an exception.
 * Deleting, renaming and replacing return false with an errno value, while examining and reading
 * throw EFileError. Throughout, errno is copied before a further call can overwrite it.
 */
#include "rtl/FileUtils.h"

#include "rtl/Exception.h"
#include "rtl/FileIdentity_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of this file, translated in the context "FileUtils".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileUtils)
};

} // namespace

namespace korvex::platform {

QString ExtractFileExt(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // In "a.d/file" the last dot is at 1 and a slash follows at 3, so the result is empty;
    // "x.tar.gz" gives ".gz".
    if (dot < 0 || fileName.indexOf(u'/', dot) >= 0)
        return {};
    return fileName.mid(dot);
}

QString ExtractFilePath(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

bool FileExists(const QString &fileName)
{
    const QFileInfo info(fileName);
    // QFileInfo follows symbolic links, so a dangling link counts as absent here, although
    // FileIdentityOf reports it as existing.
    return info.exists() && !info.isDir();
}

namespace {

// Must be called directly after the failing system call, while errno still holds its reason. The
// constant false lets callers return the result as their own.
bool Failed(int *error)
{
    if (error)
        *error = errno;
    return false;
}

} // namespace

bool DeleteFile(const QString &fileName, int *error)
{
    if (::unlink(QFile::encodeName(fileName).constData()) != 0)
        return Failed(error);
    return true;
}

bool RenameFile(const QString &oldName, const QString &newName, int *error)
{
    const QByteArray from = QFile::encodeName(oldName);
    const QByteArray to = QFile::encodeName(newName);
    // The kernel checks for an existing target and renames in one step, so no other process can
    // create newName in between.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors lead to the fallback; others, such as EEXIST, are final answers about
    // the rename itself.
    if (errno != EINVAL && errno != ENOSYS)
        return Failed(error);
    // A file system without the no-replace rename: a new hard link cannot replace a file
    // either.
    if (::link(from.constData(), to.constData()) != 0)
        return Failed(error);
    // Both names now refer to the same file. If the old one cannot be removed, the new one is
    // taken away again, and the first errno is restored because the second unlink may change it.
    if (::unlink(from.constData()) != 0) {
        const int reason = errno;
        ::unlink(to.constData());
        errno = reason;
        return Failed(error);
    }
    return true;
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool TFileIdentity::IsRegular() const
{
    // Kind was masked with S_IFMT when it was taken, so a plain comparison is enough; permission
    // bits never reach it.
    return Exists && Kind == S_IFREG;
}

bool TFileIdentity::IsDirectory() const
{
    return Exists && Kind == S_IFDIR;
}

bool TFileIdentity::IsSymLink() const
{
    return Exists && Kind == S_IFLNK;
}

TFileIdentity FileIdentityOf(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        const int error = errno;
        // Both errors mean that no such entry can exist, which is an answer and not a failure.
        // Others, such as EACCES, leave the question open and are thrown.
        if (error == ENOENT || error == ENOTDIR)
            return {};
        throw EFileError(TTexts::tr("Cannot examine the file '%1': %2")
                             .arg(fileName, SystemErrorText(error)));
    }
    return FileIdentityOfStat(info);
}

QString ExeDir()
{
    QString dir;
    // applicationDirPath() needs an application object; before one exists, the target of the /proc
    // link gives the same directory.
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    // An executable in the root directory already yields "/", which must not become "//".
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor once, on every way out.
class TDescriptor
{
public:
    explicit TDescriptor(int fd)
        : FFd(fd)
    {
    }
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;

    int Get() const { return FFd; }
    // The result of close(2); the descriptor is gone either way.
    int Close()
    {
        const int result = ::close(FFd);
        // Marks the descriptor as gone, so that the destructor does not close a number the system
        // may have given to another file since.
        FFd = -1;
        return result;
    }

private:
    int FFd;
};

EFileError ReadFailure(const QString &fileName, const QString &reason)
{
    return EFileError(TTexts::tr("Cannot read the file '%1': %2").arg(fileName, reason));
}

// Returns false with errno set. write() may take only part of the data: if 4 of 10 bytes are
// taken, the next round starts at offset 4 with 6 left.
bool WriteAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            // A write of zero bytes sets no errno, yet callers report errno on failure; without
            // this they would pass on a stale value.
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

TRegularFile::TRegularFile(const QString &fileName)
    : FFileName(fileName)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    FFd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (FFd < 0) {
        const int error = errno;
        if (error == EISDIR)
            throw ReadFailure(FFileName, TTexts::tr("it is a directory"));
        throw ReadFailure(FFileName, SystemReason(error));
    }
    struct stat info {};
    int error = 0;
    if (::fstat(FFd, &info) != 0)
        error = errno;
    // Judged on the open descriptor, not the name, so the verdict holds for the very file that
    // will be read.
    const QString refusal = error != 0             ? SystemReason(error)
                            : S_ISDIR(info.st_mode) ? TTexts::tr("it is a directory")
                            : !S_ISREG(info.st_mode)
                                ? TTexts::tr("it is not a regular file")
                                : QString();
    // The destructor does not run for an object whose constructor throws, so the descriptor is
    // closed by hand first.
    if (!refusal.isEmpty()) {
        ::close(FFd);
        throw ReadFailure(FFileName, refusal);
    }
    FSize = qsizetype(info.st_size);
}

TRegularFile::~TRegularFile()
{
    ::close(FFd);
}

// pread() takes its own offset and leaves the descriptor's position alone, so each call starts at
// byte 0. A file of 100000 bytes can arrive as 65536 and then 34464. Chunks point into the local
// buffer and are valid only during the call to consume.
void TRegularFile::Read(const std::function<bool(QByteArrayView chunk)> &consume)
{
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t n = ::pread(FFd, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ReadFailure(FFileName, SystemReason(errno));
        }
        if (n == 0 || !consume(QByteArrayView(buffer, qsizetype(n))))
            break;
        at += n;
    }
}

void ReadRegularFileInChunks(const QString &fileName,
                             const std::function<bool(QByteArrayView chunk)> &consume,
                             qsizetype *size)
{
    TRegularFile file(fileName);
    if (size)
        *size = file.Size();
    file.Read(consume);
}

QByteArray ReadRegularFile(const QString &fileName)
{
    QByteArray bytes;
    bool first = true;
    qsizetype size = 0;
    ReadRegularFileInChunks(
        fileName,
        [&](QByteArrayView chunk) {
            // The size is filled in before the first chunk arrives, so it can be reserved here. It
            // is only a hint: a file that has grown since is still appended in full.
            if (first && size > 0)
                bytes.reserve(size);
            first = false;
            bytes.append(chunk);
            return true;
        },
        &size);
    return bytes;
}

bool ReplaceFileContent(const QString &fileName, const QByteArray &bytes, int *error)
{
    const auto failed = [error](int reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QByteArray targetPath = QFile::encodeName(fileName);

    // A link may point anywhere, also outside the report directory: it is never followed.
    struct stat old {};
    // Any lstat failure counts as "nothing to replace"; a missing directory then shows up when the
    // temporary file is opened.
    const bool replacing = ::lstat(targetPath.constData(), &old) == 0;
    if (replacing && S_ISLNK(old.st_mode))
        return failed(ELOOP);
    if (replacing && S_ISDIR(old.st_mode))
        return failed(EISDIR);
    // Growing a file beyond the limit would end the program with SIGXFSZ halfway.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(bytes.size()) > limit.rlim_cur)
        return failed(EFBIG);

    // A new name beside the file, so that the rename stays within one file system.
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = targetPath + ".korvex-"
            + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        descriptor = ::open(temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another random try; any other error would come back
        // each time.
        if (descriptor < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (descriptor < 0)
        return failed(EEXIST);
    TDescriptor fd(descriptor);
    // Takes the reason by value because closing and unlinking may change errno. The descriptor may
    // already be closed when the final close or the rename fails.
    const auto discard = [&](int reason) {
        if (fd.Get() >= 0)
            fd.Close();
        ::unlink(temporary.constData());
        return failed(reason);
    };

    // fchmod is not subject to the umask, so the old mode carries over exactly; a new file keeps
    // 0666 less the umask.
    if (replacing && ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return discard(errno);
    if (!WriteAll(fd.Get(), bytes.constData(), bytes.size()))
        return discard(errno);
    // Flushed before the rename, so that after a crash the name does not lead to content that
    // never reached the disk.
    if (::fsync(fd.Get()) != 0)
        return discard(errno);
    // Closed explicitly because some file systems report a failed write only here, and the
    // destructor would drop that result.
    if (fd.Close() != 0)
        return discard(errno);
    // rename() replaces a link that took the file's place meanwhile, never its target.
    if (::rename(temporary.constData(), targetPath.constData()) != 0)
        return discard(errno);
    return true;
}

void WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    int error = 0;
    if (ReplaceFileContent(fileName, bytes, &error))
        return;
    // The system's own text for ELOOP speaks of too many link levels, which would not tell the
    // user why the save was refused.
    if (error == ELOOP) {
        throw EFileError(TTexts::tr("Cannot save the file '%1': it is a symbolic link, and "
                                        "a link is never written through")
                             .arg(fileName));
    }
    throw EFileError(
        TTexts::tr("Cannot save the file '%1': %2").arg(fileName, SystemReason(error)));
}

} // namespace korvex::platform
