#pragma once

#include "korvexcore_export.h"

#include "rtl/CodePage.h"

#include <QString>
#include <QStringView>

namespace korvex::platform {

// Reads an INI file from start to end, in the dialect of TIniFile, and hands each section
// header and key over as it comes, holding a piece of 64 KiB of the file at a time (and a line
// that runs across pieces): for a file too long to keep whole that is read in order. The file
// is read twice through one descriptor, first to count its lines. Every section and key is
// handed over as it stands; which of two of the same name counts is the visitor's choice
// (TIniFile takes the first).
class KORVEXCORE_EXPORT TIniReader
{
public:
    class TVisitor
    {
    public:
        virtual ~TVisitor() = default;
        // Comes first: the number of lines the file holds.
        virtual void Start(qsizetype lines) { Q_UNUSED(lines); }
        // A section header: the name as TIniFile takes it.
        virtual void Section(QStringView name) = 0;
        // A key of the section last opened (the lines before the first section hold no
        // keys). The views are valid during the call only. Returns false to stop reading.
        virtual bool Key(QStringView name, QStringView value) = 0;
    };

    // Reads the file as TIniFile's constructor does: a file that does not exist holds
    // nothing; the errors are its errors. A visitor must not take what it was given for the
    // file's content before Read returns: the error can come after it. A visitor that stops
    // reading stops the checks of the rest too.
    static void Read(const QString &fileName, const TCodePage &codePage, TVisitor &visitor);
};

} // namespace korvex::platform
