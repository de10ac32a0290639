// The generated SQL runs on SQLite and selects exactly the rows its criteria describe. The
// rows expected are worked out by a small evaluator of the criteria tree, written here
// independently of the generator, with SQL's three-valued logic for NULL.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"
#include "support/UCommon.h"

#include "ReportRows.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace korvex;

namespace {

// The numbers go unchanged into test::List and VisualToSQL as well as into the evaluator.
// Renumbering here would change what the report asks for without changing what Evaluate computes.
enum { All = 0, Any = 1, None = 2 };
enum { Eq = 0, Lt = 1, Le = 2, Gt = 3, Ge = 4, Between = 5, Ne = 6, NotBetween = 7, Null = 8 };

// Marks a value the user has not filled in. Flatten hands it to the report rows unchanged, and
// Test turns a criterion that lacks a needed value into an "is NULL" test.
const QString kUnset = QStringLiteral("__");

using Value = std::optional<QString>; // nullopt: NULL
using Row = std::map<QString, Value>; // display label -> column value, plus "Order"

// --- the criteria tree and its evaluation ---

enum class Truth { False, True, Unknown };

// Unknown stays Unknown, so a None list does not select a row merely because its criterion could
// not be decided.
Truth Not(Truth t)
{
    return t == Truth::True ? Truth::False : t == Truth::False ? Truth::True : Truth::Unknown;
}

// False wins even over Unknown; True with Unknown gives Unknown.
Truth And(Truth a, Truth b)
{
    if (a == Truth::False || b == Truth::False)
        return Truth::False;
    return a == Truth::True && b == Truth::True ? Truth::True : Truth::Unknown;
}

// Derived from And by De Morgan's law. For True and Unknown: Not(And(False, Unknown)) is
// Not(False), so True wins over Unknown.
Truth Or(Truth a, Truth b)
{
    return Not(And(Not(a), Not(b)));
}

Truth FromBool(bool b)
{
    return b ? Truth::True : Truth::False;
}

// One type serves for lists and criteria: a list uses kind and children, a criterion uses field,
// compare and the two values. The vector of the still incomplete Node is allowed since C++17.
struct Node
{
    // A list when kind >= 0, a criterion otherwise.
    int kind = -1;
    std::vector<Node> children;
    QString field;
    int compare = Eq;
    QString value1 = kUnset;
    QString value2 = kUnset;

    // related: the fields of a table the statement does not show, which a criterion asks
    // about as "there is such a row": here each order has its one customer, so the answer
    // is the test's, with an unknown one meaning no such row.
    Truth Evaluate(const Row &row, const QStringList &related = {}) const
    {
        // The field has to be one of the labels JoinedRows fills in, as at() throws for an unknown
        // key. Turning Unknown into False for a related field matters under None, which then gives
        // True. In the deep tree, orders O3 and O7 have no city: "City Ne Alta" is Unknown and
        // keeps them out, but as a related field it is False, and both rows are selected.
        if (kind < 0) {
            const Truth t = Test(row.at(field));
            return related.contains(field) && t == Truth::Unknown ? Truth::False : t;
        }
        // The neutral start value decides what an empty list means: All without members is True
        // for every row, Any is False, and None, being negated at the end, is True.
        Truth result = kind == All ? Truth::True : Truth::False;
        for (const Node &child : children)
            result = kind == All ? And(result, child.Evaluate(row, related))
                                 : Or(result, child.Evaluate(row, related));
        // None is folded with Or just like Any and negated once here, so an Unknown among members
        // that are otherwise False leaves the result Unknown.
        return kind == None ? Not(result) : result;
    }

