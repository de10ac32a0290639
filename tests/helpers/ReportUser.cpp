// korvex-report-user: another user of a report directory, in a process of its own. It drives
// the saved reports directory headlessly, as the selection dialog does, so that tests can
// run several users at once and end one at any instant.
//
//   korvex-report-user DIR NAME COMMAND [ARGUMENTS]
//     save-new REPORT VALUE     a new report REPORT whose criterion value is VALUE
//     save-over REPORT VALUE    the listed report REPORT, loaded, saved with VALUE
//     delete REPORT             the listed report REPORT, loaded, deleted
//     write-unsaved VALUE       the unsaved report, as OK on "[New report]" writes it
//     hold-lock                 takes the directory's lock, says "held", keeps it until
//                               standard input ends
//     stress SECONDS SEED LOG   saves new reports, saves over and deletes listed ones at
//                               random for SECONDS, and on until it has done each of the three
//                               a few times (a loaded machine must not thin out the run), one
//                               line of LOG per command
//     rename-report REPORT NEW  the listed report REPORT, loaded, saved under the name NEW
//
// and, as a program that knows nothing of the directory's lock and numbering would:
//     write-in-place N REPORT VALUE   overwrites file N in place with a report REPORT, then
//                                     gives it back its modification time
//     replace N REPORT VALUE    deletes file N and makes a new one, with the old file's
//                               modification time
//     link-over N TARGET        puts a symbolic link to TARGET in place of file N
//     exchange N M              exchanges files N and M in one step
//     unlink N                  deletes file N
//     mkdir N                   makes a directory of file N's name
//     move-directory OTHER      moves DIR away and OTHER in its place
//
// Prints the outcome: "done NUMBER", "changed", "taken" or "missing". With
// KORVEX_KILL_AFTER=K in the environment the process kills itself right after the K-th
// change of the file system (a lock taken, a rename, a link, an unlink) of the command; it
// prints "calls N" on standard error when it ends by itself.

#include "core/Korvex.h"
#include "core/ReportDirectoryLock_p.h"
#include "core/ReportDirectory_p.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"

#include "ReportUserBytes.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <string>

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvex;

