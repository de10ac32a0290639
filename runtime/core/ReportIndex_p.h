#pragma once

#include "core/DirectoryWatch_p.h"
#include "core/ReportDirectory_p.h"

#include "rtl/CodePage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace korvex {

// What a component keeps to find a saved report by name without reading every report file
// each time: the listing as it last read it, brought up to date from the changes that the
// system reports for the directory, whoever made them.
//
// An answer is given only where it must be the one a fresh listing would give: the watch
// began before the first file was read; a file read while a change to it was reported is
// read again; an entry that the directory's changes do not cover (a symbolic link, a file
// with more than one link) is read again each time; and the chosen report's file is read
// once more and must still be the file and the name listed. Where there is any doubt — a
// network or unknown file system, a directory that folds letter case, lost changes, a
// renumbering going on or left unfinished — there is no answer, and the caller lists the
// reports.
class TReportIndex
{
public:
    TReportIndex();
    ~TReportIndex();
    TReportIndex(const TReportIndex &) = delete;
    TReportIndex &operator=(const TReportIndex &) = delete;

    // The number of the first listed report called name, letter case aside; 0 when no
    // listed report is; none when the index has no answer.
    std::optional<int> Find(const TReportDirectory &directory, const QString &name);

private:
    struct TEntry;

    // Starts watching; false when the index cannot be used now (FNever: nor ever).
    bool Start(const TReportDirectory &directory);
    // Starts afresh, forgetting everything read; false when the index cannot be used now.
    bool Restart(const TReportDirectory &directory);
    void Stop();
    bool Watching(const TReportDirectory &directory) const;
    // Applies the changes reported since the last call; false when they tell nothing, or
    // the directory itself changed.
    bool TakeChanges();
    // Reads what the listing now needs: every entry not known as it is, up to the first
    // number that ends the listing.
    void ReadListing(const TReportDirectory &directory);
    bool ChangedSinceRead() const;
    bool FoldsLetterCase(const TReportDirectory &directory) const;
    int NumberOf(QByteArrayView entryName) const;
    const QStringList &Names();
    bool StillAsListed(const TReportDirectory &directory, int number);

    // What the index is for: the directory, the component's name, the code page of names.
    QString FDir;
    QString FComponent;
    const platform::TCodePage *FCodePage = nullptr;
    QString FCodePageName;
    // Never for this directory: it is on a file system whose changes cannot be trusted.
    bool FNever = false;

    std::unique_ptr<TDirectoryWatch> FWatch;
    TDirectoryWatch::TChanges FChanges;
    QByteArray FPrefix;
    QByteArray FExtension;
    QByteArray FJournalName;
    bool FJournal = false;
    bool FCaseChecked = false;
    // By number - 1.
    std::vector<TEntry> FEntries;
    // The numbers read since the changes were last taken.
    std::vector<int> FRead;
    int FListed = 0;
    QStringList FNames;
    bool FNamesValid = false;
};

} // namespace korvex
