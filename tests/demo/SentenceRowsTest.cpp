// The demo's sentences select what they say: on the demo's database, in SQLite and copied
// into a PostgreSQL and a MariaDB server of the test's own, every sentence of the table
// selects, in its database's dialect and in both statement forms, exactly the rows of a
// query written by hand that means the sentence.

#include "SampleData.h"

#include "core/Korvex.h"
#include "form/FormFile.h"
#include "report/KXReport.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

#include "CoreApplication.h"
#include "DatabaseCases.h"
#include "TestServers.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace korvex;
using korvex::test::DatabaseCase;
using korvex::test::TDatabase;

namespace {

// These numbers are cast to TListKind for an inner list and go to VisualToSQL unchanged for the
// top of a sentence, so they must equal the report code's own.
enum { All = 0, Any = 1, None = 2 };
// Cast to TComparison when a criterion is added, so the numbers must match that enumeration; 2 and
// 7 are left out because no sentence here uses them. NotNull takes no value, Between two, OneOf a
// joined list in the first value, and EqualToField the full name of the other field.
enum {
    Eq = 0, Lt = 1, Gt = 3, Ge = 4, Between = 5, Ne = 6, Null = 8,
    Contains = 9, NotContains = 10, BeginsWith = 11, EndsWith = 12,
    OneOf = 13, NotOneOf = 14, NotNull = 15, EqualToField = 16,
};

// A line of a sentence: a criterion on a field (by its display label in the demo's form)
// or a list.
struct Line
{
    int Level;
    bool List;
    QString Field;
    // Read as a comparison in a criterion and as a list kind when List is set, so 1 is Lt in the
    // one and Any in the other.
    int Word;
    QString Value1 = kUnsetValue;
    QString Value2 = kUnsetValue;
};

Line C(int level, const char *field, int comparison, const QString &value1 = kUnsetValue,
       const QString &value2 = kUnsetValue)
{
    return {level, false, QString::fromUtf8(field), comparison, value1, value2};
}

Line L(int level, int kind)
{
    return {level, true, {}, kind};
}

// One row of the table: a report, given as the kind of its top list and its lines in reading
// order, and the query that its statements must agree with.
struct Sentence
{
    const char *name;
    const char *reportType; // empty: every column of every table
    int topKind;
    std::vector<Line> lines;
    // Written by hand with "..." around names; MySQL gets backticks.
    const char *handWritten;
    // -1 means not counted, and then the query must still return something; 0 is the one value
    // that lets a sentence select no rows.
    int knownRows = -1; // counted beforehand where given
    // Naming a field here also makes the test compare the rows in order, so the ORDER BY written
    // by hand must settle ties, as ORDERNO does for equal amounts.
    QStringList sortFields = {};
    QStringList descending = {};
};

// Customers are chosen with IN over a subquery and not with a join, so a customer with three
// matching orders comes back once, and the generated statement must do the same. None becomes NOT
// IN, which keeps customers without orders. The counts check one another: 271 customers with an
// order over 1500 and 129 without make 400, just as the two sentences about the day they became
// customers give 0 and 400.
const std::vector<Sentence> &Sentences()
{
    // SUBSTR counts from 1, so the last five characters start at LENGTH - 4: "Ball bearing 10 mm"
    // has 18 characters and reads "10 mm" from the 14th on.
    static const std::vector<Sentence> sentences = {
        {"customers who ordered a part",
         "Customers", All, {C(1, "Part", Eq, "Ball bearing 10 mm")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o
              JOIN "ITEMS.DB" i ON i."ORDERNO" = o."ORDERNO"
              JOIN "PARTS.DB" p ON p."PARTNO" = i."PARTNO"
              WHERE p."DESCRIPTION" = 'Ball bearing 10 mm'))",
         147},
        {"customers with an order over 1500",
         "Customers", All, {C(1, "Amount", Gt, "1500")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."AMOUNT" > 1500))",
         271},
        {"customers without any order over 1500, also those without orders",
         "Customers", None, {C(1, "Amount", Gt, "1500")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" NOT IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."AMOUNT" > 1500))",
         129},
        {"customers in Oslo, with or without orders, or with a big order",
         "Customers", Any, {C(1, "City", Eq, "Oslo"), C(1, "Amount", Gt, "2000")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CITY" = 'Oslo' OR c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."AMOUNT" > 2000))"},
        {"customers who ordered many of one part",
         "Customers", All, {C(1, "Quantity", Ge, "12")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o
              JOIN "ITEMS.DB" i ON i."ORDERNO" = o."ORDERNO" WHERE i."QTY" >= 12))"},
        {"Norwegian customers with open orders or large order lines",
         "Customers", All,
         {C(1, "Country", Eq, "Norway"), L(1, Any),
          C(2, "Status", OneOf, JoinValueList({"Open", "Shipped"})), C(2, "Quantity", Gt, "11")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."COUNTRY" = 'Norway' AND (
              c."CUSTNO" IN (SELECT o."CUSTNO" FROM "ORDERS.DB" o
                             WHERE o."STATUS" IN ('Open', 'Shipped'))
              OR c."CUSTNO" IN (SELECT o."CUSTNO" FROM "ORDERS.DB" o
                                JOIN "ITEMS.DB" i ON i."ORDERNO" = o."ORDERNO"
                                WHERE i."QTY" > 11)))"},
        {"customers of whom no order has a payment",
         "Customers", None, {C(1, "Payment", NotNull)},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" NOT IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."PAYMETHOD" IS NOT NULL))"},
        {"customers whose name has a quote and whose phone begins with a country code",
         "Customers", All, {C(1, "Customer name", Contains, "'"), C(1, "Phone", BeginsWith, "+47 5")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."NAME" = 'O''Brien'
              AND SUBSTR(c."PHONE", 1, 5) = '+47 5')"},
        {"customers who ordered on the day they became customers",
         "Customers", All, {C(1, "Customer since", EqualToField, "ORDERS.DB->SALEDATE")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."SALEDATE" = c."SINCE"))",
         0},
        {"customers who never ordered on the day they became customers",
         "Customers", None, {C(1, "Customer since", EqualToField, "ORDERS.DB->SALEDATE")},
         R"(SELECT c."NAME", c."FIRSTNAME", c."CITY", c."COUNTRY", c."CREDITLIMIT", c."ACTIVE"
            FROM "CUSTOMER.DB" c WHERE c."CUSTNO" NOT IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."SALEDATE" = c."SINCE"))",
         400},
        {"orders with a part of a kind, of 2023, not cancelled",
         "Orders", All,
         {C(1, "Part", BeginsWith, "Hex bolt"), C(1, "Sale date", BeginsWith, "2023"),
          C(1, "Status", NotOneOf, JoinValueList({"Cancelled"}))},
         R"(SELECT o."ORDERNO", c."NAME", c."CITY", o."SALEDATE", o."STATUS", o."AMOUNT"
            FROM "CUSTOMER.DB" c JOIN "ORDERS.DB" o ON o."CUSTNO" = c."CUSTNO"
            WHERE o."SALEDATE" >= '2023-01-01' AND o."SALEDATE" <= '2023-12-31'
              AND o."STATUS" <> 'Cancelled' AND o."ORDERNO" IN (
              SELECT i."ORDERNO" FROM "ITEMS.DB" i JOIN "PARTS.DB" p ON p."PARTNO" = i."PARTNO"
              WHERE SUBSTR(p."DESCRIPTION", 1, 8) = 'Hex bolt'))"},
        {"order lines of customers in Bergen",
         "Order lines", All, {C(1, "City", Eq, "Bergen"), C(1, "Part", EndsWith, "10 mm")},
         R"(SELECT o."ORDERNO", p."DESCRIPTION", i."QTY", p."LISTPRICE"
            FROM "ORDERS.DB" o JOIN "ITEMS.DB" i ON i."ORDERNO" = o."ORDERNO"
            JOIN "PARTS.DB" p ON p."PARTNO" = i."PARTNO"
            WHERE o."CUSTNO" IN (SELECT c."CUSTNO" FROM "CUSTOMER.DB" c WHERE c."CITY" = 'Bergen')
              AND SUBSTR(p."DESCRIPTION", LENGTH(p."DESCRIPTION") - 4) = '10 mm')"},
        {"every column of every table, joined",
         "", All,
         {C(1, "Order no", OneOf, JoinValueList({"10001", "10009", "10017"})),
          C(1, "Quantity", Gt, "4")},
         R"(SELECT * FROM "CUSTOMER.DB", "ORDERS.DB", "PARTS.DB", "ITEMS.DB"
            WHERE "CUSTOMER.DB"."CUSTNO" = "ORDERS.DB"."CUSTNO"
              AND "ORDERS.DB"."ORDERNO" = "ITEMS.DB"."ORDERNO"
              AND "ITEMS.DB"."PARTNO" = "PARTS.DB"."PARTNO"
              AND "ORDERS.DB"."ORDERNO" IN (10001, 10009, 10017) AND "ITEMS.DB"."QTY" > 4)"},
        {"the countries of customers with a big order, each once",
         "Countries", All, {C(1, "Amount", Gt, "2000")},
         R"(SELECT DISTINCT c."COUNTRY" FROM "CUSTOMER.DB" c WHERE c."CUSTNO" IN (
              SELECT o."CUSTNO" FROM "ORDERS.DB" o WHERE o."AMOUNT" > 2000))"},
        {"big orders from the largest down",
         "Orders", All, {C(1, "Amount", Between, "2000", "2200")},
         R"(SELECT o."ORDERNO", c."NAME", c."CITY", o."SALEDATE", o."STATUS", o."AMOUNT"
            FROM "CUSTOMER.DB" c JOIN "ORDERS.DB" o ON o."CUSTNO" = c."CUSTNO"
            WHERE o."AMOUNT" BETWEEN 2000 AND 2200 ORDER BY o."AMOUNT" DESC, o."ORDERNO")",
         -1, {"ORDERS.DB->AMOUNT", "ORDERS.DB->ORDERNO"}, {"ORDERS.DB->AMOUNT"}},
    };
    return sentences;
}

