// The demo on a server: the sample data copied into a PostgreSQL and a MariaDB server of the
// test's own, the window started on each through an alias, and the rows of every shipped
// report compared with those the window shows on the sample SQLite database.

#include "DemoWindow.h"
#include "QueryView.h"
#include "SampleData.h"

#include "core/Korvex.h"
#include "db/Session.h"

#include "MariaDbServer.h"
#include "PgServer.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace korvex;

namespace {

using Rows = QList<QStringList>;

// In the order in which GetReportNames has to return them, since the rows test compares the lists
// as a whole.
const QStringList kShippedReports = {QStringLiteral("Big customers in Norway"),
                                     QStringLiteral("Open orders in Oslo or Tromsø"),
                                     QStringLiteral("Large orders in 2023")};

// The rows of the window's table, every one of them, and its column headers.
struct Shown
{
    QStringList Headers;
    Rows Cells;
    QString Error;
};

// Makes the report active in the window, runs it and reads the table back as display text. Values
// are therefore compared as the user sees them, whatever types the two database drivers return.
Shown ShownRows(demo::TDemoWindow &window, const QString &report)
{
    window.Korvex()->SetActiveReport(report);
    window.ShowActiveReport();
    // The view loads a long result in parts, so without this the loop below could copy just its
    // first rows.
    window.View()->FetchAll();
    Shown shown;
    shown.Error = window.View()->Error();
    const QAbstractItemModel &model = *window.View()->Table()->model();
    for (int c = 0; c < model.columnCount(); ++c)
        shown.Headers << model.headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        shown.Cells << cells;
    }
    // Rows that tie on the sort fields come in any order.
    std::sort(shown.Cells.begin(), shown.Cells.end());
    return shown;
}

// One server holding the sample data under the alias DEMOSERVER.
class Server
{
public:
    virtual ~Server() = default;
    // Gives the reason why this kind of server cannot be used here, or an empty string if it can.
    // SetUp asks it before Start.
    virtual QString Unavailable() const = 0;
    // Returns false on failure and leaves the message in error.
    virtual bool Start(QString &error) = 0;
    // Call it only after Start, which creates the FServer that the implementations dereference.
    virtual platform::TDatabaseAlias Alias() const = 0;
};

class Postgres : public Server
{
public:
    QString Unavailable() const override { return test::PgServer::Unavailable(); }
    bool Start(QString &error) override
    {
        FServer = std::make_unique<test::PgServer>();
        // Execute gives back an error text, empty on success, so a server that did not run and a
        // statement that failed end in the same check below. The statement goes to the postgres
        // database because demo does not exist yet.
        error = FServer->Running() ? FServer->Execute(QStringLiteral("postgres"),
                                                      QStringLiteral("CREATE DATABASE demo"))
                                   : FServer->Error();
        return error.isEmpty();
    }
    platform::TDatabaseAlias Alias() const override
    {
        return FServer->Alias(QStringLiteral("DEMOSERVER"), QStringLiteral("demo"));
    }

private:
    std::unique_ptr<test::PgServer> FServer;
};

class MariaDb : public Server
{
public:
    QString Unavailable() const override { return test::MariaDbServer::Unavailable(); }
    bool Start(QString &error) override
    {
        FServer = std::make_unique<test::MariaDbServer>();
        // Unlike PostgreSQL, MariaDB accepts a connection without a current database, so none is
        // named here.
        error = FServer->Running() ? FServer->Execute({}, QStringLiteral("CREATE DATABASE demo"))
                                   : FServer->Error();
        return error.isEmpty();
    }
    platform::TDatabaseAlias Alias() const override
    {
        return FServer->Alias(QStringLiteral("DEMOSERVER"), QStringLiteral("demo"));
    }

private:
    std::unique_ptr<test::MariaDbServer> FServer;
};

struct ServerCase
{
    // Serves as the key into Started and as the suffix of the test name, so it must be unique and
    // made of characters Google Test allows in names.
    const char *Name;
    // A plain function pointer, to which a lambda without captures converts. The server object is
    // made when SetUp calls it, not when the parameters are listed.
    std::shared_ptr<Server> (*Make)();
    TSQLDialect Dialect;
};

