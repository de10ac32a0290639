// The database session against a real PostgreSQL server that the test starts itself, and
// against servers that cannot be reached.

#include "db/DatabaseError.h"
#include "db/Session.h"
#include "db/Table.h"

#include "FieldDefPrinter.h"
#include "PgServer.h"
#include "TestSupport.h"

#include <gmock/gmock.h>

#include <QSet>

#include <sys/socket.h>
#include <sys/un.h>

#include <memory>

using namespace korvex::platform;
using korvex::test::PgServer;
using korvex::test::TempDir;
using ::testing::HasSubstr;

namespace {

// Unquoted names fold to lower case in PostgreSQL, so only the quoted ones keep their capitals.
// The traps for name lookup are Mixed against MIXED, and the table old_orders of the schema
// archive against a table whose own name is "archive.old_orders". PostgreSQL keeps a dropped
// column in its catalog as a marked entry, so the column gone checks that such entries are not
// reported as fields; 18 columns remain in customer.
const char *const kShop = R"sql(
CREATE TABLE customer (
  custno serial PRIMARY KEY, name varchar(30), city char(20), vip bool, since date,
  opens time, updated timestamp, stamped timestamptz, photo bytea, notes text,
  balance numeric(10,2), rate float8, ratio real, qty int2, big int8, anything varchar,
  price money, doc jsonb);
CREATE DOMAIN shortname AS varchar(12);
CREATE TABLE "ORDERS.DB" (orderno int4, custno int4, who shortname, amount numeric);
CREATE VIEW big_customers AS SELECT custno, name FROM customer WHERE balance > 1000;
CREATE TABLE "Mixed" (a int4);
CREATE TABLE "MIXED" (b int4);
CREATE SCHEMA archive;
CREATE TABLE archive.old_orders (orderno int4);
CREATE TABLE "archive.old_orders" (dotted int4);
ALTER TABLE customer ADD COLUMN gone int4;
ALTER TABLE customer DROP COLUMN gone;
)sql";

