// The demo's sample database, built from its script, and the way scripts are run.

#include "DemoDatabase.h"
#include "SqlScript.h"

#include "CoreApplication.h"
#include "TestSupport.h"

#include "rtl/Exception.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>

namespace {

using korvex::CreateDemoDatabase;
using korvex::SplitSqlScript;
using korvex::platform::EFileError;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

// KORVEX_EXAMPLES must expand to a string literal, because QStringLiteral joins it with the rest
// of the path at compile time. The tests that need the full sample data read this script; the
// others write small scripts of their own.
const QString DemoScript = QStringLiteral(KORVEX_EXAMPLES "/demo/demo.sql");

// Hidden entries are included so that a leftover temporary or journal file whose name starts with
// a dot also shows up. QDir sorts by name by default, so callers can compare the result with a
// fixed list.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The sample database

class DemoDatabaseTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the sample database is built a single time
    // and shared by its tests.
    static void SetUpTestSuite()
    {
        Dir = new TempDir;
        CreateDemoDatabase(DemoScript, Dir->File(QStringLiteral("demo.sqlite")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(Dir->File(QStringLiteral("demo.sqlite")));
        // Read-only because the tests share one file, and one of them compares its bytes with a
        // second build. The option has to be set before open() to take effect.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    // The order matters: the connection is closed and removed before the directory object that
    // holds its file goes away. The handle on the first line is a temporary that dies at the
    // semicolon, so no handle from here is alive when removeDatabase runs.
    static void TearDownTestSuite()
    {
        QSqlDatabase::database(Connection).close();
        QSqlDatabase::removeDatabase(Connection);
        delete Dir;
        Dir = nullptr;
    }

    // The rows of a query, each row's columns joined by "|".
    static QStringList Rows(const QString &sql)
    {
        // A failing statement is recorded as a test failure and then yields an empty list, since
        // next() returns false on a query that did not run. EXPECT is needed here because ASSERT
        // only works in functions returning void.
        QSqlQuery q(QSqlDatabase::database(Connection));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QStringList rows;
        while (q.next()) {
            QStringList columns;
            // A NULL column becomes an empty string, so it still takes its place between the
            // separators.
            for (int i = 0; i < q.record().count(); ++i)
                columns << q.value(i).toString();
            rows << columns.join(u'|');
        }
        return rows;
    }
    // Returns -1 unless the query gives exactly one row. A real count is never negative, so a
    // failed query cannot pass as "no rows found" in the checks against 0.
    static qlonglong Count(const QString &sql)
    {
        const QStringList rows = Rows(sql);
        return rows.size() == 1 ? rows[0].toLongLong() : -1;
    }

    // A named connection keeps the suite off Qt's default connection. Each test looks it up by
    // this name instead of holding a handle, which would still be in use at removeDatabase.
    static inline const QString Connection = QStringLiteral("DemoDatabaseTest");
    // Owned by the suite: created in SetUpTestSuite, deleted and reset to null in
    // TearDownTestSuite.
    static inline TempDir *Dir = nullptr;
};

TEST_F(DemoDatabaseTest, HoldsTheFourTablesUnderTheirExactNames)
{
    // The driver promises no order, so the names are sorted before the comparison. Comparing whole
    // lists also rejects an extra table.
    QStringList tables = QSqlDatabase::database(Connection).tables();
    tables.sort();
    EXPECT_EQ(tables, (QStringList{"CUSTOMER.DB", "ITEMS.DB", "ORDERS.DB", "PARTS.DB"}));
    // Written in capitals in the script, the columns come back so.
    const QStringList customerColumns =
        Rows(QStringLiteral("SELECT name FROM pragma_table_info('CUSTOMER.DB')"));
    // These columns must exist, but others may be added. The loop also guards the next one, which
    // would pass without checking anything if the list were empty.
    for (const char *column : {"CUSTNO", "NAME", "CITY"})
        EXPECT_TRUE(customerColumns.contains(QLatin1String(column))) << column;
    for (const QString &column : customerColumns)
        EXPECT_EQ(column, column.toUpper());
    const QStringList orderColumns =
        Rows(QStringLiteral("SELECT name FROM pragma_table_info('ORDERS.DB')"));
    for (const char *column : {"ORDERNO", "CUSTNO", "AMOUNT", "SALEDATE", "STATUS"})
        EXPECT_TRUE(orderColumns.contains(QLatin1String(column))) << column;
}

TEST_F(DemoDatabaseTest, RowCountsLieInTheirRanges)
{
    // Both bounds are inclusive, so the script may change its number of rows within them without
    // breaking the test.
    struct Range
    {
        const char *table;
        qlonglong low, high;
    };
    const Range ranges[] = {
        {"CUSTOMER.DB", 200, 999}, {"ORDERS.DB", 2000, 9999},
        {"PARTS.DB", 20, 500},     {"ITEMS.DB", 4000, 40000},
    };
    for (const Range &r : ranges) {
        // The table name needs its double quotes: without them SQLite would read CUSTOMER.DB as a
        // table DB in a schema CUSTOMER.
        const qlonglong n =
            Count(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(r.table)));
        EXPECT_GE(n, r.low) << r.table;
        EXPECT_LE(n, r.high) << r.table;
    }
}

TEST_F(DemoDatabaseTest, ColumnsHoldValuesOfTheirDeclaredKind)
{
    // Amounts are numbers, keys integers, dates ISO texts, Booleans the texts True and False.
    EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT typeof(AMOUNT) FROM \"ORDERS.DB\"")),
              QStringList{"real"});
    // The two type names are joined per row, so a single distinct result proves both columns at
    // once. A NULL customer number, for example, would add the row "integernull".
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT DISTINCT typeof(ORDERNO) || typeof(CUSTNO) FROM \"ORDERS.DB\"")),
              QStringList{"integerinteger"});
    // date() returns NULL for text it cannot parse. IS NOT counts such a row, whereas <> would
    // give NULL and let it slip through. A missing ship date compares NULL with NULL and is
    // accepted.
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT count(*) FROM \"ORDERS.DB\" WHERE SALEDATE IS NOT date(SALEDATE)"
                  " OR SHIPDATE IS NOT date(SHIPDATE)")),
              0);
    // ISO dates sort as text in calendar order, so a plain comparison is enough. Orders without a
    // ship date compare as NULL and are not counted.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ORDERS.DB\" WHERE SHIPDATE < SALEDATE")),
              0);
    // The list is compared whole, so a NULL or another spelling such as "true" would appear as an
    // additional row and fail.
    EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT ACTIVE FROM \"CUSTOMER.DB\" ORDER BY 1")),
              (QStringList{"False", "True"}));
    EXPECT_GT(Count(QStringLiteral("SELECT count(*) FROM \"CUSTOMER.DB\" WHERE ACTIVE = 'True'")),
              0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ORDERS.DB\" WHERE AMOUNT <= 0")), 0);
    // A quoted number compares as a number with an amount, as the generated SQL writes it.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ORDERS.DB\" WHERE AMOUNT > '1000'")),
              Count(QStringLiteral("SELECT count(*) FROM \"ORDERS.DB\" WHERE AMOUNT > 1000")));
}

