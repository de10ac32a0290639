// The comparisons after the first nine select, on SQLite, PostgreSQL (standard strings on and
// off) and MariaDB, in each dialect the database takes and in both statement forms, exactly
// the rows of a query written by hand without LIKE or IN: values with "%", "_", the escape
// character "!", quotes and backslashes match only themselves.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

#include "CoreApplication.h"
#include "DatabaseCases.h"
#include "TestServers.h"
#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace korvex;
using korvex::test::DatabaseCase;
using korvex::test::TDatabase;

namespace {

// Runs each comparison case against real databases and checks that the generated SQL selects the
// same customer numbers as a plain hand-written query. SetUp opens the database of the parameter,
// or takes over a connection an earlier test already filled, and describes the table to the
// component. The test then builds a one-line report per case and turns it into SQL twice, with
// literals and with bound parameters. Both statements and the hand-written one go through Run,
// which reduces a result to sorted customer numbers. Tables are written only when a connection is
// first opened, so tests must leave the rows unchanged.
struct Customer
{
    int CustNo;
    QVariant Name;
    QVariant City;
};

// A null variant that still has the type QString, so it is bound as NULL. Customer 16 has an empty
// string instead, which is a different value and must stay one.
QVariant NoText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// No two names differ in letter case alone: SQLite's LIKE ignores it for ASCII letters.
const std::vector<Customer> &Customers()
{
    // The rows come with near misses. An unescaped "_" in "a_b" would also match "axb" (3 and 4),
    // and a pattern "!!" read as one escaped "!" would select 5, 6 and 13 instead of 6 alone. NAME
    // equals CITY in 2, 4, 7, 9, 12 and 16, while customer 3 would match its city only if the name
    // were taken as a pattern.
    static const std::vector<Customer> customers = {
        {1, QStringLiteral("50%"), QStringLiteral("Oslo")},
        {2, QStringLiteral("50% off"), QStringLiteral("50% off")},
        {3, QStringLiteral("a_b"), QStringLiteral("axb")},
        {4, QStringLiteral("axb"), QStringLiteral("axb")},
        {5, QStringLiteral("a!b"), QStringLiteral("Bergen")},
        {6, QStringLiteral("a!!b"), NoText()},
        {7, QStringLiteral("it's"), QStringLiteral("it's")},
        {8, QStringLiteral("O'Brien"), QStringLiteral("Oslo")},
        {9, QStringLiteral("C:\\"), QStringLiteral("C:\\")},
        {10, QStringLiteral("a\\b"), QStringLiteral("Tromsø")},
        {11, QStringLiteral("a\\%b"), QStringLiteral("Oslo")},
        {12, QStringLiteral("\\'"), QStringLiteral("\\'")},
        {13, QStringLiteral("%_!"), QStringLiteral("Bergen")},
        {14, QStringLiteral("plain"), QStringLiteral("Oslo")},
        {15, NoText(), QStringLiteral("Oslo")},
        {16, QStringLiteral(""), QStringLiteral("")},
        {17, QStringLiteral("x'); DROP TABLE \"CUSTOMER.DB\"; --"), QStringLiteral("Alta")},
        {18, QStringLiteral("Ødegård_"), QStringLiteral("Tromsø")},
    };
    return customers;
}

// The hand-written condition on NAME for each database, with "?" for the values of the case.
struct HandWritten
{
    const char *SQLite;
    const char *PostgreSQL;
    const char *MySQL;
};

// These functions search for plain text, so no character of the value is special. LOCATE takes the
// searched text first, the other two take it second.
const HandWritten kContains{"instr(\"NAME\", ?) > 0", "strpos(\"NAME\", ?) > 0",
                            "LOCATE(?, `NAME`) > 0"};
// For the NULL name of customer 15 the inner test is NULL and so is its negation, which leaves
// that row out here just as NOT LIKE does.
const HandWritten kNotContains{"NOT (instr(\"NAME\", ?) > 0)", "NOT (strpos(\"NAME\", ?) > 0)",
                               "NOT (LOCATE(?, `NAME`) > 0)"};
// The value goes in twice, for its length and for the comparison. With "a_" the first two
// characters of "a_b" match, those of "axb" are "ax" and do not. MySQL needs CHAR_LENGTH because
// its LENGTH counts bytes, not characters.
const HandWritten kBeginsWith{"substr(\"NAME\", 1, length(?)) = ?",
                              "left(\"NAME\", length(?)) = ?", "LEFT(`NAME`, CHAR_LENGTH(?)) = ?"};
// The value goes in three times: to rule out names shorter than it, to cut the end of the name,
// and to compare. "0%" selects "50%" but not "50% off".
const HandWritten kEndsWith{"length(\"NAME\") >= length(?) AND substr(\"NAME\", -length(?)) = ?",
                            "length(\"NAME\") >= length(?) AND right(\"NAME\", length(?)) = ?",
                            "CHAR_LENGTH(`NAME`) >= CHAR_LENGTH(?) AND "
                            "RIGHT(`NAME`, CHAR_LENGTH(?)) = ?"};

struct ComparisonCase
{
    const char *name;
    TComparison comparison;
    QStringList values; // one value, or the list of "is one of"
    // The condition, or nullptr for the ones written out below; and its values in order.
    const HandWritten *hand;
    // Must equal the number of "?" in the chosen condition: 1 for the two contains conditions, 2
    // for begins with, 3 for ends with. It stays 0 where hand is nullptr, since HandRows then
    // collects the parameters itself.
    int handValues; // how often the value goes into the hand-written query
};

// Each case must select at least one customer, or the test fails, so a new case may need a new row
// in Customers() as well.
const std::vector<ComparisonCase> &Cases()
{
    static const std::vector<ComparisonCase> cases = {
        {"contains a percent sign", cmpContains, {"%"}, &kContains, 1},
        {"contains an underscore", cmpContains, {"_"}, &kContains, 1},
        {"contains the escape character", cmpContains, {"!"}, &kContains, 1},
        {"contains the escape character twice", cmpContains, {"!!"}, &kContains, 1},
        {"contains a quote", cmpContains, {"'"}, &kContains, 1},
        {"contains a backslash", cmpContains, {"\\"}, &kContains, 1},
        {"contains a backslash and a percent sign", cmpContains, {"\\%"}, &kContains, 1},
        {"contains all of them", cmpContains, {"%_!"}, &kContains, 1},
        {"contains what ends a literal", cmpContains, {"'); DROP"}, &kContains, 1},
        {"contains a letter beyond ASCII", cmpContains, {"å"}, &kContains, 1},
        {"does not contain the escape character", cmpNotContains, {"!"}, &kNotContains, 1},
        {"does not contain a percent sign", cmpNotContains, {"%"}, &kNotContains, 1},
        {"begins with a letter and an underscore", cmpBeginsWith, {"a_"}, &kBeginsWith, 2},
        {"begins with a backslash and a quote", cmpBeginsWith, {"\\'"}, &kBeginsWith, 2},
        {"begins with a percent sign", cmpBeginsWith, {"%"}, &kBeginsWith, 2},
        {"ends with a backslash", cmpEndsWith, {"\\"}, &kEndsWith, 3},
        {"ends with a percent sign", cmpEndsWith, {"0%"}, &kEndsWith, 3},
        {"ends with an underscore", cmpEndsWith, {"_"}, &kEndsWith, 3},
        {"is one of values with quotes and backslashes", cmpOneOf,
         {"O'Brien", "a\\b", "50%", "\\'", "C:\\"}, nullptr, 0},
        {"is not one of", cmpNotOneOf, {"it's", "a,b", "a_b"}, nullptr, 0},
        {"is not null", cmpNotNull, {}, nullptr, 0},
        {"is equal to the field", cmpEqualToField, {"CUSTOMER.DB->CITY"}, nullptr, 0},
    };
    return cases;
}

class ComparisonsOnDatabasesTest : public ::testing::TestWithParam<DatabaseCase>
{
protected:
    static void TearDownTestSuite()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("comparisons.sqlite"));
        test::TestServers::Get().Close();
    }

    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so Numbers is not used while it
        // is still nullptr.
        const QString why = Open(GetParam().database);
        if (!why.isEmpty())
            GTEST_SKIP() << "No database for this test: " << why.toStdString();
        K.SetTables({QStringLiteral("CUSTOMER.DB")});
        // The label is the part after the arrow: "CUSTOMER.DB->CITY" gives "CITY".
        for (const char *name : {"CUSTOMER.DB->CUSTNO", "CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY"}) {
            TKXField *field = K.Fields()->Add();
            field->SetName(QString::fromLatin1(name));
            field->SetDisplayLabel(QString::fromLatin1(name).section(QStringLiteral("->"), 1));
        }
        Numbers = K.ReportTypes()->Add();
        Numbers->SetName(QStringLiteral("Numbers"));
        // The customer number is the only field of the type, because Run reads it from the first
        // column of the result.
        Numbers->SetFields({QStringLiteral("CUSTOMER.DB->CUSTNO")});
        K.SetSQLDialect(GetParam().dialect);
        K.SetDisplayLabels(false);
    }

    // Asks for the server, not the dialect: the hand-written SQL has to suit the database that
    // runs it, whatever dialect is under test.
    bool MySql() const { return GetParam().database == TDatabase::MariaDB; }

    // Leaves the connection in Db and returns an empty string, or returns the reason why there is
    // no usable database.
    QString Open(TDatabase which)
    {
        const QString name = QStringLiteral("comparisons.%1").arg(int(which));
        // Has to be asked before the switch, which registers the name. The second SQLite test
        // finds the connection of the first and so does not create the table again.
        const bool filled = QSqlDatabase::contains(name);
        QString why;
        switch (which) {
        case TDatabase::SQLite:
            if (!filled) {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                // An in-memory database lives only as long as its connection, which is why the
                // connection stays registered between tests.
                db.setDatabaseName(QStringLiteral(":memory:"));
                db.open();
            }
            Db = QSqlDatabase::database(name);
            break;
        case TDatabase::PostgreSQL:
            why = test::TestServers::Get().Postgres(name, QStringLiteral("words"), {}, Db);
            break;
        case TDatabase::PostgreSQLNonStandardStrings:
            // With this setting off, PostgreSQL treats a backslash in an ordinary '...' literal as
            // an escape. It has a connection name of its own, as the enum value is part of the
            // name.
            why = test::TestServers::Get().Postgres(
                name, QStringLiteral("words_nonstandard"),
                {QStringLiteral("standard_conforming_strings = off")}, Db);
            break;
        case TDatabase::MariaDB:
            why = test::TestServers::Get().MariaDb(name, QStringLiteral("words"), Db);
            break;
        }
        if (!why.isEmpty() || filled)
            return why;
        return Fill();
    }

    QString Fill()
    {
        // MySQL by default reads double quotes as string delimiters, so names need backticks
        // there. Quoting is required in any case: without it the dot in CUSTOMER.DB would separate
        // a schema from a table.
        const QChar q = MySql() ? u'`' : u'"';
        QSqlQuery query(Db);
        if (!query.exec(QStringLiteral("CREATE TABLE %1CUSTOMER.DB%1 (%1CUSTNO%1 INTEGER, "
                                       "%1NAME%1 VARCHAR(40), %1CITY%1 VARCHAR(40))")
                            .arg(q))
            || !query.prepare(QStringLiteral("INSERT INTO %1CUSTOMER.DB%1 VALUES (?, ?, ?)").arg(q)))
            return query.lastError().text();
        // The insert is prepared once and executed per row, with the values added in column order.
        // Binding them keeps the quotes and backslashes of the test data out of the SQL text.
        for (const Customer &c : Customers()) {
            query.addBindValue(c.CustNo);
            query.addBindValue(c.Name);
            query.addBindValue(c.City);
            if (!query.exec())
                return query.lastError().text();
        }
        return {};
    }

    // The customer numbers the statement selects, in number order.
    QStringList Run(const QString &sql, const QVariantList &params, bool prepared)
    {
        // The null pointer stands for the literal form, where all values are already in the text.
        const test::Selected selected = test::RunStatement(Db, {sql}, prepared ? &params : nullptr);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a list. After an error the test goes on with whatever rows there
        // are.
        EXPECT_TRUE(selected.Error.isEmpty())
            << selected.Error.toStdString() << "\n" << sql.toStdString();
        QList<int> numbers;
        for (const QString &row : selected.Rows)
            numbers << row.section(u'|', 0, 0).toInt();
        // Without an ORDER BY the database may return rows in any order. Sorting happens on
        // numbers, as text would put "10" before "2".
        std::sort(numbers.begin(), numbers.end());
        QStringList result;
        for (const int n : numbers)
            result << QString::number(n);
        return result;
    }

    // The hand-written query of a case.
    QStringList HandRows(const ComparisonCase &c)
    {
        const QString table = MySql() ? QStringLiteral("`CUSTOMER.DB`")
                                      : QStringLiteral("\"CUSTOMER.DB\"");
        QString condition;
        QVariantList params;
        if (c.hand) {
            const bool postgres = GetParam().database == TDatabase::PostgreSQL
                || GetParam().database == TDatabase::PostgreSQLNonStandardStrings;
            // The two PostgreSQL variants share one condition: the values are bound, so the string
            // setting does not touch them.
            condition = QString::fromUtf8(MySql()      ? c.hand->MySQL
                                          : postgres ? c.hand->PostgreSQL
                                                     : c.hand->SQLite);
            // The same value fills each placeholder, so "ends with" gets it three times.
            for (int i = 0; i < c.handValues; ++i)
                params << c.values.first();
        } else if (c.comparison == cmpNotNull) {
            condition = QStringLiteral("\"NAME\" IS NOT NULL");
        } else if (c.comparison == cmpEqualToField) {
            condition = QStringLiteral("\"NAME\" = \"CITY\"");
        } else {
            // One test per value, combined by hand.
            QStringList tests;
            // For "it's", "a,b" and "a_b" this gives three equality tests joined by OR. The whole
            // is negated for "is not one of", which drops customers 3 and 7, and also 15, whose
            // NULL name makes the condition NULL.
            for (const QString &value : c.values) {
                tests << QStringLiteral("\"NAME\" = ?");
                params << value;
            }
            condition = tests.join(QStringLiteral(" OR "));
            if (c.comparison == cmpNotOneOf)
                condition = QStringLiteral("NOT (%1)").arg(condition);
        }
        // The conditions built above use double quotes for names. Values are only present as "?",
        // so replacing the quotes cannot change one of them.
        if (MySql())
            condition.replace(u'"', u'`');
        const QString custNo = MySql() ? QStringLiteral("`CUSTNO`") : QStringLiteral("\"CUSTNO\"");
        return Run(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(custNo, table, condition),
                   params, true);
    }

    QSqlDatabase Db;
    TKorvex K;
    TKXReportType *Numbers = nullptr;
};

