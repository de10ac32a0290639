// The statements of the standard dialects mean what the sentences say: the tables that link
// the shown ones come into FROM with their joins, criteria on tables the statement does not
// show ask for a linked row in an EXISTS subquery, tables that no join links are refused
// instead of being crossed, and report types may ask for distinct rows. The legacy dialect
// writes what it always wrote.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include "ReportRows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace korvex;
using korvex::test::BuildReport;
using korvex::test::Crit;
using korvex::test::List;
using korvex::test::TRowSpec;

namespace {

// Builds a component in memory, converts reports to SQL and compares the text with the expected
// lines; no database is needed. The tests other than JoinPathTest stand on SentenceComponent,
// which holds the tables, joins and report types and whose Sql() converts one report in both
// forms, returning the literal statement and leaving the bound one in Bound and Params.
// VisualToSQL goes by the dialect of the component it is given, so a test that wants another
// dialect sets it before converting. Googletest makes a new fixture for each test, so such a
// change does not reach the next one.
enum { All = 0, Any = 1, None = 2 };
enum { Eq = 0, Gt = 3, Between = 5, Null = 8, Contains = 9, OneOf = 13, EqualToField = 16 };

// Customers, their orders, the orders' items and parts, the parts' vendors in a chain of
// joins; notes, which no join links.
class SentenceComponent : public ::testing::Test
{
protected:
    SentenceComponent()
    {
        // The order here is the order of FROM, whatever the order of the shown fields: the type
        // Orders shows an ORDERS.DB field first, yet its statement lists CUSTOMER.DB first. The
        // refusal messages list the tables in this order too, so moving a name changes expected
        // texts below.
        K.SetTables({"CUSTOMER.DB", "ORDERS.DB", "ITEMS.DB", "PARTS.DB", "VENDORS.DB",
                     "NOTES.DB"});
        // The rows of the tests name a field by its label, such as City, while EqualToField takes
        // the full name as its value. The key columns, such as CUSTNO, are not fields here: the
        // joins name them directly.
        const std::pair<const char *, const char *> fields[] = {
            {"CUSTOMER.DB->NAME", "Name"},       {"CUSTOMER.DB->CITY", "City"},
            {"CUSTOMER.DB->SINCE", "Since"},     {"ORDERS.DB->AMOUNT", "Amount"},
            {"ORDERS.DB->SALEDATE", "Sale date"}, {"ITEMS.DB->QTY", "Quantity"},
            {"PARTS.DB->DESCRIPTION", "Part"},   {"VENDORS.DB->VENDOR", "Vendor"},
            {"NOTES.DB->TEXT", "Note"}};
        for (const auto &[name, label] : fields) {
            TKXField *field = K.Fields()->Add();
            field->SetName(QString::fromLatin1(name));
            field->SetDisplayLabel(QString::fromLatin1(label));
        }
        // The joins are written to WHERE in the order in which they are added, so the chain is
        // built from the customer outwards.
        Join("CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
        Join("ORDERS.DB->ORDERNO", "ITEMS.DB->ORDERNO");
        Join("ITEMS.DB->PARTNO", "PARTS.DB->PARTNO");
        Join("PARTS.DB->VENDNO", "VENDORS.DB->VENDNO");
        Type("Customers", {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY"});
        Type("Orders", {"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME"});
        // These two tables are three joins apart, so a statement of this type has to bring in
        // ORDERS.DB and ITEMS.DB, neither of which it shows.
        Type("Customer parts", {"CUSTOMER.DB->NAME", "PARTS.DB->DESCRIPTION"});
        Type("Cities", {"CUSTOMER.DB->CITY"})->SetDistinct(true);
        // Shows two tables with no chain of joins between them, so the standard dialects refuse
        // this type even without criteria.
        Type("Notes", {"NOTES.DB->TEXT", "CUSTOMER.DB->NAME"});
        // The expected select lists hold bare column names, without labels.
        K.SetDisplayLabels(false);
        K.SetSQLDialect(sdStandard);
    }

    void Join(const char *field1, const char *field2)
    {
        TKXJoin *join = K.Joins()->Add();
        join->SetField1(QString::fromLatin1(field1));
        join->SetField2(QString::fromLatin1(field2));
    }

    // Returns the new type so that the caller can set more on it, as Cities does with
    // SetDistinct().
    TKXReportType *Type(const char *name, const QStringList &fields)
    {
        TKXReportType *type = K.ReportTypes()->Add();
        type->SetName(QString::fromLatin1(name));
        type->SetFields(fields);
        return type;
    }

    // The literal and the bound statement of a report of rows under the report type.
    QStringList Sql(const char *reportType, int topKind, const std::vector<TRowSpec> &rows,
                    const QStringList &sortFields = {}, const QStringList &descending = {})
    {
        TKXReport report(nullptr);
        // A name that is not found gives a report without a type instead of an error, so a
        // misspelt name in a case shows up as an unexpected statement.
        const int type = K.ReportTypes()->IndexOfName(QString::fromLatin1(reportType));
        report.SetRepType(type >= 0 ? K.ReportTypes()->Items(type) : nullptr);
        report.SetSortFields(sortFields);
        report.SetDescendingSortFields(descending);
        BuildReport(report, K, rows);
        QStringList sql;
        // Both forms come from the same report, so a test can compare them line by line.
        report.VisualToSQL(sql, topKind, ListKindTexts(), ComparisonTexts(), K);
        QStringList bound;
        QVariantList params;
        report.VisualToSQL(bound, params, topKind, ListKindTexts(), ComparisonTexts(), K);
        Bound = bound;
        Params = params;
        return sql;
    }

    TKorvex K;
    // The bound statement and its values from the last call of Sql(); both are empty until then,
    // and each call replaces them.
    QStringList Bound;
    QVariantList Params;
};

struct StatementCase
{
    // A sentence with spaces, while googletest takes only letters, digits and underscores in a
    // test's name; the names come from the RowName() generator given to the suite.
    const char *name;
    const char *reportType;
    int topKind;
    std::vector<TRowSpec> rows;
    // One string for each line, compared exactly, spaces included: a select line that is not the
    // last ends in a comma and a space, a FROM line in a comma alone.
    QStringList expected;
};

class SentenceStatementTest : public SentenceComponent,
                              public ::testing::WithParamInterface<StatementCase>
{
};

// Checks the literal form only; the placeholders and the order of the values have a test of their
// own below.
TEST_P(SentenceStatementTest, IsTheStatementOfTheSentence)
{
    const StatementCase &c = GetParam();
    EXPECT_EQ(Sql(c.reportType, c.topKind, c.rows), c.expected);
}

const QString kCustomerColumns = QStringLiteral("  \"CUSTOMER.DB\".\"NAME\", ");

// A criterion on a table of FROM is written plainly, another one as EXISTS. The subquery lists
// only tables that FROM lacks: Part under Customers needs ORDERS.DB, ITEMS.DB and PARTS.DB,
// whereas Vendor under Customer parts needs VENDORS.DB alone, joined to the PARTS.DB already
// outside. All joins its criteria with AND, Any with OR, and None puts NOT before an OR list, so
// that NOT EXISTS means no linked row matches. In the last case List(1, All) opens an inner list
// for the level 2 row, hence its extra parentheses.
INSTANTIATE_TEST_SUITE_P(
    Standard, SentenceStatementTest,
    ::testing::Values(
        StatementCase{
            "criteria on the shown table only",
            "Customers",
            All,
            {Crit(1, "City", Eq, "Oslo")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE", "  ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo'))"}},
        StatementCase{
            "a criterion on a linked table asks for a linked row",
            "Customers",
            All,
            {Crit(1, "Amount", Gt, "1500")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE",
             "  ((EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
             "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" > '1500'))))"}},
        StatementCase{
            "a table linked through two others brings them into the subquery",
            "Customers",
            All,
            {Crit(1, "Part", Eq, "Ball bearing")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE",
             "  ((EXISTS (SELECT 1 FROM \"ORDERS.DB\", \"ITEMS.DB\", \"PARTS.DB\" WHERE "
             "(\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND "
             "(\"ORDERS.DB\".\"ORDERNO\" = \"ITEMS.DB\".\"ORDERNO\") AND "
             "(\"ITEMS.DB\".\"PARTNO\" = \"PARTS.DB\".\"PARTNO\") AND "
             "(\"PARTS.DB\".\"DESCRIPTION\" = 'Ball bearing'))))"}},
        StatementCase{
            "none of them: no linked row at all",
            "Customers",
            None,
            {Crit(1, "Amount", Gt, "1500"), Crit(1, "City", Eq, "Oslo")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE",
             "  (NOT ((EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
             "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" > '1500'))) OR",
             "   (\"CUSTOMER.DB\".\"CITY\" = 'Oslo')))"}},
        StatementCase{
            "shown tables linked through others bring them into FROM with their joins",
            "Customer parts",
            All,
            {Crit(1, "Quantity", Gt, "10")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"PARTS.DB\".\"DESCRIPTION\"",
             "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\",", "  \"ITEMS.DB\",",
             "  \"PARTS.DB\"", "WHERE",
             "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
             "  (\"ORDERS.DB\".\"ORDERNO\" = \"ITEMS.DB\".\"ORDERNO\") AND",
             "  (\"ITEMS.DB\".\"PARTNO\" = \"PARTS.DB\".\"PARTNO\") AND",
             "  ((\"ITEMS.DB\".\"QTY\" > '10'))"}},
        StatementCase{
            "a subquery starts from the tables of FROM nearest to it",
            "Customer parts",
            Any,
            {Crit(1, "Vendor", Eq, "Acme"), Crit(1, "Amount", Gt, "5")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"PARTS.DB\".\"DESCRIPTION\"",
             "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\",", "  \"ITEMS.DB\",",
             "  \"PARTS.DB\"", "WHERE",
             "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
             "  (\"ORDERS.DB\".\"ORDERNO\" = \"ITEMS.DB\".\"ORDERNO\") AND",
             "  (\"ITEMS.DB\".\"PARTNO\" = \"PARTS.DB\".\"PARTNO\") AND",
             "  ((EXISTS (SELECT 1 FROM \"VENDORS.DB\" WHERE (\"PARTS.DB\".\"VENDNO\" = "
             "\"VENDORS.DB\".\"VENDNO\") AND (\"VENDORS.DB\".\"VENDOR\" = 'Acme'))) OR",
             "   (\"ORDERS.DB\".\"AMOUNT\" > '5'))"}},
        StatementCase{
            "a field compared with a field of a linked table",
            "Customers",
            All,
            {Crit(1, "Since", EqualToField, "ORDERS.DB->SALEDATE")},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE",
             "  ((EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
             "\"ORDERS.DB\".\"CUSTNO\") AND (\"CUSTOMER.DB\".\"SINCE\" = "
             "\"ORDERS.DB\".\"SALEDATE\"))))"}},
        StatementCase{
            "a field compared with a field of a shown table",
            "Orders",
            All,
            {Crit(1, "Sale date", EqualToField, "CUSTOMER.DB->SINCE")},
            {"SELECT", "  \"ORDERS.DB\".\"AMOUNT\", ", "  \"CUSTOMER.DB\".\"NAME\"", "FROM",
             "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\"", "WHERE",
             "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
             "  ((\"ORDERS.DB\".\"SALEDATE\" = \"CUSTOMER.DB\".\"SINCE\"))"}},
        StatementCase{
            "a report type that asks for distinct rows",
            "Cities",
            All,
            {Crit(1, "Amount", Gt, "1500")},
            {"SELECT DISTINCT", "  \"CUSTOMER.DB\".\"CITY\"", "FROM", "  \"CUSTOMER.DB\"",
             "WHERE",
             "  ((EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
             "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" > '1500'))))"}},
        StatementCase{
            "an unset value inside a subquery is a NULL test there",
            "Customers",
            Any,
            {Crit(1, "Quantity", Eq), List(1, All), Crit(2, "Amount", Null)},
            {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"CUSTOMER.DB\".\"CITY\"", "FROM",
             "  \"CUSTOMER.DB\"", "WHERE",
             "  ((EXISTS (SELECT 1 FROM \"ORDERS.DB\", \"ITEMS.DB\" WHERE "
             "(\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND "
             "(\"ORDERS.DB\".\"ORDERNO\" = \"ITEMS.DB\".\"ORDERNO\") AND "
             "(\"ITEMS.DB\".\"QTY\" IS NULL))) OR",
             "   ((EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
             "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" IS NULL)))))"}}),
    korvex::test::RowName());

