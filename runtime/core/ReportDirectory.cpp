#include "core/ReportDirectory_p.h"

#include "core/Korvex.h"
#include "core/ReportDirectoryLock_p.h"
#include "report/KXFileFormat_p.h"
#include "rtl/Exception.h"
#include "rtl/FileIdentity_p.h"
#include "rtl/IniFile.h"
#include "rtl/IniStartScanner_p.h"
#include "rtl/StringUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <cerrno>
#include <charconv>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of this file, translated in the context "ReportDirectory".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportDirectory)
};

} // namespace

namespace korvex {

namespace {

// A reader that finds the directory changed while it listed it lists it again, this often.
constexpr int kListAttempts = 4;
// A reader waits this long at most for a running renumbering to end.
constexpr int kRenumberingPatienceMs = 5000;
// A file that keeps being replaced while it is read is read this often.
constexpr int kLoadAttempts = 5;

QString CannotDelete(const QString &path, int error)
{
    return TTexts::tr("Cannot delete the report file '%1': %2. No report file was changed.")
        .arg(path, platform::SystemErrorText(error));
}

// Whether dir holds any report file of any component, as the listing's first check asks.
// A directory that is not there holds none; one that cannot be read is an error.
bool AnyReportFileIn(const QString &dir)
{
    DIR *stream = ::opendir(QFile::encodeName(dir).constData());
    if (!stream) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return false;
        throw platform::EFileError(TTexts::tr("Cannot read the report directory '%1': %2")
                                       .arg(dir, platform::SystemErrorText(error)));
    }
    bool found = false;
    while (const dirent *entry = ::readdir(stream)) {
        if (entry->d_type == DT_DIR)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (name.endsWith(fileformat::kReportExtension, Qt::CaseInsensitive)
            && name.size() > fileformat::kReportExtension.size()) {
            found = true;
            break;
        }
    }
    ::closedir(stream);
    return found;
}

// When dir last changed: a renaming, a new or a removed file.
qint64 ChangeStamp(const QString &dir)
{
    struct stat info {};
    if (::stat(QFile::encodeName(dir).constData(), &info) != 0)
        return -1;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool IsDanglingLink(const platform::TFileIdentity &file, const QString &path)
{
    return file.IsSymLink() && !QFile::exists(path);
}

QString SkippedLinkNote(const QString &path)
{
    return TTexts::tr("'%1' is a symbolic link to a file that does not exist; it keeps its "
                          "number, and the new report took a later one.")
        .arg(path);
}

} // namespace

TReportDirectory::TReportDirectory(const TKorvex &korvex, QString dir)
    : FKorvex(korvex)
    , FDir(std::move(dir))
    , FJournal(FDir, korvex.Name())
    , FLockTimeout(TReportDirectoryLock::kDefaultTimeoutMs)
{
}

QString TReportDirectory::ChangedMessage()
{
    return TTexts::tr("Another user has changed the saved reports; the list is brought up "
                          "to date");
}

QString TReportDirectory::NameTakenMessage(const QString &name)
{
    return TTexts::tr("A saved report is already called \"%1\" (names are compared "
                          "without regard to letter case). Please choose another name.")
        .arg(name);
}

QString TReportDirectory::ComponentName() const
{
    return FKorvex.Name();
}

QString TReportDirectory::ReportPath(int number) const
{
    return FDir + FKorvex.ReportFileName(number);
}

QString TReportDirectory::SavingFileName() const
{
    return u'.' + FKorvex.Name() + QStringLiteral(".saving");
}

QString TReportDirectory::ReadName(const QString &path) const
{
    // Only as far as the name: listing must not cost more for long reports.
    try {
        return platform::TIniFile::ReadStringFromStart(path, fileformat::kMiscSection,
                                                       fileformat::kNameKey, path);
    } catch (const platform::EFileError &) {
        // Listed under its path; activating it tells what is wrong with it.
        return path;
    }
}

TReportDirectory::TEntryReader::TEntryReader(const TReportDirectory &directory, bool many)
{
    // One file alone is opened by its whole path, as before.
    if (many) {
        FDirectory = ::open(QFile::encodeName(directory.Dir()).constData(),
                            O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    const QString prefix = directory.FKorvex.Name();
    FName = QFile::encodeName(FDirectory >= 0 ? prefix : directory.Dir() + prefix);
    FPrefix = FName.size();
    FExtension = QFile::encodeName(fileformat::kReportExtension);
}

TReportDirectory::TEntryReader::~TEntryReader()
{
    if (FDirectory >= 0)
        ::close(FDirectory);
}

int TReportDirectory::TEntryReader::Open(int number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    FName.truncate(FPrefix);
    FName.append(digits, end - digits).append(FExtension);
    return ::openat(FDirectory >= 0 ? FDirectory : AT_FDCWD, FName.constData(),
                    O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
}

TReportDirectory::TEntry TReportDirectory::Examine(int number) const
{
    TEntryReader reader(*this, false);
    return Examine(reader, number);
}

TReportDirectory::TEntry TReportDirectory::Examine(TEntryReader &reader, int number) const
{
    TEntry entry;
    entry.Report.Number = number;
    const auto byPath = [&] {
        // A link, a file this program may not open, a socket: taken as the entry it is.
        const QString path = ReportPath(number);
        entry.Report.File = platform::FileIdentityOf(path);
        if (!entry.Report.File.Exists)
            entry.Kind = TEntry::TKind::Missing;
        else if (entry.Report.File.IsDirectory())
            entry.Kind = TEntry::TKind::Directory;
        else
            entry = {TEntry::TKind::Report, {number, ReadName(path), entry.Report.File}, false};
        return entry;
    };

    const int fd = reader.Open(number);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return entry;
        return byPath();
    }
    const auto closed = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return byPath();
    entry.Report.File = platform::FileIdentityOfStat(info);
    if (S_ISDIR(info.st_mode)) {
        entry.Kind = TEntry::TKind::Directory;
        return entry;
    }
    entry.Kind = TEntry::TKind::Report;
    // Listed under its path; activating it tells what is wrong with it.
    if (!S_ISREG(info.st_mode)) {
        entry.Report.Name = ReportPath(number);
        return entry;
    }
    // Only as far as the name: listing must not cost more for long reports.
    platform::TIniStartScanner scanner(fileformat::kMiscSection, fileformat::kNameKey,
                                       platform::TCodePage::Default());
    for (;;) {
        const ssize_t got = ::read(fd, reader.Piece, sizeof reader.Piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            entry.Report.Name = ReportPath(number);
            return entry;
        }
        if (got == 0 || !scanner.Feed(QByteArrayView(reader.Piece, got)))
            break;
    }
    if (scanner.NeedsWholeFile())
        entry.Report.Name = ReadName(ReportPath(number));
    else if (std::optional<QString> name = scanner.Value())
        entry.Report.Name = std::move(*name);
    else
        entry.Report.Name = ReportPath(number);
    entry.ChangesShowInDirectory = info.st_nlink == 1;
    return entry;
}

QList<TSavedReport> TReportDirectory::Scan(const TRenumbering *passing) const
{
    TEntryReader reader(*this);
    QList<TSavedReport> reports;
    bool passedGap = false;
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        TEntry entry = Examine(reader, n);
        if (entry.Kind == TEntry::TKind::Missing) {
            if (passing && !passedGap && n >= passing->Deleted && n < passing->Last) {
                passedGap = true;
                continue;
            }
            break;
        }
        // A directory is no report: the saved reports end before it.
        if (entry.Kind == TEntry::TKind::Directory)
            break;
        reports.append(std::move(entry.Report));
    }
    return reports;
}

QList<TSavedReport> TReportDirectory::List() const
{
    if (!AnyReportFileIn(FDir))
        return {};
    const QDeadlineTimer patience(kRenumberingPatienceMs);
    QList<TSavedReport> reports;
    for (int attempt = 1;; ++attempt) {
        const qint64 stamp = ChangeStamp(FDir);
        const std::optional<TRenumbering> renumbering = FJournal.Read();
        if (renumbering && !patience.hasExpired()
            && TReportDirectoryLock::IsHeld(FDir, FKorvex.Name())) {
            // A renumbering is running: its end is what should be listed.
            QThread::msleep(10);
            --attempt;
            continue;
        }
        // One left by a program that ended during it has a gap where a report was on its
        // way down: the list goes on after it.
        reports = Scan(renumbering ? &*renumbering : nullptr);
        if (ChangeStamp(FDir) == stamp || attempt >= kListAttempts)
            return reports;
    }
}

TSavedReport TReportDirectory::Load(int number, const TFileAction &read) const
{
    const QString path = ReportPath(number);
    for (int attempt = 1;; ++attempt) {
        const platform::TFileIdentity before = platform::FileIdentityOf(path);
        const QString name = ReadName(path);
        read(FKorvex.ReportFileName(number));
        const platform::TFileIdentity after = platform::FileIdentityOf(path);
        if (before == after)
            return {number, name, after};
        if (attempt == kLoadAttempts) {
            throw platform::EFileError(
                TTexts::tr("The report file '%1' was replaced again and again while it "
                               "was read; please try again.")
                    .arg(path));
        }
    }
}

bool TReportDirectory::StillLoaded(const TSavedReport &loaded) const
{
    const QString path = ReportPath(loaded.Number);
    return platform::FileIdentityOf(path) == loaded.File && ReadName(path) == loaded.Name;
}

bool TReportDirectory::NameTaken(const QString &name, int except) const
{
    for (const TSavedReport &report : Scan(nullptr)) {
        if (report.Number != except && report.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TReportDirectory::Locked(
    const std::function<void(const TReportDirectoryLock &lock)> &action) const
{
    const TReportDirectoryLock lock(FDir, FKorvex.Name(), FLockTimeout);
    // Without the lock (a directory this program cannot write) nothing here is finished.
    if (lock.Held())
        Recover();
    action(lock);
}

void TReportDirectory::Recover() const
{
    if (const std::optional<TRenumbering> renumbering = FJournal.Read()) {
        try {
            Complete(*renumbering);
        } catch (const platform::EFileError &) {
            // A delete that could not start is given up; a renumbering that cannot go on
            // stops the command that found it.
            if (FJournal.Read())
                throw;
        }
    }
    RemoveLeftovers();
}

QString TReportDirectory::Complete(const TRenumbering &renumbering) const
{
    int error = 0;
    const QString deleted = ReportPath(renumbering.Deleted);
    bool deletedNow = false;
    if (platform::FileIdentityOf(deleted) == renumbering.DeletedFile) {
        if (!platform::DeleteFile(deleted, &error) && error != ENOENT) {
            // Nothing has changed yet: the delete is given up.
            const int reason = error;
            FJournal.Remove(error);
            throw platform::EFileError(CannotDelete(deleted, reason));
        }
        deletedNow = true;
    }

    // The renames go up from the deleted number, so one number at most is missing. A file
    // that took the deleted number at once is in the way of the first rename.
    int gap = deletedNow ? renumbering.Deleted : 0;
    for (int n = renumbering.Deleted; n <= renumbering.Last && gap == 0; ++n) {
        if (!platform::FileIdentityOf(ReportPath(n)).Exists)
            gap = n;
    }
    QString note;
    for (int j = gap + 1; gap > 0 && j <= renumbering.Last; ++j) {
        if (platform::RenameFile(ReportPath(j), ReportPath(j - 1), &error))
            continue;
        if (error == ENOENT)
            break;
        if (error == EEXIST) {
            note = TTexts::tr("The file '%1' is in the way of the report file '%2' and was "
                                  "left as it is. The renumbering stopped there.")
                       .arg(ReportPath(j - 1), ReportPath(j));
            break;
        }
        throw platform::EFileError(
            TTexts::tr("Cannot rename the report file '%1' to '%2': %3. The renumbering "
                           "stopped there; the next change of the saved reports goes on with "
                           "it.")
                .arg(ReportPath(j), ReportPath(j - 1), platform::SystemErrorText(error)));
    }
    FJournal.Remove(error);
    return note;
}

void TReportDirectory::RemoveLeftovers() const
{
    // What a program that ended in the middle of a change left of its own.
    const QString saving = SavingFileName();
    const QString journal = QFileInfo(FJournal.Path()).fileName();
    const QStringList leftovers = QDir(FDir).entryList(
        {saving, saving + QStringLiteral(".korvex-*"), journal + QStringLiteral(".korvex-*")},
        QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &name : leftovers)
        platform::DeleteFile(FDir + name);
}

TReportDirectory::TResult TReportDirectory::SaveNew(const QString &name,
                                                    const TFileAction &write) const
{
    TResult result;
    Locked([&](const TReportDirectoryLock &lock) { result = SaveNew(name, write, lock); });
    return result;
}

TReportDirectory::TResult TReportDirectory::SaveNew(const QString &name, const TFileAction &write,
                                                    const TReportDirectoryLock &) const
{
    TResult result;
    [&] {
        const QList<TSavedReport> reports = Scan(nullptr);
        for (const TSavedReport &report : reports) {
            if (report.Name.compare(name, Qt::CaseInsensitive) == 0) {
                result.Outcome = TOutcome::NameTaken;
                return;
            }
            if (IsDanglingLink(report.File, ReportPath(report.Number)))
                result.Notes << SkippedLinkNote(ReportPath(report.Number));
        }
        int number = reports.isEmpty() ? 1 : reports.last().Number + 1;

        // The report is written under a name of its own and only then given its number, so
        // that it never replaces a file that took the number meanwhile.
        const QString saving = FDir + SavingFileName();
        platform::DeleteFile(saving);
        try {
            write(SavingFileName());
        } catch (const platform::EFileError &e) {
            platform::DeleteFile(saving);
            // The user knows the report by its number's file.
            throw platform::EFileError(QString(e.Message()).replace(saving, ReportPath(number)));
        } catch (...) {
            platform::DeleteFile(saving);
            throw;
        }
        for (const int first = number;; ++number) {
            int error = 0;
            if (platform::RenameFile(saving, ReportPath(number), &error))
                break;
            const platform::TFileIdentity there = platform::FileIdentityOf(ReportPath(number));
            if (error != EEXIST || there.IsDirectory() || number - first >= 1000) {
                platform::DeleteFile(saving);
                // A report after a directory would never be listed.
                const QString reason = error != EEXIST ? platform::SystemErrorText(error)
                    : there.IsDirectory()
                    ? TTexts::tr("a directory of that name stands where the next report "
                                     "must go")
                    : TTexts::tr("other programs keep taking the next numbers");
                throw platform::EFileError(
                    TTexts::tr("Cannot save the file '%1': %2. The report was not saved.")
                        .arg(ReportPath(number), reason));
            }
            // Another program that takes no lock saved a report there meanwhile.
            if (IsDanglingLink(there, ReportPath(number)))
                result.Notes << SkippedLinkNote(ReportPath(number));
        }
        const QString path = ReportPath(number);
        result.Saved = {number, ReadName(path), platform::FileIdentityOf(path)};
    }();
    return result;
}

TReportDirectory::TResult TReportDirectory::SaveOver(const TSavedReport &loaded,
                                                     const QString &name,
                                                     const TFileAction &write) const
{
    TResult result;
    Locked([&](const TReportDirectoryLock &) {
        if (!StillLoaded(loaded)) {
            result.Outcome = TOutcome::Changed;
            return;
        }
        // A name that stays is not checked: directories of older versions may hold equal
        // names, and they load as they are. Neither is the empty name of a file without one.
        if (name != loaded.Name && !name.isEmpty() && NameTaken(name, loaded.Number)) {
            result.Outcome = TOutcome::NameTaken;
            return;
        }
        write(FKorvex.ReportFileName(loaded.Number));
        const QString path = ReportPath(loaded.Number);
        result.Saved = {loaded.Number, ReadName(path), platform::FileIdentityOf(path)};
    });
    return result;
}

TReportDirectory::TResult TReportDirectory::Delete(const TSavedReport &loaded) const
{
    TResult result;
    Locked([&](const TReportDirectoryLock &) {
        if (!StillLoaded(loaded)) {
            result.Outcome = TOutcome::Changed;
            return;
        }
        int last = loaded.Number;
        for (;;) {
            const platform::TFileIdentity next = platform::FileIdentityOf(ReportPath(last + 1));
            if (!next.Exists || next.IsDirectory())
                break;
            ++last;
        }
        const TRenumbering renumbering{loaded.Number, last, loaded.File};
        int error = 0;
        if (!FJournal.Write(renumbering, error))
            throw platform::EFileError(CannotDelete(ReportPath(loaded.Number), error));
        const QString note = Complete(renumbering);
        if (!note.isEmpty())
            result.Notes << note;
    });
    return result;
}

} // namespace korvex
