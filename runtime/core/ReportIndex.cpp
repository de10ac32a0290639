#include "core/ReportIndex_p.h"

#include "report/KXFileFormat_p.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"

#include <QFile>

#include <charconv>

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace korvex {

namespace {

// How often one activation reads what changed again before it leaves the answer to a
// listing.
constexpr int kAttempts = 4;

// Local file systems: every change of them passes through this machine's kernel, which
// reports it. Network file systems, FUSE and layered ones are left out.
bool ReportsEveryChange(__fsword_t type)
{
    switch (type) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case REISERFS_SUPER_MAGIC:
    case 0x3153464a: // JFS
    case 0x2fc12fc1: // ZFS
    case 0xca451a4e: // bcachefs
        return true;
    default:
        return false;
    }
}

bool IsAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

QString SwappedLetterCase(const QString &text)
{
    QString swapped = text;
    for (QChar &c : swapped) {
        if (c.isUpper())
            c = c.toLower();
        else if (c.isLower())
            c = c.toUpper();
    }
    return swapped;
}

} // namespace

struct TReportIndex::TEntry
{
    enum class TState : quint8 { Unknown, Missing, Directory, Report };
    TState State = TState::Unknown;
    // Read since the changes were last taken: a change taken now may have come before the
    // reading or after it.
    bool Fresh = false;
    // Every later change of the file shows as a change of the directory.
    bool Covered = false;
    TSavedReport Report;
};

TReportIndex::TReportIndex() = default;
TReportIndex::~TReportIndex() = default;

std::optional<int> TReportIndex::Find(const TReportDirectory &directory,
                                                       const QString &name)
{
    const QString component = directory.ComponentName();
    const platform::TCodePage *codePage = &platform::TCodePage::Default();
    if (directory.Dir() != FDir || component != FComponent || codePage != FCodePage
        || codePage->Name() != FCodePageName) {
        Stop();
        FDir = directory.Dir();
        FComponent = component;
        FCodePage = codePage;
        FCodePageName = codePage->Name();
        FNever = false;
    }
    try {
        if (!Watching(directory) && !Restart(directory))
            return std::nullopt;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Changes lost: what was read tells nothing any more.
            if (!TakeChanges() && !Restart(directory))
                return std::nullopt;
            if (FJournal)
                return std::nullopt;
            ReadListing(directory);
            if (!TakeChanges()) {
                if (!Restart(directory))
                    return std::nullopt;
                continue;
            }
            if (FJournal)
                return std::nullopt;
            if (ChangedSinceRead())
                continue;
            if (!FCaseChecked) {
                // (a check needs a report file)
                if (FListed == 0)
                    return std::nullopt;
                if (FoldsLetterCase(directory)) {
                    FNever = true;
                    Stop();
                    return std::nullopt;
                }
                FCaseChecked = true;
            }
            const QStringList &names = Names();
            const qsizetype index = platform::IndexOfText(names, name);
            const int number = index >= 0 ? int(index) + 1 : FListed + 1;
            if (!StillAsListed(directory, number))
                continue;
            // What was read was read from the directory watched.
            if (!Watching(directory)) {
                if (!Restart(directory))
                    return std::nullopt;
                continue;
            }
            return index >= 0 ? number : 0;
        }
    } catch (const platform::Exception &) {
        // A listing raises the error, if it is one, in its own words.
        Stop();
    }
    return std::nullopt;
}

