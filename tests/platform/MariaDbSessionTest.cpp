// The database session against a real MariaDB server that the test starts itself: the tables
// and fields of information_schema, with the types mapped to the field type codes.

#include "db/DatabaseError.h"
#include "db/Session.h"
#include "db/Table.h"

#include "FieldDefPrinter.h"
#include "MariaDbServer.h"
#include "TestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace korvex::platform;
using korvex::test::MariaDbServer;
using korvex::test::TempDir;

namespace {

// The tables are picked for the tests below: a name with a dot, two names that differ only in
// letter case, a view, and a second database whose table must not show up in the first. Creating
// both `Mixed` and `MIXED` works only on a server that tells table names apart by case.
const char *const kShop = R"sql(
CREATE TABLE customer (
  custno int AUTO_INCREMENT PRIMARY KEY, name varchar(30), city char(20), vip boolean,
  since date, opens time, updated datetime, stamped timestamp NULL, photo blob, notes text,
  balance decimal(10,2), rate double, ratio float, qty smallint, tiny tinyint, big bigint,
  status enum('open','paid'), flag bit(1), code binary(4), raw varbinary(8), doc json,
  born year, longnotes longtext);
CREATE TABLE `ORDERS.DB` (orderno int, custno int, amount decimal(12,2));
CREATE VIEW big_customers AS SELECT custno, name FROM customer WHERE balance > 1000;
CREATE TABLE `Mixed` (a int);
CREATE TABLE `MIXED` (b int);
CREATE DATABASE archive;
CREATE TABLE archive.old_orders (orderno int);
)sql";

// One server for the whole suite, stopped after the last test whatever the tests did.
class MariaDbSessionTest : public ::testing::Test
{
protected:
    // Failures are kept in the static members instead of being reported here, and SetUp turns them
    // into a skip or a failure for each test. Without a server to start, Server stays null.
    static void SetUpTestSuite()
    {
        Why = MariaDbServer::Unavailable();
        if (!Why.isEmpty())
            return;
        Server = std::make_unique<MariaDbServer>();
        // The server object is kept even when it does not run, as SetUp reads the error text from
        // it.
        if (!Server->Running())
            return;
        // Run without a database name, since "shop" does not exist before this statement. The
        // tables follow on a second call that names it.
        SetupError = Server->Execute({}, QStringLiteral("CREATE DATABASE shop"));
        if (SetupError.isEmpty())
            SetupError = Server->Execute(QStringLiteral("shop"), QString::fromUtf8(kShop));
    }

    static void TearDownTestSuite() { Server.reset(); }

    void SetUp() override
    {
        // Has to come first: when Why is set, Server is null and the checks below would
        // dereference it. A machine without MariaDB skips the tests, whereas a server that is
        // there but does not start fails them.
        if (!Why.isEmpty())
            GTEST_SKIP() << "No MariaDB server for this test: " << Why.toStdString();
        ASSERT_TRUE(Server->Running()) << Server->Error().toStdString();
        ASSERT_TRUE(SetupError.isEmpty()) << SetupError.toStdString();
        // Session is a member and so new for each test, which is why the alias is added here and
        // not once for the suite.
        Session.AddAlias(Server->Alias(QStringLiteral("SHOP"), QStringLiteral("shop")));
    }

    QStringList Tables(const QString &pattern)
    {
        QStringList list;
        Session.GetTableNames(QStringLiteral("SHOP"), pattern, true, false, list);
        return list;
    }

    // The field definitions are returned by value, as the table they come from is gone when the
    // method returns.
    TFieldDefs Fields(const QString &name)
    {
        TTable table(Session);
        table.SetDatabaseName(QStringLiteral("SHOP"));
        table.SetTableName(name);
        table.Open();
        return table.FieldDefs();
    }

    // Shared by all tests of the suite, while the members below are made anew for each one.
    static inline QString Why;
    static inline QString SetupError;
    static inline std::unique_ptr<MariaDbServer> Server;

    // Must stay ahead of Session, whose initializer asks it for a path; members are built in the
    // order of their declaration.
    TempDir Dir;
    TSession Session{Dir.File(QStringLiteral("none.json"))};
};

} // namespace

