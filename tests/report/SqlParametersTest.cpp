// The statement with bound values and the standard column aliases: the same conversion as
// the literal statement, with "?" in place of each value and the values kept apart.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "BigCustomers.h"
#include "ReportRows.h"
#include "TestSupport.h"

#include <QMetaType>
#include <QVariantList>

#include <vector>

using namespace korvex;
using korvex::test::BuildReport;
using korvex::test::Crit;
using korvex::test::List;
using korvex::test::MessageCapture;
using korvex::test::TempDir;
using korvex::test::TRowSpec;

namespace {

// These values are passed on as plain ints to the row helpers and to VisualToSQL, so their numbers
// matter and not just their names.
enum { All = 0, Any = 1, None = 2 };
enum { Eq = 0, Lt = 1, Le = 2, Gt = 3, Ge = 4, Between = 5, Ne = 6, NotBetween = 7, Null = 8 };

// Doubles each single quote inside the value, so x'y becomes 'x''y'. The copy is needed because
// replace changes the string it is called on.
QString StringLiteral(const QString &value)
{
    return u'\'' + QString(value).replace(u'\'', QLatin1String("''")) + u'\'';
}

// What binding does, done by hand: every "?" outside quoted identifiers becomes the next
// value as a string literal. A literal found in the statement is a value that was left in
// the text; it is counted in leftLiterals and copied as it is.
QString BindByHand(const QString &sql, const QVariantList &params, int &leftLiterals)
{
    // The scan has to know whether it is inside quotes, as the test names contain question marks
    // themselves. In "ASK?.DB"."WHY?" = ? just the last mark is a placeholder.
    enum class Where { Text, Identifier, Literal };
    Where where = Where::Text;
    QString out;
    qsizetype next = 0;
    // Reset here, so the count covers this one statement whatever the caller passed in.
    leftLiterals = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (where != Where::Text) {
            out += c;
            // Only the kind of quote that opened the part can close it; an apostrophe inside a
            // quoted identifier is an ordinary character.
            const QChar quote = where == Where::Identifier ? u'"' : u'\'';
            if (c == quote) {
                // In "SUM""?""" the first doubled quote keeps the scan inside the identifier, so
                // the question mark is copied. The second pair is skipped over in the same way,
                // and the last quote closes the name.
                if (i + 1 < sql.size() && sql.at(i + 1) == quote)
                    out += sql.at(++i); // a doubled quote stays inside
                else
                    where = Where::Text;
            }
        } else if (c == u'"') {
            where = Where::Identifier;
            out += c;
        } else if (c == u'\'') {
            where = Where::Literal;
            ++leftLiterals;
            out += c;
        } else if (c == u'?') {
            // Stops before reading past the end of params. The text built so far is returned, so
            // the caller's comparison fails as well and shows where the values ran out.
            if (next >= params.size()) {
                ADD_FAILURE() << "more placeholders than values in\n" << sql.toStdString();
                return out;
            }
            // The value goes straight to the output and is not scanned again, so a question mark
            // inside it cannot take the next value.
            out += StringLiteral(params.at(next++).toString());
        } else {
            out += c;
        }
    }
    // Ending inside quotes means the scan may have missed placeholders, so the count of values
    // alone would not be enough.
    EXPECT_EQ(where, Where::Text) << "a quoted part is not closed in\n" << sql.toStdString();
    EXPECT_EQ(next, params.size()) << "values without a placeholder in\n" << sql.toStdString();
    return out;
}

// Checks that the parameterized statement and its values give the literal statement.
void ExpectBindsTo(const QStringList &bound, const QVariantList &params,
                   const QStringList &literal)
{
    // Values are put in within a line, so both forms must have the same number of lines. ASSERT
    // leaves just this helper; the calling test goes on.
    ASSERT_EQ(bound.size(), literal.size()) << bound.join(u'\n').toStdString();
    int leftLiterals = 0;
    EXPECT_EQ(BindByHand(bound.join(u'\n'), params, leftLiterals), literal.join(u'\n'));
    EXPECT_EQ(leftLiterals, 0) << "a value stayed in the text:\n"
                               << bound.join(u'\n').toStdString();
    // BindByHand turns any value into text, which would hide a number or another type. The type is
    // therefore checked separately: values are to be passed as strings.
    for (const QVariant &value : params) {
        EXPECT_EQ(value.metaType(), QMetaType::fromType<QString>())
            << value.toString().toStdString();
    }
}