TEST_F(DemoDatabaseTest, EveryStatusOccursAndNoOther)
{
    // A status that no longer occurs shortens the list and an unknown one lengthens it, so one
    // comparison covers both directions.
    EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT STATUS FROM \"ORDERS.DB\" ORDER BY 1")),
              (QStringList{"Cancelled", "Open", "Paid", "Shipped"}));
    // Only shipped and paid orders have a ship date.
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT DISTINCT STATUS FROM \"ORDERS.DB\" WHERE SHIPDATE IS NULL ORDER BY 1")),
              (QStringList{"Cancelled", "Open"}));
}

// In the last check, two pieces at 50.0 with a discount of 10 give 2 * 50.0 * 90 / 100 = 90, and
// with a freight of 5 the amount must be 95. The margin of 0.01 absorbs floating-point rounding.
// An order without items has a NULL sum, so the comparison is NULL and the order is not counted.
TEST_F(DemoDatabaseTest, CustomersJoinTheirOrdersAndItemsAddUp)
{
    // Every order belongs to a customer; a few customers never ordered.
    const qlonglong orders = Count(QStringLiteral("SELECT count(*) FROM \"ORDERS.DB\""));
    // An order whose customer is missing drops out of the join, and a customer number used twice
    // duplicates its orders, so either one moves the count away from the number of orders.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"CUSTOMER.DB\" c, \"ORDERS.DB\" o"
                                   " WHERE c.CUSTNO = o.CUSTNO")),
              orders);
    EXPECT_GT(Count(QStringLiteral("SELECT count(*) FROM \"CUSTOMER.DB\" c WHERE NOT EXISTS"
                                   " (SELECT 1 FROM \"ORDERS.DB\" o WHERE o.CUSTNO = c.CUSTNO)")),
              0);
    // The left join keeps items whose part number is unknown and fills the part's columns with
    // NULL, which is what the condition counts.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM \"ITEMS.DB\" i LEFT JOIN \"PARTS.DB\" p"
                                   " ON p.PARTNO = i.PARTNO WHERE p.PARTNO IS NULL")),
              0);
    // An order's amount is its items after discount plus freight.
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT count(*) FROM \"ORDERS.DB\" o WHERE abs(o.AMOUNT - o.FREIGHT - (SELECT"
                  " sum(i.QTY * p.LISTPRICE * (100 - i.DISCOUNT) / 100) FROM \"ITEMS.DB\" i JOIN"
                  " \"PARTS.DB\" p ON p.PARTNO = i.PARTNO WHERE i.ORDERNO = o.ORDERNO)) > 0.01")),
              0);
}

