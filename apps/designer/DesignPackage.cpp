/*
 * Loads a shared library at run time and lets it register its components. Load() checks the file,
 * opens the library, finds the two entry points, asks for the description and then calls the
 * register function; a failed check on the way raises EPackageError through Refuse().
 * DefaultPath() picks the library to try when none is named.
 */
#include "DesignPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace korvex::designer {

namespace {

// The two entry points every package exports with C linkage.
const char kDescriptionEntry[] = "KorvexPackageDescription";
const char kRegisterEntry[] = "KorvexPackageRegister";

using TDescriptionFunction = const char *(*)();
using TRegisterFunction = void (*)();

[[noreturn]] void Refuse(const QString &path, const QString &reason)
{
    throw EPackageError(QStringLiteral("Cannot load the package %1: %2")
                            .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

TDesignPackage::TDesignPackage(QString fileName, QString description)
    : FFileName(std::move(fileName))
    , FDescription(std::move(description))
{
}

TDesignPackage TDesignPackage::Load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        Refuse(path, QStringLiteral("the file does not exist."));
    if (!info.isFile())
        Refuse(path, QStringLiteral("it is not a file."));

    // The library stays loaded for the life of the designer: the classes and editors it
    // registers live in it.
    QLibrary library(info.absoluteFilePath());
    // With this hint, unresolved symbols make load() fail here with a message rather than at the
    // first call into the package.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        Refuse(path, library.errorString() + u'.');
    const auto describe =
        reinterpret_cast<TDescriptionFunction>(library.resolve(kDescriptionEntry));
    const auto registerPackage =
        reinterpret_cast<TRegisterFunction>(library.resolve(kRegisterEntry));
    if (!describe || !registerPackage) {
        // Neither entry point has been called yet, so the library can go again. If both are
        // missing, the message names the description one.
        library.unload();
        Refuse(path, QStringLiteral("it is not a design-time package (it lacks %1).")
                         .arg(QLatin1String(describe ? kRegisterEntry : kDescriptionEntry)));
    }
    const char *description = describe();
    registerPackage();
    // The QLibrary object goes out of scope here without unloading the library. A null description
    // is replaced by the file name.
    return TDesignPackage(info.absoluteFilePath(),
                          description ? QString::fromUtf8(description) : info.fileName());
}

QString TDesignPackage::DefaultPath()
{
    const QString built = QStringLiteral(KORVEX_DEFAULT_PACKAGE);
    if (!built.isEmpty() && QFileInfo::exists(built))
        return built;
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {QStringLiteral("libkorvexdt.so"),
                                     QStringLiteral("../lib/libkorvexdt.so")}) {
        if (QFileInfo::exists(dir.filePath(candidate)))
            return QDir::cleanPath(dir.filePath(candidate));
    }
    // Nothing was found, but a path is still returned, so that Load() can name it in its error.
    return built.isEmpty() ? dir.filePath(QStringLiteral("libkorvexdt.so")) : built;
}

} // namespace korvex::designer