// Fields are appended, so the order of the calls is the order of the fields; a later test deletes
// the first one by its index.
void AddField(TKorvex &component, const QString &name, const QString &label)
{
    TKXField *field = component.Fields()->Add();
    field->SetName(name);
    field->SetDisplayLabel(label);
}

// A component whose table, column and label names hold question marks and quotes.
class HostileComponent
{
public:
    // The directory is needed just by the tests that save reports and make them active; the others
    // convert in memory and leave it out.
    explicit HostileComponent(const QString &fileDir = QString())
    {
        K.SetName(QStringLiteral("Korvex1"));
        K.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ASK?.DB")});
        AddField(K, QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Name"));
        AddField(K, QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("City?"));
        AddField(K, QStringLiteral("CUSTOMER.DB->NOTE"), QStringLiteral("  Note \"x\""));
        AddField(K, QStringLiteral("ASK?.DB->WHY?"), QStringLiteral("Why 'so'?"));
        // Both quotes in the column name have to be doubled in the statement, while the label has
        // characters outside Latin-1.
        AddField(K, QStringLiteral("ASK?.DB->SUM\"?\""), QStringLiteral("Sum € – Œ"));
        TKXJoin *join = K.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->ID"));
        join->SetField2(QStringLiteral("ASK?.DB->ID"));
        TKXReportType *everything = K.ReportTypes()->Add();
        everything->SetName(QStringLiteral("Everything"));
        // The columns alternate between the two tables, so their order differs from the order in
        // which the fields were added.
        everything->SetFields({QStringLiteral("CUSTOMER.DB->NAME"),
                               QStringLiteral("ASK?.DB->WHY?"), QStringLiteral("CUSTOMER.DB->NOTE"),
                               QStringLiteral("ASK?.DB->SUM\"?\"")});
        Everything = everything;
        if (!fileDir.isEmpty())
            K.SetFileDir(fileDir);
    }

    TKorvex K;
    // Points at a report type held by K, so it must not be used after this object is gone or the
    // type is deleted.
    const TKXReportType *Everything;
};

struct HostileReport
{
    // Serves as trace text and also as the name under which a report is saved and activated, so it
    // has to be unique in the list. It is converted with fromLatin1.
    const char *What;
    int TopKind;
    std::vector<TRowSpec> Rows;
    qsizetype ValueCount; // counted by hand: the values that become parameters
};

// Values that would break a statement that pasted them in unquoted, and texts of the
// Windows-1252 code page beyond Latin-1.
std::vector<HostileReport> HostileReports()
{
    // In the case of unset values just "_ _" counts: it merely resembles the unset marker. An
    // empty text is a value too and becomes one parameter. In the nested case four single
    // comparisons and one range give 4 + 2 = 6.
    return {
        {"no criteria", All, {}, 0},
        {"a quote", All, {Crit(1, "Name", Eq, "O'Brien")}, 1},
        {"a lone question mark", All, {Crit(1, "Name", Eq, "?")}, 1},
        {"a quoted question mark", Any,
         {Crit(1, "Name", Eq, "'?'"), Crit(1, "City?", Ne, "\"?\"")}, 2},
        {"question marks in a label and in the values", All,
         {Crit(1, "Why 'so'?", Lt, "a ? b ?"), Crit(1, "City?", Ge, "??")}, 2},
        {"an attempt to end the literal", All,
         {Crit(1, "Name", Eq, "'); DROP TABLE \"CUSTOMER.DB\"; --")}, 1},
        {"an empty value", All, {Crit(1, "Name", Eq, "")}, 1},
        {"text beyond Latin-1", All,
         {Crit(1, "City?", Eq, "Tromsø"), Crit(1, "Sum € – Œ", Le, "€ “quoted” ž — ™ …")}, 2},
        {"between and not between", All,
         {Crit(1, "Name", Between, "A'", "M?"), Crit(1, "City?", NotBetween, "?", "'")}, 4},
        {"unset values and is null take no parameter", Any,
         {Crit(1, "Name", Eq), Crit(1, "City?", Between, "?"),
          Crit(1, "Why 'so'?", Null, "?", "'"), Crit(1, "Name", Gt, "_ _")},
         1},
        {"nested lists of every kind", None,
         {Crit(1, "Name", Eq, "x'y"), List(1, Any), Crit(2, "City?", Eq, "?"), List(2, None),
          Crit(3, "  Note \"x\"", Ne, "\"'\""), Crit(3, "Sum € – Œ", Gt, "1?2"), List(1, All),
          Crit(2, "Why 'so'?", Between, "'", "''")},
         6},
    };
}

// The literal statement and the parameterized one with its values.
struct Converted
{
    QStringList Literal;
    QStringList Bound;
    QVariantList Params;
};

// Converts one report both ways with the same arguments, so that the results differ in nothing but
// the treatment of values.
Converted Convert(TKXReport &report, int topKind, const TKorvex &component)
{
    Converted c;
    // A conversion that appended to the list instead of replacing it would leave this entry in
    // front and be noticed by the comparisons of the tests.
    c.Params = {QStringLiteral("left over")};
    EXPECT_TRUE(
        report.VisualToSQL(c.Literal, topKind, ListKindTexts(), ComparisonTexts(), component));
    EXPECT_TRUE(report.VisualToSQL(c.Bound, c.Params, topKind, ListKindTexts(), ComparisonTexts(),
                                   component));
    // The level of the top line must be 1 again after converting, as tests convert the same report
    // several times.
    EXPECT_EQ(report.TopLine()->Level, 1);
    return c;
}

// In the order of the criteria rows, with the lower bound of the range before the upper one.
const QString kBigCustomersValues[] = {QStringLiteral("Smith"), QStringLiteral("Oslo"),
                                       QStringLiteral("100"), QStringLiteral("200")};

// The component and report of the "Big customers" sample.
class BigCustomers : public ::testing::Test
{
protected:
    BigCustomers()
    {
        K.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB"),
                     QStringLiteral("PARTS.DB")});
        AddField(K, QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Name"));
        AddField(K, QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("City"));
        AddField(K, QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("Amount"));
        TKXJoin *join = K.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        // Shows columns of the customer table alone. The orders table comes in through a criterion
        // and a sort field, which is where the two dialects build different statements.
        TKXReportType *overview = K.ReportTypes()->Add();
        overview->SetName(QStringLiteral("Overview"));
        overview->SetFields(
            {QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
        Report.SetRepType(overview);
        Report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("CUSTOMER.DB->NAME")});
        // Reads as: Name is Smith, and either City is Oslo or Amount is between 100 and 200. The
        // two rows at level 2 belong to the Any list above them.
        BuildReport(Report, K, {Crit(1, "Name", Eq, "Smith"), List(1, Any),
                             Crit(2, "City", Eq, "Oslo"), Crit(2, "Amount", Between, "100", "200")});
    }