TEST_P(ComparisonsOnDatabasesTest, SelectTheRowsOfTheHandWrittenQuery)
{
    for (const ComparisonCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        // Leaves out this one case and not the whole test, so the legacy dialect still runs the
        // others.
        if (c.comparison == cmpEqualToField && GetParam().dialect == sdLegacy)
            continue;
        TKXReport report(nullptr);
        report.SetRepType(Numbers);
        // A criterion holds its value as one string, so a list is joined first. "Is not null" has
        // no values and gets the unset value.
        const QString value = c.comparison == cmpOneOf || c.comparison == cmpNotOneOf
            ? JoinValueList(c.values)
            : c.values.value(0, kUnsetValue);
        report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->NAME"), c.comparison, value), 0);
        QStringList literal;
        QStringList bound;
        QVariantList params;
        // The overload without a parameter list writes the values into the text, the one with it
        // writes placeholders and collects the values in their order. Run needs that list together
        // with the bound text.
        ASSERT_TRUE(report.VisualToSQL(literal, 0, ListKindTexts(), ComparisonTexts(), K));
        ASSERT_TRUE(report.VisualToSQL(bound, params, 0, ListKindTexts(), ComparisonTexts(), K));

        const QStringList expected = HandRows(c);
        // Two empty results would compare equal even if the generated condition matched nothing
        // for the wrong reason.
        EXPECT_FALSE(expected.isEmpty()) << "a case that selects nothing proves little";
        EXPECT_EQ(Run(literal.join(u'\n'), {}, false), expected) << literal.join(u'\n').toStdString();
        EXPECT_EQ(Run(bound.join(u'\n'), params, true), expected) << bound.join(u'\n').toStdString();
    }
}

// SQLite and PostgreSQL each appear with two dialects and share the table filled by the first
// test. The server with non-standard strings is there for the backslash cases, whose literals must
// still be read as written.
INSTANTIATE_TEST_SUITE_P(
    Databases, ComparisonsOnDatabasesTest,
    ::testing::Values(
        DatabaseCase{"SQLite legacy", TDatabase::SQLite, sdLegacy},
        DatabaseCase{"SQLite standard", TDatabase::SQLite, sdStandard},
        DatabaseCase{"PostgreSQL", TDatabase::PostgreSQL, sdPostgreSQL},
        DatabaseCase{"PostgreSQL standard", TDatabase::PostgreSQL, sdStandard},
        DatabaseCase{"PostgreSQL without standard strings", TDatabase::PostgreSQLNonStandardStrings,
                     sdPostgreSQL},
        DatabaseCase{"MariaDB", TDatabase::MariaDB, sdMySQL}),
    korvex::test::RowName());

} // namespace