    // Compares one column value with the criterion, giving Unknown where SQL would give NULL.
    Truth Test(const Value &v) const
    {
        const bool range = compare == Between || compare == NotBetween;
        // This comes before the check for a NULL column, because here NULL is the match and not an
        // unknown. The operator no longer counts: "Name Ne" without a value selects O5, whose name
        // is NULL, and "Amount Between 100" without an upper bound selects O3, whose amount is
        // NULL.
        if (value1 == kUnset || (range && value2 == kUnset) || compare == Null)
            return FromBool(!v.has_value());
        if (!v)
            return Truth::Unknown;
        // Values are compared as text, as SQLite does with the TEXT columns of the sample tables.
        // So "075" is less than "100", but "100" is also less than "2", which the criterion
        // "Amount Ge 2" in the deep tree relies on.
        const int c1 = QString::compare(*v, value1, Qt::CaseSensitive);
        switch (compare) {
        case Eq: return FromBool(c1 == 0);
        case Lt: return FromBool(c1 < 0);
        case Le: return FromBool(c1 <= 0);
        case Gt: return FromBool(c1 > 0);
        case Ge: return FromBool(c1 >= 0);
        case Ne: return FromBool(c1 != 0);
        default: break;
        }
        // Null has returned above, so just the two range comparisons get here. Both bounds belong
        // to the range: 200 is inside 100 to 200, and 150 is inside 150 to 175, which is why O7
        // passes the two range criteria and O6 does not.
        const bool inside = c1 >= 0 && QString::compare(*v, value2, Qt::CaseSensitive) <= 0;
        return FromBool(compare == Between ? inside : !inside);
    }