    TKorvex K;
    // Constructed without a component; K is passed to each conversion. Declared after K, it is
    // destroyed first, while the report type it refers to still exists.
    TKXReport Report{nullptr};
};

} // namespace

TEST_F(BigCustomers, StandardDialectNamesEachColumnByItsLabelAlone)
{
    // The first comparison relies on these defaults, since the fixture sets neither. If one
    // changed, the test stops here and not at a long difference of texts.
    ASSERT_TRUE(K.DisplayLabels());
    ASSERT_EQ(K.SQLDialect(), sdLegacy);
    EXPECT_EQ(Convert(Report, All, K).Literal, test::BigCustomersSql());

    K.SetSQLDialect(sdStandard);
    EXPECT_EQ(Convert(Report, All, K).Literal, test::BigCustomersStandardSql());

    // Without display labels there is no alias, and the dialects name the columns alike.
    K.SetDisplayLabels(false);
    const QStringList standard = Convert(Report, All, K).Literal;
    K.SetSQLDialect(sdLegacy);
    // Just the start of the statement, up to its two columns, is compared, because the parts after
    // it depend on how each dialect brings in the orders table.
    EXPECT_EQ(standard.mid(0, 3), Convert(Report, All, K).Literal.mid(0, 3));
    EXPECT_EQ(standard.at(1), QStringLiteral("  \"CUSTOMER.DB\".\"NAME\", "));
}