TEST_F(DemoDatabaseTest, TheSampleReportsFindRows)
{
    // "Big customers" and "Large orders outside Oslo and Tromsø", with the text literals the
    // generated statements use.
    EXPECT_GT(
        Count(QStringLiteral(
            "SELECT count(*) FROM \"CUSTOMER.DB\", \"ORDERS.DB\" WHERE"
            " (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND"
            " ((\"CUSTOMER.DB\".\"NAME\" = 'Smith') AND ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR"
            " (\"ORDERS.DB\".\"AMOUNT\" BETWEEN '100' AND '200')))")),
        0);
    // NOT over the OR excludes both cities. The doubled apostrophe is SQL's way of writing one
    // inside a text, so the name compared is O'Brien.
    EXPECT_GT(
        Count(QStringLiteral(
            "SELECT count(*) FROM \"CUSTOMER.DB\", \"ORDERS.DB\" WHERE"
            " (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND"
            " ((\"ORDERS.DB\".\"AMOUNT\" > '1000') AND (NOT ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR"
            " (\"CUSTOMER.DB\".\"CITY\" = 'Tromsø'))) AND (\"CUSTOMER.DB\".\"NAME\" <> 'O''Brien'))")),
        0);
    // The cities and the name that the second report excludes must really occur, otherwise its
    // conditions would have nothing to filter out.
    for (const QString &city : {QStringLiteral("Oslo"), QStringLiteral("Tromsø")})
        EXPECT_GT(Count(QStringLiteral("SELECT count(*) FROM \"CUSTOMER.DB\" WHERE CITY = '%1'")
                            .arg(city)),
                  0)
            << city.toStdString();
    EXPECT_GT(Count(QStringLiteral("SELECT count(*) FROM \"CUSTOMER.DB\" WHERE NAME = 'O''Brien'")),
              0);
}

// Compares the files byte for byte, so the script must not depend on the clock or on random
// values. The first file is still open at this point, but only for reading.
TEST_F(DemoDatabaseTest, TheSameScriptGivesTheSameData)
{
    TempDir other;
    CreateDemoDatabase(DemoScript, other.File(QStringLiteral("again.sqlite")));
    EXPECT_EQ(ReadBytes(other.File(QStringLiteral("again.sqlite"))),
              ReadBytes(Dir->File(QStringLiteral("demo.sqlite"))));
    EXPECT_EQ(Entries(other.Path()), QStringList{"again.sqlite"});
}

// ---------------------------------------------------------------------------------------------
// Running a script

TEST(CreateDemoDatabase, ReplacesAnOlderDatabaseAndLeavesNothingElse)
{
    TempDir dir;
    const QString script = dir.File(QStringLiteral("small.sql"));
    const QString out = dir.File(QStringLiteral("small.sqlite"));
    // The older file is not a database at all, so the call succeeds only if it replaces the
    // content instead of opening it and adding to it.
    WriteBytes(out, "an older file");
    WriteBytes(script, "CREATE TABLE \"T.DB\" (A INTEGER);\nINSERT INTO \"T.DB\" VALUES (1);\n");
    CreateDemoDatabase(script, out);
    // Every SQLite 3 database file begins with this text.
    EXPECT_TRUE(ReadBytes(out).startsWith("SQLite format 3"));
    EXPECT_EQ(Entries(dir.Path()), (QStringList{"small.sql", "small.sqlite"}));
}