// One server for the whole suite, stopped after the last test whatever the tests did.
class PostgresSessionTest : public ::testing::Test
{
protected:
    // Runs once for all tests of the suite and makes no assertions itself: it leaves the reason
    // for a skip in Why and a failed statement in SetupError, and SetUp turns them into the
    // outcome of each test.
    static void SetUpTestSuite()
    {
        Why = PgServer::Unavailable();
        if (!Why.isEmpty())
            return;
        Server = std::make_unique<PgServer>();
        if (!Server->Running())
            return;
        // The statement runs in the database postgres because shop does not exist yet. The tables
        // follow only if this worked, so SetupError keeps the first error.
        SetupError =
            Server->Execute(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE shop"));
        if (SetupError.isEmpty())
            SetupError = Server->Execute(QStringLiteral("shop"), QString::fromUtf8(kShop));
    }

    static void TearDownTestSuite() { Server.reset(); }

    // A skip or a failed ASSERT here keeps the test body from running, so the bodies can use
    // Server without checking it.
    void SetUp() override
    {
        // This check has to come first: when Why is set, Server was never created and the next
        // line would dereference null.
        if (!Why.isEmpty())
            GTEST_SKIP() << "No PostgreSQL server for this test: " << Why.toStdString();
        ASSERT_TRUE(Server->Running()) << Server->Error().toStdString();
        ASSERT_TRUE(SetupError.isEmpty()) << SetupError.toStdString();
        // Every test has its own Session, so the alias is added anew each time although the server
        // is shared.
        Session.AddAlias(Server->Alias(QStringLiteral("SHOP"), QStringLiteral("shop")));
    }

    // The tests compare the returned list including its order, which ignores case: customer comes
    // before MIXED, and MIXED before Mixed where only the case differs.
    QStringList Tables(const QString &pattern, bool systemTables = false)
    {
        QStringList list;
        Session.GetTableNames(QStringLiteral("SHOP"), pattern, true, systemTables, list);
        return list;
    }

    // Errors of Open pass through to the caller, which is how the tests for missing and ambiguous
    // tables get their exception. The definitions are returned by value, so they outlive the local
    // table.
    TFieldDefs Fields(const QString &name)
    {
        TTable table(Session);
        table.SetDatabaseName(QStringLiteral("SHOP"));
        table.SetTableName(name);
        table.Open();
        return table.FieldDefs();
    }

    // Static because GoogleTest builds a new fixture object for each test, while the server and
    // the setup results must last for the whole suite.
    static inline QString Why;
    static inline QString SetupError;
    static inline std::unique_ptr<PgServer> Server;

    // Dir must be declared before Session: members are initialized in the order of declaration,
    // and the path given to Session comes from Dir.
    TempDir Dir;
    TSession Session{Dir.File(QStringLiteral("none.json"))};
};

TEST_F(PostgresSessionTest, TableNamesMatchThePatternAndLeaveOutTheSystemTables)
{
    // archive.old_orders of the schema archive, off the search path, is not listed: the
    // statement would name the table "archive.old_orders", which is another one.
    EXPECT_EQ(Tables({}), QStringList({"archive.old_orders", "big_customers", "customer", "MIXED",
                                       "Mixed", "ORDERS.DB"}));
    EXPECT_EQ(Tables(QStringLiteral("*.DB")), QStringList({"ORDERS.DB"}));
    // Patterns ignore case, as CUST* finds customer, and must cover the whole name: *orders below
    // does not find ORDERS.DB, because that name goes on after the match.
    EXPECT_EQ(Tables(QStringLiteral("CUST*")), QStringList({"customer"}));
    EXPECT_EQ(Tables(QStringLiteral("*orders")), QStringList({"archive.old_orders"}));
    EXPECT_EQ(Tables(QStringLiteral("pg_*")), QStringList());
    EXPECT_EQ(Tables(QStringLiteral("information_schema.*")), QStringList());
}

TEST_F(PostgresSessionTest, SystemTablesOnlyWhenAskedFor)
{
    // With systemTables set, the catalog tables on the search path join the user's own tables;
    // they do not replace them.
    const QStringList all = Tables({}, true);
    EXPECT_TRUE(all.contains(QStringLiteral("pg_class")));
    EXPECT_TRUE(all.contains(QStringLiteral("customer")));
    // information_schema is not on the search path: its tables cannot be named alone.
    EXPECT_FALSE(all.contains(QStringLiteral("information_schema.tables")));
    // No text stands for two tables.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
}

// A declared length is carried for varchar(30) and char(20) only; every other type has size 0,
// even numeric(10,2). A varchar without a length has no size to report and becomes a memo like
// text, and int8 shares ftInteger with int4.
TEST_F(PostgresSessionTest, FieldDefinitionsCarryTypeCodesAndStringLengths)
{
    EXPECT_EQ(Fields(QStringLiteral("customer")),
              TFieldDefs({{QStringLiteral("custno"), ftInteger, 0},
                          {QStringLiteral("name"), ftString, 30},
                          {QStringLiteral("city"), ftString, 20},
                          {QStringLiteral("vip"), ftBoolean, 0},
                          {QStringLiteral("since"), ftDate, 0},
                          {QStringLiteral("opens"), ftTime, 0},
                          {QStringLiteral("updated"), ftDateTime, 0},
                          {QStringLiteral("stamped"), ftDateTime, 0},
                          {QStringLiteral("photo"), ftBlob, 0},
                          {QStringLiteral("notes"), ftMemo, 0},
                          {QStringLiteral("balance"), ftBCD, 0},
                          {QStringLiteral("rate"), ftFloat, 0},
                          {QStringLiteral("ratio"), ftFloat, 0},
                          {QStringLiteral("qty"), ftSmallint, 0},
                          {QStringLiteral("big"), ftInteger, 0},
                          {QStringLiteral("anything"), ftMemo, 0},
                          {QStringLiteral("price"), ftCurrency, 0},
                          {QStringLiteral("doc"), ftMemo, 0}}));
}

// The dot must not split the name into a schema ORDERS and a table DB. The column who is of the
// domain shortname and has to be resolved to varchar(12), hence a string of 12.
TEST_F(PostgresSessionTest, ANameWithADotIsOneTableAndADomainHasItsBaseType)
{
    EXPECT_EQ(Fields(QStringLiteral("ORDERS.DB")),
              TFieldDefs({{QStringLiteral("orderno"), ftInteger, 0},
                          {QStringLiteral("custno"), ftInteger, 0},
                          {QStringLiteral("who"), ftString, 12},
                          {QStringLiteral("amount"), ftBCD, 0}}));
}

TEST_F(PostgresSessionTest, TablesResolveExactlyThenWithoutRegardToCase)
{
    // The tables editor stores names upper-cased.
    EXPECT_EQ(Fields(QStringLiteral("CUSTOMER")).size(), 18);
    EXPECT_EQ(Fields(QStringLiteral("BIG_CUSTOMERS")),
              TFieldDefs({{QStringLiteral("custno"), ftInteger, 0},
                          {QStringLiteral("name"), ftString, 30}}));
    // The table whose name holds the dot, never the one of the schema archive.
    EXPECT_EQ(Fields(QStringLiteral("ARCHIVE.OLD_ORDERS")),
              TFieldDefs({{QStringLiteral("dotted"), ftInteger, 0}}));
    // An exact match is taken before case is ignored, so each of these two names reaches its own
    // table although they differ only in case.
    EXPECT_EQ(Fields(QStringLiteral("Mixed")), TFieldDefs({{QStringLiteral("a"), ftInteger, 0}}));
    EXPECT_EQ(Fields(QStringLiteral("MIXED")), TFieldDefs({{QStringLiteral("b"), ftInteger, 0}}));
    // The spelling mixed matches neither table exactly and both without regard to case. An error
    // that lists the candidates is expected here, not a silent choice of one of them.
    try {
        Fields(QStringLiteral("mixed"));
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Table \"mixed\" of database \"SHOP\" is ambiguous: it could be any "
                               "of MIXED, Mixed");
    }
}

