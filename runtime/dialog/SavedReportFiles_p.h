#pragma once

#include "core/ReportDirectory_p.h"

#include <QList>

#include <optional>

namespace korvex {

// The saved reports as the selection dialog lists them, and the one whose rows it shows:
// entry n of the report-name combo box (from 1) is Listed[n - 1]. Every change goes through
// Directory, which checks that Loaded is still the file on disk.
class TSavedReportFiles
{
public:
    TSavedReportFiles(const TKorvex &korvex, const QString &fileDir);

    const TReportDirectory &Directory() const { return FDirectory; }
    // Reads the saved reports afresh; whichever report was chosen is chosen anew.
    void Refresh()
    {
        Listed = FDirectory.List();
        Corrupt.reset();
    }
    // The entry of the report numbered number, or of the file with that identity; 0 when
    // none is listed.
    int EntryOfNumber(int number) const;
    int EntryOfFile(const platform::TFileIdentity &file) const;
    QStringList Names() const;

    QList<TSavedReport> Listed;
    std::optional<TSavedReport> Loaded;
    // The chosen report when it was read but holds no report: it can be deleted, and nothing
    // is saved over it. Loaded is then empty.
    std::optional<TSavedReport> Corrupt;

private:
    TReportDirectory FDirectory;
};

} // namespace korvex
