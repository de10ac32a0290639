#include "DemoWindow.h"

#include "PreviewDlg.h"
#include "QueryView.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "gui/Guard.h"
#include "db/Session.h"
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

// The dialect whose names and literals the driver's database reads.
TSQLDialect DialectOf(const QString &driver, TSQLDialect otherwise)
{
    if (driver == QLatin1String("QPSQL"))
        return sdPostgreSQL;
    if (driver == QLatin1String("QMYSQL") || driver == QLatin1String("QMARIADB"))
        return sdMySQL;
    return otherwise;
}

} // namespace

TDemoWindow::TDemoWindow(const TDemoPaths &paths, const QString &databaseAlias, QWidget *parent)
    : QMainWindow(parent)
    , FPaths(paths)
    , FConnectionName(QStringLiteral("korvex-demo"))
{
    setObjectName(QStringLiteral("DemoWindow"));
    setWindowTitle(tr("Korvex demo: customers and orders"));

    QString driver;
    QString database;
    if (databaseAlias.isEmpty()) {
        EnsureDatabase(FPaths);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
        db.setDatabaseName(FPaths.Database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            throw platform::EFileError(QStringLiteral("Cannot open the sample database %1: %2")
                                           .arg(FPaths.Database, db.lastError().text()));
    } else {
        const QSqlDatabase db = platform::Session().OpenDatabase(databaseAlias);
        FConnectionName = db.connectionName();
        FOwnsConnection = false;
        driver = db.driverName();
        database = tr("%1 (%2)").arg(platform::Session().FindAlias(databaseAlias).Name, driver);
        setWindowTitle(tr("Korvex demo: customers and orders on %1").arg(database));
    }

    FForm = platform::LoadWidgetForm(FPaths.Form);
    FKorvex = FindComponent<TKorvex>(FForm.get(), "Korvex1");
    FCombo = FindComponent<TKXComboBox>(FForm.get(), "KXComboBox1");
    if (!driver.isEmpty())
        FKorvex->SetSQLDialect(DialectOf(driver, FKorvex->SQLDialect()));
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
    if (!database.isEmpty()) {
        auto *databaseLabel = new QLabel(tr("Database: %1").arg(database), central);
        databaseLabel->setObjectName(QStringLiteral("DatabaseLabel"));
        bar->addSpacing(16);
        bar->addWidget(databaseLabel);
    }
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
    if (FOwnsConnection)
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