// The demo's data in each database, copied when a test first needs it.
QString OpenDemo(TDatabase which, QSqlDatabase &db)
{
    const QString name = QStringLiteral("sentences.%1").arg(int(which));
    if (which == TDatabase::SQLite) {
        // Qt keeps connections by name for the whole process, and adding one under a name in use
        // replaces it, so the file is opened once and found again by its name.
        if (!QSqlDatabase::contains(name)) {
            QSqlDatabase created = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            created.setDatabaseName(QStringLiteral(KORVEX_DEMO_DATABASE));
            created.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            created.open();
        }
        db = QSqlDatabase::database(name);
        return db.isOpen() ? QString() : db.lastError().text();
    }
    // Must be asked before the server calls below, which get the same name: afterwards the
    // connection would exist either way, and a new, empty database would pass for one already
    // filled.
    const bool copied = QSqlDatabase::contains(name);
    test::TestServers &servers = test::TestServers::Get();
    const QString why = which == TDatabase::PostgreSQL
        ? servers.Postgres(name, QStringLiteral("demo"), {}, db)
        : servers.MariaDb(name, QStringLiteral("demo"), db);
    if (!why.isEmpty() || copied)
        return why;
    demo::CopySampleData(QStringLiteral(KORVEX_DEMO_DATABASE), db);
    // The copy has no indexes; without them MariaDB takes minutes over the joins.
    const QChar q = which == TDatabase::MariaDB ? u'`' : u'"';
    QSqlQuery index(db);
    for (const auto &[table, column] : {std::pair{"ORDERS.DB", "CUSTNO"},
                                        std::pair{"ITEMS.DB", "ORDERNO"},
                                        std::pair{"ITEMS.DB", "PARTNO"}}) {
        // The first round gives CREATE INDEX by_ORDER_CUSTNO ON "ORDERS.DB" ("CUSTNO"). The index
        // name is not quoted, so it takes five letters of the table's name and leaves the dot out.
        // One arg(q) fills all four places of %2.
        const QString sql = QStringLiteral("CREATE INDEX %1 ON %2%3%2 (%2%4%2)")
                                .arg(QStringLiteral("by_") + QLatin1String(table).left(5) + u'_'
                                         + QLatin1String(column))
                                .arg(q)
                                .arg(QLatin1String(table), QLatin1String(column));
        if (!index.exec(sql))
            return index.lastError().text();
    }
    return {};
}

