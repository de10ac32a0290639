#pragma once

// Saves that run out of room: a child process with a file-size limit (any user), the same
// limit in this process for the span of one action, and a tiny tmpfs that is full (the
// superuser only).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rtl/Exception.h"

namespace korvex::test {

// What a child process reports about the one action it ran.
struct ChildOutcome
{
    bool Finished = false;  // the child ended normally and reported
    std::string ClassName;  // empty: the action raised nothing
    std::string Message;
};

// Runs action in a child process whose files may grow to at most limit bytes. With
// ignoreSigxfsz, a write beyond the limit fails with EFBIG (or is cut short) instead of
// ending the child; without, it ends the child as it ends any program that does not ignore
// the signal.
inline ChildOutcome RunWithFileSizeLimit(rlim_t limit, const std::function<void()> &action,
                                         bool ignoreSigxfsz = true)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, ignoreSigxfsz ? SIG_IGN : SIG_DFL);
        const rlimit rl{limit, limit};
        std::string report;
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) {
            report = "setrlimit failed";
        } else {
            try {
                action();
                report = "\n";
            } catch (const platform::Exception &e) {
                report = std::string(e.ClassName()) + '\n' + e.what();
            } catch (const std::exception &e) {
                report = std::string("std::exception\n") + e.what();
            }
        }
        const char *p = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildOutcome outcome;
    const std::size_t newline = text.find('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || newline == std::string::npos)
        return outcome;
    outcome.Finished = true;
    outcome.ClassName = text.substr(0, newline);
    outcome.Message = text.substr(newline + 1);
    return outcome;
}

// For the lifetime of the object, files of this process may grow to at most limit bytes; a
// write beyond fails with EFBIG. Only the soft limit changes, so any user can set it and put
// it back. For a process that cannot fork safely (a GUI test); keep the scope to the one
// action, since every file the process writes meanwhile is held to the limit.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t limit)
    {
        if (::getrlimit(RLIMIT_FSIZE, &FOld) != 0)
            return;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl = FOld;
        rl.rlim_cur = FOld.rlim_max == RLIM_INFINITY ? limit : std::min(limit, FOld.rlim_max);
        FActive = ::setrlimit(RLIMIT_FSIZE, &rl) == 0;
    }
    ~ScopedFileSizeLimit()
    {
        if (FActive)
            ::setrlimit(RLIMIT_FSIZE, &FOld);
        if (FOldHandler != SIG_ERR)
            std::signal(SIGXFSZ, FOldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

    bool Active() const { return FActive; }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = SIG_ERR;
    bool FActive = false;
};

// A tmpfs of a few pages mounted on a fresh directory for the lifetime of the object.
// Available() is false when mounting is not allowed (not the superuser, no tmpfs).
class SmallTmpfs
{
public:
    SmallTmpfs()
    {
        if (::geteuid() != 0 || !FDir.isValid())
            return;
        FPath = FDir.path() + QStringLiteral("/fs");
        if (!QDir().mkdir(FPath))
            return;
        FMounted = ::mount("korvex-test", QFile::encodeName(FPath).constData(), "tmpfs", 0,
                           "size=64k,mode=0700")
            == 0;
    }
    ~SmallTmpfs()
    {
        if (FMounted)
            ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool Available() const { return FMounted; }
    // Ends in "/".
    QString Path() const { return FPath + u'/'; }

    // Takes every free byte with a filler file; true when the file system is full.
    bool Fill() const
    {
        const QByteArray filler = QFile::encodeName(Path() + QStringLiteral("filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const std::string block(512, 'f');
        bool full = false;
        for (;;) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0) {
                full = errno == ENOSPC;
                break;
            }
            if (n < ssize_t(block.size())) {
                // The last partial block; the next write reports the full disk.
                continue;
            }
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir FDir;
    QString FPath;
    bool FMounted = false;
};

} // namespace korvex::test