    // Appends the lines of this node's members at the given level, in display order.
    void Flatten(int level, std::vector<test::TRowSpec> &rows) const
    {
        // A list's line comes before its members, which are one level deeper. The node's own kind
        // is not written, so the caller has to pass the top kind to VisualToSQL separately. In the
        // deep tree the line after "Name Lt B" at level 3 is "Name Eq Jones" at level 1, so two
        // lists end between neighbouring lines.
        for (const Node &child : children) {
            if (child.kind >= 0) {
                rows.push_back(test::List(level, child.kind));
                child.Flatten(level + 1, rows);
            } else {
                rows.push_back(test::Crit(level, child.field, child.compare, child.value1,
                                          child.value2));
            }
        }
    }
};

// Makes a criterion: kind keeps its default of -1, which is what Evaluate and Flatten go by.
// Values left out stay unset and so ask for NULL.
Node C(const QString &field, int compare, const QString &value1 = kUnset,
       const QString &value2 = kUnset)
{
    Node n;
    n.field = field;
    n.compare = compare;
    n.value1 = value1;
    n.value2 = value2;
    return n;
}

// Makes a list. The empty field and the unset values of the node are not looked at once kind is 0
// or more.
Node L(int kind, std::vector<Node> children)
{
    Node n;
    n.kind = kind;
    n.children = std::move(children);
    return n;
}

// --- the sample data ---

struct Customer
{
    // A null pointer in name or city stands for SQL NULL. The number must not be null, since the
    // table setup dereferences its converted value.
    const char *custNo;
    const char *name;
    const char *city;
};
struct Order
{
    const char *orderNo;
    const char *custNo;
    const char *amount;
};

// C2 has no city and C4 no name, so criteria on either column meet a NULL. The apostrophe in the
// name of C2 needs escaping in a literal.
const Customer kCustomers[] = {
    {"C1", "Smith", "Oslo"},   {"C2", "O'Brien", nullptr}, {"C3", "Jones", "Bergen"},
    {"C4", nullptr, "Oslo"},   {"C5", "Adams", "Alta"},
};
// Every order has its customer, so joined or not, there is one row per order.
const Order kOrders[] = {
    {"O1", "C1", "100"}, {"O2", "C1", "250"}, {"O3", "C2", nullptr}, {"O4", "C3", "075"},
    {"O5", "C4", "300"}, {"O6", "C5", "150"}, {"O7", "C2", "200"},
};

// Keeps a null pointer apart from an empty text: the first becomes NULL, the second an ordinary
// value.
Value V(const char *text)
{
    return text ? Value(QString::fromLatin1(text)) : std::nullopt;
}

// Does the join of the report by hand. The keys are the display labels given to the fields in the
// fixture, and the rows keep the order of kOrders, which is ascending by order number like the
// sort field of the reports.
std::vector<Row> JoinedRows()
{
    std::vector<Row> rows;
    for (const Order &o : kOrders) {
        for (const Customer &c : kCustomers) {
            // One side is wrapped in QByteArray so that the texts are compared; == on two char
            // pointers would compare addresses.
            if (QByteArray(c.custNo) == o.custNo)
                rows.push_back({{"Order", V(o.orderNo)}, {"Name", V(c.name)},
                                {"City", V(c.city)}, {"Amount", V(o.amount)}});
        }
    }
    return rows;
}

// Selections of every shape, each with its top sentence and, where counted by hand, the
// rows it selects.
struct Case
{
    const char *what;
    Node top;          // the top sentence: its kind and members
    QStringList known; // worked out by hand, empty when not given
};

// An empty known list counts as "not given", so a case meant to select nothing would get no hand
// check. An example of a hand count is the None case on city and name: O1, O2 and O5 are in Oslo,
// O3 and O7 have the excluded name even though their city is NULL, so O4 and O6 remain.
std::vector<Case> Cases()
{
    return {
        {"no criteria", L(All, {}), {"O1", "O2", "O3", "O4", "O5", "O6", "O7"}},
        {"one criterion", L(All, {C("Name", Eq, "Smith")}), {"O1", "O2"}},
        {"a value with a quote", L(All, {C("Name", Eq, "O'Brien")}), {"O3", "O7"}},
        {"only the orders table", L(Any, {C("Amount", Gt, "200"), C("Amount", Lt, "100")}),
         {"O2", "O4", "O5"}},
        {"none of the top sentence, with a NULL city",
         L(None, {C("City", Eq, "Oslo"), C("Name", Eq, "O'Brien")}), {"O4", "O6"}},
        {"between and not between",
         L(All, {C("Amount", Between, "100", "200"), C("Amount", NotBetween, "150", "175")}),
         {"O1", "O7"}},
        {"between with the second value unset", L(All, {C("Amount", Between, "100")}), {"O3"}},
        {"an unset value means NULL", L(Any, {C("City", Eq), C("Name", Ne)}),
         {"O3", "O5", "O7"}},
        {"is null ignores the values", L(All, {C("City", Null, "Oslo", "x")}), {"O3", "O7"}},
        {"nested any and none",
         L(All, {L(Any, {C("City", Eq, "Oslo"), C("City", Null)}),
                 L(None, {C("Amount", Gt, "200"), C("Amount", Null)})}),
         {"O1", "O7"}},
        {"leaving two lists at once",
         L(All, {L(Any, {L(All, {C("Name", Ge, "J"), C("Name", Lt, "S")}),
                         C("Amount", Eq, "075")}),
                 C("City", Ne, "Oslo")}),
         {}},
        {"none inside none",
         L(None, {L(None, {C("City", Eq, "Oslo"), C("Amount", Le, "150")}),
                  C("Name", Eq, "Adams")}),
         {}},
        {"a deep tree with every list kind",
         L(Any, {L(None, {L(All, {C("City", Ne, "Alta"), C("Amount", Ge, "2")}),
                          C("Name", Null)}),
                 L(All, {C("Amount", NotBetween, "100", "250"), L(Any, {C("Name", Lt, "B")})}),
                 C("Name", Eq, "Jones")}),
         {}},
    };
}

// The database is filled once and shared by the tests of the suite, which just read it. The
// component is built anew for each test, so a test may change dialect, labels or report types
// without touching the others.
class SqlOnSqliteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps references to argc and argv, so they have to outlive this
        // function. Qt's SQL drivers need the application object to exist first.
        static int argc = 1;
        static char name[] = "SqlOnSqliteTest";
        static char *argv[] = {name, nullptr};
        App = new QCoreApplication(argc, argv);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        // An in-memory database lives as long as its connection, so the queries of the tests have
        // to go through this same named connection to see the tables.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        // The quotes make CUSTOMER.DB one table name; without them SQLite would read it as table
        // DB in a database called CUSTOMER. TEXT columns keep "075" as written and make
        // comparisons go by text.
        ASSERT_TRUE(q.exec(QStringLiteral(
            R"(CREATE TABLE "CUSTOMER.DB" (CUSTNO TEXT, NAME TEXT, CITY TEXT))")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            R"(CREATE TABLE "ORDERS.DB" (ORDERNO TEXT, CUSTNO TEXT, AMOUNT TEXT))")));
        ASSERT_TRUE(q.prepare(QStringLiteral(R"(INSERT INTO "CUSTOMER.DB" VALUES (?, ?, ?))")));
        for (const Customer &c : kCustomers) {
            q.addBindValue(*V(c.custNo));
            // A QVariant that has the string type but no value is bound as NULL, whereas an empty
            // string would be stored as a value.
            q.addBindValue(c.name ? QVariant(*V(c.name)) : QVariant(QMetaType(QMetaType::QString)));
            q.addBindValue(c.city ? QVariant(*V(c.city)) : QVariant(QMetaType(QMetaType::QString)));
            // Binding starts again at the first placeholder after each exec, so the statement
            // prepared once serves for all rows.
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(q.prepare(QStringLiteral(R"(INSERT INTO "ORDERS.DB" VALUES (?, ?, ?))")));
        for (const Order &o : kOrders) {
            q.addBindValue(*V(o.orderNo));
            q.addBindValue(*V(o.custNo));
            q.addBindValue(o.amount ? QVariant(*V(o.amount))
                                    : QVariant(QMetaType(QMetaType::QString)));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }

    static void TearDownTestSuite()
    {
        // The connection is removed while the application object still exists. The queries and
        // database handles are local variables, so none of them still uses the connection here.
        QSqlDatabase::removeDatabase(kConnection);
        delete App;
        App = nullptr;
    }

    SqlOnSqliteTest()
    {
        Component.SetTables({"CUSTOMER.DB", "ORDERS.DB"});
        // The labels have to equal the keys of the rows in JoinedRows, since a Node names its
        // field once for both the report and the evaluator. The last test relabels these fields by
        // position, so their order counts too.
        const std::pair<const char *, const char *> fields[] = {
            {"CUSTOMER.DB->NAME", "Name"}, {"CUSTOMER.DB->CITY", "City"},
            {"ORDERS.DB->AMOUNT", "Amount"}, {"ORDERS.DB->ORDERNO", "Order"}};
        for (const auto &[name, label] : fields) {
            TKXField *field = Component.Fields()->Add();
            field->SetName(QString::fromLatin1(name));
            field->SetDisplayLabel(QString::fromLatin1(label));
        }
        TKXJoin *join = Component.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        // This report type has a single column, which lets Run and RunBound read the order number
        // from column 0.
        OrderNumbers = Component.ReportTypes()->Add();
        OrderNumbers->SetName(QStringLiteral("Order numbers"));
        OrderNumbers->SetFields({QStringLiteral("ORDERS.DB->ORDERNO")});
        Component.SetDisplayLabels(false);
    }

    // The order numbers that the report's statement selects, in the order SQLite gives.
    QStringList Run(const QStringList &sql, bool star)
    {
        // Without a report type the statement returns all columns, so ORDERNO is looked up by
        // name. A statement that fails is recorded as a failure and gives an empty list, so the
        // caller goes on to its next check.
        QSqlQuery q(QSqlDatabase::database(kConnection));
        const QString text = sql.join(u'\n');
        EXPECT_TRUE(q.exec(text)) << q.lastError().text().toStdString() << "\n"
                                  << text.toStdString();
        const int column = star ? q.record().indexOf(QStringLiteral("ORDERNO")) : 0;
        QStringList result;
        while (q.next())
            result << q.value(column).toString();
        return result;
    }

    // The same for a statement with placeholders and the values to bind to them.
    QStringList RunBound(const QStringList &sql, const QVariantList &params, bool star)
    {
        QSqlQuery q(QSqlDatabase::database(kConnection));
        const QString text = sql.join(u'\n');
        EXPECT_TRUE(q.prepare(text)) << q.lastError().text().toStdString() << "\n"
                                     << text.toStdString();
        // Values are bound by position, so params must be in the order of the placeholders in the
        // text.
        for (const QVariant &value : params)
            q.addBindValue(value);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << text.toStdString();
        const int column = star ? q.record().indexOf(QStringLiteral("ORDERNO")) : 0;
        QStringList result;
        while (q.next())
            result << q.value(column).toString();
        return result;
    }

    // Like a WHERE clause, this keeps a row just when the result is True; False and Unknown both
    // drop it. Order numbers are never NULL in the sample data, so the dereference is valid.
    static QStringList Expected(const Node &top, const QStringList &related = {})
    {
        QStringList result;
        for (const Row &row : JoinedRows()) {
            if (top.Evaluate(row, related) == Truth::True)
                result << *row.at("Order");
        }
        return result;
    }

    static inline QCoreApplication *App = nullptr;
    static inline const QString kConnection = QStringLiteral("SqlOnSqliteTest");

    TKorvex Component;
    TKXReportType *OrderNumbers = nullptr;
};

} // namespace

