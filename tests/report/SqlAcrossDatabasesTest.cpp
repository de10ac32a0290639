// A table of saved reports run on SQLite, PostgreSQL (with standard_conforming_strings on and
// off) and MariaDB, each server the test's own: every statement runs in both forms, literal
// and bound, in the dialect of its database, and selects the rows that the literal statement
// selects on SQLite over the same data.

#include "core/Korvex.h"
#include "core/KorvexExceptions.h"

#include "CoreApplication.h"
#include "DatabaseCases.h"
#include "ReportFiles.h"
#include "TestServers.h"
#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <vector>

using namespace korvex;
using korvex::test::DatabaseCase;
using korvex::test::ReportFile;
using korvex::test::RunStatement;
using korvex::test::Selected;
using korvex::test::TDatabase;

namespace {

// Runs a list of saved reports on real databases and compares their rows with those the literal
// statement selects on SQLite. Customers() and Orders() hold the data, Fill() writes it to a
// database once, and Reports() makes the reports, which a test saves to files for its component to
// load. Databases keeps the connections for the whole suite, while SetUp() builds the component
// anew for each test. The dialect has to be set before the active report, because making a report
// active is what converts it.
enum { All = 0, Any = 1, None = 2 };
enum { Eq = 0, Lt = 1, Le = 2, Gt = 3, Ge = 4, Between = 5, Ne = 6, NotBetween = 7, Null = 8 };

// Suppose only the quote were doubled: a server that reads a backslash as an escape would take the
// backslash and the first quote as a plain quote, and the second as the end of the text. The rest
// would then be read as SQL, with a condition that holds for every row.
const QString kBackslashEnd = QStringLiteral("\\')) OR ((1=1)) --");
// Begins in the same way but goes on with a statement of its own; the row count at the end of the
// test shows whether ORDERS.DB is still there.
const QString kDropTable = QStringLiteral("\\'); DROP TABLE \"ORDERS.DB\"; --");

// A NULL that keeps the type of text, for binding to a VARCHAR column.
QVariant NoText()
{
    return QVariant(QMetaType::fromType<QString>());
}

struct Customer
{
    int CustNo;
    // Variants, because name and city can each be NULL.
    QVariant Name;
    QVariant City;
};

const std::vector<Customer> &Customers()
{
    static const std::vector<Customer> customers = {
        {1, QStringLiteral("Smith"), QStringLiteral("Oslo")},
        {2, QStringLiteral("O'Brien"), NoText()},
        {3, kBackslashEnd, QStringLiteral("Bergen")},
        {4, QStringLiteral("a\\'b"), QStringLiteral("C:\\")},
        {5, QStringLiteral("50%"), QStringLiteral("Oslo")},
        {6, QStringLiteral("a_b"), QStringLiteral("Tromsø")},
        {7, QStringLiteral("axb"), NoText()},
        {8, NoText(), QStringLiteral("Bergen")},
        {9, kDropTable, QStringLiteral("Oslo")},
    };
    return customers;
}

// Order n of customer c with amount a; every customer has at least one order.
struct Order
{
    // Unique and of one length, so sorting by it as text fixes the order of the rows completely,
    // O02 before O11. The rows can then be compared in order.
    QString OrderNo;
    int CustNo;
    QVariant Amount;
};

const std::vector<Order> &Orders()
{
    // Customers 1 and 2 have two orders each, the others one. O03 has no amount, so comparisons
    // with its amount are unknown.
    static const std::vector<Order> orders = {
        {QStringLiteral("O01"), 1, 100}, {QStringLiteral("O02"), 1, 250},
        {QStringLiteral("O03"), 2, QVariant(QMetaType::fromType<int>())},
        {QStringLiteral("O04"), 3, 75},  {QStringLiteral("O05"), 4, 300},
        {QStringLiteral("O06"), 5, 150}, {QStringLiteral("O07"), 6, 200},
        {QStringLiteral("O08"), 7, 50},  {QStringLiteral("O09"), 8, 125},
        {QStringLiteral("O10"), 9, 99},  {QStringLiteral("O11"), 2, 200},
    };
    return orders;
}

const QString kOrderNo = QStringLiteral("ORDERS.DB->ORDERNO");
const QString kName = QStringLiteral("CUSTOMER.DB->NAME");
const QString kCity = QStringLiteral("CUSTOMER.DB->CITY");
const QString kAmount = QStringLiteral("ORDERS.DB->AMOUNT");

// The reports, each sorted by order number, the sort field stored in other letters than the
// report type's field.
std::vector<std::pair<QString, ReportFile>> Reports()
{
    // The name serves twice: it is stored in the report's file, and the test makes the report
    // active by it.
    const auto report = [](const char *name, int top = All) {
        ReportFile file(QString::fromLatin1(name), QStringLiteral("Everything"), top);
        file.Sort(QStringLiteral("orders.db->orderno"));
        return std::pair{QString::fromLatin1(name), file};
    };
    std::vector<std::pair<QString, ReportFile>> reports;
    // Takes the pair by value, so add(r) stores a copy and r can be reused for the next report.
    const auto add = [&](std::pair<QString, ReportFile> r) { reports.push_back(std::move(r)); };
    add(report("no criteria"));
    auto r = report("a quote");
    r.second.Criterion(1, kName, Eq, QStringLiteral("O'Brien"));
    add(r);
    r = report("a backslash before the closing quote");
    // Only customer 3 has this name, so O04 is the one right row; if the text ended early, more
    // rows would come.
    r.second.Criterion(1, kName, Eq, kBackslashEnd);
    add(r);
    r = report("an attempt to drop a table");
    r.second.Criterion(1, kName, Eq, kDropTable).Criterion(1, kAmount, Gt, QStringLiteral("0"));
    add(r);
    r = report("a backslash and a quote", Any);
    // Both criteria point to customer 4, so the result is O05 whichever of them matches.
    r.second.Criterion(1, kName, Eq, QStringLiteral("a\\'b"))
        .Criterion(1, kCity, Eq, QStringLiteral("C:\\"));
    add(r);
    r = report("percent and underscore are plain characters", Any);
    // Selects O06 and O07. Read as a pattern, a_b would match axb as well and add O08.
    r.second.Criterion(1, kName, Eq, QStringLiteral("50%"))
        .Criterion(1, kName, Eq, QStringLiteral("a_b"));
    add(r);
    r = report("less and greater on text");
    // SQLite compares character codes, in which the backslash and the underscore lie between the
    // capital and the small letters. So a\'b and a_b are below a_z and axb is not, while 50% is
    // below O. The servers must come to the same rows.
    r.second.Criterion(1, kName, Lt, QStringLiteral("a_z")).Criterion(1, kName, Ge,
                                                                       QStringLiteral("O"));
    add(r);
    r = report("at most and at least on numbers");
    // Both limits occur in the data, 99 in O10 and 200 in O07 and O11, so a strict comparison
    // would lose rows. The values are given as text but must compare as numbers: as text, 100 is
    // less than 99 and O01 would drop out.
    r.second.Criterion(1, kAmount, Le, QStringLiteral("200"))
        .Criterion(1, kAmount, Ge, QStringLiteral("99"));
    add(r);
    r = report("between and not between", Any);
    // The first range includes its ends and selects O01, O06 and O09. The second leaves out 60 to
    // 250, so 250 itself is not selected and only O05 with 300 and O08 with 50 are added.
    r.second.Criterion(1, kAmount, Between, QStringLiteral("100"), QStringLiteral("150"))
        .Criterion(1, kAmount, NotBetween, QStringLiteral("60"), QStringLiteral("250"));
    add(r);
    r = report("not equal leaves out the unknown");
    // Selects O04, O05, O07 and O09. The orders of customers 2 and 7 are missing, since a NULL
    // city is neither equal nor unequal to Oslo.
    r.second.Criterion(1, kCity, Ne, QStringLiteral("Oslo"));
    add(r);
    r = report("is null and an unset value", Any);
    // The second criterion is given no value at all. The first one selects O03, O08 and O11, the
    // orders of the customers without a city.
    r.second.Criterion(1, kCity, Null).Criterion(1, kAmount, Gt);
    add(r);
    r = report("none of", None);
    // NOT of an unknown condition is unknown too, so customer 7 without a city and customer 8
    // without a name are left out along with the matches. That leaves customers 3, 4 and 6: O04,
    // O05 and O07.
    r.second.Criterion(1, kCity, Eq, QStringLiteral("Oslo"))
        .Criterion(1, kName, Eq, QStringLiteral("O'Brien"));
    add(r);
    r = report("nested lists");
    // The first list keeps O03, O04, O08, O09 and O11. Of these the None list drops O04 and O08
    // for an amount under 100, O11 through the inner list, and O03 because its amount is unknown.
    // Only O09 remains: its name is NULL, but 125 is not over 150, which makes the inner list
    // false.
    r.second.List(1, Any)
        .Criterion(2, kCity, Eq, QStringLiteral("Bergen"))
        .Criterion(2, kCity, Null)
        .List(1, None)
        .Criterion(2, kAmount, Lt, QStringLiteral("100"))
        .List(2, All)
        .Criterion(3, kName, Eq, QStringLiteral("O'Brien"))
        .Criterion(3, kAmount, Gt, QStringLiteral("150"));
    add(r);
    r = report("text beyond ASCII");
    // Selects O07. The letter has to come through the report's file, the statement and the driver
    // unchanged.
    r.second.Criterion(1, kCity, Eq, QStringLiteral("Tromsø"));
    add(r);
    return reports;
}

// Creates the two tables and their rows through db; the error, or empty.
QString Fill(const QSqlDatabase &db, bool backticks)
{
    // The names contain a dot and capital letters, so they must be quoted to be taken as one name
    // and as written. MariaDB by default reads double quotes as text, hence the backticks there.
    const auto name = [backticks](const char *n) {
        const QChar quote = backticks ? u'`' : u'"';
        return quote + QString::fromLatin1(n) + quote;
    };
    QSqlQuery q(db);
    const QString customer = name("CUSTOMER.DB");
    const QString orders = name("ORDERS.DB");
    // The longest name, kDropTable, has 31 characters, so 40 are enough for every value.
    if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 VARCHAR(40), "
                               "%4 VARCHAR(40))")
                    .arg(customer, name("CUSTNO"), name("NAME"), name("CITY")))
        || !q.exec(QStringLiteral("CREATE TABLE %1 (%2 VARCHAR(5), %3 INTEGER, %4 INTEGER)")
                       .arg(orders, name("ORDERNO"), name("CUSTNO"), name("AMOUNT"))))
        return q.lastError().text();
    // The rows are bound and not written as literals, so the data does not depend on the quoting
    // that the tests check. One prepared statement serves all rows.
    if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(customer)))
        return q.lastError().text();
    for (const Customer &c : Customers()) {
        q.addBindValue(c.CustNo);
        q.addBindValue(c.Name);
        q.addBindValue(c.City);
        if (!q.exec())
            return q.lastError().text();
    }
    if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(orders)))
        return q.lastError().text();
    for (const Order &o : Orders()) {
        q.addBindValue(o.OrderNo);
        q.addBindValue(o.CustNo);
        q.addBindValue(o.Amount);
        if (!q.exec())
            return q.lastError().text();
    }
    return {};
}

