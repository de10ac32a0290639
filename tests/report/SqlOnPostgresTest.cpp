// The standard statement runs on PostgreSQL with display labels on, and binding the values
// of the active report selects the same rows as writing them into the text, also values
// that look like SQL. The server is the test's own; without one the tests are skipped.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include "DatabaseCases.h"
#include "PgServer.h"
#include "ReportRows.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <vector>

using namespace korvex;
using korvex::test::Selected;
using korvex::test::BuildReport;
using korvex::test::Crit;
using korvex::test::List;
using korvex::test::TRowSpec;

namespace {

enum { All = 0, Any = 1, None = 2 };
enum { Eq = 0, Lt = 1, Le = 2, Gt = 3, Ge = 4, Between = 5, Ne = 6, NotBetween = 7, Null = 8 };

const QString kConnection = QStringLiteral("SqlOnPostgresTest");

// Labels that need the alias quoted: a quote, a question mark, a letter beyond ASCII, and
// double quotes and leading blanks, which the alias replaces.
const QString kOrderLabel = QStringLiteral("  Order \"no\"");
const QString kNameLabel = QStringLiteral("Customer's name");
const QString kCityLabel = QStringLiteral("City?");
const QString kAmountLabel = QStringLiteral("Amount in €");

struct Customer
{
    int custNo;
    QVariant name;
    QVariant city;
};
struct Order
{
    QString orderNo;
    int custNo;
    QVariant amount;
};

QVariant NoText()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant NoNumber()
{
    return QVariant(QMetaType::fromType<int>());
}

const std::vector<Customer> &Customers()
{
    static const std::vector<Customer> customers = {
        {1, QStringLiteral("Smith"), QStringLiteral("Oslo")},
        {2, QStringLiteral("O'Brien"), NoText()},
        {3, QStringLiteral("?"), QStringLiteral("Bergen")},
        {4, NoText(), QStringLiteral("Oslo")},
        {5, QStringLiteral("Adams"), QStringLiteral("'?'")},
        {6, QStringLiteral("Ødegård"), QStringLiteral("Tromsø")},
    };
    return customers;
}

// Each order has its customer: one row per order.
const std::vector<Order> &Orders()
{
    static const std::vector<Order> orders = {
        {QStringLiteral("O1"), 1, 100}, {QStringLiteral("O2"), 1, 250},
        {QStringLiteral("O3"), 2, NoNumber()}, {QStringLiteral("O4"), 3, 75},
        {QStringLiteral("O5"), 4, 300}, {QStringLiteral("O6"), 5, 150},
        {QStringLiteral("O7"), 2, 200}, {QStringLiteral("O8"), 6, 50},
    };
    return orders;
}

struct Report
{
    const char *What;
    int TopKind;
    std::vector<TRowSpec> Rows;
    qsizetype ValueCount; // the values that become parameters
    QStringList Orders;   // the orders selected, counted by hand
};

std::vector<Report> Reports()
{
    return {
        {"no criteria", All, {}, 0, {"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8"}},
        {"a quote", All, {Crit(1, kNameLabel, Eq, "O'Brien")}, 1, {"O3", "O7"}},
        {"a lone question mark", All, {Crit(1, kNameLabel, Eq, "?")}, 1, {"O4"}},
        {"a quoted question mark", All, {Crit(1, kCityLabel, Eq, "'?'")}, 1, {"O6"}},
        {"question marks and quotes in one list", Any,
         {Crit(1, kNameLabel, Eq, "?"), Crit(1, kCityLabel, Eq, "'?'"),
          Crit(1, kNameLabel, Eq, "O'Brien")},
         3, {"O3", "O4", "O6", "O7"}},
        {"an attempt to end the literal", Any,
         {Crit(1, kNameLabel, Eq, "x') OR ('1' = '1"), Crit(1, kAmountLabel, Eq, "75")}, 2,
         {"O4"}},
        // compared as numbers: as text, "50" would lie between "100" and "200"
        {"between on a number column", All, {Crit(1, kAmountLabel, Between, "100", "200")}, 2,
         {"O1", "O6", "O7"}},
        {"is null and an unset value", Any,
         {Crit(1, kCityLabel, Null, "Oslo", "?"), Crit(1, kAmountLabel, Eq)}, 0, {"O3", "O7"}},
        {"none, with a NULL city", None,
         {Crit(1, kCityLabel, Eq, "Oslo"), Crit(1, kNameLabel, Eq, "O'Brien")}, 2,
         {"O4", "O6", "O8"}},
        {"nested lists", All,
         {List(1, Any), Crit(2, kCityLabel, Eq, "Oslo"), Crit(2, kCityLabel, Null), List(1, None),
          Crit(2, kAmountLabel, Gt, "200")},
         2, {"O1", "O7"}},
        {"text beyond ASCII", Any,
         {Crit(1, kNameLabel, Eq, "Ødegård"), Crit(1, kCityLabel, Eq, "Tromsø")}, 2, {"O8"}},
    };
}

// What a statement selects: the column names and each row's values joined by "|".
// Runs sql, binding params to its placeholders when there are any.
Selected RunStatement(const QStringList &sql, const QVariantList &params = {})
{
    const Selected selected = test::RunStatement(QSqlDatabase::database(kConnection), sql, &params);
    if (!selected.Error.isEmpty())
        ADD_FAILURE() << selected.Error.toStdString() << "\n" << sql.join(u'\n').toStdString();
    return selected;
}

// GIVEN a PostgreSQL server with the tables "CUSTOMER.DB" and "ORDERS.DB", and a component
// over them with the standard dialect and display labels on.
class SqlOnPostgresTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "SqlOnPostgresTest";
        static char *argv[] = {name, nullptr};
        App = std::make_unique<QCoreApplication>(argc, argv);
        Why = test::PgServer::Unavailable();
        if (!Why.isEmpty())
            return;
        Server = std::make_unique<test::PgServer>();
        if (!Server->Running())
            return;
        SetupError = Server->Execute(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE shop"));
        if (SetupError.isEmpty())
            SetupError = FillDatabase();
    }