TEST_F(SqlOnSqliteTest, StatementsSelectTheRowsTheirCriteriaDescribe)
{
    // The evaluator is first held against the hand counts, then the SQL against the evaluator, so
    // a failure tells which of the two went wrong.
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.what);
        const QStringList expected = Expected(c.top);
        if (!c.known.isEmpty()) {
            EXPECT_EQ(expected, c.known) << "the evaluator disagrees with the hand count";
        }

        for (const bool withReportType : {true, false}) {
            SCOPED_TRACE(withReportType ? "report type" : "all columns");
            TKXReport report(&Component);
            report.SetRepType(withReportType ? OrderNumbers : nullptr);
            // With a report type the rows are compared unsorted, so the ORDER BY made from this
            // field is tested as well.
            report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->ORDERNO")});
            std::vector<test::TRowSpec> rows;
            // Members of the top sentence start at level 1; its own kind goes to VisualToSQL
            // below.
            c.top.Flatten(1, rows);
            test::BuildReport(report, Component, rows);
            QStringList sql;
            ASSERT_TRUE(
                report.VisualToSQL(sql, c.top.kind, ListKindTexts(), ComparisonTexts(), Component));
            QStringList selected = Run(sql, !withReportType);
            if (!withReportType)
                selected.sort(); // no ORDER BY without a report type
            EXPECT_EQ(selected, expected) << sql.join(u'\n').toStdString();
        }
    }
}