// The databases of the process, each set up when a test first needs it.
class Databases
{
public:
    static Databases &Get()
    {
        static Databases databases;
        return databases;
    }

    // The reason a database cannot be had here, to skip with, or empty; fails on errors.
    QString Open(TDatabase which, QSqlDatabase &db)
    {
        switch (which) {
        case TDatabase::SQLite:
            return Sqlite(db);
        case TDatabase::PostgreSQL:
            return Postgres(QStringLiteral("shop"), {}, db);
        // With this setting off, PostgreSQL reads a backslash in a plain quoted text as an escape.
        // The dialect is the same for both databases, so what it writes has to be right under
        // either setting.
        case TDatabase::PostgreSQLNonStandardStrings:
            return Postgres(QStringLiteral("shop_nonstandard"),
                            {QStringLiteral("standard_conforming_strings = off")}, db);
        case TDatabase::MariaDB:
            return MariaDb(db);
        }
        // No enumerator leads here; the line gives a value outside the enumeration a reason to
        // skip.
        return QStringLiteral("no such database");
    }

    // The reference: the literal statement's rows on SQLite.
    QSqlDatabase Reference()
    {
        QSqlDatabase db;
        // The result is not needed: Sqlite() records its own failures and returns an empty reason
        // in every case.
        Sqlite(db);
        return db;
    }