bool TReportIndex::Start(const TReportDirectory &directory)
{
    if (FNever)
        return false;
    // Another spelling of a name that is not ASCII may stand for the same file.
    if (!IsAscii(FComponent)) {
        FNever = true;
        return false;
    }
    struct statfs system {};
    if (::statfs(QFile::encodeName(FDir).constData(), &system) != 0)
        return false;
    if (!ReportsEveryChange(system.f_type)) {
        FNever = true;
        return false;
    }
    // Watched before anything is read, so that no change after a reading goes unseen.
    FWatch = std::make_unique<TDirectoryWatch>(FDir);
    if (!FWatch->Active()) {
        FWatch.reset();
        return false;
    }
    FPrefix = QFile::encodeName(FComponent);
    FExtension = QFile::encodeName(fileformat::kReportExtension);
    FJournalName = QFile::encodeName(directory.JournalPath().sliced(directory.Dir().size()));
    FJournal = platform::FileIdentityOf(directory.JournalPath()).Exists;
    FEntries.clear();
    FRead.clear();
    FListed = 0;
    FNamesValid = false;
    FCaseChecked = false;
    return true;
}

bool TReportIndex::Restart(const TReportDirectory &directory)
{
    Stop();
    return Start(directory);
}

void TReportIndex::Stop()
{
    FWatch.reset();
    FEntries.clear();
    FRead.clear();
    FListed = 0;
    FNames.clear();
    FNamesValid = false;
}

bool TReportIndex::Watching(const TReportDirectory &directory) const
{
    if (!FWatch)
        return false;
    // The path may lead to another directory now.
    struct stat info {};
    return ::stat(QFile::encodeName(directory.Dir()).constData(), &info) == 0
        && quint64(info.st_dev) == FWatch->Directory().Device
        && quint64(info.st_ino) == FWatch->Directory().Inode;
}

bool TReportIndex::TakeChanges()
{
    if (!FWatch || !FWatch->TakeChanges(FChanges))
        return false;
    using TState = TEntry::TState;
    // The entry on its way from one name to another. The system reports the two halves of
    // a renaming one right after the other, with the same cookie.
    TEntry moving;
    quint32 movingCookie = 0;
    for (const TDirectoryWatch::TChange &change : FChanges.List) {
        const QByteArrayView entryName = FChanges.NameOf(change);
        // The directory's own permissions changed: whether this program may list it at all
        // is to be found out afresh.
        if (entryName.isEmpty())
            return false;
        if (entryName == FJournalName) {
            if (change.Mask & (IN_CREATE | IN_MOVED_TO))
                FJournal = true;
            else if (change.Mask & (IN_DELETE | IN_MOVED_FROM))
                FJournal = false;
            continue;
        }
        const int number = NumberOf(entryName);
        if (number == 0)
            continue;
        if (number <= FListed + 1)
            FNamesValid = false;
        // A number past the ones read is read when the listing reaches it.
        TEntry *entry = number <= int(FEntries.size()) ? &FEntries[number - 1] : nullptr;
        // What a change makes of an entry read before it.
        const auto gone = [](TEntry &e) { e.State = e.Fresh ? TState::Unknown : TState::Missing; };
        if (change.Mask & IN_MOVED_FROM) {
            moving = {};
            movingCookie = change.Cookie;
            if (entry && !entry->Fresh
                && (entry->State == TState::Report || entry->State == TState::Directory)) {
                moving = *entry;
                entry->State = TState::Missing;
            } else if (entry) {
                // What went is not known, nor whether something took its place at once:
                // an exchange reports two renamings.
                entry->State = TState::Unknown;
            }
        } else if (change.Mask & IN_MOVED_TO) {
            const bool known = movingCookie == change.Cookie && moving.State != TState::Unknown;
            if (entry) {
                // Onto a free number: the file and its name come along. Onto another
                // entry (which may have been exchanged with it), nothing is known.
                if (known && entry->State == TState::Missing && !entry->Fresh) {
                    *entry = std::move(moving);
                    entry->Report.Number = number;
                } else {
                    entry->State = TState::Unknown;
                }
            }
            moving = {};
            movingCookie = 0;
        } else if (change.Mask & IN_DELETE) {
            if (entry)
                gone(*entry);
        } else if (entry) {
            // Made, written to, given other permissions.
            entry->State = TState::Unknown;
        }
    }
    for (const int number : FRead) {
        if (number <= int(FEntries.size()))
            FEntries[number - 1].Fresh = false;
    }
    FRead.clear();
    return true;
}

