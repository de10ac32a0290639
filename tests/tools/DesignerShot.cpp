// korvex-designer-shot PACKAGE FORM OUTDIR: renders the designer window with the form open
// and its first component selected (designer.png), the same with the joins editor opened
// from the grid when the package has one (designer-joins.png), the fields editor likewise with
// its property panel (designer-fields.png), and the list of installed packages
// (designer-packages.png), to look at. OUTDIR is created when missing. A message box (a
// package that does not load, a form with errors) is answered with its first button and its
// text printed; the program then exits with 1, as it does when a picture cannot be written.

#include "DesignerWindow.h"
#include "PackagesDialog.h"
#include "PropertyGrid.h"

#include "gui/Form.h"
#include "gui/ScopedServices_p.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

void Say(const QString &text)
{
    std::fprintf(stderr, "korvex-designer-shot: %s\n",
                 qPrintable(QString(text).replace(u'\r', u'\n')));
}

// The window with the dialog over its middle, as a user sees a modal editor: the offscreen
// platform draws no frames, so the dialog gets a plain title bar with its caption.
QPixmap WithDialog(QWidget &window, QWidget &dialog)
{
    QPixmap shot = window.grab();
    const QPixmap content = dialog.grab();
    const int titleHeight = dialog.fontMetrics().height() + 8;
    const QSize size(content.width(), content.height() + titleHeight);
    const QPoint at((shot.width() - size.width()) / 2, (shot.height() - size.height()) / 2);
    const QRect frame(at, size);
    QPainter painter(&shot);
    painter.fillRect(frame.translated(3, 3), QColor(0, 0, 0, 60));
    const QRect title(at, QSize(size.width(), titleHeight));
    painter.fillRect(title, QColor(0x3c, 0x5a, 0x8c));
    painter.setPen(Qt::white);
    painter.setFont(dialog.font());
    painter.drawText(title.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     dialog.windowTitle());
    painter.drawPixmap(at + QPoint(0, titleHeight), content);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    return shot;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex Designer"));
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvex-designer-shot PACKAGE FORM OUTDIR\n");
        return 2;
    }
    // Nobody is there to answer a box or a form: each is reported, and fails the run.
    bool failed = false;
    korvex::platform::TScopedServices unattended;
    unattended.Message = [&failed](const korvex::platform::TMessage &message) {
        Say(message.Text);
        failed = true;
        return korvex::platform::FirstButtonResult(message.Buttons);
    };
    unattended.Modal = [&failed](korvex::platform::TForm &form) {
        Say(QStringLiteral("unexpected dialog \"%1\"").arg(form.windowTitle()));
        failed = true;
    };

    korvex::designer::TDesignerWindow window;
    window.show();
    if (!window.LoadPackage(QString::fromLocal8Bit(argv[1]))
        || !window.OpenForm(QString::fromLocal8Bit(argv[2])) || failed)
        return 1;

    const QString outPath = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(outPath)) {
        Say(QStringLiteral("cannot create the output folder %1").arg(outPath));
        return 1;
    }
    const QDir out(outPath);
    const auto save = [&out](const QPixmap &picture, const QString &file) {
        const QString path = out.filePath(file);
        if (picture.save(path))
            return true;
        Say(QStringLiteral("cannot write %1").arg(path));
        return false;
    };
    QApplication::processEvents();
    if (!save(window.grab(), QStringLiteral("designer.png")))
        return 1;

    // The dialog editor of property opened from the grid, drawn over the window to file once
    // act has worked it; nothing when the package has no such editor.
    const auto shotOfEditor = [&](const QString &property, const QString &file,
                                  const std::function<void(korvex::platform::TForm &)> &act) {
        QWidget *cell = window.Grid()->ValueCell(property);
        auto *ellipsis = cell ? cell->findChild<QToolButton *>(property + QStringLiteral("Button"))
                              : nullptr;
        if (!ellipsis)
            return true;
        bool saved = false;
        bool shown = false;
        korvex::platform::TScopedServices editor;
        editor.Modal = [&](korvex::platform::TForm &form) {
            shown = true;
            form.show();
            QApplication::processEvents();
            if (act)
                act(form);
            QApplication::processEvents();
            saved = save(WithDialog(window, form), file);
            form.SetModalResult(korvex::platform::mrCancel);
        };
        ellipsis->click();
        if (!shown)
            Say(QStringLiteral("the %1 editor did not open").arg(property));
        return saved && !failed;
    };
    if (!shotOfEditor(QStringLiteral("Joins"), QStringLiteral("designer-joins.png"), {}))
        return 1;
    // The fields editor with the panel of its first chosen field.
    const auto selectFirstField = [](korvex::platform::TForm &form) {
        auto *chosen = form.findChild<QListWidget *>(QStringLiteral("DstList"));
        if (!chosen || chosen->count() == 0)
            return;
        const QRect first = chosen->visualItemRect(chosen->item(0));
        QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, first.center());
    };
    if (!shotOfEditor(QStringLiteral("Fields"), QStringLiteral("designer-fields.png"),
                      selectFirstField))
        return 1;

    korvex::designer::TPackagesDialog packages(window.Packages(), &window);
    packages.show();
    QApplication::processEvents();
    if (!save(packages.grab(), QStringLiteral("designer-packages.png")))
        return 1;
    return failed ? 1 : 0;
}