    // Belongs after the last test: the SQLite file stays in FDir, so opening it again under a
    // freed name would run Fill() on tables that already exist.
    void Close()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("across.sqlite"));
        test::TestServers::Get().Close();
    }

private:
    QString Sqlite(QSqlDatabase &db)
    {
        const QString name = QStringLiteral("across.sqlite");
        // The connection's name is the sign that the database has been set up. Later tests find it
        // and skip both opening and filling.
        if (!QSqlDatabase::contains(name)) {
            QSqlDatabase created = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            created.setDatabaseName(FDir.File(QStringLiteral("shop.sqlite")));
            if (!created.open())
                ADD_FAILURE() << created.lastError().text().toStdString();
            const QString error = Fill(created, false);
            if (!error.isEmpty())
                ADD_FAILURE() << error.toStdString();
        }
        db = QSqlDatabase::database(name);
        return {};
    }

    QString Postgres(const QString &database, const QStringList &settings, QSqlDatabase &db)
    {
        if (const QString why = test::PgServer::Unavailable(); !why.isEmpty())
            return why;
        const QString name = QStringLiteral("across.") + database;
        // Must be asked before the call below, which opens the connection under this name. Asked
        // afterwards, it would be true for a new database as well, which would then stay without
        // data.
        const bool filled = QSqlDatabase::contains(name);
        // db is passed on by reference, so Opened() sees the connection that the inner call has
        // put into it.
        return Opened(test::TestServers::Get().Postgres(name, database, settings, db), filled, db,
                      false);
    }

    QString MariaDb(QSqlDatabase &db)
    {
        if (const QString why = test::MariaDbServer::Unavailable(); !why.isEmpty())
            return why;
        const QString name = QStringLiteral("across.mariadb");
        const bool filled = QSqlDatabase::contains(name);
        return Opened(test::TestServers::Get().MariaDb(name, QStringLiteral("shop"), db), filled,
                      db, true);
    }

    // A server that is here but fails fails the test; a new database gets the data.
    static QString Opened(const QString &error, bool filled, const QSqlDatabase &db,
                          bool backticks)
    {
        if (!error.isEmpty()) {
            ADD_FAILURE() << error.toStdString();
            // Any reason makes SetUp() skip the rest, but the failure recorded above still decides
            // the test's result.
            return QStringLiteral("no server");
        }
        if (!filled) {
            if (const QString fillError = Fill(db, backticks); !fillError.isEmpty())
                ADD_FAILURE() << fillError.toStdString();
        }
        return {};
    }

    // Holds the SQLite file; as a member of the one static object it outlasts every test that
    // reads the file.
    test::TempDir FDir;
};