namespace {

bool gArmed = false;
long gKillAfter = -1;
long gCalls = 0;

// One change of the file system has just been made.
void Changed()
{
    if (!gArmed)
        return;
    ++gCalls;
    if (gCalls == gKillAfter)
        ::raise(SIGKILL);
}

template<class Fn>
Fn Next(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int rename(const char *from, const char *to) noexcept
{
    static const auto next = Next<int (*)(const char *, const char *)>("rename");
    const int result = next(from, to);
    if (result == 0)
        Changed();
    return result;
}

__attribute__((visibility("default"))) int renameat2(int fromDir, const char *from, int toDir,
                                                     const char *to, unsigned flags) noexcept
{
    static const auto next =
        Next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    const int result = next(fromDir, from, toDir, to, flags);
    if (result == 0)
        Changed();
    return result;
}

__attribute__((visibility("default"))) int link(const char *from, const char *to) noexcept
{
    static const auto next = Next<int (*)(const char *, const char *)>("link");
    const int result = next(from, to);
    if (result == 0)
        Changed();
    return result;
}

__attribute__((visibility("default"))) int unlink(const char *path) noexcept
{
    static const auto next = Next<int (*)(const char *)>("unlink");
    const int result = next(path);
    if (result == 0)
        Changed();
    return result;
}

__attribute__((visibility("default"))) int flock(int fd, int operation) noexcept
{
    static const auto next = Next<int (*)(int, int)>("flock");
    const int result = next(fd, operation);
    if (result == 0 && (operation & LOCK_EX))
        Changed();
    return result;
}

} // extern "C"

namespace {

using test::ReportUserBytes;
using test::ReportUserValue;

bool Done(const TReportDirectory::TResult &result)
{
    return result.Outcome == TReportDirectory::TOutcome::Done;
}

QString Outcome(const TReportDirectory::TResult &result)
{
    switch (result.Outcome) {
    case TReportDirectory::TOutcome::Done:
        return QStringLiteral("done %1").arg(result.Saved.Number);
    case TReportDirectory::TOutcome::Changed:
        return QStringLiteral("changed");
    case TReportDirectory::TOutcome::NameTaken:
        return QStringLiteral("taken");
    }
    return {};
}

TReportDirectory::TFileAction Writer(const QString &dir, const QString &name,
                                     const QString &value)
{
    return [dir, bytes = ReportUserBytes(name, value)](const QString &fileName) {
        platform::WriteFileAtomically(dir + fileName, bytes);
    };
}

// The listed report of that name, loaded; its value goes to value.
std::optional<TSavedReport> LoadByName(const TReportDirectory &reports, const QString &name,
                                       QString *value = nullptr)
{
    for (const TSavedReport &listed : reports.List()) {
        if (listed.Name != name)
            continue;
        QByteArray bytes;
        const TSavedReport loaded = reports.Load(listed.Number, [&](const QString &fileName) {
            bytes = platform::ReadRegularFile(reports.Dir() + fileName);
        });
        if (value)
            *value = ReportUserValue(bytes);
        return loaded;
    }
    return std::nullopt;
}

void Print(FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

// One command of a user who picks at random, logged as
//   new NAME VALUE OUTCOME | over NAME OLD NEW OUTCOME | delete NAME VALUE OUTCOME
// An entry that went between the listing and the loading is no command.
enum class TStressKind { None, New, Over, Delete };

// One random command; returns what it did when that was reported as done.
TStressKind RandomCommand(const TReportDirectory &reports, int user, int &sequence,
                          QRandomGenerator &random, FILE *log)
{
    const QString dir = reports.Dir();
    const QString token = QStringLiteral("u%1s%2").arg(user).arg(++sequence);
    const quint32 dice = random.bounded(10);
    if (dice < 4) {
        const QString value = QStringLiteral("v") + token;
        const TReportDirectory::TResult result =
            reports.SaveNew(token, Writer(dir, token, value));
        Print(log, QStringLiteral("new %1 %2 %3").arg(token, value, Outcome(result)));
        return Done(result) ? TStressKind::New : TStressKind::None;
    }
    const QList<TSavedReport> listed = reports.List();
    if (listed.isEmpty())
        return TStressKind::None;
    const TSavedReport &chosen = listed.at(random.bounded(int(listed.size())));
    QByteArray bytes;
    std::optional<TSavedReport> loaded;
    try {
        loaded = reports.Load(chosen.Number, [&](const QString &fileName) {
            bytes = platform::ReadRegularFile(dir + fileName);
        });
    } catch (const platform::Exception &) {
        return TStressKind::None;
    }
    const QString value = ReportUserValue(bytes);
    if (dice < 8) {
        const QString newValue = QStringLiteral("w") + token;
        const TReportDirectory::TResult result =
            reports.SaveOver(*loaded, loaded->Name, Writer(dir, loaded->Name, newValue));
        Print(log, QStringLiteral("over %1 %2 %3 %4")
                       .arg(loaded->Name, value, newValue, Outcome(result)));
        return Done(result) ? TStressKind::Over : TStressKind::None;
    }
    const TReportDirectory::TResult result = reports.Delete(*loaded);
    Print(log, QStringLiteral("delete %1 %2 %3").arg(loaded->Name, value, Outcome(result)));
    return Done(result) ? TStressKind::Delete : TStressKind::None;
}

void Check(bool done, const QString &what)
{
    if (!done) {
        throw platform::Exception(
            QStringLiteral("%1: %2").arg(what, platform::SystemErrorText(errno)));
    }
}

// A change of the directory by a program that takes no lock and keeps no numbering; false
// for a command that is none of them.
bool RawChange(const TKorvex &korvex, const QString &dir, const QString &command,
               const QStringList &rest)
{
    const auto path = [&](int i) {
        return QFile::encodeName(dir + korvex.ReportFileName(rest.at(i).toInt()));
    };
    const auto bytes = [&] { return ReportUserBytes(rest.at(1), rest.at(2)); };
    if ((command == QLatin1String("write-in-place") || command == QLatin1String("replace"))
        && rest.size() == 3) {
        struct stat old {};
        Check(::stat(path(0).constData(), &old) == 0, QStringLiteral("stat"));
        if (command == QLatin1String("replace"))
            Check(::unlink(path(0).constData()) == 0, QStringLiteral("unlink"));
        const int fd = ::open(path(0).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        Check(fd >= 0, QStringLiteral("open"));
        const QByteArray content = bytes();
        Check(::write(fd, content.constData(), size_t(content.size())) == content.size(),
              QStringLiteral("write"));
        Check(::ftruncate(fd, content.size()) == 0, QStringLiteral("ftruncate"));
        const timespec times[2] = {old.st_atim, old.st_mtim};
        Check(::futimens(fd, times) == 0, QStringLiteral("futimens"));
        ::close(fd);
        return true;
    }
    if (command == QLatin1String("link-over") && rest.size() == 2) {
        const QByteArray link = path(0) + ".link";
        Check(::symlink(QFile::encodeName(rest.at(1)).constData(), link.constData()) == 0,
              QStringLiteral("symlink"));
        Check(::rename(link.constData(), path(0).constData()) == 0, QStringLiteral("rename"));
        return true;
    }
    if (command == QLatin1String("exchange") && rest.size() == 2) {
        Check(::renameat2(AT_FDCWD, path(0).constData(), AT_FDCWD, path(1).constData(),
                          RENAME_EXCHANGE)
                  == 0,
              QStringLiteral("renameat2"));
        return true;
    }
    if (command == QLatin1String("unlink") && rest.size() == 1) {
        Check(::unlink(path(0).constData()) == 0, QStringLiteral("unlink"));
        return true;
    }
    if (command == QLatin1String("mkdir") && rest.size() == 1) {
        Check(::mkdir(path(0).constData(), 0755) == 0, QStringLiteral("mkdir"));
        return true;
    }
    if (command == QLatin1String("move-directory") && rest.size() == 1) {
        QByteArray here = QFile::encodeName(dir);
        here.chop(1);
        Check(::rename(here.constData(), (here + ".moved").constData()) == 0,
              QStringLiteral("rename"));
        Check(::rename(QFile::encodeName(rest.at(0)).constData(), here.constData()) == 0,
              QStringLiteral("rename"));
        return true;
    }
    return false;
}

int Run(const QStringList &args)
{
    if (args.size() < 3)
        throw platform::Exception(QStringLiteral("usage: DIR NAME COMMAND [ARGUMENTS]"));
    QString dir = args.at(0);
    if (!dir.endsWith(u'/'))
        dir += u'/';
    TKorvex korvex;
    korvex.SetName(args.at(1));
    korvex.SetFileDir(dir);
    const TReportDirectory reports(korvex, dir);
    const QString command = args.at(2);
    const QStringList rest = args.mid(3);

    gArmed = true;
    if (command == QLatin1String("save-new") && rest.size() == 2) {
        Print(stdout, Outcome(reports.SaveNew(rest.at(0), Writer(dir, rest.at(0), rest.at(1)))));
    } else if (command == QLatin1String("save-over") && rest.size() == 2) {
        gArmed = false;
        const std::optional<TSavedReport> loaded = LoadByName(reports, rest.at(0));
        gArmed = true;
        Print(stdout, loaded ? Outcome(reports.SaveOver(*loaded, rest.at(0),
                                                        Writer(dir, rest.at(0), rest.at(1))))
                             : QStringLiteral("missing"));
    } else if (command == QLatin1String("delete") && rest.size() == 1) {
        gArmed = false;
        const std::optional<TSavedReport> loaded = LoadByName(reports, rest.at(0));
        gArmed = true;
        Print(stdout, loaded ? Outcome(reports.Delete(*loaded)) : QStringLiteral("missing"));
    } else if (command == QLatin1String("write-unsaved") && rest.size() == 1) {
        platform::WriteFileAtomically(dir + korvex.NewReportFileName(),
                                      ReportUserBytes(QStringLiteral("[NEW REPORT]"), rest.at(0)));
        Print(stdout, QStringLiteral("done 0"));
    } else if (command == QLatin1String("hold-lock") && rest.isEmpty()) {
        reports.Locked([](const TReportDirectoryLock &) {
            Print(stdout, QStringLiteral("held"));
            char c;
            while (::read(STDIN_FILENO, &c, 1) > 0) {
            }
        });
    } else if (command == QLatin1String("stress") && rest.size() == 3) {
        const QDeadlineTimer deadline(rest.at(0).toInt() * 1000);
        QRandomGenerator random(rest.at(1).toUInt());
        FILE *log = std::fopen(rest.at(2).toLocal8Bit().constData(), "w");
        if (!log)
            throw platform::Exception(QStringLiteral("cannot write ") + rest.at(2));
        // However slow the machine, each kind is done often enough for the checks to mean
        // something; ten times the time given is the limit.
        constexpr int kEnoughOfEach = 8;
        const QDeadlineTimer limit(rest.at(0).toInt() * 10000);
        int done[4] = {};
        int sequence = 0;
        while (!limit.hasExpired()
               && (!deadline.hasExpired() || done[1] < kEnoughOfEach || done[2] < kEnoughOfEach
                   || done[3] < kEnoughOfEach)) {
            ++done[int(RandomCommand(reports, int(rest.at(1).toUInt()), sequence, random, log))];
        }
        std::fclose(log);
    } else if (command == QLatin1String("rename-report") && rest.size() == 2) {
        gArmed = false;
        QString value;
        const std::optional<TSavedReport> loaded = LoadByName(reports, rest.at(0), &value);
        gArmed = true;
        Print(stdout, loaded ? Outcome(reports.SaveOver(*loaded, rest.at(1),
                                                        Writer(dir, rest.at(1), value)))
                             : QStringLiteral("missing"));
    } else if (RawChange(korvex, dir, command, rest)) {
        Print(stdout, QStringLiteral("done 0"));
    } else {
        throw platform::Exception(QStringLiteral("unknown command ") + args.mid(2).join(u' '));
    }
    gArmed = false;
    std::fprintf(stderr, "calls %ld\n", gCalls);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (const char *kill = std::getenv("KORVEX_KILL_AFTER"))
        gKillAfter = std::strtol(kill, nullptr, 10);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    try {
        return Run(args);
    } catch (const platform::Exception &e) {
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), e.what());
        return 1;
    }
}