// Bound values select what the literals select, also values that look like SQL.
TEST_F(SqlOnSqliteTest, ParameterizedStatementsSelectTheSameRows)
{
    std::vector<Case> cases = Cases();
    cases.push_back({"a question mark and a quote",
                     L(Any, {C("Name", Eq, "?"), C("Name", Eq, "O'Brien"), C("City", Eq, "'?'")}),
                     {"O3", "O7"}});
    // Kept as a plain value, the text matches no name, and only O4 with amount 075 is selected. If
    // its quote ended the literal, the OR would be true for every row.
    cases.push_back({"a value that tries to end the literal",
                     L(Any, {C("Name", Eq, "x') OR ('1' = '1"), C("Amount", Eq, "075")}), {"O4"}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList expected = Expected(c.top);
        if (!c.known.isEmpty()) {
            EXPECT_EQ(expected, c.known) << "the evaluator disagrees with the hand count";
        }
        // The two ways of naming columns that SQLite accepts.
        for (const TSQLDialect dialect : {sdLegacy, sdStandard}) {
            // The component is used for all cases in turn, so both settings are made again on each
            // pass. Aliases are switched on just for the standard dialect.
            Component.SetSQLDialect(dialect);
            Component.SetDisplayLabels(dialect == sdStandard);
            for (const bool withReportType : {true, false}) {
                SCOPED_TRACE(::testing::Message()
                             << "dialect " << int(dialect) << ", "
                             << (withReportType ? "report type" : "all columns"));
                TKXReport report(&Component);
                report.SetRepType(withReportType ? OrderNumbers : nullptr);
                report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->ORDERNO")});
                std::vector<test::TRowSpec> rows;
                c.top.Flatten(1, rows);
                test::BuildReport(report, Component, rows);
                QStringList literal;
                // The same report object is converted twice, first with the values in the text and
                // then with placeholders, so both statements come from identical rows.
                ASSERT_TRUE(report.VisualToSQL(literal, c.top.kind, ListKindTexts(),
                                               ComparisonTexts(), Component));
                QStringList bound;
                QVariantList params;
                ASSERT_TRUE(report.VisualToSQL(bound, params, c.top.kind, ListKindTexts(),
                                               ComparisonTexts(), Component));
                QStringList byLiterals = Run(literal, !withReportType);
                QStringList byBinding = RunBound(bound, params, !withReportType);
                if (!withReportType) {
                    byLiterals.sort(); // no ORDER BY without a report type
                    byBinding.sort();
                }
                // The standard statement of the order numbers asks for the customer in a
                // subquery.
                const QStringList &selected = dialect == sdStandard && withReportType
                    ? Expected(c.top, {QStringLiteral("Name"), QStringLiteral("City")})
                    : expected;
                // Literals and bound values are each compared with the evaluator and not just with
                // each other, so an error common to both forms shows up. The reference selected
                // may name a temporary list, which lives until the end of this block.
                EXPECT_EQ(byLiterals, selected) << literal.join(u'\n').toStdString();
                EXPECT_EQ(byBinding, selected) << bound.join(u'\n').toStdString();
            }
        }
    }
}

// With display labels on, the standard statement runs and its columns carry the labels
// (with the replacement that makes a label a valid identifier), also labels with quotes,
// question marks and letters beyond ASCII.
TEST_F(SqlOnSqliteTest, StandardStatementNamesItsColumnsAfterTheDisplayLabels)
{
    const QStringList labels = {QStringLiteral("Customer's name"), QStringLiteral("Bø city?"),
                                QStringLiteral("Amount in €"), QStringLiteral("  Order \"no\"")};
    QStringList fields;
    // The labels go by position to the four fields the fixture added: name, city, amount and order
    // number. The list of field names built alongside puts the columns in the same order.
    for (int i = 0; i < Component.Fields()->Count(); ++i) {
        Component.Fields()->Items(i)->SetDisplayLabel(labels.at(i));
        fields << Component.Fields()->Items(i)->Name();
    }
    TKXReportType *everything = Component.ReportTypes()->Add();
    everything->SetName(QStringLiteral("Everything"));
    everything->SetFields(fields);
    Component.SetDisplayLabels(true);
    Component.SetSQLDialect(sdStandard);

    TKXReport report(&Component);
    report.SetRepType(everything);
    report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->ORDERNO")});
    // Criteria name their field by its display label, so they have to use the new labels. At level
    // 1 under All, both must hold.
    test::BuildReport(report, Component, {test::Crit(1, labels.at(1), Eq, QStringLiteral("Oslo")),
                               test::Crit(1, labels.at(2), Ge, QStringLiteral("1?0"))});
    QStringList literal;
    ASSERT_TRUE(report.VisualToSQL(literal, All, ListKindTexts(), ComparisonTexts(), Component));
    QStringList bound;
    QVariantList params;
    ASSERT_TRUE(
        report.VisualToSQL(bound, params, All, ListKindTexts(), ComparisonTexts(), Component));
    // The values come in the order of the criteria, and the question mark inside "1?0" is part of
    // a value, not a placeholder.
    EXPECT_EQ(params, QVariantList({QStringLiteral("Oslo"), QStringLiteral("1?0")}));

    // Expected after the replacement: the two leading spaces and the double quotes of the last
    // label become underscores, while the apostrophe, question mark, inner spaces and non-ASCII
    // letters stay.
    const QStringList columns = {QStringLiteral("Customer's name"), QStringLiteral("Bø city?"),
                                 QStringLiteral("Amount in €"), QStringLiteral("__Order _no_")};
    for (const bool binding : {false, true}) {
        SCOPED_TRACE(binding ? "bound values" : "literal values");
        QSqlQuery q(QSqlDatabase::database(kConnection));
        const QString text = (binding ? bound : literal).join(u'\n');
        // The literal statement is prepared too, though nothing is bound to it: question marks
        // inside quoted names and literals must not count as placeholders.
        ASSERT_TRUE(q.prepare(text))
            << q.lastError().text().toStdString() << "\n" << text.toStdString();
        if (binding) {
            for (const QVariant &value : params)
                q.addBindValue(value);
        }
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << text.toStdString();
        QStringList names;
        for (int i = 0; i < q.record().count(); ++i)
            names << q.record().fieldName(i);
        EXPECT_EQ(names, columns);
        for (const QString &label : labels)
            EXPECT_TRUE(columns.contains(ReplaceInvalidChars(label))) << label.toStdString();

        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (const QString &column : columns)
                values << q.value(column).toString();
            rows << values.join(u'|');
        }
        // In text order "?" follows the digits, so "100" is below "1?0" while "250" and "300" are
        // above it. Of the Oslo orders O1, O2 and O5 this leaves O2 and O5. The name of O5 is NULL
        // and reads as an empty text before the first bar.
        EXPECT_EQ(rows, QStringList({QStringLiteral("Smith|Oslo|250|O2"),
                                     QStringLiteral("|Oslo|300|O5")}));
    }
}