TEST(CreateDemoDatabase, AFailingStatementRaisesWithItsLineAndLeavesNoFile)
{
    struct Case
    {
        const char *name;
        QByteArray script;
        QString message; // %1 the database, %2 the script
    };
    // The reported line is where the failing statement itself starts: in the first case the blank
    // line and the comment are skipped, giving 4. Part of each SQL error is SQLite's own wording,
    // so a different library version may require new texts here. In the last case a comment and a
    // lone semicolon do not count as statements.
    const Case cases[] = {
        {"unknown table",
         "CREATE TABLE \"A.DB\" (X INTEGER);\n\n-- a typo\nINSERT INTO \"B.DB\" VALUES (1);\n",
         QStringLiteral(
             "Cannot create the database '%1': no such table: B.DB (statement at line 4 of '%2')")},
        {"broken check",
         "CREATE TABLE \"A.DB\" (X BOOLEAN CHECK (X IN ('True', 'False')));\n"
         "INSERT INTO \"A.DB\" VALUES ('True');\nINSERT INTO \"A.DB\" VALUES ('Yes');\n",
         QStringLiteral(
             "Cannot create the database '%1': CHECK constraint failed: X IN ('True', 'False')"
             " (statement at line 3 of '%2')")},
        {"unterminated text",
         "CREATE TABLE \"A.DB\" (X TEXT);\nINSERT INTO \"A.DB\" VALUES ('open;\n",
         QStringLiteral(
             "Cannot create the database '%1': unrecognized token: \"'open;\" (statement at line 2 of '%2')")},
        {"no statement", "-- nothing here\n;\n",
         QStringLiteral("Cannot create the database '%1': the file '%2' holds no SQL statement")},
    };
    for (const Case &c : cases) {
        // A fresh directory for each case, so that a file left behind by one cannot be blamed on
        // another.
        TempDir dir;
        const QString script = dir.File(QStringLiteral("bad.sql"));
        const QString out = dir.File(QStringLiteral("bad.sqlite"));
        WriteBytes(script, c.script);
        try {
            CreateDemoDatabase(script, out);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const EFileError &e) {
            // Passing both paths to one arg() call fills the places in a single pass, so a percent
            // sign inside the first path is not taken for a placeholder.
            EXPECT_EQ(e.Message(), c.message.arg(out, script)) << c.name;
        }
        EXPECT_EQ(Entries(dir.Path()), QStringList{"bad.sql"}) << c.name;
    }
}

// The first statement is valid and the second is not, so the failure comes after work on the new
// database has begun. The older file must keep its content even then.
TEST(CreateDemoDatabase, AFailureKeepsTheOlderDatabase)
{
    TempDir dir;
    const QString script = dir.File(QStringLiteral("bad.sql"));
    const QString out = dir.File(QStringLiteral("demo.sqlite"));
    WriteBytes(out, "the older database");
    WriteBytes(script, "CREATE TABLE \"A.DB\" (X INTEGER);\nSELEC 1;\n");
    EXPECT_THROW(CreateDemoDatabase(script, out), EFileError);
    EXPECT_EQ(ReadBytes(out), QByteArray("the older database"));
    EXPECT_EQ(Entries(dir.Path()), (QStringList{"bad.sql", "demo.sqlite"}));
}

TEST(CreateDemoDatabase, UnreadableScriptsAndUnwritablePlacesRaise)
{
    TempDir dir;
    const QString missing = dir.File(QStringLiteral("missing.sql"));
    try {
        CreateDemoDatabase(missing, dir.File(QStringLiteral("x.sqlite")));
        ADD_FAILURE() << "no exception";
    } catch (const EFileError &e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("Cannot read the file '%1': No such file or directory").arg(missing));
    }

    const QString latin1 = dir.File(QStringLiteral("latin1.sql"));
    // The byte F8 is the letter ø in Latin-1 but can never occur in UTF-8, so the script must be
    // refused while it is read, before any statement runs.
    WriteBytes(latin1, "INSERT INTO \"A.DB\" VALUES ('Troms\xf8');\n");
    try {
        CreateDemoDatabase(latin1, dir.File(QStringLiteral("x.sqlite")));
        ADD_FAILURE() << "no exception";
    } catch (const EFileError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot read the file '%1': it is not UTF-8 text").arg(latin1));
    }

    // The script is good here and only the target directory is missing. The listing below shows
    // that no directory was created for it, and that the two earlier calls left no x.sqlite
    // either.
    const QString noDir = dir.File(QStringLiteral("no/such/dir/x.sqlite"));
    EXPECT_THROW(CreateDemoDatabase(DemoScript, noDir), EFileError);
    EXPECT_EQ(Entries(dir.Path()), QStringList{"latin1.sql"});
}

