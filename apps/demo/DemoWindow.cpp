/*
 * Builds the demo's main window around a component and a combo box loaded from a form file, and
 * runs the active report's SQL in a query view. The constructor opens or borrows a connection,
 * loads the form, sets dialect and report directory, copies the shipped reports and only then lays
 * out the widgets. Afterwards a change in the combo box or a finished selection dialog leads to
 * ShowActiveReport, which passes the component's SQL to the view. The view and the preview dialog
 * reach the database through the same connection name.
 */
#include "DemoWindow.h"

#include "PreviewDlg.h"
#include "QueryView.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "gui/Guard.h"
#include "db/Session.h"
#include "gui/WidgetForm.h"
#include "rtl/Exception.h"
#include "gui/Services.h"
#include "rtl/StringUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVBoxLayout>

namespace korvex::demo {

namespace {

// Looks only at direct children of the form and raises an exception when type or name does not
// match, so callers can use the result without a null test.
template<class T>
T *FindComponent(QObject *form, const char *name)
{
    T *component = form->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!component) {
        throw platform::EInvalidOperation(
            TDemoWindow::tr("The demo form has no %1 named %2")
                .arg(QLatin1String(T::staticMetaObject.className()), QLatin1String(name)));
    }
    return component;
}

// The window at its preferred size, or as large as the available part of its screen leaves
// room for with its frame, and inside that part: at a scale factor of 2 a screen of 1920 x 1080
// pixels holds 960 x 540 of them.
void FitToScreen(QWidget &window, const QSize &preferred)
{
    const QScreen *screen = window.screen();
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    // Before the window is first shown this difference can be empty, which is why showEvent fits
    // the window again.
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(preferred.boundedTo(available.size() - frame));
    // The size is read back because a minimum size can keep the window larger than requested. With
    // 960 x 540 available and no frame, 900 x 720 becomes 900 x 540, placed 30 pixels from the
    // left and 0 from the top. The max keeps an oversized window's top left corner inside the
    // area.
    const QSize outer = window.size() + frame;
    window.move(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                available.y() + std::max(0, (available.height() - outer.height()) / 2));
}

constexpr QSize PreferredSize(900, 720);

// The dialect whose names and literals the driver's database reads.
TSQLDialect DialectOf(const QString &driver, TSQLDialect otherwise)
{
    if (driver == QLatin1String("QPSQL"))
        return sdPostgreSQL;
    if (driver == QLatin1String("QMYSQL") || driver == QLatin1String("QMARIADB"))
        return sdMySQL;
    // Any other driver keeps the dialect the caller passes in.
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
        // Has to come before opening: a read-only SQLite connection does not create a missing
        // file.
        EnsureDatabase(FPaths);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
        db.setDatabaseName(FPaths.Database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            throw platform::EFileError(tr("Cannot open the sample database %1: %2")
                                           .arg(FPaths.Database, db.lastError().text()));
    } else {
        const QSqlDatabase db = platform::Session().OpenDatabase(databaseAlias);
        FConnectionName = db.connectionName();
        // Tells the destructor to leave this connection registered, since the session opened it.
        FOwnsConnection = false;
        driver = db.driverName();
        database = tr("%1 (%2)").arg(platform::Session().FindAlias(databaseAlias).Name, driver);
        setWindowTitle(tr("Korvex demo: customers and orders on %1").arg(database));
    }

    FForm = platform::LoadWidgetForm(FPaths.Form);
    FKorvex = FindComponent<TKorvex>(FForm.get(), "Korvex1");
    FCombo = FindComponent<TKXComboBox>(FForm.get(), "KXComboBox1");
    // For the sample file driver is still empty, so the dialect stored in the form stays in force.
    if (!driver.isEmpty())
        FKorvex->SetSQLDialect(DialectOf(driver, FKorvex->SQLDialect()));
    // CopyShippedReports asks the component for its directory, so this must be set first.
    FKorvex->SetFileDir(FPaths.Reports);
    const TCopiedReports copied = CopyShippedReports(FPaths, *FKorvex);
    if (!copied.Notes.isEmpty())
        platform::ShowMessage(this, copied.Notes.join(QChar(13)));
    // The handler name the component already has is passed back along with the new handler.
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
    // Moves the combo box out of the form, so it now belongs to the window's widgets, while the
    // component stays with FForm. FindComponent searches the form's direct children, so the lookup
    // had to happen earlier.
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
    FitToScreen(*this, PreferredSize);

    connect(FSelect, &QPushButton::clicked, this,
            platform::GuardedSlot([this] { MakeSelection(); }));
    connect(FCombo, &TKXComboBox::OnChange, this,
            platform::GuardedSlot([this] { ShowActiveReport(); }));
    FCombo->UpdateReportNames();
    // Called directly so that the first display does not depend on the combo box reporting a
    // change.
    ShowActiveReport();
}

TDemoWindow::~TDemoWindow()
{
    // The form and its component go first, while the combo box still exists as a child of the
    // central widget.
    FForm.reset();
    if (FOwnsConnection)
        QSqlDatabase::removeDatabase(FConnectionName);
}

void TDemoWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Once shown, the window's frame is known: it must fit as well.
    if (!FFitted) {
        // Set once, so that hiding and showing the window later does not undo the user's own size
        // and position. Passing the current size means this second fit can shrink the window but
        // does not ask for a larger one.
        FFitted = true;
        FitToScreen(*this, size());
    }
}

void TDemoWindow::MakeSelection()
{
    const bool ok = FKorvex->Execute();
    // Cancel keeps the active report, unless the dialog deleted it: then none is shown.
    const bool deleted = !ok && !ActiveReportSaved();
    if (deleted)
        FKorvex->SetActiveReport(QString());
    if (ok || deleted)
        ShowActiveReport();
    // Runs after Cancel as well, because reports can be deleted in the dialog before it is
    // cancelled.
    FCombo->UpdateReportNames();
}

bool TDemoWindow::ActiveReportSaved() const
{
    const QString active = FKorvex->ActiveReport();
    // Having no active report counts as saved, so MakeSelection has nothing to clear. The marker
    // of the unsaved selection is compared in upper case, so its spelling in the component does
    // not matter.
    if (active.isEmpty() || platform::AnsiUpperCase(active) == QLatin1String("[NEW REPORT]"))
        return true;
    return platform::IndexOfText(FKorvex->GetReportNames(), active) >= 0;
}

void TDemoWindow::ShowActiveReport()
{
    const QString active = FKorvex->ActiveReport();
    FActive->setText(active.isEmpty() ? tr("No active report")
                                      : tr("Active report: %1").arg(active));
    // The first argument is the text to display; the second is run with the third bound to it.
    FView->Run(FKorvex->SQL(), FKorvex->ParameterizedSQL(), FKorvex->SQLParameters());
}

void TDemoWindow::Preview(const QStringList &sql, const TKXReportType *reportType)
{
    // The dialog lives on the stack and is modal, so sql and reportType need to stay valid only
    // for this call.
    TPreviewDlg preview(FConnectionName, sql, reportType, this);
    preview.ShowModal();
}

} // namespace korvex::demo