// GIVEN a server with the sample data copied from the SQLite database the build made, and
// the demo's paths with a report directory of the test's own
class DemoOnServersTest : public ::testing::TestWithParam<ServerCase>
{
protected:
    static void TearDownTestSuite()
    {
        // The connections are closed first, while the servers still exist; clearing the map then
        // releases the server objects.
        platform::Session().CloseDatabases();
        Started.clear();
    }

    // Each kind of server is started once per process, when a test first needs it.
    struct Started_
    {
        std::shared_ptr<Server> Instance;
        // Why makes the tests skip, while SetupError makes them fail.
        QString Why;
        QString SetupError;
    };

    void SetUp() override
    {
        // The first lookup creates an empty entry. Its Instance is set before the start is tried,
        // so a failed start is not repeated: the next test with this server finds the stored text
        // and reports it again.
        Started_ &started = Started[GetParam().Name];
        if (!started.Instance) {
            started.Instance = GetParam().Make();
            started.Why = started.Instance->Unavailable();
            if (started.Why.isEmpty() && started.Instance->Start(started.SetupError)) {
                // The alias has to be registered before OpenDatabase can look it up by name.
                platform::Session().AddAlias(started.Instance->Alias());
                try {
                    demo::CopySampleData(QStringLiteral(KORVEX_DEMO_DATABASE),
                                         platform::Session().OpenDatabase(
                                             QStringLiteral("DEMOSERVER")));
                } catch (const platform::Exception &e) {
                    started.SetupError = e.Message();
                }
            }
        }
        if (!started.Why.isEmpty())
            GTEST_SKIP() << "No server for this test: " << started.Why.toStdString();
        ASSERT_TRUE(started.SetupError.isEmpty()) << started.SetupError.toStdString();
        Current = started.Instance;
        // Both servers use the name DEMOSERVER, so it is registered for each test. Google Test
        // runs the first test on postgresql and mariadb, then the second on postgresql again; that
        // server is already started and skips the block above, and the name would still belong to
        // MariaDB.
        platform::Session().AddAlias(Current->Alias());
        Paths = demo::DefaultPaths();
        // Does not exist yet, so the first window opened on it copies the shipped reports there.
        Paths.Reports = Dir.Path() + QStringLiteral("reports");
        Paths.Database = Dir.File(QStringLiteral("demo.sqlite"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_DEMO_DATABASE), Paths.Database));
    }

    // Static, because a new fixture object is made for every test while the servers have to
    // outlast it.
    static inline std::map<std::string, Started_> Started;
    std::shared_ptr<Server> Current;
    test::TempDir Dir;
    demo::TDemoPaths Paths;
};

} // namespace

TEST_P(DemoOnServersTest, EveryShippedReportShowsTheRowsItShowsOnSqlite)
{
    // WHEN the window runs on the server and on the sample file, in the same report directory
    demo::TDemoWindow onServer(Paths, QStringLiteral("DEMOSERVER"));
    EXPECT_EQ(onServer.Korvex()->SQLDialect(), GetParam().Dialect);
    EXPECT_TRUE(onServer.windowTitle().contains(QStringLiteral("DEMOSERVER")))
        << onServer.windowTitle().toStdString();
    const auto *databaseLabel = onServer.findChild<QLabel *>(QStringLiteral("DatabaseLabel"));
    ASSERT_TRUE(databaseLabel);
    EXPECT_EQ(databaseLabel->text(),
              QStringLiteral("Database: DEMOSERVER (%1)").arg(Current->Alias().Driver));
    // An assertion that ends the test, since the loop below selects these reports by name.
    ASSERT_EQ(onServer.Korvex()->GetReportNames(), kShippedReports);
    demo::TDemoWindow onFile(Paths);
    for (const QString &report : kShippedReports) {
        SCOPED_TRACE(report.toStdString());
        const Shown expected = ShownRows(onFile, report);
        ASSERT_TRUE(expected.Error.isEmpty()) << expected.Error.toStdString();
        // Two empty tables would compare equal and prove nothing, so the SQLite side must have
        // rows.
        ASSERT_FALSE(expected.Cells.isEmpty());
        // THEN each report shows the same columns and rows on both
        const Shown shown = ShownRows(onServer, report);
        EXPECT_TRUE(shown.Error.isEmpty()) << shown.Error.toStdString();
        EXPECT_EQ(shown.Headers, expected.Headers);
        EXPECT_EQ(shown.Cells, expected.Cells);
    }
}

