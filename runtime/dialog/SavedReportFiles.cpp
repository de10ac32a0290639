/*
 * Searches the reports last read into Listed and answers with combo box entries, which count from
 * 1 so that 0 can mean not found.
 */
#include "dialog/SavedReportFiles_p.h"

namespace korvex {

TSavedReportFiles::TSavedReportFiles(const TKorvex &korvex, const QString &fileDir)
    : FDirectory(korvex, fileDir)
{
}

int TSavedReportFiles::EntryOfNumber(int number) const
{
    for (qsizetype i = 0; i < Listed.size(); ++i) {
        // A match at Listed[2] gives entry 3.
        if (Listed.at(i).Number == number)
            return int(i) + 1;
    }
    return 0;
}

int TSavedReportFiles::EntryOfFile(const platform::TFileIdentity &file) const
{
    for (qsizetype i = 0; i < Listed.size(); ++i) {
        if (Listed.at(i).File == file)
            return int(i) + 1;
    }
    return 0;
}

// The names keep the order of Listed, so names[n - 1] belongs to entry n.
QStringList TSavedReportFiles::Names() const
{
    QStringList names;
    names.reserve(Listed.size());
    for (const TSavedReport &report : Listed)
        names << report.Name;
    return names;
}

} // namespace korvex