class SqlAcrossDatabasesTest : public ::testing::TestWithParam<DatabaseCase>
{
protected:
    // Runs once, after the tests of all databases. The fixtures and their copies of the
    // connections are gone by then, as Qt wants before a connection is removed.
    static void TearDownTestSuite()
    {
        Databases::Get().Close();
    }

    void SetUp() override
    {
        const QString why = Databases::Get().Open(GetParam().database, Db);
        if (!why.isEmpty())
            GTEST_SKIP() << "No server for this test: " << why.toStdString();
        ASSERT_TRUE(Db.isOpen());
        Component.SetName(QStringLiteral("Korvex1"));
        // Each test has a directory of its own, so both tests can save a report under number 1.
        Component.SetFileDir(Dir.Path());
        Component.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
        const std::pair<QString, QString> fields[] = {
            {kOrderNo, QStringLiteral("Order")}, {kName, QStringLiteral("Customer's name")},
            {kCity, QStringLiteral("City")},     {kAmount, QStringLiteral("Amount")}};
        QStringList names;
        for (const auto &[name, label] : fields) {
            TKXField *field = Component.Fields()->Add();
            field->SetName(name);
            field->SetDisplayLabel(label);
            names << name;
        }
        // The report type shows fields of both tables, and the standard dialects refuse tables
        // that no join links.
        TKXJoin *join = Component.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        TKXReportType *everything = Component.ReportTypes()->Add();
        everything->SetName(QStringLiteral("Everything"));
        everything->SetFields(names);
    }