// Tables that no join links are refused, naming them, in both forms, and nothing is left
// half-written; the legacy dialect still crosses them, as it always did.
struct UnlinkedCase
{
    const char *name;
    // Empty for a report without a type: no type has that name, so the lookup gives a negative
    // index. Such a report asks for every table of the component.
    const char *reportType;
    std::vector<TRowSpec> rows;
    // Names the table that cannot be reached first, then the tables it has no join with.
    QString message;
};

class UnlinkedTablesTest : public SentenceComponent,
                           public ::testing::WithParamInterface<UnlinkedCase>
{
};

// Converts one report three times: literal and bound in the standard dialect, where both must
// throw, then in the legacy dialect, where the same report must convert.
TEST_P(UnlinkedTablesTest, AreRefusedInsteadOfCrossed)
{
    const UnlinkedCase &c = GetParam();
    TKXReport report(nullptr);
    const int type = K.ReportTypes()->IndexOfName(QString::fromLatin1(c.reportType));
    report.SetRepType(type >= 0 ? K.ReportTypes()->Items(type) : nullptr);
    BuildReport(report, K, c.rows);
    // Both lists start with a stale entry, so finding them empty afterwards shows that a refused
    // conversion clears what the caller passed in. The literal pass proves it for sql, the bound
    // pass for params.
    QStringList sql{QStringLiteral("left over")};
    QVariantList params{QStringLiteral("left over")};
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "literal");
        try {
            if (bound)
                report.VisualToSQL(sql, params, All, ListKindTexts(), ComparisonTexts(), K);
            else
                report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), K);
            // Reached only if nothing was thrown; the failure then shows the statement that was
            // written. An exception of another type is not caught here and fails the test by
            // itself.
            ADD_FAILURE() << "converted: " << sql.join(u'\n').toStdString();
        } catch (const ETablesNotJoined &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // Stands after the try block so that it is checked whichever way the conversion ended.
        EXPECT_TRUE(sql.isEmpty());
        if (bound) {
            EXPECT_TRUE(params.isEmpty());
        }
    }
    // Only the dialect changes; the report and its rows stay as they were refused above.
    K.SetSQLDialect(sdLegacy);
    EXPECT_TRUE(report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), K));
    // A table in FROM has a comma after it unless it is the last one, so either line will do.
    EXPECT_TRUE(sql.contains(QStringLiteral("  \"NOTES.DB\",")) || sql.contains("  \"NOTES.DB\""))
        << sql.join(u'\n').toStdString();
    EXPECT_FALSE(sql.join(u' ').contains(QStringLiteral("EXISTS")));
}