TEST_F(MariaDbSessionTest, TheTablesAndViewsOfTheConnectionsDatabaseMatchThePattern)
{
    // Another database's tables are not this database's, whatever their names.
    EXPECT_EQ(Tables({}),
              QStringList({"big_customers", "customer", "MIXED", "Mixed", "ORDERS.DB"}));
    EXPECT_EQ(Tables(QStringLiteral("*.DB")), QStringList({"ORDERS.DB"}));
    // Letter case is ignored, but the pattern has to fit the whole name: "big_customers" contains
    // the word and still does not match.
    EXPECT_EQ(Tables(QStringLiteral("CUST*")), QStringList({"customer"}));
    // "old_orders" would match, but it lives in the archive database; "ORDERS.DB" does not end in
    // "orders".
    EXPECT_EQ(Tables(QStringLiteral("*orders")), QStringList());
}

TEST_F(MariaDbSessionTest, TableNamesThatDifferInLetterCaseAreTwoTables)
{
    EXPECT_TRUE(Session.CaseSensitiveNames(QStringLiteral("SHOP")));
    // The two tables have different columns, "a" and "b", so opening the wrong one of the pair
    // shows at once.
    EXPECT_EQ(Fields(QStringLiteral("Mixed")), TFieldDefs({{QStringLiteral("a"), ftInteger, 0}}));
    EXPECT_EQ(Fields(QStringLiteral("MIXED")), TFieldDefs({{QStringLiteral("b"), ftInteger, 0}}));
}

TEST_F(MariaDbSessionTest, FieldDefinitionsCarryTypeCodesAndStringLengths)
{
    // Only the string types carry a length; binary(4) and varbinary(8) give 0. The enum gets the
    // length of its longest value, 4 for "open" and "paid". MariaDB stores boolean as tinyint(1),
    // so it is the display width that makes vip a boolean and leaves tiny a small integer. A
    // bigint has the same code as an int.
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
                          {QStringLiteral("tiny"), ftSmallint, 0},
                          {QStringLiteral("big"), ftInteger, 0},
                          {QStringLiteral("status"), ftString, 4},
                          {QStringLiteral("flag"), ftBoolean, 0},
                          {QStringLiteral("code"), ftBytes, 0},
                          {QStringLiteral("raw"), ftVarBytes, 0},
                          // MariaDB keeps JSON as longtext with a check
                          {QStringLiteral("doc"), ftMemo, 0},
                          {QStringLiteral("born"), ftSmallint, 0},
                          {QStringLiteral("longnotes"), ftMemo, 0}}));
}

TEST_F(MariaDbSessionTest, AViewAndANameWithADotHaveTheirColumns)
{
    // The view's columns come with the types and lengths they have in the customer table.
    EXPECT_EQ(Fields(QStringLiteral("big_customers")),
              TFieldDefs({{QStringLiteral("custno"), ftInteger, 0},
                          {QStringLiteral("name"), ftString, 30}}));
    // The dot belongs to the table name and must not be read as a database "ORDERS" with a table
    // "DB".
    EXPECT_EQ(Fields(QStringLiteral("ORDERS.DB")),
              TFieldDefs({{QStringLiteral("orderno"), ftInteger, 0},
                          {QStringLiteral("custno"), ftInteger, 0},
                          {QStringLiteral("amount"), ftBCD, 0}}));
}

TEST_F(MariaDbSessionTest, AMissingDatabaseOnTheServerGivesTheServersMessage)
{
    // Adding an alias for a database that does not exist raises nothing here; the error is
    // expected from the first call that needs the connection.
    Session.AddAlias(Server->Alias(QStringLiteral("NODB"), QStringLiteral("nosuchdb")));
    try {
        QStringList list;
        Session.GetTableNames(QStringLiteral("NODB"), {}, true, false, list);
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_THAT(e.Message().toStdString(),
                    ::testing::HasSubstr("Cannot open database \"NODB\" (QMYSQL): "));
        // The opening words name the alias, "NODB", so "nosuchdb" has to come from the text after
        // them, where the server's own message stands.
        EXPECT_THAT(e.Message().toStdString(), ::testing::HasSubstr("nosuchdb"));
    }
}