TEST_F(BigCustomers, ParameterizedStatementHasAPlaceholderForEachValue)
{
    for (const TSQLDialect dialect : {sdLegacy, sdStandard}) {
        SCOPED_TRACE(int(dialect));
        K.SetSQLDialect(dialect);
        const Converted c = Convert(Report, All, K);
        // Starts from the literal statement and replaces the three criteria lines, so all other
        // lines are required to be the same in both forms.
        QStringList expected = c.Literal;
        // The criteria follow the join in the legacy statement; in the standard one the
        // orders are asked for in a subquery.
        const int first = dialect == sdLegacy ? 8 : 6;
        expected[first] = QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = ?) AND");
        expected[first + 1] = QStringLiteral("   ((\"CUSTOMER.DB\".\"CITY\" = ?) OR");
        // The bounds are replaced within the existing line because its surroundings depend on the
        // dialect. The quotes are part of the search text, so the whole literal goes.
        expected[first + 2].replace(QStringLiteral("'100'"), QStringLiteral("?"))
            .replace(QStringLiteral("'200'"), QStringLiteral("?"));
        if (dialect == sdLegacy) {
            // Guards the replacement itself: had the line not contained the two literals, the
            // expected text would still hold values.
            EXPECT_EQ(expected[first + 2],
                      QStringLiteral("    (\"ORDERS.DB\".\"AMOUNT\" BETWEEN ? AND ?)))"));
        }
        EXPECT_EQ(c.Bound, expected);
        EXPECT_EQ(c.Params,
                  QVariantList(std::begin(kBigCustomersValues), std::end(kBigCustomersValues)));
    }
}

TEST(SqlParametersTest, StandardAliasKeepsTheLabelReplacementAndQuotesIt)
{
    HostileComponent c;
    c.K.SetSQLDialect(sdStandard);
    TKXReport report(nullptr);
    report.SetRepType(c.Everything);
    const QStringList sql = Convert(report, All, c.K).Literal;
    // mid() would return a shorter list without complaint; this reports a truncated statement with
    // its size.
    ASSERT_GE(sql.size(), 5);
    // The label replacement turns leading spaces and double quotes into underscores, so no quote
    // is left to double in an alias. The column name SUM"?" keeps its quotes, doubled. The last
    // column has no comma.
    EXPECT_EQ(sql.mid(1, 4), QStringList({
                                 "  \"CUSTOMER.DB\".\"NAME\" AS \"Name\", ",
                                 "  \"ASK?.DB\".\"WHY?\" AS \"Why 'so'?\", ",
                                 "  \"CUSTOMER.DB\".\"NOTE\" AS \"__Note _x_\", ",
                                 "  \"ASK?.DB\".\"SUM\"\"?\"\"\" AS \"Sum € – Œ\"",
                             }));
}

// For every report, dialect and column form: binding the values by hand gives exactly the
// literal statement, and each value is one parameter.
TEST(SqlParametersTest, BindingTheValuesGivesTheLiteralStatement)
{
    HostileComponent c;
    for (const HostileReport &r : HostileReports()) {
        SCOPED_TRACE(r.What);
        TKXReport report(nullptr);
        // The rows are built once per report; the eight combinations of dialect, labels and report
        // type below then convert the same object again and again.
        BuildReport(report, c.K, r.Rows);
        for (const TSQLDialect dialect : {sdLegacy, sdStandard}) {
            for (const bool labels : {true, false}) {
                // The cast is needed because both elements of the braced list must have the same
                // type. The null pointer asks for all columns.
                for (const TKXReportType *type :
                     {c.Everything, static_cast<const TKXReportType *>(nullptr)}) {
                    SCOPED_TRACE(::testing::Message() << "dialect " << int(dialect) << ", labels "
                                                      << labels << ", report type " << bool(type));
                    c.K.SetSQLDialect(dialect);
                    c.K.SetDisplayLabels(labels);
                    report.SetRepType(type);
                    const Converted converted = Convert(report, r.TopKind, c.K);
                    // Compared with the hand count, since a value missing from both the text and
                    // the list would not show up when the two forms are compared with each other.
                    EXPECT_EQ(converted.Params.size(), r.ValueCount);
                    ExpectBindsTo(converted.Bound, converted.Params, converted.Literal);
                }
            }
        }
    }
}