TEST_F(PostgresSessionTest, QuotedNamesTellLetterCasesApart)
{
    // The shop database itself holds the proof: Mixed and MIXED are two tables with different
    // columns.
    EXPECT_TRUE(Session.CaseSensitiveNames(QStringLiteral("SHOP")));
}

TEST_F(PostgresSessionTest, ATableOfASchemaOffTheSearchPathIsNotFoundByItsQualifiedName)
{
    // Execute returns the error text, empty on success. The new schema stays in the shared
    // database for the tests that run later; as it is off the search path, the exact table list
    // expected by the first test still holds.
    ASSERT_TRUE(Server->Execute(QStringLiteral("shop"),
                                QStringLiteral("CREATE SCHEMA IF NOT EXISTS hidden; "
                                               "CREATE TABLE IF NOT EXISTS hidden.t (x int4)"))
                    .isEmpty());
    EXPECT_FALSE(Tables({}).contains(QStringLiteral("hidden.t")));
    EXPECT_THROW(Fields(QStringLiteral("hidden.t")), EDatabaseError);
}

TEST_F(PostgresSessionTest, AMissingTableIsNamed)
{
    try {
        Fields(QStringLiteral("NOPE.DB"));
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Table \"NOPE.DB\" not found in database \"SHOP\"");
    }
}

// The alias is added outside the try block, since the connection is made only when the table names
// are asked for. The message names the alias NODB first and then carries the server's own text
// with the real database name nosuchdb.
TEST_F(PostgresSessionTest, AMissingDatabaseOnTheServerGivesTheServersMessage)
{
    Session.AddAlias(Server->Alias(QStringLiteral("NODB"), QStringLiteral("nosuchdb")));
    try {
        QStringList list;
        Session.GetTableNames(QStringLiteral("NODB"), {}, true, false, list);
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("Cannot open database \"NODB\" (QPSQL): "));
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("database \"nosuchdb\" does not exist"));
    }
}