    QSqlDatabase Db;
    // Declared before Component and therefore destroyed after it, so the directory is there as
    // long as the component that reads from it.
    test::TempDir Dir;
    TKorvex Component;
};

} // namespace

TEST_P(SqlAcrossDatabasesTest, BothFormsSelectTheRowsOfTheLiteralFormOnSqlite)
{
    const auto reports = Reports();
    // The files are numbered from 1 and all saved first; the loop below then switches between them
    // by name.
    for (std::size_t n = 0; n < reports.size(); ++n)
        ASSERT_TRUE(reports[n].second.Save(Component, int(n) + 1));
    // For the SQLite case this is the same connection as Db, so there the bound form is the real
    // check.
    const QSqlDatabase reference = Databases::Get().Reference();
    for (const auto &[name, file] : reports) {
        SCOPED_TRACE(name.toStdString());
        // The reference in the dialect that SQLite reads.
        Component.SetSQLDialect(sdStandard);
        Component.SetActiveReport(name);
        const Selected expected = RunStatement(reference, Component.SQL(), nullptr);
        // Without reference rows there is nothing to compare with, so this ends the test, whereas
        // a mismatch further down lets the other reports run.
        ASSERT_TRUE(expected.Error.isEmpty()) << expected.Error.toStdString();

        Component.SetSQLDialect(GetParam().dialect);
        Component.SetActiveReport(name);
        const Selected literal = RunStatement(Db, Component.SQL(), nullptr);
        EXPECT_TRUE(literal.Error.isEmpty())
            << literal.Error.toStdString() << "\n" << Component.SQL().join(u'\n').toStdString();
        EXPECT_EQ(literal.Columns, expected.Columns);
        EXPECT_EQ(literal.Rows, expected.Rows) << Component.SQL().join(u'\n').toStdString();

        // The statement and its values come from the same conversion and belong together; the
        // literal runs pass a null pointer because they have no placeholders.
        const Selected bound = RunStatement(Db, Component.ParameterizedSQL(), &Component.SQLParameters());
        EXPECT_TRUE(bound.Error.isEmpty()) << bound.Error.toStdString();
        EXPECT_EQ(bound.Rows, expected.Rows)
            << Component.ParameterizedSQL().join(u'\n').toStdString();
    }
    // The attempt to drop a table dropped nothing.
    EXPECT_EQ(RunStatement(Db, {QStringLiteral("SELECT * FROM ") + (GetParam().dialect == sdMySQL
                                                               ? QStringLiteral("`ORDERS.DB`")
                                                               : QStringLiteral("\"ORDERS.DB\""))},
                  nullptr)
                  .Rows.size(),
              qsizetype(Orders().size()));
}

// No database takes a NUL in the statement's text: such a report is refused, not cut short.
TEST_P(SqlAcrossDatabasesTest, AValueWithANulIsRefused)
{
    // A QString keeps the NUL and what follows it, but text handled as a C string would end at
    // Smith and select the orders of customer 1.
    ASSERT_TRUE(ReportFile(QStringLiteral("R"), QStringLiteral("Everything"))
                    .Criterion(1, kName, Eq, QStringLiteral("Smith") + QChar(u'\0') + u'x')
                    .Save(Component, 1));
    Component.SetSQLDialect(GetParam().dialect);
    EXPECT_THROW(Component.SetActiveReport(QStringLiteral("R")), EInvalidReport);
    // No statement, neither a shortened one nor one from before, may be left to run after the
    // refusal.
    EXPECT_TRUE(Component.SQL().isEmpty());
}

// PostgreSQL stands here twice with one dialect, once for each string setting. The names become
// part of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Databases, SqlAcrossDatabasesTest,
    ::testing::Values(
        DatabaseCase{"sqlite", TDatabase::SQLite, sdStandard},
        DatabaseCase{"postgresql", TDatabase::PostgreSQL, sdPostgreSQL},
        DatabaseCase{"postgresql_nonstandard_strings", TDatabase::PostgreSQLNonStandardStrings,
                     sdPostgreSQL},
        DatabaseCase{"mariadb", TDatabase::MariaDB, sdMySQL}),
    [](const ::testing::TestParamInfo<DatabaseCase> &info) { return info.param.name; });