// The same reports saved in the code page of the report files and made active: the
// component keeps both forms of the statement, and GetReport gives the same.
TEST(SqlParametersTest, ActiveReportKeepsBothFormsOfTheStatement)
{
    // Declared before the component, so the directory outlives the component that uses it.
    TempDir dir;
    HostileComponent c(dir.Path());
    c.K.SetSQLDialect(sdStandard);
    const std::vector<HostileReport> reports = HostileReports();
    for (std::size_t n = 0; n < reports.size(); ++n) {
        TKXReport report(nullptr);
        report.SetReportName(QString::fromLatin1(reports[n].What));
        report.SetRepType(c.Everything);
        BuildReport(report, c.K, reports[n].Rows);
        // The top kind is stored with the report. Activation below gets nothing but a name, so it
        // can match the conversion in memory only if the kind is read back from the file.
        report.SaveToFile(c.K.ReportFileName(int(n) + 1), reports[n].TopKind, ListKindTexts(),
                          ComparisonTexts(), c.K);
    }
    // A second loop, so that all reports are on disk before the first is activated and each has to
    // be found by its name among the others.
    for (std::size_t n = 0; n < reports.size(); ++n) {
        const HostileReport &r = reports[n];
        SCOPED_TRACE(r.What);
        TKXReport report(nullptr);
        report.SetRepType(c.Everything);
        BuildReport(report, c.K, r.Rows);
        // The reference is built from the rows in memory, so characters lost in saving or loading
        // would show as a difference.
        const Converted inMemory = Convert(report, r.TopKind, c.K);

        c.K.SetActiveReport(QString::fromLatin1(r.What));
        EXPECT_EQ(c.K.SQL(), inMemory.Literal);
        EXPECT_EQ(c.K.ParameterizedSQL(), inMemory.Bound);
        EXPECT_EQ(c.K.SQLParameters(), inMemory.Params);
        ExpectBindsTo(c.K.ParameterizedSQL(), c.K.SQLParameters(), c.K.SQL());

        // Both lists start with an entry of their own, to show that GetReport replaces their
        // contents.
        QStringList sql{QStringLiteral("left over")};
        QVariantList params{QStringLiteral("left over")};
        c.K.GetReport(c.K.ReportFileName(int(n) + 1), sql, params);
        EXPECT_EQ(sql, inMemory.Bound);
        EXPECT_EQ(params, inMemory.Params);
    }

    // An empty name means no active report, and it must clear both statements and the values.
    c.K.SetActiveReport(QString());
    EXPECT_TRUE(c.K.SQL().isEmpty());
    EXPECT_TRUE(c.K.ParameterizedSQL().isEmpty());
    EXPECT_TRUE(c.K.SQLParameters().isEmpty());
}

// Activation writes both forms at once; each must read as the form converted alone, whatever
// clauses come around the criteria.
TEST(SqlParametersTest, ActiveReportFormsMatchEachFormAlone)
{
    struct Shape
    {
        const char *What;
        // False leaves the report type null, so the statement selects every column; this shape is
        // also tried with sort fields, which it leaves out.
        bool WithType;
        QStringList SortFields;
        std::vector<TRowSpec> Rows;
    };
    const QStringList sortFields{QStringLiteral("ASK?.DB->WHY?"),
                                 QStringLiteral("CUSTOMER.DB->CITY"),
                                 QStringLiteral("CUSTOMER.DB->NAME")};
    const std::vector<Shape> shapes{
        {"every column, no criteria", false, {}, {}},
        {"every column, sort fields left out", false, sortFields,
         {Crit(1, "City?", Eq, "?"), Crit(1, "Name", Between, "A", "B")}},
        {"report type, no criteria, sort fields", true, sortFields, {}},
        {"report type, nested lists, sort fields", true, sortFields,
         {List(1, None), Crit(2, "Name", Eq, "x"), List(2, Any), Crit(3, "Why 'so'?", Ne, "'"),
          Crit(1, "Sum € – Œ", Null)}},
    };
    TempDir dir;
    HostileComponent c(dir.Path());
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        TKXReport report(nullptr);
        report.SetReportName(QString::fromLatin1(shapes[n].What));
        report.SetRepType(shapes[n].WithType ? c.Everything : nullptr);
        report.SetSortFields(shapes[n].SortFields);
        BuildReport(report, c.K, shapes[n].Rows);
        report.SaveToFile(c.K.ReportFileName(int(n) + 1), All, ListKindTexts(), ComparisonTexts(),
                          c.K);
    }
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        SCOPED_TRACE(shapes[n].What);
        // File numbers start at 1 while n starts at 0, the same shift as when saving.
        const QString file = c.K.ReportFileName(int(n) + 1);
        QStringList literal;
        // The two overloads read the same file in separate conversions, one for each form. They
        // are the reference for the activation below, which has to produce both.
        c.K.GetReport(file, literal);
        QStringList bound;
        QVariantList params;
        c.K.GetReport(file, bound, params);
        // Without this, the comparisons below would also succeed if both sides were empty.
        ASSERT_FALSE(literal.isEmpty());

        c.K.SetActiveReport(QString::fromLatin1(shapes[n].What));
        EXPECT_EQ(c.K.SQL(), literal);
        EXPECT_EQ(c.K.ParameterizedSQL(), bound);
        EXPECT_EQ(c.K.SQLParameters(), params);
        ExpectBindsTo(c.K.ParameterizedSQL(), c.K.SQLParameters(), c.K.SQL());
    }
}