TEST_P(DemoOnServersTest, TheProgramStartsOnTheAliasOfTheAliasFile)
{
    // GIVEN an alias file that names the server
    const platform::TDatabaseAlias alias = Current->Alias();
    // The three values go in with one arg call, so a percent sign followed by a digit inside a
    // value is not taken for a placeholder.
    QString settings = QStringLiteral("{ \"DEMOSERVER\": { \"driver\": \"%1\", \"database\": \"%2\", "
                                      "\"user\": \"%3\"")
                           .arg(alias.Driver, alias.DatabaseName, alias.UserName);
    // Host and options are written only if the alias has them. Each part brings its own leading
    // comma, so the JSON stays well formed with neither, one or both.
    if (!alias.HostName.isEmpty())
        settings += QStringLiteral(", \"host\": \"%1\"").arg(alias.HostName);
    if (!alias.ConnectOptions.isEmpty())
        settings += QStringLiteral(", \"options\": \"%1\"").arg(alias.ConnectOptions);
    // Closes two objects: the alias's settings and the outer one that holds the names.
    settings += QStringLiteral(" } }");
    const QString aliases = Dir.File(QStringLiteral("aliases.json"));
    test::WriteBytes(aliases, settings.toUtf8());

    // WHEN the demo is started with --database DEMOSERVER and renders its window
    const QString out = Dir.File(QStringLiteral("shots"));
    QProcess program;
    // The program's environment is replaced as a whole, so it starts from the system's and adds to
    // it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The program is a process of its own and does not see the aliases registered in this test's
    // session, so they reach it through the file.
    env.insert(QStringLiteral("KORVEX_ALIASES"), aliases);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KORVEX_DEMO_EXE),
                  {QStringLiteral("--database"), QStringLiteral("DEMOSERVER"),
                   QStringLiteral("--reports"), Paths.Reports, QStringLiteral("--screenshot"),
                   out});
    // Waits up to 60 seconds; a program that could not start gives false here too. The exit code
    // and output below mean something only once it has ended.
    ASSERT_TRUE(program.waitForFinished(60000));
    // THEN it ran the first shipped report there and printed its rows
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Customer name | First name | City")))
        << printed.toStdString();
    // QImage is null if the file is missing or cannot be read as a picture, so this checks both.
    EXPECT_FALSE(QImage(out + QStringLiteral("/demo-main.png")).isNull());
}

TEST(DemoDatabaseOptionTest, AnUnknownAliasIsNamedWithTheKnownOnes)
{
    test::TempDir dir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No file of this name is created, so the program runs without aliases from a file and DBDEMOS
    // is the one name the message lists.
    env.insert(QStringLiteral("KORVEX_ALIASES"), dir.File(QStringLiteral("none.json")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KORVEX_DEMO_EXE),
                  {QStringLiteral("--database"), QStringLiteral("NOSUCH"),
                   QStringLiteral("--reports"), dir.File(QStringLiteral("reports")),
                   QStringLiteral("--screenshot"), dir.File(QStringLiteral("shots"))});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1);
    // Trimmed first, because a final newline would make the last element empty: "a\nb\n" would
    // split into "a", "b" and "". Taking the last line lets other output come before the error.
    const QStringList errors =
        QString::fromUtf8(program.readAllStandardError()).trimmed().split(u'\n');
    EXPECT_EQ(errors.last(),
              "EDatabaseError: Unknown database \"NOSUCH\" (the aliases are: DBDEMOS)");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, DemoOnServersTest,
    ::testing::Values(
        ServerCase{"postgresql", [] { return std::shared_ptr<Server>(new Postgres); },
                   sdPostgreSQL},
        ServerCase{"mariadb", [] { return std::shared_ptr<Server>(new MariaDb); }, sdMySQL}),
    [](const ::testing::TestParamInfo<ServerCase> &info) { return info.param.Name; });