// A Unix socket where a server would be, that takes connections and never answers.
class SilentServer
{
public:
    // The client library looks in the host directory for a socket file of this name, where 5432 is
    // PostgreSQL's default port. The name is appended without a separator, so dir must end in a
    // slash.
    explicit SilentServer(const QString &dir)
    {
        FSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(dir + QStringLiteral(".s.PGSQL.5432"));
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        // The steps stop at the first failure. Nothing ever calls accept: the kernel completes a
        // connection as soon as it is in the listen queue, so the client connects, sends its
        // request and waits for a reply that does not come.
        FListening = FSocket >= 0
                     && bind(FSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                     && listen(FSocket, 4) == 0;
    }
    ~SilentServer()
    {
        if (FSocket >= 0)
            close(FSocket);
    }
    // A copy would close the same descriptor a second time.
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool Listening() const { return FListening; }

private:
    int FSocket = -1;
    bool FListening = false;
};

// These tests need Qt's driver but no installed server, so they have a fixture of their own with a
// different reason to skip.
class UnreachableServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            GTEST_SKIP() << "Qt's PostgreSQL driver QPSQL is not installed; install the package "
                            "libqt6sql6-psql";
    }

    // If the database opens after all, the returned text holds none of the expected parts, so the
    // caller's checks fail and show it.
    QString OpenError(const TDatabaseAlias &alias)
    {
        Session.AddAlias(alias);
        try {
            Session.OpenDatabase(alias.Name);
        } catch (const EDatabaseError &e) {
            return e.Message();
        }
        return QStringLiteral("no exception");
    }

    // A host that starts with a slash is taken by the client library as the directory of a Unix
    // socket, so passing the path of Dir leads to the place where SilentServer listens.
    TDatabaseAlias At(const QString &host, const QString &options = {}) const
    {
        TDatabaseAlias alias;
        alias.Name = QStringLiteral("FAR");
        alias.Driver = QStringLiteral("QPSQL");
        alias.DatabaseName = QStringLiteral("shop");
        alias.HostName = host;
        alias.UserName = QStringLiteral("nobody");
        alias.ConnectOptions = options;
        return alias;
    }

    TempDir Dir;
    TSession Session{Dir.File(QStringLiteral("none.json"))};
};

// No SilentServer is created here, so the socket file is missing and the system's text for that
// error has to reach the message.
TEST_F(UnreachableServerTest, NoServerAtTheSocketIsAClearError)
{
    const QString message = OpenError(At(Dir.Path()));
    EXPECT_THAT(message.toStdString(), HasSubstr("Cannot open database \"FAR\" (QPSQL): "));
    EXPECT_THAT(message.toStdString(), HasSubstr("No such file or directory"));
}

TEST_F(UnreachableServerTest, AServerThatNeverAnswersTimesOut)
{
    // The object must live until OpenError returns; closing the socket earlier would end the wait
    // with another error than the timeout.
    SilentServer silent(Dir.Path());
    ASSERT_TRUE(silent.Listening());
    const QString message = OpenError(At(Dir.Path(), QStringLiteral("connect_timeout=2")));
    EXPECT_THAT(message.toStdString(), HasSubstr("Cannot open database \"FAR\" (QPSQL): "));
    EXPECT_THAT(message.toStdString(), HasSubstr("timeout expired"));
}

// By default the client library waits without limit for an answer, so a timeout has to be added
// somewhere between the alias and the driver. Without it this test would hang rather than fail.
TEST_F(UnreachableServerTest, AConnectionTimesOutEvenWhenTheAliasSetsNoTimeout)
{
    SilentServer silent(Dir.Path());
    ASSERT_TRUE(silent.Listening());
    const QString message = OpenError(At(Dir.Path()));
    EXPECT_THAT(message.toStdString(), HasSubstr("timeout expired"));
}

} // namespace