// Formats the message from the same text resource as the program, so the cases check which tables
// are named and not the wording. The wording is pinned once, in
// TheMessageSaysWhichTablesNeedAJoin.
QString NotJoined(const QString &table, const QString &linked)
{
    return FmtLoadStr(sTablesNotJoined, {table, linked});
}

INSTANTIATE_TEST_SUITE_P(
    Standard, UnlinkedTablesTest,
    ::testing::Values(
        UnlinkedCase{"shown tables",
                     "Notes",
                     {},
                     NotJoined("\"NOTES.DB\"", "\"CUSTOMER.DB\"")},
        UnlinkedCase{"the table of a criterion",
                     "Customers",
                     {Crit(1, "City", Eq, "Oslo"), Crit(1, "Note", Contains, "x")},
                     NotJoined("\"NOTES.DB\"", "\"CUSTOMER.DB\"")},
        UnlinkedCase{"every table, without a report type",
                     "",
                     {Crit(1, "City", Eq, "Oslo")},
                     NotJoined("\"NOTES.DB\"", "\"CUSTOMER.DB\", \"ORDERS.DB\", \"ITEMS.DB\", "
                                                "\"PARTS.DB\", \"VENDORS.DB\"")}),
    korvex::test::RowName());

TEST_F(SentenceComponent, TheMessageSaysWhichTablesNeedAJoin)
{
    // Spelled out in full, so that an edit of the text resource shows up here. The table names
    // come with their quotes, which NotJoined() does not add.
    EXPECT_EQ(NotJoined("\"NOTES.DB\"", "\"CUSTOMER.DB\""),
              "No join links the table \"NOTES.DB\" with \"CUSTOMER.DB\": every row of the one "
              "would be paired with every row of the other. The report needs a join between "
              "them, or other fields.");
}