// ---------------------------------------------------------------------------------------------
// Cutting a script into statements

struct ScriptRow
{
    const char *name;
    QString script;
    QStringList texts;
    // Parallel to texts: the line, counted from 1, on which each statement begins.
    QList<int> lines;
    // GoogleTest finds this function by argument-dependent lookup and prints the row's name in its
    // messages instead of a dump of the object's bytes.
    friend void PrintTo(const ScriptRow &r, std::ostream *os) { *os << r.name; }
};

using SplitSqlScriptTest = ::testing::TestWithParam<ScriptRow>;

TEST_P(SplitSqlScriptTest, CutsAtSemicolonsOutsideTextsNamesCommentsAndTriggers)
{
    const ScriptRow &row = GetParam();
    QStringList texts;
    QList<int> lines;
    // Texts and lines are gathered first and compared as whole lists, so a missing or surplus
    // statement shows up together with its neighbours.
    for (const korvex::TSqlStatement &s : SplitSqlScript(row.script)) {
        texts << s.Text;
        lines << s.Line;
    }
    EXPECT_EQ(texts, row.texts);
    EXPECT_EQ(lines, row.lines);
}

const ScriptRow ScriptRows[] = {
    {"plain", QStringLiteral("SELECT 1;\nSELECT 2;"), {"SELECT 1", "SELECT 2"}, {1, 2}},
    {"last without semicolon",
     QStringLiteral("SELECT 1;\n\n  SELECT 2\n"),
     {"SELECT 1", "SELECT 2"},
     {1, 3}},
    {"semicolon in text",
     QStringLiteral("INSERT INTO t VALUES ('a;b', 'it''s;');"),
     {"INSERT INTO t VALUES ('a;b', 'it''s;')"},
     {1}},
    {"semicolon in names",
     QStringLiteral("SELECT \"a;b\", [c;d], `e;f` FROM t;"),
     {"SELECT \"a;b\", [c;d], `e;f` FROM t"},
     {1}},
    {"comments",
     QStringLiteral("-- one; two\n/* three;\n four */ SELECT 1 /* ; */;\nSELECT 2; -- end;"),
     {"SELECT 1 /* ; */", "SELECT 2"},
     {3, 4}},
    {"empty statements", QStringLiteral(";;\n ; SELECT 1;;"), {"SELECT 1"}, {2}},
    {"trigger",
     QStringLiteral("CREATE TEMP TRIGGER t AFTER INSERT ON a BEGIN\n"
                    "  UPDATE b SET n = n + 1;\n  DELETE FROM c;\nEND;\nSELECT 1;"),
     {"CREATE TEMP TRIGGER t AFTER INSERT ON a BEGIN\n  UPDATE b SET n = n + 1;\n  DELETE FROM c;\nEND",
      "SELECT 1"},
     {1, 5}},
    {"word end elsewhere",
     QStringLiteral("SELECT CASE WHEN 1 THEN 2 END;\nSELECT 3;"),
     {"SELECT CASE WHEN 1 THEN 2 END", "SELECT 3"},
     {1, 2}},
    {"multi-line text counts its lines",
     QStringLiteral("SELECT 'a\nb\nc';\nSELECT 2;"),
     {"SELECT 'a\nb\nc'", "SELECT 2"},
     {1, 4}},
    {"nothing", QStringLiteral("  \n-- only a comment\n"), {}, {}},
};

// Makes one test of each row, so a new case needs only a new entry in ScriptRows.
INSTANTIATE_TEST_SUITE_P(Scripts, SplitSqlScriptTest, ::testing::ValuesIn(ScriptRows),
                         korvex::test::RowName());
