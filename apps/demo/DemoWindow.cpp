#include "DemoWindow.h"

#include "PreviewDlg.h"
#include "QueryView.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "gui/Guard.h"
#include "gui/WidgetForm.h"
#include "rtl/Exception.h"
#include "rtl/MessageHook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVBoxLayout>

namespace korvex::demo {

namespace {

template<class T>
T *FindComponent(QObject *form, const char *name)
{
    T *component = form->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!component) {
        throw platform::EInvalidOperation(
            QStringLiteral("The demo form has no %1 named %2")
                .arg(QLatin1String(T::staticMetaObject.className()), QLatin1String(name)));
    }
    return component;
}

} // namespace

TDemoWindow::TDemoWindow(const TDemoPaths &paths, QWidget *parent)
    : QMainWindow(parent)
    , FPaths(paths)
    , FConnectionName(QStringLiteral("korvex-demo"))
{
    setObjectName(QStringLiteral("DemoWindow"));
    setWindowTitle(tr("Korvex demo: customers and orders"));

    EnsureDatabase(FPaths);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(FPaths.Database);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw platform::EFileError(QStringLiteral("Cannot open the sample database %1: %2")
                                       .arg(FPaths.Database, db.lastError().text()));

    FForm = platform::LoadWidgetForm(FPaths.Form);
    FKorvex = FindComponent<TKorvex>(FForm.get(), "Korvex1");
    FCombo = FindComponent<TKXComboBox>(FForm.get(), "KXComboBox1");
    FKorvex->SetFileDir(FPaths.Reports);
    const TCopiedReports copied = CopyShippedReports(FPaths, *FKorvex);
    if (!copied.Notes.isEmpty())
        platform::ShowMessage(copied.Notes.join(QChar(13)));
    FKorvex->SetOnPreview(
        [this](QObject *, const QStringList &sql, const TKXReportType *type) {
            Preview(sql, type);
        },
        FKorvex->OnPreviewName());

    auto *central = new QWidget(this);
    FSelect = new QPushButton(tr("&Make selection..."), central);
    FSelect->setObjectName(QStringLiteral("SelectBtn"));
    auto *reportsLabel = new QLabel(tr("&Saved reports:"), central);
    reportsLabel->setBuddy(FCombo);
    FCombo->setParent(central);
    FCombo->setMinimumWidth(280);
    FActive = new QLabel(central);
    FActive->setObjectName(QStringLiteral("ActiveReportLabel"));
    FView = new TQueryView(FConnectionName, central);

    auto *bar = new QHBoxLayout;
    bar->addWidget(FSelect);
    bar->addSpacing(16);
    bar->addWidget(reportsLabel);
    bar->addWidget(FCombo, 1);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(bar);
    layout->addWidget(FActive);
    layout->addWidget(FView, 1);
    setCentralWidget(central);
    resize(900, 720);

    connect(FSelect, &QPushButton::clicked, this,
            platform::GuardedSlot([this] { MakeSelection(); }));
    connect(FCombo, &TKXComboBox::OnChange, this,
            platform::GuardedSlot([this] { ShowActiveReport(); }));
    FCombo->UpdateReportNames();
    ShowActiveReport();
}

TDemoWindow::~TDemoWindow()
{
    FForm.reset();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TDemoWindow::MakeSelection()
{
    if (FKorvex->Execute())
        ShowActiveReport();
    FCombo->UpdateReportNames();
}

void TDemoWindow::ShowActiveReport()
{
    const QString active = FKorvex->ActiveReport();
    FActive->setText(active.isEmpty() ? tr("No active report")
                                      : tr("Active report: %1").arg(active));
    FView->Run(FKorvex->SQL(), FKorvex->ParameterizedSQL(), FKorvex->SQLParameters());
}

void TDemoWindow::Preview(const QStringList &sql, const TKXReportType *reportType)
{
    TPreviewDlg preview(FConnectionName, sql, reportType, this);
    preview.ShowModal();
}

} // namespace korvex::demo
