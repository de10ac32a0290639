#pragma once

#include <QString>

// Where the demo finds its database, its form and its reports, and the first-start copy of
// the shipped reports.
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

// Copies the shipped reports into the report directory when it holds no report of the
// component yet; a user's own reports are never overwritten. Returns the number copied.
int CopyShippedReports(const TDemoPaths &paths, const QString &componentName);

} // namespace korvex::demo