// Runs its test once for each DatabaseCase. Connections are found again by name, while the form
// and its component are read anew in SetUp, so a dialect or an added report type does not carry
// over.
class SentenceRowsTest : public ::testing::TestWithParam<DatabaseCase>
{
protected:
    // Runs after the last database, when no fixture holds a connection any more; removeDatabase
    // warns about one still in use. The literal name is the one OpenDemo builds for SQLite, which
    // relies on TDatabase::SQLite being 0.
    static void TearDownTestSuite()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("sentences.0"));
        test::TestServers::Get().Close();
    }

    void SetUp() override
    {
        const QString why = OpenDemo(GetParam().database, Db);
        // Skipping leaves SetUp, and the test body does not run, so K may stay null. A machine
        // without one of the servers thus skips that database and does not fail.
        if (!why.isEmpty())
            GTEST_SKIP() << "No database for this test: " << why.toStdString();
        // The demo's own component; its combo box needs widgets, which this test has not.
        QFile file(QStringLiteral(KORVEX_EXAMPLES "/demo/form.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject form = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray components;
        for (const QJsonValue component : form.value(QStringLiteral("Components")).toArray()) {
            if (component.toObject().value(QStringLiteral("Class")) == QStringLiteral("TKorvex"))
                components << component;
        }
        form.insert(QStringLiteral("Components"), components);
        Form = platform::TFormFile::Read(QJsonDocument(form).toJson(),
                                         QStringLiteral("form.json"));
        K = Form->findChild<TKorvex *>();
        ASSERT_TRUE(K);
        K->SetSQLDialect(GetParam().dialect);
        // A report type that asks for distinct rows.
        TKXReportType *countries = K->ReportTypes()->Add();
        // The sentence about countries looks this name up. Without distinct rows a country would
        // come once for each matching customer, and the result would differ from SELECT DISTINCT.
        countries->SetName(QStringLiteral("Countries"));
        countries->SetFields({QStringLiteral("CUSTOMER.DB->COUNTRY")});
        countries->SetDistinct(true);
    }

    // Runs one statement and returns its rows as texts, in the order the database gives them. The
    // params count only when prepared is set; otherwise the SQL goes as it stands. An error is
    // reported with its SQL but does not stop the test, so the remaining sentences still run.
    QStringList Run(const QString &sql, const QVariantList &params, bool prepared)
    {
        const test::Selected selected = test::RunStatement(Db, {sql}, prepared ? &params : nullptr);
        EXPECT_TRUE(selected.Error.isEmpty())
            << selected.Error.toStdString() << "\n" << sql.toStdString();
        return selected.Rows;
    }

    QSqlDatabase Db;
    std::unique_ptr<QObject> Form;
    TKorvex *K = nullptr;
};

// Builds each sentence as a report, has it translated with the values in the text and again with
// values to bind, and compares both results with the query written by hand. All three run on the
// same connection, so how a database formats its values makes no difference.
TEST_P(SentenceRowsTest, EverySentenceSelectsTheRowsOfTheQueryThatMeansIt)
{
    const bool mysql = GetParam().dialect == sdMySQL;
    for (const Sentence &s : Sentences()) {
        SCOPED_TRACE(s.name);
        TKXReport report(nullptr);
        const int type = K->ReportTypes()->IndexOfName(QString::fromLatin1(s.reportType));
        // A negative index is accepted for the empty name alone, which leaves the report without a
        // type; a misspelt name stops the test here.
        ASSERT_TRUE(type >= 0 || !*s.reportType);
        report.SetRepType(type >= 0 ? K->ReportTypes()->Items(type) : nullptr);
        report.SetSortFields(s.sortFields);
        report.SetDescendingSortFields(s.descending);
        for (const Line &line : s.lines) {
            // NewLine works from the current line, so the last one is made current and the level
            // becomes a step from it. In the sentence about Norwegian customers the list at level
            // 1 follows a criterion at level 1, step 0; the first line inside it is at level 2,
            // step 1; the next one is step 0 again.
            report.SetCurrentIndex(report.Count() - 1);
            const int offset = line.Level - report.CurrentLine()->Level;
            if (line.List) {
                report.NewLine(TKXListTop(TListKind(line.Word)), offset);
                continue;
            }
            // Lines name a field by its label, but the criterion needs its name. The other field
            // of EqualToField is not looked up, as its value is already a name like
            // ORDERS.DB->SALEDATE.
            const int field = K->Fields()->IndexOfDisplayLabel(line.Field);
            ASSERT_GE(field, 0) << line.Field.toStdString();
            report.NewLine(TKXCriterion(K->Fields()->Items(field)->Name(), TComparison(line.Word),
                                        line.Value1, line.Value2),
                           offset);
        }
        QStringList literal;
        QStringList bound;
        QVariantList params;
        // Without a QVariantList the values are written into the text; the overload below hands
        // them over in params, which belong to that statement alone.
        ASSERT_NO_THROW(
            report.VisualToSQL(literal, s.topKind, ListKindTexts(), ComparisonTexts(), *K));
        ASSERT_NO_THROW(report.VisualToSQL(bound, params, s.topKind, ListKindTexts(),
                                           ComparisonTexts(), *K));

        QString hand = QString::fromUtf8(s.handWritten);
        if (mysql)
            hand.replace(u'"', u'`');
        QStringList expected = Run(hand, {}, false);
        QStringList byLiterals = Run(literal.join(u'\n'), {}, false);
        QStringList byBinding = Run(bound.join(u'\n'), params, true);
        // Rows come in any order unless the sentence sorts them.
        if (s.sortFields.isEmpty()) {
            // Sorting keeps duplicates, so a customer returned twice by one statement still makes
            // the lists differ.
            expected.sort();
            byLiterals.sort();
            byBinding.sort();
        }
        // The count guards the query written by hand: if it were wrong in the same way as the
        // generated SQL, the comparisons below would still pass.
        if (s.knownRows >= 0) {
            EXPECT_EQ(expected.size(), s.knownRows);
        }
        // Two empty lists are equal and prove nothing, so an empty result passes only where the
        // table says 0.
        EXPECT_FALSE(expected.isEmpty() && s.knownRows != 0) << "a sentence that selects nothing";
        EXPECT_EQ(byLiterals, expected) << literal.join(u'\n').toStdString();
        EXPECT_EQ(byBinding, expected) << bound.join(u'\n').toStdString();
    }
}

// The database picks the connection, the dialect picks the generated SQL and the quotes of the
// query written by hand, so the two in a row must belong together.
INSTANTIATE_TEST_SUITE_P(
    Databases, SentenceRowsTest,
    ::testing::Values(DatabaseCase{"SQLite", TDatabase::SQLite, sdStandard},
                      DatabaseCase{"PostgreSQL", TDatabase::PostgreSQL, sdPostgreSQL},
                      DatabaseCase{"MariaDB", TDatabase::MariaDB, sdMySQL}),
    korvex::test::RowName());

} // namespace