    static void TearDownTestSuite()
    {
        QSqlDatabase::removeDatabase(kConnection);
        Server.reset();
        App.reset();
    }

    // Connects and creates the tables with their rows; the error, or empty.
    static QString FillDatabase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConnection);
        db.setHostName(Server->SocketDir());
        db.setUserName(Server->Superuser());
        db.setDatabaseName(QStringLiteral("shop"));
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        const auto failed = [&q] { return q.lastError().text(); };
        if (!q.exec(QStringLiteral(R"(CREATE TABLE "CUSTOMER.DB" ("CUSTNO" int4 PRIMARY KEY, )"
                                   R"("NAME" varchar(30), "CITY" varchar(20)))"))
            || !q.exec(QStringLiteral(R"(CREATE TABLE "ORDERS.DB" ("ORDERNO" varchar(5), )"
                                      R"("CUSTNO" int4 REFERENCES "CUSTOMER.DB", "AMOUNT" int4))")))
            return failed();
        if (!q.prepare(QStringLiteral(R"(INSERT INTO "CUSTOMER.DB" VALUES (?, ?, ?))")))
            return failed();
        for (const Customer &c : Customers()) {
            q.addBindValue(c.custNo);
            q.addBindValue(c.name);
            q.addBindValue(c.city);
            if (!q.exec())
                return failed();
        }
        if (!q.prepare(QStringLiteral(R"(INSERT INTO "ORDERS.DB" VALUES (?, ?, ?))")))
            return failed();
        for (const Order &o : Orders()) {
            q.addBindValue(o.orderNo);
            q.addBindValue(o.custNo);
            q.addBindValue(o.amount);
            if (!q.exec())
                return failed();
        }
        return {};
    }

    void SetUp() override
    {
        if (!Why.isEmpty())
            GTEST_SKIP() << "No PostgreSQL server for this test: " << Why.toStdString();
        ASSERT_TRUE(Server->Running()) << Server->Error().toStdString();
        ASSERT_TRUE(SetupError.isEmpty()) << SetupError.toStdString();

        Component.SetName(QStringLiteral("Korvex1"));
        Component.SetFileDir(Dir.Path());
        Component.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
        const std::pair<QString, QString> fields[] = {
            {QStringLiteral("ORDERS.DB->ORDERNO"), kOrderLabel},
            {QStringLiteral("CUSTOMER.DB->NAME"), kNameLabel},
            {QStringLiteral("CUSTOMER.DB->CITY"), kCityLabel},
            {QStringLiteral("ORDERS.DB->AMOUNT"), kAmountLabel},
        };
        QStringList names;
        for (const auto &[name, label] : fields) {
            TKXField *field = Component.Fields()->Add();
            field->SetName(name);
            field->SetDisplayLabel(label);
            names << name;
        }
        TKXJoin *join = Component.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        Everything = Component.ReportTypes()->Add();
        Everything->SetName(QStringLiteral("Everything"));
        Everything->SetFields(names);
        Component.SetSQLDialect(sdStandard);
        ASSERT_TRUE(Component.DisplayLabels());
    }

    // Saves each report as the component's saved report n + 1, named after what it shows,
    // with every column and sorted by order number.
    void SaveReports(const std::vector<Report> &reports)
    {
        for (std::size_t n = 0; n < reports.size(); ++n) {
            TKXReport report(nullptr);
            report.SetReportName(QString::fromLatin1(reports[n].What));
            report.SetRepType(Everything);
            report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->ORDERNO")});
            BuildReport(report, Component, reports[n].Rows);
            report.SaveToFile(Component.ReportFileName(int(n) + 1), reports[n].TopKind,
                              ListKindTexts(), ComparisonTexts(), Component);
        }
    }

    static inline std::unique_ptr<QCoreApplication> App;
    static inline QString Why;
    static inline QString SetupError;
    static inline std::unique_ptr<test::PgServer> Server;

    test::TempDir Dir;
    TKorvex Component;
    TKXReportType *Everything = nullptr;
};

} // namespace

