// korvex-designer-shot PACKAGE FORM OUTDIR: renders the designer window with the form open
// and its first component selected (designer.png), and the list of installed packages
// (designer-packages.png), to look at.

#include "DesignerWindow.h"
#include "PackagesDialog.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Designer"));
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvex-designer-shot PACKAGE FORM OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    korvex::designer::TDesignerWindow window;
    window.show();
    if (!window.LoadPackage(QString::fromLocal8Bit(argv[1]))
        || !window.OpenForm(QString::fromLocal8Bit(argv[2])))
        return 1;
    QApplication::processEvents();
    if (!window.grab().save(out.filePath(QStringLiteral("designer.png"))))
        return 1;

    korvex::designer::TPackagesDialog packages(window.Packages(), &window);
    packages.show();
    QApplication::processEvents();
    if (!packages.grab().save(out.filePath(QStringLiteral("designer-packages.png"))))
        return 1;
    return 0;
}