int TReportIndex::NumberOf(QByteArrayView entryName) const
{
    if (!entryName.startsWith(FPrefix) || !entryName.endsWith(FExtension))
        return 0;
    const QByteArrayView digits =
        entryName.sliced(FPrefix.size(), entryName.size() - FPrefix.size() - FExtension.size());
    // The decimal number as the component writes it: no sign, no leading zero.
    if (digits.isEmpty() || digits.front() < '1' || digits.front() > '9')
        return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end() ? number : 0;
}

void TReportIndex::ReadListing(const TReportDirectory &directory)
{
    using TState = TEntry::TState;
    std::optional<TReportDirectory::TEntryReader> reader;
    int number = 1;
    for (;; ++number) {
        if (number > int(FEntries.size()))
            FEntries.emplace_back();
        TEntry &entry = FEntries[number - 1];
        if (entry.State == TState::Unknown || (entry.State == TState::Report && !entry.Covered)) {
            if (!reader)
                reader.emplace(directory);
            const TReportDirectory::TEntry read = directory.Examine(*reader, number);
            switch (read.Kind) {
            case TReportDirectory::TEntry::TKind::Missing:
                entry.State = TState::Missing;
                break;
            case TReportDirectory::TEntry::TKind::Directory:
                entry.State = TState::Directory;
                break;
            case TReportDirectory::TEntry::TKind::Report:
                entry.State = TState::Report;
                break;
            }
            if (entry.State != TState::Report || entry.Report != read.Report)
                FNamesValid = false;
            entry.Report = read.Report;
            entry.Covered = read.ChangesShowInDirectory;
            entry.Fresh = true;
            FRead.push_back(number);
        }
        if (entry.State != TState::Report)
            break;
    }
    if (FListed != number - 1)
        FNamesValid = false;
    FListed = number - 1;
}

bool TReportIndex::ChangedSinceRead() const
{
    using TState = TEntry::TState;
    for (int n = 1; n <= FListed; ++n) {
        if (FEntries[n - 1].State != TState::Report)
            return true;
    }
    const TState end = FEntries[FListed].State;
    return end != TState::Missing && end != TState::Directory;
}

bool TReportIndex::FoldsLetterCase(const TReportDirectory &directory) const
{
    const QString path = directory.ReportPath(1);
    const QString other = directory.Dir() + SwappedLetterCase(path.sliced(directory.Dir().size()));
    const platform::TFileIdentity file = platform::FileIdentityOf(path);
    const platform::TFileIdentity spelled = platform::FileIdentityOf(other);
    // (when the file went meanwhile, the other spelling is taken for it)
    return spelled.Exists
        && (!file.Exists || (file.Device == spelled.Device && file.Inode == spelled.Inode));
}

const QStringList &TReportIndex::Names()
{
    if (!FNamesValid) {
        FNames.clear();
        FNames.reserve(FListed);
        for (int n = 1; n <= FListed; ++n)
            FNames << FEntries[n - 1].Report.Name;
        FNamesValid = true;
    }
    return FNames;
}

bool TReportIndex::StillAsListed(const TReportDirectory &directory, int number)
{
    using TState = TEntry::TState;
    using TKind = TReportDirectory::TEntry::TKind;
    TEntry &entry = FEntries[number - 1];
    const TReportDirectory::TEntry now = directory.Examine(number);
    bool same = false;
    switch (entry.State) {
    case TState::Report:
        same = now.Kind == TKind::Report && now.Report == entry.Report;
        break;
    case TState::Directory:
        same = now.Kind == TKind::Directory;
        break;
    case TState::Missing:
        same = now.Kind == TKind::Missing;
        break;
    case TState::Unknown:
        break;
    }
    if (!same) {
        entry.State = TState::Unknown;
        FNamesValid = false;
    }
    return same;
}

} // namespace korvex