TEST_F(SqlOnPostgresTest, BoundValuesSelectWhatTheLiteralsSelectUnderTheDisplayLabels)
{
    const std::vector<Report> reports = Reports();
    SaveReports(reports);
    const QStringList columns = {QStringLiteral("__Order _no_"), kNameLabel, kCityLabel,
                                 kAmountLabel};
    for (const Report &r : reports) {
        SCOPED_TRACE(r.What);
        // WHEN the saved report is made active
        Component.SetActiveReport(QString::fromLatin1(r.What));
        ASSERT_FALSE(Component.SQL().isEmpty());
        EXPECT_EQ(Component.SQLParameters().size(), r.ValueCount)
            << Component.ParameterizedSQL().join(u'\n').toStdString();

        // THEN the literal statement runs, its columns are the display labels, and it selects
        // the orders counted by hand
        const Selected literal = RunStatement(Component.SQL());
        EXPECT_EQ(literal.Columns, columns);
        QStringList orders;
        for (const QString &row : literal.Rows)
            orders << row.section(u'|', 0, 0);
        EXPECT_EQ(orders, r.Orders) << Component.SQL().join(u'\n').toStdString();

        // ... and the parameterized one with its values bound gives the same columns and rows
        const Selected bound = RunStatement(Component.ParameterizedSQL(), Component.SQLParameters());
        EXPECT_EQ(bound.Columns, columns);
        EXPECT_EQ(bound.Rows, literal.Rows)
            << Component.ParameterizedSQL().join(u'\n').toStdString();
    }
}

// A row's values come back under the label of their column, and a NULL stays NULL.
TEST_F(SqlOnPostgresTest, EachColumnHoldsTheFieldItsLabelNames)
{
    SaveReports({{"no criteria", All, {}, 0, {}}});
    Component.SetActiveReport(QStringLiteral("no criteria"));
    const Selected selected = RunStatement(Component.ParameterizedSQL(), Component.SQLParameters());
    EXPECT_EQ(selected.Rows,
              QStringList({"O1|Smith|Oslo|100", "O2|Smith|Oslo|250", "O3|O'Brien|NULL|NULL",
                           "O4|?|Bergen|75", "O5|NULL|Oslo|300", "O6|Adams|'?'|150",
                           "O7|O'Brien|NULL|200", "O8|Ødegård|Tromsø|50"}));
}
