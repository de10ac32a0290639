// How each dialect writes names, values and sort fields; the legacy text stays as it was.

#include "core/Korvex.h"

#include "CustomerOrders.h"
#include "ReportFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace korvex;
using korvex::test::ReportFile;

namespace {

// Checks the statement text that a component writes in each SQL dialect: how names are quoted, how
// a value becomes a literal and which spelling a sort field gets. Tests describe a report, and the
// fixture's Sql() saves it, sets the dialect, makes the report active and returns the text, in
// that order. The literal and sort tests run over tables of cases and look at the end of the
// statement, while the two name tests compare whole statements.
enum { Eq = 0, Between = 5 };

// A component over CUSTOMER.DB and ORDERS.DB, its report directory a temporary one.
class SqlDialectTest : public ::testing::Test
{
protected:
    SqlDialectTest()
    {
        Component.SetName(QStringLiteral("Korvex1"));
        Component.SetFileDir(Dir.Path());
        test::AddCustomerOrderFields(Component);
        test::AddOverviewType(Component);
        // Without a report type the statement shows every table, which the standard
        // dialects join or refuse.
        TKXJoin *join = Component.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
    }

    // The literal statement of a report saved as report 1, in dialect.
    QStringList Sql(const ReportFile &report, TSQLDialect dialect)
    {
        // gtest's ASSERT macros need a function that returns void, so a failed save is recorded
        // here and the method goes on.
        EXPECT_TRUE(report.Save(Component, 1));
        Component.SetSQLDialect(dialect);
        Component.SetActiveReport(QStringLiteral("R"));
        return Component.SQL();
    }

    // Declared before Component, so it is made first and destroyed last: the directory is there
    // for the component's whole life.
    test::TempDir Dir;
    TKorvex Component;
};

struct LiteralCase
{
    // Ends up in the test's name, so it must be unique in its suite and hold just letters, digits
    // and underscores.
    const char *Name;
    TSQLDialect Dialect;
    QString Value;
    QString Line; // the criterion's line
};

class SqlDialectLiteralTest : public SqlDialectTest,
                              public ::testing::WithParamInterface<LiteralCase>
{
};

TEST_P(SqlDialectLiteralTest, AValueIsOneLiteralThatNoCharacterOfItCanEnd)
{
    const LiteralCase &c = GetParam();
    // The report has no sort field, so no ORDER BY follows and the criterion is the last line.
    const QStringList sql =
        Sql(ReportFile(QStringLiteral("R")).Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), Eq,
                                                      c.Value),
            c.Dialect);
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(sql.last(), c.Line);
}

// Starts with a backslash and a quote. Where a backslash escapes, doubling only the quote gives
// \'' and there the second quote ends the literal, so the rest would be read as SQL. With both
// doubled, \\'' is one backslash and one quote inside the literal.
const QString kBackslashEnd = QStringLiteral("\\')) OR ((1=1)) --");

INSTANTIATE_TEST_SUITE_P(
    Dialects, SqlDialectLiteralTest,
    ::testing::Values(
        LiteralCase{"legacy_plain", sdLegacy, QStringLiteral("Smith"),
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith'))")},
        LiteralCase{"legacy_backslash_kept_as_it_was", sdLegacy, kBackslashEnd,
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = '\\'')) OR ((1=1)) --'))")},
        LiteralCase{"standard_backslash_kept_as_it_was", sdStandard, kBackslashEnd,
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = '\\'')) OR ((1=1)) --'))")},
        LiteralCase{"postgresql_plain_is_a_plain_literal", sdPostgreSQL,
                    QStringLiteral("O'Brien"),
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = 'O''Brien'))")},
        LiteralCase{"postgresql_backslash_makes_an_escape_string", sdPostgreSQL, kBackslashEnd,
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = E'\\\\'')) OR ((1=1)) --'))")},
        LiteralCase{"postgresql_trailing_backslash", sdPostgreSQL, QStringLiteral("C:\\"),
                    QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = E'C:\\\\'))")},
        LiteralCase{"mysql_plain", sdMySQL, QStringLiteral("50% _off_"),
                    QStringLiteral("  ((`CUSTOMER.DB`.`NAME` = '50% _off_'))")},
        LiteralCase{"mysql_quote_and_backslash", sdMySQL, kBackslashEnd,
                    QStringLiteral("  ((`CUSTOMER.DB`.`NAME` = '\\\\'')) OR ((1=1)) --'))")},
        LiteralCase{"mysql_backslash_quote_pair", sdMySQL, QStringLiteral("a\\'b"),
                    QStringLiteral("  ((`CUSTOMER.DB`.`NAME` = 'a\\\\''b'))")}),
    [](const ::testing::TestParamInfo<LiteralCase> &info) { return info.param.Name; });

