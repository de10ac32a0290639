#pragma once

#include "rtl/FileUtils.h"

#include <QString>

#include <optional>

namespace korvex {

// What a Delete is about to do to the numbering: report Deleted goes, the reports after it
// up to Last move down by one. Written before the first change, removed after the last.
struct TRenumbering
{
    int Deleted = 0;
    int Last = 0;
    // The file of the report being deleted, as it was when the user's choice was checked.
    platform::TFileIdentity DeletedFile;

    friend bool operator==(const TRenumbering &, const TRenumbering &) = default;
};

// The journal of a renumbering: the hidden file ".<Name>.renumbering" beside the reports.
// While it is there, a reader knows that one missing number between Deleted and Last is a
// report on its way down, not the end of the list; the next command that holds the lock
// finishes the renumbering from it.
class TRenumberingJournal
{
public:
    TRenumberingJournal(const QString &dir, const QString &componentName);

    const QString &Path() const { return FPath; }
    // The journal on disk; none when there is none or it is not one this program wrote.
    std::optional<TRenumbering> Read() const;
    // Puts the journal in place in one step; false with the system's error number on failure.
    bool Write(const TRenumbering &renumbering, int &error) const;
    bool Remove(int &error) const;

private:
    QString FPath;
};

} // namespace korvex