TEST_F(SentenceComponent, TheBoundFormHasAPlaceholderInsideTheSubqueryInTheOrderOfTheText)
{
    // Covers one, two and several placeholders, with the criterion that becomes a subquery in the
    // middle: values gathered separately for subqueries would come out in the wrong order.
    const QStringList sql = Sql("Customers", All,
                                {Crit(1, "City", Eq, "Oslo"), Crit(1, "Amount", Between, "1", "2"),
                                 Crit(1, "Name", OneOf, "a,b")});
    // Placeholders replace values within a line and never add or remove lines.
    ASSERT_EQ(Bound.size(), sql.size());
    EXPECT_EQ(Bound.at(7),
              "   (EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
              "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" BETWEEN ? AND ?))) AND");
    // Placeholders are filled by position. City gives one value, BETWEEN two, and the single text
    // a,b is split into one value for each item, which makes five.
    EXPECT_EQ(Params, QVariantList({"Oslo", "1", "2", "a", "b"}));
}

TEST_F(SentenceComponent, DescendingSortFieldsAreWrittenWithDescInEveryDialect)
{
    for (const TSQLDialect dialect : {sdLegacy, sdStandard, sdPostgreSQL, sdMySQL}) {
        SCOPED_TRACE(int(dialect));
        // Has to come before Sql(), which converts at once.
        K.SetSQLDialect(dialect);
        // Matched without regard to letter case, as every sort field is.
        const QStringList sql = Sql("Orders", All, {},
                                    {"ORDERS.DB->AMOUNT", "customer.db->name"},
                                    {"customer.db->name"});
        // The MySQL dialect quotes names with backticks, the other three with double quotes.
        const QString q = dialect == sdMySQL ? QStringLiteral("`") : QStringLiteral("\"");
        // The legacy dialect writes a sort field in the letters in which it was stored, the others
        // in the letters of the component's field. The outer quotes are left off here and added in
        // the comparison.
        const QString name = dialect == sdLegacy ? QStringLiteral("customer.db") + q + u'.' + q
                                                       + QStringLiteral("name")
                                                 : QStringLiteral("CUSTOMER.DB") + q + u'.' + q
                                                       + QStringLiteral("NAME");
        // Makes sure there are three lines to take from the end.
        ASSERT_GE(sql.size(), 3);
        // ORDER BY closes the statement. Only the field that is in the descending list too gets
        // DESC: Amount goes without it, and the direction of one field does not carry over to the
        // next.
        EXPECT_EQ(sql.mid(sql.size() - 3),
                  QStringList({"ORDER BY", "  " + q + "ORDERS.DB" + q + "." + q + "AMOUNT" + q + ",",
                               "  " + q + name + q + " DESC"}));
    }
}

