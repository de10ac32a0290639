#pragma once

#include <QString>

namespace korvex {

class TKorvex;

// The numbered report files of a component in its report directory. Deleting one moves the
// files after it down by one number, so that the numbers stay dense; a file is never
// renamed onto another one.
class TSavedReportFiles
{
public:
    TSavedReportFiles(const TKorvex &korvex, const QString &fileDir);

    // Deletes the file of report number; one already gone counts as deleted. Raises
    // EFileError naming the file and the reason when it cannot be deleted.
    void Delete(int number) const;
    // Moves the files after number down by one, up to the first number without a report
    // file (a directory of that name is no report and stays where it is). A file
    // that cannot take the lower number stops the renumbering; the text that tells the user
    // which file and why is returned, else an empty text.
    QString CloseGap(int number) const;

private:
    QString Path(int number) const;

    const TKorvex &FKorvex;
    QString FFileDir;
};

} // namespace korvex
