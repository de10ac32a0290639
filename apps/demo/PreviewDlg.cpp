/*
 * Shows the rows of one statement in a modal dialog with a Close button, running it as soon as the
 * dialog is built; the same text is displayed and executed, with no values to bind.
 */
#include "PreviewDlg.h"

#include "QueryView.h"
#include "core/KXReportTypes.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex::demo {

TPreviewDlg::TPreviewDlg(const QString &connectionName, const QStringList &sql,
                         const TKXReportType *reportType, QWidget *parent)
    : TForm(parent)
    , FView(new TQueryView(connectionName, this))
{
    setObjectName(QStringLiteral("PreviewDlg"));
    // A null reportType is allowed and gives the plain title.
    setWindowTitle(reportType ? tr("Preview: %1").arg(reportType->Name()) : tr("Preview"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // Close ends the dialog with mrOk.
    SetButtonResult(close, platform::mrOk);
    SetDefaultButton(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FView);
    layout->addWidget(buttons);
    resize(760, 480);
    // The dialog hands over the literal statement; values are the end user's own, quoted.
    FView->Run(sql, sql, {});
}

} // namespace korvex::demo
