// The selection dialog, with a report chosen and optionally one pop-up open.

#include "RenderScene.h"

#include "core/Korvex.h"
#include "dialog/KorvexDlg.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace korvex {

namespace {

// The control of row `row` named `name` ("LineBtn", "FieldLbl", ...): it shares the top of
// the row's button.
QWidget *RowControl(QWidget &dialog, int row, const QString &name)
{
    QWidget *content = dialog.findChild<QWidget *>(QStringLiteral("ScrollBoxContent"));
    QWidget *button = nullptr;
    for (auto *candidate : content->findChildren<QPushButton *>(QStringLiteral("LineBtn"))) {
        if (!candidate->isHidden() && candidate->text() == QString::number(row))
            button = candidate;
    }
    if (!button)
        throw platform::Exception(QStringLiteral("The report has no row %1").arg(row));
    if (name == QLatin1String("LineBtn"))
        return button;
    for (auto *label : content->findChildren<QLabel *>(name)) {
        if (!label->isHidden() && label->y() == button->y())
            return label;
    }
    throw platform::Exception(QStringLiteral("Row %1 shows no %2").arg(row).arg(name));
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

std::unique_ptr<QWidget> SelectionDialog(TKorvex &korvex, const TRenderRequest &request)
{
    auto dialog = std::make_unique<TKorvexDlg>();
    dialog->Configure(korvex);
    dialog->show();
    QApplication::processEvents();

    if (!request.Report.isEmpty()) {
        auto *names = dialog->findChild<QComboBox *>(QStringLiteral("ReportNameCmb"));
        QStringList items;
        for (int i = 0; i < names->count(); ++i)
            items << names->itemText(i);
        const int index = int(platform::IndexOfText(items, request.Report));
        if (index < 1) {
            throw platform::Exception(
                QStringLiteral("No saved report is named '%1'").arg(request.Report));
        }
        names->setCurrentIndex(index);
        Q_EMIT names->activated(index);
        QApplication::processEvents();
    }

    const QString &popup = request.Popup;
    if (popup.isEmpty())
        return dialog;
    if (popup == QLatin1String("StartBox")) {
        Click(dialog->findChild<QWidget *>(QStringLiteral("StartBtn")));
    } else if (popup == QLatin1String("ListCriteriaBox") && request.Row < 0) {
        Click(dialog->findChild<QWidget *>(QStringLiteral("AllLbl")));
    } else {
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
    if (!opened || opened->isHidden()) {
        throw platform::Exception(
            QStringLiteral("Row %1 does not open %2").arg(request.Row).arg(popup));
    }
    return dialog;
}

const bool kRegistered = [] {
    TRenderScenes::Register(QStringLiteral("selection"), &SelectionDialog);
    return true;
}();

} // namespace

} // namespace korvex
