#pragma once

#include "core/Korvex.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

// A component with saved reports of a chosen size in a directory of its own.
namespace korvex::bench {

// The bytes of a report file of lineCount lines named name: blocks of ten lines with
// criteria of every shape and nested lists, left two levels at once, and two sort fields.
QByteArray ReportFileBytes(int lineCount, const QString &name);

// Korvex1 on a form, with three fields, the report type Overview and one join; its report
// directory is a fresh temporary directory holding reportCount reports of lineCount lines
// (Korvex11.KXR, Korvex12.KXR, ...), named "Report 1", "Report 2", ...
class ReportFixture
{
public:
    ReportFixture(int lineCount, int reportCount = 1);

    // False when the files could not be written.
    bool Ok() const { return FOk; }
    TKorvex &Korvex() { return *FKorvex; }
    QObject &Form() { return FForm; }
    static QString ReportName(int n);

private:
    QTemporaryDir FDir;
    QObject FForm;
    TKorvex *FKorvex;
    bool FOk = false;
};

} // namespace korvex::bench
