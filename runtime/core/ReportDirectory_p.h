#pragma once

#include "korvexcore_export.h"

#include "core/RenumberingJournal_p.h"
#include "rtl/FileUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvex {

class TKorvex;
class TReportDirectoryLock;

// A saved report as a command found it on disk.
struct TSavedReport
{
    int Number = 0;
    // The report's name; the file's path when the file has none or cannot be read.
    QString Name;
    platform::TFileIdentity File;

    friend bool operator==(const TSavedReport &, const TSavedReport &) = default;
};

// The saved reports of one component in its report directory, which several programs may
// use at once and any may leave at any instant. Reading takes no lock. Every change holds
// the directory's lock (TReportDirectoryLock), first finishes a renumbering that an ended
// program left half done, reads the numbering afresh and checks that the report it acts on
// is still the file its caller loaded. A new report never replaces a file; no file is
// written through a symbolic link.
class KORVEXCORE_EXPORT TReportDirectory
{
public:
    // dir: the report directory, ending in "/"; the writers below write into it.
    TReportDirectory(const TKorvex &korvex, QString dir);

    // Reads or writes a report file given by its name within the directory.
    using TFileAction = std::function<void(const QString &fileName)>;

    enum class TOutcome {
        Done,
        // The file at the report's number is no longer the one the caller loaded; nothing
        // was written.
        Changed,
        // Another saved report has the name, letter case aside; nothing was written.
        NameTaken,
    };
    struct TResult
    {
        TOutcome Outcome = TOutcome::Done;
        // After a save: the report as it is on disk now.
        TSavedReport Saved;
        // What the user should be told of a command that was done.
        QStringList Notes;
    };

    // The saved reports in number order, up to the first number without a file (a directory
    // of a report's name ends them too). A missing number that a renumbering is moving a
    // report into does not end them.
    QList<TSavedReport> List() const;

    // What stands at the number of a saved report, as List finds it.
    struct TEntry
    {
        enum class TKind { Missing, Directory, Report };
        TKind Kind = TKind::Missing;
        TSavedReport Report;
        // Every later change of it shows as a change of an entry of the directory: a regular
        // file with no other link to it, read directly. A symbolic link may point anywhere.
        bool ChangesShowInDirectory = false;
    };
    TEntry Examine(int number) const;

    // Opens the files of many numbers relative to the directory, which is looked up once.
    class TEntryReader
    {
    public:
        explicit TEntryReader(const TReportDirectory &directory, bool many = true);
        ~TEntryReader();
        TEntryReader(const TEntryReader &) = delete;
        TEntryReader &operator=(const TEntryReader &) = delete;

        // The file of report number, opened for reading without following a link and
        // without waiting for a writer; -1 with errno set when it cannot be.
        int Open(int number);

        // The first piece holds the name of any report written by the component.
        char Piece[4096];

    private:
        int FDirectory = -1;
        QByteArray FName;
        qsizetype FPrefix = 0;
        QByteArray FExtension;
    };
    TEntry Examine(TEntryReader &reader, int number) const;

    // The journal of a renumbering, while one is going on or was left unfinished.
    const QString &JournalPath() const { return FJournal.Path(); }

    // Runs read on the file of report number and says which file it read. Raises what read
    // raises; EFileError when the file keeps being replaced while it is read.
    TSavedReport Load(int number, const TFileAction &read) const;

    // write makes the new report in a file of its own, which then takes the first free
    // number after the saved reports.
    TResult SaveNew(const QString &name, const TFileAction &write) const;
    // The same for a caller that holds the lock already (inside Locked).
    TResult SaveNew(const QString &name, const TFileAction &write,
                    const TReportDirectoryLock &held) const;
    // write replaces the file of loaded, named name now.
    TResult SaveOver(const TSavedReport &loaded, const QString &name,
                     const TFileAction &write) const;
    // Deletes loaded and moves the reports after it down by one number.
    TResult Delete(const TSavedReport &loaded) const;
    // Runs action holding the lock, once an interrupted renumbering is finished.
    void Locked(const std::function<void(const TReportDirectoryLock &lock)> &action) const;

    const QString &Dir() const { return FDir; }
    QString ComponentName() const;
    QString ReportPath(int number) const;
    // How long a change waits for another program's lock.
    void SetLockTimeout(int milliseconds) { FLockTimeout = milliseconds; }

    static QString ChangedMessage();
    static QString NameTakenMessage(const QString &name);

private:
    QString ReadName(const QString &path) const;
    QList<TSavedReport> Scan(const TRenumbering *passing) const;
    bool StillLoaded(const TSavedReport &loaded) const;
    bool NameTaken(const QString &name, int except) const;
    void Recover() const;
    QString Complete(const TRenumbering &renumbering) const;
    void RemoveLeftovers() const;
    QString SavingFileName() const;

    const TKorvex &FKorvex;
    QString FDir;
    TRenumberingJournal FJournal;
    int FLockTimeout;
};

} // namespace korvex