TEST_F(SentenceComponent, TheLegacyDialectCannotCompareTwoFields)
{
    K.SetSQLDialect(sdLegacy);
    TKXReport report(nullptr);
    // The report has no type and so wants every table, NOTES.DB too. The legacy dialect crosses
    // such tables, so they do not get in the way of the refusal expected here.
    BuildReport(report, K, {Crit(1, "Since", EqualToField, "ORDERS.DB->SALEDATE")});
    QStringList sql;
    try {
        report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), K);
        ADD_FAILURE() << "converted";
    } catch (const EInvalidReport &e) {
        EXPECT_EQ(e.Message(), "The comparison \"is equal to the field\" is written only by the "
                               "standard SQL dialects");
    }
    EXPECT_TRUE(sql.isEmpty());
}

TEST_F(SentenceComponent, AComparedFieldTheComponentLacksIsAReportThatCannotBeConverted)
{
    TKXReport report(nullptr);
    // ORDERS.DB is a table of the component, but GONE is not among its fields.
    BuildReport(report, K, {Crit(1, "Since", EqualToField, "ORDERS.DB->GONE")});
    QStringList sql;
    EXPECT_THROW(report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), K),
                 EInvalidReport);
    EXPECT_TRUE(sql.isEmpty());
}

// Of two chains of joins, the shorter one links; of two as short, the one through the table
// listed first. Two joins between the same tables (a key of two columns) are both written.
TEST(JoinPathTest, TheShortestChainLinksAndEveryJoinOfItsTablesIsWritten)
{
    TKorvex k;
    k.SetTables({"A.DB", "B.DB", "C.DB", "D.DB", "E.DB"});
    // Each label equals the field's name, so the criterion further down gives D.DB->X where the
    // other tests give a label.
    for (const char *name : {"A.DB->X", "E.DB->X", "D.DB->X"}) {
        TKXField *field = k.Fields()->Add();
        field->SetName(QString::fromLatin1(name));
        field->SetDisplayLabel(QString::fromLatin1(name));
    }
    const auto join = [&](const char *a, const char *b) {
        TKXJoin *j = k.Joins()->Add();
        j->SetField1(QString::fromLatin1(a));
        j->SetField2(QString::fromLatin1(b));
    };
    // A - B - C - E, A - D - E and A = C by two columns: E is two joins away from A, through
    // C or through D.
    join("A.DB->K", "B.DB->K");
    join("B.DB->K", "C.DB->K");
    join("C.DB->K", "E.DB->K");
    join("A.DB->K", "D.DB->K");
    join("D.DB->K", "E.DB->K");
    join("A.DB->K1", "C.DB->K1");
    // Its sides are given the other way round, C before A. It still counts as a join of the two
    // tables, and the statement keeps the sides as they were given.
    join("C.DB->K2", "A.DB->K2");
    TKXReportType *type = k.ReportTypes()->Add();
    type->SetName(QStringLiteral("A and E"));
    type->SetFields({"A.DB->X", "E.DB->X"});
    k.SetDisplayLabels(false);
    k.SetSQLDialect(sdStandard);
    TKXReport report(nullptr);
    report.SetRepType(type);
    QStringList sql;
    ASSERT_TRUE(report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), k));
    // Both A - C - E and A - D - E take two joins; C.DB stands before D.DB in the list of tables,
    // so C wins. B and D stay out of FROM, and their joins out of WHERE. The three joins left are
    // those between A, C and E, in the order in which they were added.
    EXPECT_EQ(sql, QStringList({"SELECT", "  \"A.DB\".\"X\", ", "  \"E.DB\".\"X\"", "FROM",
                                "  \"A.DB\",", "  \"C.DB\",", "  \"E.DB\"", "WHERE",
                                "  (\"C.DB\".\"K\" = \"E.DB\".\"K\") AND",
                                "  (\"A.DB\".\"K1\" = \"C.DB\".\"K1\") AND",
                                "  (\"C.DB\".\"K2\" = \"A.DB\".\"K2\")"}));

    // A criterion on D, next to both A and E, joins it to both.
    BuildReport(report, k, {Crit(1, "D.DB->X", Eq, "1")});
    ASSERT_TRUE(report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), k));
    // Criteria follow the joins, so this one is the last line. Both joins of D are needed: with
    // the one to A alone, a row of D that belongs to a different row of E would satisfy the
    // criterion.
    EXPECT_EQ(sql.last(),
              "  ((EXISTS (SELECT 1 FROM \"D.DB\" WHERE (\"A.DB\".\"K\" = \"D.DB\".\"K\") AND "
              "(\"D.DB\".\"K\" = \"E.DB\".\"K\") AND (\"D.DB\".\"X\" = '1'))))");
}

} // namespace