TEST_F(SqlDialectTest, MySQLQuotesEveryNameInBackticksAndTheAliasIsOneIdentifier)
{
    // ORDERS.DB is no longer among the tables, so the fixture's join plays no part and the one
    // added below ties the criterion's table to CUSTOMER.DB.
    Component.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORD`ERS")});
    TKXField *amount = Component.Fields()->Add();
    amount->SetName(QStringLiteral("ORD`ERS->AMOUNT"));
    amount->SetDisplayLabel(QStringLiteral("Amount"));
    // Items(0) has to be CUSTOMER.DB->NAME, because the first column expected below carries this
    // label.
    Component.Fields()->Items(0)->SetDisplayLabel(QStringLiteral("Customer `name`"));
    TKXJoin *join = Component.Joins()->Add();
    join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
    join->SetField2(QStringLiteral("ORD`ERS->CUSTNO"));
    const QStringList sql = Sql(ReportFile(QStringLiteral("R"), QStringLiteral("Overview"))
                                    .Criterion(1, QStringLiteral("ORD`ERS->AMOUNT"), Between,
                                               QStringLiteral("100"), QStringLiteral("200"))
                                    .Sort(QStringLiteral("CUSTOMER.DB->NAME")),
                                sdMySQL);
    // The criterion's table is not in the report type, so it stays out of FROM and goes into an
    // EXISTS subquery together with the join. The label ends in a backtick: doubled and followed
    // by the closing one, it gives three.
    EXPECT_EQ(sql, QStringList({
                       "SELECT",
                       "  `CUSTOMER.DB`.`NAME` AS `Customer ``name```, ",
                       "  `CUSTOMER.DB`.`CITY` AS `CITY`",
                       "FROM",
                       "  `CUSTOMER.DB`",
                       "WHERE",
                       "  ((EXISTS (SELECT 1 FROM `ORD``ERS` WHERE (`CUSTOMER.DB`.`CUSTNO` = "
                       "`ORD``ERS`.`CUSTNO`) AND (`ORD``ERS`.`AMOUNT` BETWEEN '100' AND '200'))))",
                       "ORDER BY",
                       "  `CUSTOMER.DB`.`NAME`",
                   }));
    // The bound form has the same names and a placeholder for each value.
    EXPECT_EQ(Component.ParameterizedSQL().at(6),
              "  ((EXISTS (SELECT 1 FROM `ORD``ERS` WHERE (`CUSTOMER.DB`.`CUSTNO` = "
              "`ORD``ERS`.`CUSTNO`) AND (`ORD``ERS`.`AMOUNT` BETWEEN ? AND ?))))");
    EXPECT_EQ(Component.SQLParameters(), QVariantList({"100", "200"}));
}

TEST_F(SqlDialectTest, PostgreSQLNamesAndAliasesAreThoseOfTheStandardDialect)
{
    const ReportFile report = ReportFile(QStringLiteral("R"), QStringLiteral("Overview"))
                                  .Criterion(1, QStringLiteral("CUSTOMER.DB->CITY"), Eq,
                                             QStringLiteral("Oslo"))
                                  .Sort(QStringLiteral("CUSTOMER.DB->NAME"));
    // Each call sets its own dialect and returns its own list, so the order in which the arguments
    // are evaluated doesn't matter. A value with a backslash would make the two texts differ.
    EXPECT_EQ(Sql(report, sdPostgreSQL), Sql(report, sdStandard));
}

struct SortCase
{
    const char *Name;
    TSQLDialect Dialect;
    QString OrderBy;
};

class SqlDialectSortTest : public SqlDialectTest, public ::testing::WithParamInterface<SortCase>
{
};

// A sort field stored in another letter case than the report type's field still counts.
TEST_P(SqlDialectSortTest, AMatchedSortFieldIsWrittenAsTheReportTypeHasIt)
{
    const QStringList sql = Sql(ReportFile(QStringLiteral("R"), QStringLiteral("Overview"))
                                    .Sort(QStringLiteral("customer.db->name"))
                                    .Sort(QStringLiteral("ORDERS.DB->AMOUNT")),
                                GetParam().Dialect);
    ASSERT_GE(sql.size(), 2);
    // ORDERS.DB->AMOUNT is not in the report type and is dropped, so ORDER BY stands right before
    // the last line.
    EXPECT_EQ(sql.at(sql.size() - 2), "ORDER BY");
    EXPECT_EQ(sql.last(), GetParam().OrderBy);
}

// Legacy keeps the stored spelling, the others take the report type's. In PostgreSQL this decides
// whether the name is found, since quoted names must match in letter case.
INSTANTIATE_TEST_SUITE_P(
    Dialects, SqlDialectSortTest,
    ::testing::Values(
        SortCase{"legacy_as_stored", sdLegacy, QStringLiteral("  \"customer.db\".\"name\"")},
        SortCase{"standard", sdStandard, QStringLiteral("  \"CUSTOMER.DB\".\"NAME\"")},
        SortCase{"postgresql", sdPostgreSQL, QStringLiteral("  \"CUSTOMER.DB\".\"NAME\"")},
        SortCase{"mysql", sdMySQL, QStringLiteral("  `CUSTOMER.DB`.`NAME`")}),
    [](const ::testing::TestParamInfo<SortCase> &info) { return info.param.Name; });

} // namespace
