// korvex-designer: designs form files with the components of the design-time packages.

#include "DesignPackage.h"
#include "DesignerWindow.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Designer"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Designs form files of Korvex components."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption package(
        QStringLiteral("package"),
        QStringLiteral("Loads the design-time package at <path> instead of the default one."),
        QStringLiteral("path"));
    parser.addOption(package);
    parser.addPositionalArgument(QStringLiteral("form"), QStringLiteral("The form file to open."),
                                 QStringLiteral("[form]"));
    // Ends the program itself for --help, --version or an unknown option, so no window is created
    // then.
    parser.process(app);

    korvex::designer::TDesignerWindow window;
    window.show();
    const QStringList packages = parser.values(package);
    // Any --package replaces the default package, and the option may be repeated: with a and then
    // b given, both are loaded in that order. A package that fails has been reported by
    // LoadPackage, and the start goes on.
    if (packages.isEmpty())
        window.LoadPackage(korvex::designer::TDesignPackage::DefaultPath());
    for (const QString &path : packages)
        window.LoadPackage(path);
    // Comes after the packages, because they supply the component classes a form file uses.
    // Further positional arguments are ignored.
    if (!parser.positionalArguments().isEmpty())
        window.OpenForm(parser.positionalArguments().constFirst());
    return QApplication::exec();
}
