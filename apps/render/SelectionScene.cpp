// The selection dialog, with a report chosen and optionally one pop-up open, or with one of
// the dialogs of its buttons open over it.

#include "RenderScene.h"

#include "core/Korvex.h"
#include "dialog/KorvexDlg.h"
#include "gui/Form.h"
#include "gui/ScopedServices_p.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace korvex {

namespace {

// The control of row `row` named `name` ("LineBtn", "FieldLbl", ...): it shares the top of
// the row's button.
QWidget *RowControl(QWidget &dialog, int row, const QString &name)
{
    // Rows are searched inside the scroll box content only, so a control of the same name
    // elsewhere in the dialog is not taken.
    QWidget *content = dialog.findChild<QWidget *>(QStringLiteral("ScrollBoxContent"));
    QWidget *button = nullptr;
    for (auto *candidate : content->findChildren<QPushButton *>(QStringLiteral("LineBtn"))) {
        // The button's text is its row number: row 2 is the button that reads "2". Buttons that
        // are explicitly hidden are passed over, even if their text still matches.
        if (!candidate->isHidden() && candidate->text() == QString::number(row))
            button = candidate;
    }
    if (!button)
        throw platform::Exception(QStringLiteral("The report has no row %1").arg(row));
    if (name == QLatin1String("LineBtn"))
        return button;
    for (auto *label : content->findChildren<QLabel *>(name)) {
        // Labels of one kind share an object name across rows, so the height tells them apart. A
        // hidden label does not count: a row that shows no such word ends in the exception below.
        if (!label->isHidden() && label->y() == button->y())
            return label;
    }
    throw platform::Exception(QStringLiteral("Row %1 shows no %2").arg(row).arg(name));
}

// Sends a press and release to the middle of the widget, then runs the pending events, so that
// callers can look at the result of the click as soon as this returns.
void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// The buttons that open the dialogs of --dialog.
const QMap<QString, QString> &DialogButtons()
{
    // The keys are also the accepted values of the request's Dialog: SelectionDialog checks
    // against them and lists them in its error message.
    static const QMap<QString, QString> buttons = {
        {QStringLiteral("name"), QStringLiteral("SaveBtn")},
        {QStringLiteral("sort"), QStringLiteral("SortBtn")},
        {QStringLiteral("reporttypes"), QStringLiteral("FieldsBtn")},
    };
    return buttons;
}

// The opened dialog as a window over the dimmed selection dialog: a title bar with its
// caption (an offscreen window has no frame), shifted down and right.
QPixmap OverSelection(QWidget &selection, QWidget &opened)
{
    const QPixmap below = selection.grab();
    const QPixmap above = opened.grab();
    constexpr int TitleHeight = 22;
    constexpr QPoint Offset(28, 52);
    // Leaves one pixel of border on each side and the title bar on top. A dialog of 300x200 gives
    // a window of 302x224 at (28, 52), so right is 329 and bottom is 275.
    const QRect window(Offset, QSize(above.width() + 2, above.height() + TitleHeight + 2));
    // Takes the larger side of both pictures, so neither is cut off. The 7 extra pixels hold the
    // shadow, which reaches 4 beyond the window: for the 300x200 dialog the picture is at least
    // 336x282.
    QPixmap picture(below.size().expandedTo(QSize(window.right() + 7, window.bottom() + 7)));
    picture.fill(selection.palette().color(QPalette::Window).darker(115));

    QPainter painter(&picture);
    painter.drawPixmap(0, 0, below);
    // The painting order matters from here: the dimming covers only the selection dialog, the
    // shadow falls on top of it, and the opaque window then hides all of the shadow but its right
    // and bottom edges.
    painter.fillRect(below.rect(), QColor(0, 0, 0, 60));
    painter.fillRect(window.translated(4, 4), QColor(0, 0, 0, 70));
    painter.fillRect(window, opened.palette().color(QPalette::Highlight));
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(opened.palette().color(QPalette::HighlightedText));
    painter.drawText(QRect(window.left() + 8, window.top() + 1, window.width() - 16, TitleHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, opened.windowTitle());
    // Placed inside the border and below the title bar: at (29, 75) for a window at (28, 52).
    painter.drawPixmap(window.left() + 1, window.top() + 1 + TitleHeight, above);
    painter.setPen(opened.palette().color(QPalette::Dark));
    // A one pixel pen draws the right and bottom edges one pixel outside the rectangle given, so
    // it is made smaller by one to keep the border on the window.
    painter.drawRect(window.adjusted(0, 0, -1, -1));
    return picture;
}

// Clicks opener and draws the modal dialog it opens over the selection dialog, larger by grow
// than its designed size.
std::unique_ptr<QWidget> OpenModal(TKorvexDlg &dialog, QWidget *opener, const QString &name,
                                   const QSize &grow = {})
{
    // Stays null unless the handler below runs, which is how a click that opened nothing is
    // noticed.
    QPixmap picture;
    {
        platform::TScopedServices services;
        // Called with the modal form while the click is still being handled. The picture has to be
        // taken in here, because the form need not exist any more once Click returns. The handler
        // refers to local variables, so the block ends the life of services before the function
        // returns.
        services.Modal = [&](platform::TForm &form) {
            form.show();
            form.resize(form.size() + grow);
            QApplication::processEvents();
            picture = OverSelection(dialog, form);
        };
        Click(opener);
    }
    if (picture.isNull())
        throw platform::Exception(QStringLiteral("'%1' did not open").arg(name));
    // The caller grabs whatever widget it gets, so the finished picture is wrapped in a label of
    // exactly its size. It does not depend on the selection dialog, which is destroyed when
    // SelectionDialog returns.
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

// Clicks the button of --dialog and draws the dialog it opens over the selection dialog.
std::unique_ptr<QWidget> OpenFromButton(TKorvexDlg &dialog, const QString &name,
                                        const QSize &grow)
{
    auto *button = dialog.findChild<QPushButton *>(DialogButtons().value(name));
    // isVisible is true only when the parents are shown too, so the selection dialog must be on
    // show before this is called.
    if (!button || !button->isVisible() || !button->isEnabled())
        throw platform::Exception(QStringLiteral("The selection dialog cannot open '%1'").arg(name));
    return OpenModal(dialog, button, name, grow);
}

// Checks the dialog request first, then builds and shows the selection dialog, chooses the report,
// and only then opens what was asked for, since that can depend on the report's rows. Returns the
// live dialog for a pop-up or for no extra request, and a label with a picture for a modal dialog.
std::unique_ptr<QWidget> SelectionDialog(TKorvex &korvex, const TRenderRequest &request)
{
    if (!request.Dialog.isEmpty()) {
        if (!DialogButtons().contains(request.Dialog)) {
            throw platform::Exception(QStringLiteral("Unknown dialog '%1', expected one of: %2")
                                          .arg(request.Dialog,
                                               QStringList(DialogButtons().keys()).join(u", ")));
        }
        if (!request.Popup.isEmpty())
            throw platform::Exception(QStringLiteral("--dialog and --popup exclude each other"));
        // The Fields button is there only for custom report types.
        if (request.Dialog == QLatin1String("reporttypes"))
            korvex.SetCustomReportTypes(true);
    }
    auto dialog = std::make_unique<TKorvexDlg>();
    // Comes after SetCustomReportTypes above, so the dialog is configured from a component that
    // already has the setting.
    dialog->Configure(korvex);
    dialog->show();
    QApplication::processEvents();

    if (!request.Report.isEmpty()) {
        auto *names = dialog->findChild<QComboBox *>(QStringLiteral("ReportNameCmb"));
        QStringList items;
        for (int i = 0; i < names->count(); ++i)
            items << names->itemText(i);
        const int index = int(platform::IndexOfText(items, request.Report));
        // Refuses the first entry as well as a failed search: only entries from index 1 on count
        // as saved reports here.
        if (index < 1) {
            throw platform::Exception(
                QStringLiteral("No saved report is named '%1'").arg(request.Report));
        }
        names->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt sends only for a choice by
        // the user. It is emitted by hand so that the dialog reacts as if the user had picked the
        // report.
        Q_EMIT names->activated(index);
        QApplication::processEvents();
    }

    if (!request.Dialog.isEmpty())
        return OpenFromButton(*dialog, request.Dialog, request.Grow);
    const QString &popup = request.Popup;
    if (popup.isEmpty())
        return dialog;
    // The values of "is one of" are edited in a dialog of their own.
    if (popup == QLatin1String("ValueListDlg")) {
        // A row of -1 means that none was given.
        if (request.Row < 0)
            throw platform::Exception(QStringLiteral("--popup %1 needs --row").arg(popup));
        return OpenModal(*dialog, RowControl(*dialog, request.Row, QStringLiteral("ValueLbl")),
                         popup);
    }
    if (popup == QLatin1String("StartBox")) {
        Click(dialog->findChild<QWidget *>(QStringLiteral("StartBtn")));
    } else if (popup == QLatin1String("ListCriteriaBox") && request.Row < 0) {
        // Without a row, this pop-up is opened from AllLbl; with one, it goes through the table
        // below and opens from the row's ValueLbl.
        Click(dialog->findChild<QWidget *>(QStringLiteral("AllLbl")));
    } else {
        // Several pop-ups share an opener, so the table only says where to click. Which of them
        // opens is up to the row, and the check after the click decides whether it was the one
        // asked for.
        static const QMap<QString, QString> opener = {
            {QStringLiteral("FieldBox"), QStringLiteral("FieldLbl")},
            {QStringLiteral("CompareBox"), QStringLiteral("ComparisonLbl")},
            {QStringLiteral("ListTopBox"), QStringLiteral("LineBtn")},
            {QStringLiteral("CriteriaBox"), QStringLiteral("LineBtn")},
            {QStringLiteral("ListCriteriaBox"), QStringLiteral("ValueLbl")},
            {QStringLiteral("ValuesBox"), QStringLiteral("ValueLbl")},
            {QStringLiteral("MaskEdit"), QStringLiteral("ValueLbl")},
        };
        if (!opener.contains(popup))
            throw platform::Exception(QStringLiteral("Unknown pop-up '%1'").arg(popup));
        if (request.Row < 0)
            throw platform::Exception(QStringLiteral("--popup %1 needs --row").arg(popup));
        Click(RowControl(*dialog, request.Row, opener.value(popup)));
    }
    QWidget *opened = dialog->findChild<QWidget *>(popup);
    // A pop-up can exist as a child while it is closed, so finding it is not enough. Asking for
    // ValuesBox on a row whose value opens MaskEdit ends here.
    if (!opened || opened->isHidden()) {
        throw platform::Exception(
            QStringLiteral("Row %1 does not open %2").arg(request.Row).arg(popup));
    }
    return dialog;
}

// The initializer runs before main and enters the scene in the registry; the constant exists only
// to give that call a place at namespace scope.
const bool kRegistered = [] {
    TRenderScenes::Register(QStringLiteral("selection"), &SelectionDialog);
    return true;
}();

} // namespace

} // namespace korvex
