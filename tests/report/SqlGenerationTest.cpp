// The SELECT text of a report, line for line.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "ReportRows.h"
#include "TestSupport.h"

using namespace korvex;
using korvex::test::BuildReport;
using korvex::test::Crit;
using korvex::test::List;

namespace {

// Checks the SELECT text that VisualToSQL makes from a report's rows, and what is left behind when
// the conversion fails. A test gives a component its tables, fields, joins and report types, fills
// a TKXReport through BuildReport and compares the list that Sql() returns. Criteria name their
// field by its display label, and a row's level puts it into the list above it that is one level
// higher up. The worked examples and the join test build their own components, while the TEST_F
// tests start from the fixture's.
enum { All = 0, Any = 1, None = 2 };
// The numbers go into Crit() as a row's comparison. EachComparisonWritesItsOperator counts from Eq
// to Null and uses them as an index, so a change here must go into its table too.
enum { Eq = 0, Lt = 1, Le = 2, Gt = 3, Ge = 4, Between = 5, Ne = 6, NotBetween = 7, Null = 8 };

void AddField(TKorvex &component, const QString &name, const QString &label)
{
    TKXField *field = component.Fields()->Add();
    field->SetName(name);
    field->SetDisplayLabel(label);
}

void AddJoin(TKorvex &component, const QString &field1, const QString &field2)
{
    TKXJoin *join = component.Joins()->Add();
    join->SetField1(field1);
    join->SetField2(field2);
}

const TKXReportType *AddReportType(TKorvex &component, const QString &name,
                                   const QStringList &fields)
{
    TKXReportType *type = component.ReportTypes()->Add();
    type->SetName(name);
    type->SetFields(fields);
    return type;
}

QStringList Sql(TKXReport &report, int topKind, const TKorvex &component)
{
    // If the conversion didn't clear the list, this line would stand before SELECT and the
    // comparison with the expected text would fail.
    QStringList sql{QStringLiteral("left over")};
    // The top list's kind is an argument of the conversion and is not taken from the report's own
    // top line.
    EXPECT_TRUE(report.VisualToSQL(sql, topKind, ListKindTexts(), ComparisonTexts(), component));
    // The top line must be at level 1 after the conversion, since a test may convert the same
    // report again.
    EXPECT_EQ(report.TopLine()->Level, 1);
    return sql;
}

// Three tables, five fields (one with a label that is no valid alias), two joins, two
// report types.
class SqlGenerationTest : public ::testing::Test
{
protected:
    SqlGenerationTest()
    {
        Component.SetTables({"CUSTOMER.DB", "ORDERS.DB", "PARTS.DB"});
        AddField(Component, "CUSTOMER.DB->NAME", "Name");
        AddField(Component, "CUSTOMER.DB->CITY", "City");
        AddField(Component, "ORDERS.DB->AMOUNT", "Amount");
        AddField(Component, "PARTS.DB->PARTNO", "Part");
        // The two leading blanks and the two double quotes can't stay in an alias: with display
        // labels on it becomes __Note _x_, and the blank in the middle is kept.
        AddField(Component, "CUSTOMER.DB->NOTE", "  Note \"x\"");
        // The joins form a chain from CUSTOMER.DB over ORDERS.DB to PARTS.DB. Names uses the first
        // table and Wide the first two, so a criterion on a further table decides whether the next
        // join is complete.
        AddJoin(Component, "CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
        AddJoin(Component, "ORDERS.DB->PARTNO", "PARTS.DB->PARTNO");
        Names = AddReportType(Component, "Names", {"CUSTOMER.DB->NAME"});
        Wide = AddReportType(Component, "Wide",
                             {"CUSTOMER.DB->NAME", "ORDERS.DB->AMOUNT", "CUSTOMER.DB->NOTE"});
        // Columns are written without AS until a test turns the labels on.
        Component.SetDisplayLabels(false);
    }

    TKorvex Component;
    // Both pointers refer to entries in Component's report types, at index 0 and 1, so a type that
    // a test adds gets index 2.
    const TKXReportType *Names;
    const TKXReportType *Wide;
};

} // namespace

TEST(SqlWorkedExamples, SelectionWithReportTypeJoinNestedListAndSorting)
{
    TKorvex component;
    component.SetTables({"CUSTOMER.DB", "ORDERS.DB", "PARTS.DB"});
    AddField(component, "CUSTOMER.DB->NAME", "Name");
    AddField(component, "CUSTOMER.DB->CITY", "City");
    AddField(component, "ORDERS.DB->AMOUNT", "Amount");
    AddJoin(component, "CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
    // The aliases expected below rely on labels being on by default.
    ASSERT_TRUE(component.DisplayLabels());
    TKXReport report(&component);
    report.SetRepType(AddReportType(component, "Overview", {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY"}));
    // AMOUNT is not in the report type, so it is left out of ORDER BY even though the criterion
    // brings its table into FROM.
    report.SetSortFields(QStringList{"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME"});
    // The two rows of level 2 belong to the Any list, so OR joins them inside one pair of
    // parentheses. The top list of kind All then joins that whole list to the first criterion with
    // AND.
    BuildReport(report, component, {Crit(1, "Name", Eq, "Smith"), List(1, Any), Crit(2, "City", Eq, "Oslo"),
                         Crit(2, "Amount", Between, "100", "200")});

    const QStringList expected = {
        "SELECT",
        "  \"CUSTOMER.DB\".\"NAME\" AS \"CUSTOMER.DB\".\"Name\", ",
        "  \"CUSTOMER.DB\".\"CITY\" AS \"CUSTOMER.DB\".\"City\"",
        "FROM",
        "  \"CUSTOMER.DB\",",
        "  \"ORDERS.DB\"",
        "WHERE",
        "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
        "  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith') AND",
        "   ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR",
        "    (\"ORDERS.DB\".\"AMOUNT\" BETWEEN '100' AND '200')))",
        "ORDER BY",
        "  \"CUSTOMER.DB\".\"NAME\"",
    };
    EXPECT_EQ(Sql(report, All, component), expected);
    // The top line is not counted: one list and three criteria make four.
    EXPECT_EQ(report.Count(), 4);
    EXPECT_EQ(report.TopLine()->Kind, lkAll);
}

TEST(SqlWorkedExamples, TopKindNoneWithoutReportType)
{
    TKorvex component;
    component.SetTables({"CUSTOMER.DB", "ORDERS.DB"});
    AddField(component, "CUSTOMER.DB->NAME", "Name");
    AddField(component, "CUSTOMER.DB->CITY", "City");
    AddField(component, "ORDERS.DB->AMOUNT", "Amount");
    TKXReport report(&component);
    // Gt has no value here and is written as IS NULL, just like the Null comparison.
    BuildReport(report, component, {Crit(1, "City", Null), List(1, All), Crit(2, "Name", Ne, "Smith"),
                         Crit(2, "Amount", Gt)});

    // None is written as an Any list with NOT before it, so OR joins the top level. The last line
    // closes four parentheses: the criterion's, the nested list's, the top list's and the pair
    // around NOT.
    const QStringList expected = {
        "SELECT",
        "  *",
        "FROM",
        "  \"CUSTOMER.DB\",",
        "  \"ORDERS.DB\"",
        "WHERE",
        "  (NOT ((\"CUSTOMER.DB\".\"CITY\" IS NULL) OR",
        "   ((\"CUSTOMER.DB\".\"NAME\" <> 'Smith') AND",
        "    (\"ORDERS.DB\".\"AMOUNT\" IS NULL))))",
    };
    EXPECT_EQ(Sql(report, None, component), expected);
}

TEST(SqlWorkedExamples, ReportWithoutLines)
{
    TKorvex component;
    component.SetTables({"CUSTOMER.DB", "ORDERS.DB"});
    AddField(component, "CUSTOMER.DB->NAME", "Name");
    TKXReport report(&component);
    const QStringList head = {"SELECT", "  *", "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\""};

    // Without joins there is no WHERE clause at all.
    EXPECT_EQ(Sql(report, All, component), head);

    // The same report is converted a second time and picks up the new join, so joins are read from
    // the component at each conversion. No criterion follows, so the join's line has no AND.
    AddJoin(component, "CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
    const QStringList joined =
        head + QStringList{"WHERE", "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\")"};
    EXPECT_EQ(Sql(report, All, component), joined);
}

TEST_F(SqlGenerationTest, Statements)
{
    struct Case
    {
        const char *what;
        std::vector<test::TRowSpec> rows;
        int topKind;
        // Null means no report type, which gives SELECT * over all the component's tables.
        const TKXReportType *reportType;
        QStringList sortFields;
        bool displayLabels;
        QStringList expected;
    };
    // Names needs CUSTOMER.DB alone, so neither join is complete and a case with criteria adds its
    // own WHERE.
    const QStringList namesHead = {"SELECT", "  \"CUSTOMER.DB\".\"NAME\"", "FROM",
                                   "  \"CUSTOMER.DB\""};
    // For a Names report with a criterion on ORDERS.DB, which brings that table into FROM and
    // completes the first join. It ends in AND, so it fits only cases where criteria follow.
    const QStringList joinedHead = {"SELECT", "  \"CUSTOMER.DB\".\"NAME\"", "FROM",
                                    "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\"", "WHERE",
                                    "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND"};
    // Where two lists are left at once, the rows go from level 3 to level 1: the line with 'c'
    // closes its criterion, the All list and the Any list, and the AND after them is the top
    // list's. A range with one value, a missing value and the value __ each become IS NULL. A
    // criterion on PARTS.DB adds a third table to those of Wide and so completes the second join.
    // The sort field customer.db->name matches in spite of its letter case and is written as
    // stored.
    const Case cases[] = {
        {"a single criterion under all", {Crit(1, "Name", Eq, "Smith")}, All, Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith'))"}},
        {"top kind none wraps the whole condition", {Crit(1, "Name", Eq, "Smith")}, None, Names,
         {}, false,
         namesHead + QStringList{"WHERE", "  (NOT ((\"CUSTOMER.DB\".\"NAME\" = 'Smith')))"}},
        {"any joins with OR and indents the following criteria",
         {Crit(1, "Name", Eq, "a"), Crit(1, "City", Lt, "b"), Crit(1, "City", Le, "c")}, Any,
         Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"NAME\" = 'a') OR",
                                 "   (\"CUSTOMER.DB\".\"CITY\" < 'b') OR",
                                 "   (\"CUSTOMER.DB\".\"CITY\" <= 'c'))"}},
        {"a nested list of kind none",
         {Crit(1, "Name", Eq, "a"), List(1, None), Crit(2, "City", Eq, "b"),
          Crit(2, "City", Eq, "c"), Crit(1, "Name", Ne, "d")},
         All, Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"NAME\" = 'a') AND",
                                 "   (NOT ((\"CUSTOMER.DB\".\"CITY\" = 'b') OR",
                                 "    (\"CUSTOMER.DB\".\"CITY\" = 'c'))) AND",
                                 "   (\"CUSTOMER.DB\".\"NAME\" <> 'd'))"}},
        {"a nested none list that ends the report",
         {List(1, None), Crit(2, "City", Eq, "b")}, Any, Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((NOT ((\"CUSTOMER.DB\".\"CITY\" = 'b'))))"}},
        {"leaving two lists at once; a table used only by a criterion",
         {List(1, Any), Crit(2, "Name", Eq, "a"), List(2, All), Crit(3, "City", Eq, "b"),
          Crit(3, "City", Eq, "c"), Crit(1, "Amount", Ge, "5")},
         All, Names, {}, false,
         joinedHead + QStringList{"  (((\"CUSTOMER.DB\".\"NAME\" = 'a') OR",
                                  "    ((\"CUSTOMER.DB\".\"CITY\" = 'b') AND",
                                  "     (\"CUSTOMER.DB\".\"CITY\" = 'c'))) AND",
                                  "   (\"ORDERS.DB\".\"AMOUNT\" >= '5'))"}},
        {"unset values and the range comparisons",
         {Crit(1, "Amount", Between, "1"), Crit(1, "Amount", NotBetween, "1", "2"),
          Crit(1, "Amount", Between, "1", "2"), Crit(1, "City", Gt),
          Crit(1, "City", Ne, "__", "x")},
         All, Names, {}, false,
         joinedHead + QStringList{"  ((\"ORDERS.DB\".\"AMOUNT\" IS NULL) AND",
                                  "   (\"ORDERS.DB\".\"AMOUNT\" NOT BETWEEN '1' AND '2') AND",
                                  "   (\"ORDERS.DB\".\"AMOUNT\" BETWEEN '1' AND '2') AND",
                                  "   (\"CUSTOMER.DB\".\"CITY\" IS NULL) AND",
                                  "   (\"CUSTOMER.DB\".\"CITY\" IS NULL))"}},
        {"is null ignores both values", {Crit(1, "City", Null, "x", "y")}, All, Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"CITY\" IS NULL))"}},
        {"quotes in values are doubled", {Crit(1, "Name", Eq, "O'Brien's")}, All, Names, {},
         false, namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"NAME\" = 'O''Brien''s'))"}},
        {"comparisons and list kinds come from the lines' numbers",
         {Crit(1, "Name", Gt, "a"), List(1, Any), Crit(2, "City", Lt, "b")},
         All, Names, {}, false,
         namesHead + QStringList{"WHERE", "  ((\"CUSTOMER.DB\".\"NAME\" > 'a') AND",
                                 "   ((\"CUSTOMER.DB\".\"CITY\" < 'b')))"}},
        {"an unknown comparison writes no test and an unknown kind no connector",
         {List(1, 3), Crit(2, "Name", 17, "a"), Crit(2, "City", Eq, "b")},
         All, Names, {}, false,
         namesHead + QStringList{"WHERE", "  (((\"CUSTOMER.DB\".\"NAME\"",
                                 "    (\"CUSTOMER.DB\".\"CITY\" = 'b')))"}},
        {"without a report type every table and every complete join is used",
         {Crit(1, "Name", Eq, "a")}, All, nullptr, {"CUSTOMER.DB->NAME"}, false,
         {"SELECT", "  *", "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\",", "  \"PARTS.DB\"",
          "WHERE", "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
          "  (\"ORDERS.DB\".\"PARTNO\" = \"PARTS.DB\".\"PARTNO\") AND",
          "  ((\"CUSTOMER.DB\".\"NAME\" = 'a'))"}},
        {"a join is written once both its tables are used",
         {Crit(1, "Part", Eq, "7")}, All, Wide, {}, false,
         {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"ORDERS.DB\".\"AMOUNT\", ",
          "  \"CUSTOMER.DB\".\"NOTE\"", "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\",",
          "  \"PARTS.DB\"", "WHERE", "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND",
          "  (\"ORDERS.DB\".\"PARTNO\" = \"PARTS.DB\".\"PARTNO\") AND",
          "  ((\"PARTS.DB\".\"PARTNO\" = '7'))"}},
        {"no lines and no join: no WHERE", {}, All, Names, {}, false, namesHead},
        {"sort fields outside the report type are left out", {}, All, Wide,
         {"PARTS.DB->PARTNO", "ORDERS.DB->AMOUNT", "customer.db->name"}, false,
         {"SELECT", "  \"CUSTOMER.DB\".\"NAME\", ", "  \"ORDERS.DB\".\"AMOUNT\", ",
          "  \"CUSTOMER.DB\".\"NOTE\"", "FROM", "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\"", "WHERE",
          "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\")", "ORDER BY",
          "  \"ORDERS.DB\".\"AMOUNT\",", "  \"customer.db\".\"name\""}},
        {"no sort field in the report type: no ORDER BY", {}, All, Names,
         {"PARTS.DB->PARTNO", "ORDERS.DB->AMOUNT"}, false, namesHead},
        {"display labels give qualified aliases made valid", {}, All, Wide, {}, true,
         {"SELECT", "  \"CUSTOMER.DB\".\"NAME\" AS \"CUSTOMER.DB\".\"Name\", ",
          "  \"ORDERS.DB\".\"AMOUNT\" AS \"ORDERS.DB\".\"Amount\", ",
          "  \"CUSTOMER.DB\".\"NOTE\" AS \"CUSTOMER.DB\".\"__Note _x_\"", "FROM",
          "  \"CUSTOMER.DB\",", "  \"ORDERS.DB\"", "WHERE",
          "  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\")"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because the whole loop shares one component and a case with
        // labels on would affect those after it.
        Component.SetDisplayLabels(c.displayLabels);
        TKXReport report(&Component);
        report.SetRepType(c.reportType);
        report.SetSortFields(c.sortFields);
        BuildReport(report, Component, c.rows);
        EXPECT_EQ(Sql(report, c.topKind, Component), c.expected);
    }
}

TEST_F(SqlGenerationTest, EachComparisonWritesItsOperator)
{
    // Indexed by the comparison's number, so the order must be that of the enum. Each criterion
    // gets both values: the two range comparisons use w, the other operators just v, and IS NULL
    // neither.
    const char *const expected[] = {
        "  ((\"CUSTOMER.DB\".\"CITY\" = 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" < 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" <= 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" > 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" >= 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" BETWEEN 'v' AND 'w'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" <> 'v'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" NOT BETWEEN 'v' AND 'w'))",
        "  ((\"CUSTOMER.DB\".\"CITY\" IS NULL))",
    };
    for (int compare = Eq; compare <= Null; ++compare) {
        SCOPED_TRACE(compare);
        TKXReport report(&Component);
        report.SetRepType(Names);
        BuildReport(report, Component, {Crit(1, "City", compare, "v", "w")});
        const QStringList sql = Sql(report, All, Component);
        // Four lines up to FROM and its table, then WHERE and the criterion. City lies in the
        // report type's own table, so no join line comes between.
        ASSERT_EQ(sql.size(), 6);
        EXPECT_EQ(sql.last(), QString::fromLatin1(expected[compare]));
    }
}

TEST_F(SqlGenerationTest, UnknownFieldRaisesTheMessageAndClearsTheText)
{
    TKXReport report(&Component);
    report.SetRepType(Names);
    // Differs from the All passed to VisualToSQL, so the check of Kind below shows that the
    // argument is not written into the top line.
    report.SetTopKind(lkNone);
    // No field has the label Gone. The row comes last and inside a nested list, so there are valid
    // rows before it whose text must not remain in sql.
    BuildReport(report, Component, {Crit(1, "Name", Eq, "a"), List(1, Any), Crit(2, "Gone", Eq, "b")});
    // The conversion shows nothing: the one who called it shows its error's message.
    test::MessageCapture messages;
    QStringList sql{QStringLiteral("old")};
    const QString text = QStringLiteral(
        "This report contains fields which are not in the Fields property. \rCan't convert to "
        "SQL before this error is corrected. \rPlease contact the author of the program");
    try {
        report.VisualToSQL(sql, All, ListKindTexts(), ComparisonTexts(), Component);
        // Without this, a conversion that throws nothing would skip the checks in the handler
        // unnoticed.
        FAIL() << "no exception";
    } catch (const EInvalidReport &e) {
        EXPECT_STREQ(e.ClassName(), "EInvalidReport");
        EXPECT_EQ(e.Message(), text);
    }
    EXPECT_EQ(messages.Messages, QStringList());
    EXPECT_EQ(sql, QStringList());
    // The failed conversion leaves the report as it was: level, kind and all three rows.
    EXPECT_EQ(report.TopLine()->Level, 1);
    EXPECT_EQ(report.TopLine()->Kind, lkNone);
    EXPECT_EQ(report.Count(), 3);
}

TEST_F(SqlGenerationTest, BadArgumentsRaiseListErrorsAndLeaveTheTopLine)
{
    struct Case
    {
        const char *what;
        int topKind;
        bool displayLabels;
        QString message;
    };
    // List kinds run from 0 to 2, so 3 is the first number out of range. The second case turns
    // labels on because the alias then needs the field's label: CUSTOMER.DB->GONE is not among the
    // fields, and the index in the message is -1.
    const Case cases[] = {
        {"top kind outside the list kinds", 3, false,
         QStringLiteral("List index out of bounds (3)")},
        {"report-type field missing from Fields", All, true,
         QStringLiteral("List index out of bounds (-1)")},
    };
    // Both cases use this type, but with labels off its missing field does not show in the
    // message.
    AddReportType(Component, "Stale", {"CUSTOMER.DB->GONE"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Component.SetDisplayLabels(c.displayLabels);
        TKXReport report(&Component);
        // Index 2 is Stale, which comes after the fixture's Names and Wide.
        report.SetRepType(Component.ReportTypes()->Items(2));
        BuildReport(report, Component, {Crit(1, "Name", Eq, "a")});
        QStringList sql{QStringLiteral("old")};
        try {
            report.VisualToSQL(sql, c.topKind, ListKindTexts(), ComparisonTexts(), Component);
            FAIL() << "no exception";
        } catch (const platform::EListError &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(sql, QStringList());
        EXPECT_EQ(report.TopLine()->Level, 1);
    }
}

TEST_F(SqlGenerationTest, TableQueries)
{
    TKXReport report(&Component);
    report.SetRepType(Names);
    // Amount is a field of ORDERS.DB. Gone matches no field, yet the table queries raise nothing
    // for it, unlike VisualToSQL.
    BuildReport(report, Component, {Crit(1, "Amount", Eq, "1"), Crit(1, "Gone", Eq, "2")});
    // InRepType goes by the report type's fields and InWHERE by the criteria, so each of the two
    // tables counts for just one of them here. Letter case matters to both.
    EXPECT_TRUE(report.InRepType("CUSTOMER.DB"));
    EXPECT_FALSE(report.InRepType("ORDERS.DB"));
    EXPECT_FALSE(report.InRepType("customer.db"));
    EXPECT_TRUE(report.InWHERE("ORDERS.DB", Component));
    EXPECT_FALSE(report.InWHERE("CUSTOMER.DB", Component));
    EXPECT_FALSE(report.InWHERE("orders.db", Component));
    // A null argument gives false and leaves the two rows in place.
    EXPECT_FALSE(report.SQLToVisual(nullptr));
    EXPECT_EQ(report.Count(), 2);
}

// A join belongs to the tables its field identifiers name before "->": one table's name
// inside another's ("A.DB" in "AA.DB") is no match.
TEST(SqlJoins, AJoinCountsForATableByTheTablePartOfItsFields)
{
    struct Case
    {
        const char *title;
        QStringList tables;
        QStringList typeFields;
        const char *field1;
        const char *field2;
        QStringList expected;
    };
    // In the second case AB.DB->N ends in B.DB->N, so a plain text search would find B.DB in both
    // fields and write the join. With a.db the join names none of the tables, so there is no WHERE
    // although both tables are used. In the last case both fields name A.DB, and that one table
    // completes the join.
    const Case cases[] = {
        {"a table name inside another one", {"A.DB", "AA.DB"}, {"A.DB->X"}, "A.DB->N", "AA.DB->N",
         {"SELECT", "  \"A.DB\".\"X\"", "FROM", "  \"A.DB\""}},
        {"a table name that ends another one", {"B.DB", "AB.DB"}, {"B.DB->X"}, "AB.DB->N", "B.DB->N",
         {"SELECT", "  \"B.DB\".\"X\"", "FROM", "  \"B.DB\""}},
        {"both tables used", {"A.DB", "AA.DB"}, {"A.DB->X", "AA.DB->X"}, "A.DB->N", "AA.DB->N",
         {"SELECT", "  \"A.DB\".\"X\", ", "  \"AA.DB\".\"X\"", "FROM", "  \"A.DB\",", "  \"AA.DB\"", "WHERE",
          "  (\"A.DB\".\"N\" = \"AA.DB\".\"N\")"}},
        {"letter case counts", {"A.DB", "B.DB"}, {"A.DB->X", "B.DB->X"}, "a.db->N", "B.DB->N",
         {"SELECT", "  \"A.DB\".\"X\", ", "  \"B.DB\".\"X\"", "FROM", "  \"A.DB\",", "  \"B.DB\""}},
        {"a join of a table with itself", {"A.DB", "B.DB"}, {"A.DB->X"}, "A.DB->N", "A.DB->M",
         {"SELECT", "  \"A.DB\".\"X\"", "FROM", "  \"A.DB\"", "WHERE", "  (\"A.DB\".\"N\" = \"A.DB\".\"M\")"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // A new component for each case keeps the joins and report types of earlier cases out of
        // the text.
        TKorvex component;
        component.SetTables(c.tables);
        component.SetDisplayLabels(false);
        for (const QString &f : c.typeFields)
            AddField(component, f, f);
        AddJoin(component, c.field1, c.field2);
        // The report gets no rows, so a WHERE clause can come only from the join.
        TKXReport report(&component);
        report.SetRepType(AddReportType(component, "Type", c.typeFields));
        EXPECT_EQ(Sql(report, All, component), c.expected);
    }
}