TEST(SqlParametersTest, ReportThatCannotBeConvertedLeavesNoTextAndNoValues)
{
    HostileComponent c;
    TKXReport report(nullptr);
    // No field has the label "Phone". The valid criterion comes first, so a conversion that filled
    // its outputs as it went would leave "kept?" behind.
    BuildReport(report, c.K, {Crit(1, "Name", Eq, "kept?"), Crit(1, "Phone", Eq, "555")});
    MessageCapture messages;
    // Filled beforehand, so the checks below show that the failed conversion empties the lists and
    // does not merely leave them alone.
    QStringList sql{QStringLiteral("left over")};
    QVariantList params{QStringLiteral("left over")};
    // The error carries the message; nothing is shown.
    EXPECT_THROW(report.VisualToSQL(sql, params, All, ListKindTexts(), ComparisonTexts(), c.K),
                 EInvalidReport);
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_TRUE(params.isEmpty());
    // The level must be restored on the way out through the exception too, or the report could not
    // be converted again correctly.
    EXPECT_EQ(report.TopLine()->Level, 1);
    EXPECT_EQ(messages.Messages.size(), 0);
}

// A report that names a field since removed: the active statement and its values are
// emptied together, as SQL always was.
TEST(SqlParametersTest, FailedActivationKeepsTheFormsTogether)
{
    TempDir dir;
    HostileComponent c(dir.Path());
    {
        // One report is saved twice under different names, so the files differ in name but hold
        // the same criterion on Name.
        TKXReport report(nullptr);
        report.SetReportName(QStringLiteral("Good"));
        BuildReport(report, c.K, {Crit(1, "Name", Eq, "Smith")});
        report.SaveToFile(c.K.ReportFileName(1), All, ListKindTexts(), ComparisonTexts(), c.K);
        report.SetReportName(QStringLiteral("Goes bad"));
        report.SaveToFile(c.K.ReportFileName(2), All, ListKindTexts(), ComparisonTexts(), c.K);
    }
    c.K.SetActiveReport(QStringLiteral("Good"));
    // Makes sure a report is really active; otherwise the checks that nothing changed would prove
    // little.
    ASSERT_EQ(c.K.SQLParameters(), QVariantList{QStringLiteral("Smith")});

    // Not found: everything stays as it was.
    EXPECT_THROW(c.K.SetActiveReport(QStringLiteral("Missing")), EReportNotFound);
    // An unknown name must be noticed before anything is cleared, so the name, both statements and
    // the values still belong to the previous report.
    EXPECT_EQ(c.K.ActiveReport(), QStringLiteral("Good"));
    EXPECT_FALSE(c.K.SQL().isEmpty());
    EXPECT_FALSE(c.K.ParameterizedSQL().isEmpty());
    EXPECT_EQ(c.K.SQLParameters(), QVariantList{QStringLiteral("Smith")});

    // The field of the reports is removed: the conversion gives up.
    c.K.Fields()->Delete(0);
    // Index 0 was the field Name, the first that HostileComponent adds and the one the saved
    // criterion asks about.
    MessageCapture messages;
    EXPECT_THROW(c.K.SetActiveReport(QStringLiteral("Goes bad")), EInvalidReport);
    // Unlike a name that is not found, a failed conversion does not go back to the previous
    // report: no report is active afterwards, and the statements and values are empty to match.
    EXPECT_EQ(c.K.ActiveReport(), QString());
    EXPECT_TRUE(c.K.SQL().isEmpty());
    EXPECT_TRUE(c.K.ParameterizedSQL().isEmpty());
    EXPECT_TRUE(c.K.SQLParameters().isEmpty());
}
