#pragma once

#include <QString>
#include <QStringList>

// Where the demo finds its database, its form and its reports, and the first-start copy of
// the shipped reports.
namespace korvex {
class TKorvex;
}

namespace korvex::demo {

struct TDemoPaths
{
    QString Form;      // the form file with the component and the combo box
    QString Database;  // the sample SQLite database
    QString Script;    // the script that creates it
    QString Reports;   // the report directory of the component
    QString Shipped;   // the reports that ship with the demo
};

// The defaults of this build: the examples of the source tree, the database the build made,
// the user's data directory for the reports.
TDemoPaths DefaultPaths();

// Creates the database from the script when it does not exist yet.
void EnsureDatabase(const TDemoPaths &paths);

// What the first start copied, and what the user should be told of it.
struct TCopiedReports
{
    int Copied = 0;
    QStringList Notes;
};

// The first start: copies the shipped reports into korvex's report directory (its FileDir)
// when the component has never kept anything there (no numbered report file, no unsaved
// report, no custom report types, no lock of an earlier change), so that reports the user
// deleted do not come back. Runs under the directory's lock; a shipped file that is a
// symbolic link is skipped with a note.
TCopiedReports CopyShippedReports(const TDemoPaths &paths, const TKorvex &korvex);

} // namespace korvex::demo
