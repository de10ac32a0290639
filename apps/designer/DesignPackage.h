#pragma once

#include "rtl/Exception.h"

#include <QString>

// A design-time package: a shared library that the designer loads at run time and whose
// register function puts components on the palette and connects property editors.
namespace korvex::designer {

using platform::Exception;
KORVEX_DECLARE_EXCEPTION(EPackageError, Exception, )

class TDesignPackage
{
public:
    // Loads the library at path, reads its description and calls its register function.
    // Raises EPackageError naming the file and what is wrong with it.
    static TDesignPackage Load(const QString &path);

    // Where the designer looks when no package is named: the design-time library of the
    // build tree, else korvexdt beside the executable.
    static QString DefaultPath();

    const QString &FileName() const { return FFileName; }
    const QString &Description() const { return FDescription; }

private:
    TDesignPackage(QString fileName, QString description);

    QString FFileName;
    QString FDescription;
};

} // namespace korvex::designer
