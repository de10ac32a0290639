// Renders a widget form with a report-name combo box offscreen to a PNG, so that what the
// user sees can be looked at: the form as loaded, with the combo box entered (its items
// refreshed from the report directory, the first report active) and, with --open, its
// drop-down list open.
//
//   render-combo-form FORM.json REPORT_DIR OUT.png [--open]

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "gui/WidgetForm.h"
#include "rtl/Exception.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <cstdio>

using namespace korvex;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render-combo-form FORM.json REPORT_DIR OUT.png [--open]\n");
        return 1;
    }
    try {
        const std::unique_ptr<QWidget> form = platform::LoadWidgetForm(args.at(1));
        // The first saved report is active, so the combo box shows it once entered.
        for (TKorvex *source : form->findChildren<TKorvex *>()) {
            // A relative FileDir counts from the executable's directory, not from here.
            source->SetFileDir(QFileInfo(args.at(2)).absoluteFilePath());
            if (const QStringList names = source->GetReportNames(); !names.isEmpty())
                source->SetActiveReport(names.first());
        }
        auto *combo = form->findChild<TKXComboBox *>();
        if (!combo) {
            std::fprintf(stderr, "%s: the form has no TKXComboBox\n", qPrintable(args.at(1)));
            return 1;
        }
        // The form's own size: its components and a margin.
        QRect used;
        for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            used |= child->geometry();
        form->resize(used.right() + 12, used.bottom() + 12);
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            return 1;
        combo->setFocus(Qt::TabFocusReason);

        QImage image = form->grab().toImage();
        if (args.contains(QStringLiteral("--open"))) {
            combo->showPopup();
            QWidget *popup = combo->view()->window();
            if (!QTest::qWaitForWindowExposed(popup))
                return 1;
            const QPoint at = form->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
            // The list may be wider than the form: it is as wide as its longest entry.
            QImage canvas(std::max(image.width(), at.x() + popup->width() + 12),
                          std::max(image.height(), at.y() + popup->height() + 12),
                          QImage::Format_ARGB32);
            canvas.fill(form->palette().window().color());
            QPainter painter(&canvas);
            painter.drawImage(0, 0, image);
            painter.drawPixmap(at, popup->grab());
            painter.end();
            image = canvas;
        }
        if (!image.save(args.at(3))) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(args.at(3)));
            return 1;
        }
    } catch (const platform::Exception &e) {
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), e.what());
        return 1;
    }
    return 0;
}
