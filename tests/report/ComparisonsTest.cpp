// The comparisons after the first nine: how every dialect writes them in both forms, how a
// list of values and a compared field are held and stored, what the editor makes of the
// values when the comparison changes, and that a reader knowing only the first nine refuses
// a file that uses them.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/KXSelectionEditor.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

#include "CustomerOrders.h"
#include "ReportFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace korvex;
using korvex::test::ReportFile;
using korvex::test::TempDir;

namespace {

// The nine comparisons of earlier versions, as a reader of those versions knows them.
QStringList NineComparisons()
{
    // Cuts the list after index 8. The remaining texts keep their positions, so comparisons 0 to 8
    // mean the same and 9 is the first one out of range.
    return ComparisonTexts().mid(0, 9);
}

// One criterion on NAME with the line it must become in each form.
struct WrittenCase
{
    const char *name;
    TSQLDialect dialect;
    TComparison comparison;
    // As the criterion stores it: plain text, a list made by JoinValueList, a field name or the
    // unset value.
    QString value;
    QString literal; // the criterion's line
    QString bound;
    // The values behind the "?" of the bound line, in order. Wildcards and escapes are already
    // part of them, but SQL quoting is not. Empty where the condition needs no value.
    QVariantList params;
};

class ComparisonWrittenTest : public ::testing::TestWithParam<WrittenCase>
{
};

// Puts a single criterion into a report and generates both forms. Only the last line of each
// statement is compared, which is the criterion's, so changes to the lines before it do not break
// these cases.
TEST_P(ComparisonWrittenTest, InBothFormsOfTheDialect)
{
    const WrittenCase &c = GetParam();
    TKorvex k;
    test::AddCustomerOrderFields(k);
    test::AddOverviewType(k);
    k.SetSQLDialect(c.dialect);
    TKXReport report(nullptr);
    report.SetRepType(k.ReportTypes()->Items(0));
    report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->NAME"), c.comparison, c.value), 0);

    QStringList sql;
    ASSERT_TRUE(report.VisualToSQL(sql, 0, ListKindTexts(), ComparisonTexts(), k));
    EXPECT_EQ(sql.last(), c.literal);
    QStringList bound;
    QVariantList params;
    ASSERT_TRUE(report.VisualToSQL(bound, params, 0, ListKindTexts(), ComparisonTexts(), k));
    EXPECT_EQ(bound.last(), c.bound);
    EXPECT_EQ(params, c.params);
}

// Includes an opening parenthesis that the expected lines close with the second of their two final
// ones.
const QString kName = QStringLiteral("(\"CUSTOMER.DB\".\"NAME\"");
const QString kMyName = QStringLiteral("(`CUSTOMER.DB`.`NAME`");

// Two steps of escaping show in the first case. For LIKE, "50%_a!b'c" becomes "50!%!_a!!b'c"
// between two "%", and that is the bound parameter. Only the literal also doubles the quote, to
// "b''c". Backslashes follow the same split: MySQL and PostgreSQL literals double them, PostgreSQL
// with the E prefix, while the parameters keep them single. The legacy dialect leaves the
// backslash in 'c\d' alone. An unset value, an empty list and a missing field all end as IS NULL.
INSTANTIATE_TEST_SUITE_P(
    Dialects, ComparisonWrittenTest,
    ::testing::Values(
        WrittenCase{"contains escapes percent underscore and the escape character", sdLegacy,
                    cmpContains, QStringLiteral("50%_a!b'c"),
                    "  (" + kName + " LIKE '%50!%!_a!!b''c%' ESCAPE '!'))",
                    "  (" + kName + " LIKE ? ESCAPE '!'))", {"%50!%!_a!!b'c%"}},
        WrittenCase{"does not contain", sdStandard, cmpNotContains, QStringLiteral("x"),
                    "  (" + kName + " NOT LIKE '%x%' ESCAPE '!'))",
                    "  (" + kName + " NOT LIKE ? ESCAPE '!'))", {"%x%"}},
        WrittenCase{"begins with compares the text on PostgreSQL", sdPostgreSQL,
                    cmpBeginsWith, QStringLiteral("C:\\"),
                    "  ((CAST(\"CUSTOMER.DB\".\"NAME\" AS TEXT) LIKE E'C:\\\\%' ESCAPE '!'))",
                    "  ((CAST(\"CUSTOMER.DB\".\"NAME\" AS TEXT) LIKE ? ESCAPE '!'))",
                    {"C:\\%"}},
        WrittenCase{"ends with doubles the backslash of MySQL", sdMySQL, cmpEndsWith,
                    QStringLiteral("a\\b_"),
                    "  (" + kMyName + " LIKE '%a\\\\b!_' ESCAPE '!'))",
                    "  (" + kMyName + " LIKE ? ESCAPE '!'))", {"%a\\b!_"}},
        WrittenCase{"is one of", sdLegacy, cmpOneOf,
                    JoinValueList({"O'Brien", "a,b", "c\\d"}),
                    "  (" + kName + " IN ('O''Brien', 'a,b', 'c\\d')))",
                    "  (" + kName + " IN (?, ?, ?)))", {"O'Brien", "a,b", "c\\d"}},
        WrittenCase{"is not one of", sdMySQL, cmpNotOneOf, JoinValueList({"x\\", "y"}),
                    "  (" + kMyName + " NOT IN ('x\\\\', 'y')))",
                    "  (" + kMyName + " NOT IN (?, ?)))", {"x\\", "y"}},
        WrittenCase{"is not null ignores the values", sdStandard, cmpNotNull,
                    QStringLiteral("x"), "  (" + kName + " IS NOT NULL))",
                    "  (" + kName + " IS NOT NULL))", {}},
        WrittenCase{"an unset text is a NULL test", sdStandard, cmpContains, kUnsetValue,
                    "  (" + kName + " IS NULL))", "  (" + kName + " IS NULL))", {}},
        WrittenCase{"an empty list is a NULL test", sdLegacy, cmpOneOf, JoinValueList({}),
                    "  (" + kName + " IS NULL))", "  (" + kName + " IS NULL))", {}},
        WrittenCase{"is equal to the field", sdStandard, cmpEqualToField,
                    QStringLiteral("CUSTOMER.DB->CITY"),
                    "  (" + kName + " = \"CUSTOMER.DB\".\"CITY\"))",
                    "  (" + kName + " = \"CUSTOMER.DB\".\"CITY\"))", {}},
        WrittenCase{"is equal to no field is a NULL test", sdPostgreSQL, cmpEqualToField,
                    kUnsetValue, "  (" + kName + " IS NULL))", "  (" + kName + " IS NULL))", {}}),
    korvex::test::RowName());

// A list and its stored text, which must convert into each other exactly. Values that are empty
// strings do not belong here, because they are not kept.
struct ListCase
{
    const char *name;
    QStringList values;
    QString text;
};

class ValueListTest : public ::testing::TestWithParam<ListCase>
{
};

// Checks the two directions separately against the fixed text. A mere round trip would also pass
// if both functions changed the format together, and that format is what report files contain.
TEST_P(ValueListTest, IsJoinedAndSplitWithoutLoss)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(JoinValueList(c.values), c.text);
    EXPECT_EQ(SplitValueList(c.text), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueListTest,
    ::testing::Values(ListCase{"no values is unset", {}, QStringLiteral("__")},
                      ListCase{"one value", {"Oslo"}, QStringLiteral("Oslo")},
                      ListCase{"commas and backslashes inside values",
                               {"a,b", "c\\", "\\,"},
                               QStringLiteral("a\\,b,c\\\\,\\\\\\,")},
                      ListCase{"the one value two underscores is no unset value",
                               {"__"},
                               QStringLiteral("\\__")},
                      ListCase{"blanks are part of a value", {" a ", "b "},
                               QStringLiteral(" a ,b ")}),
    korvex::test::RowName());

TEST(ValueListTest, EmptyValuesAreLeftOutBothWays)
{
    // Leaving out empty values loses them for good: five values go in here and only two can come
    // out again.
    EXPECT_EQ(JoinValueList({"", "a", "", "b", ""}), QStringLiteral("a,b"));
    EXPECT_EQ(SplitValueList(u",a,,b,"), QStringList({"a", "b"}));
    // A backslash at the very end stands for itself.
    EXPECT_EQ(SplitValueList(u"a\\"), QStringList({"a\\"}));
}

// A report file as a component saves it: the list and the compared field in slot 1.
class ComparisonFileTest : public ::testing::Test
{
protected:
    // Gives the component the name and directory from which its report files are found. With the
    // name Korvex1, saving report number 1 produces Korvex11.KXR, the file the tests read back.
    ComparisonFileTest()
    {
        K.SetName(QStringLiteral("Korvex1"));
        test::AddCustomerOrderFields(K);
        test::AddOverviewType(K);
        K.SetFileDir(Dir.Path());
        K.SetSQLDialect(sdStandard);
        Report.SetRepType(K.ReportTypes()->Items(0));
    }

    // Appends a criterion on CITY. The last line is made current first, because NewLine places the
    // new line relative to the current one; in an empty report the index is -1. The keys expected
    // in the file, such as 4 for the fifth call, depend on this order.
    void Add(TComparison comparison, const QString &value1, const QString &value2 = kUnsetValue)
    {
        Report.SetCurrentIndex(Report.Count() - 1);
        Report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->CITY"), comparison, value1,
                                    value2),
                       0);
    }

    // Declared before the component, so the directory is still there when the component and the
    // report are destroyed.
    TempDir Dir;
    TKorvex K;
    TKXReport Report{nullptr};
};

TEST_F(ComparisonFileTest, EveryNewComparisonRoundTripsAndTheSlotsHoldTheListAndTheField)
{
    Add(cmpContains, QStringLiteral("50%"));
    Add(cmpNotContains, QStringLiteral("_"));
    Add(cmpBeginsWith, QStringLiteral("O'"));
    Add(cmpEndsWith, QStringLiteral("\\"));
    // The comma inside "Bergen, Norway" shows that the escaping of the list survives the file
    // format too.
    Add(cmpOneOf, JoinValueList({"Oslo", "Bergen, Norway"}));
    Add(cmpNotOneOf, JoinValueList({"x"}));
    Add(cmpNotNull, kUnsetValue);
    Add(cmpEqualToField, QStringLiteral("CUSTOMER.DB->NAME"));
    Report.SaveToFile(QStringLiteral("Korvex11.KXR"), 0, ListKindTexts(), ComparisonTexts(), K);

    // Key 4 is the fifth line added. Slot 1 holds the joined list, slot 2 the field, slot 3 the
    // number of the comparison, here 13, and slot 4 the unset second value. The literals are split
    // after \xA4 because a hex escape would otherwise take in the digits that follow it.
    const QByteArray bytes = test::ReadBytes(Dir.File(QStringLiteral("Korvex11.KXR")));
    EXPECT_TRUE(bytes.contains("4=#0:1\xA4" "0;#1:Oslo,Bergen\\, Norway\xA4" "1;"
                               "#2:CUSTOMER.DB->CITY\xA4" "2;#3:13\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;"))
        << bytes.toStdString();
    // The compared field, NAME, sits in slot 1 where other comparisons keep their value, and the
    // field of the criterion itself stays in slot 2.
    EXPECT_TRUE(bytes.contains("7=#0:1\xA4" "0;#1:CUSTOMER.DB->NAME\xA4" "1;"
                               "#2:CUSTOMER.DB->CITY\xA4" "2;#3:16\xA4" "3;"))
        << bytes.toStdString();

    TKXReport loaded(nullptr);
    int top = -1;
    QString type;
    loaded.LoadFromFile(QStringLiteral("Korvex11.KXR"), top, type, ListKindTexts(),
                        ComparisonTexts(), K);
    // An ASSERT, since the loop below would read lines that do not exist if fewer were loaded.
    ASSERT_EQ(loaded.Count(), Report.Count());
    for (int i = 0; i < Report.Count(); ++i)
        EXPECT_EQ(loaded.Line(i), Report.Line(i)) << i;
}

// An earlier version knows nine comparisons: its range check refuses the file, naming the
// place, rather than misreading the line.
TEST_F(ComparisonFileTest, AReaderThatKnowsNineComparisonsRefusesAFileThatUsesAnother)
{
    // Starts at the first number outside the nine texts and covers every later comparison, so one
    // added at the end is tested as well.
    for (int comparison = 9; comparison < kComparisonCount; ++comparison) {
        SCOPED_TRACE(comparison);
        // The first line uses comparison 0, which both readers know. The error must therefore name
        // key 1, the second line, and not just the section.
        ASSERT_TRUE(ReportFile(QStringLiteral("R"))
                        .Criterion(1, QStringLiteral("CUSTOMER.DB->CITY"), 0, QStringLiteral("a"))
                        .Criterion(1, QStringLiteral("CUSTOMER.DB->CITY"), comparison,
                                   QStringLiteral("b"))
                        .Save(K, 1));
        TKXReport report(nullptr);
        int top = 0;
        QString type;
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared. For
        // comparison 9 it has to contain "(9)", the key and the full path of the file.
        try {
            report.LoadFromFile(QStringLiteral("Korvex11.KXR"), top, type, ListKindTexts(),
                                NineComparisons(), K);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidReport &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("List index out of bounds (%1) (key 1 of [WHERE] in '%2')")
                          .arg(comparison)
                          .arg(Dir.File(QStringLiteral("Korvex11.KXR"))));
        }
        // This version reads it.
        EXPECT_NO_THROW(report.LoadFromFile(QStringLiteral("Korvex11.KXR"), top, type,
                                            ListKindTexts(), ComparisonTexts(), K));
        // Two lines and not more, although the same report object has already been through the
        // refused load.
        EXPECT_EQ(report.Count(), 2);
    }
}

TEST_F(ComparisonFileTest, DescendingSortFieldsHaveASectionOfTheirOwnOnlyWhenThereAreAny)
{
    const QString file = QStringLiteral("Korvex11.KXR");
    Report.SetSortFields({"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY", "ORDERS.DB->AMOUNT"});
    // Given in another order than the sort fields, to show that the file follows the sort fields:
    // NAME comes before AMOUNT. Keys count up within their own section, so AMOUNT is 2 in the
    // first and 1 in the second.
    Report.SetDescendingSortFields({"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME"});
    Report.SaveToFile(file, 0, ListKindTexts(), ComparisonTexts(), K);
    const QByteArray bytes = test::ReadBytes(Dir.File(file));
    // In the order of the sort fields, after the section that older readers know.
    EXPECT_TRUE(bytes.endsWith("[ORDER BY]\r\n0=CUSTOMER.DB->NAME\r\n1=CUSTOMER.DB->CITY\r\n"
                               "2=ORDERS.DB->AMOUNT\r\n[ORDER BY DESC]\r\n"
                               "0=CUSTOMER.DB->NAME\r\n1=ORDERS.DB->AMOUNT\r\n"))
        << bytes.toStdString();

    TKXReport loaded(nullptr);
    int top = 0;
    QString type;
    loaded.LoadFromFile(file, top, type, ListKindTexts(), ComparisonTexts(), K);
    // The plain section alone carries the order of sorting. The descending one only marks fields
    // of it, which is why CITY, missing there, is ascending.
    EXPECT_EQ(loaded.SortFields(), Report.SortFields());
    EXPECT_TRUE(loaded.SortsDescending(QStringLiteral("CUSTOMER.DB->NAME")));
    EXPECT_FALSE(loaded.SortsDescending(QStringLiteral("CUSTOMER.DB->CITY")));
    EXPECT_TRUE(loaded.SortsDescending(QStringLiteral("ORDERS.DB->AMOUNT")));

    // Ascending again: the section goes, and the file is what it was before the feature.
    Report.SetDescendingSortFields({});
    Report.SaveToFile(file, 0, ListKindTexts(), ComparisonTexts(), K);
    EXPECT_FALSE(test::ReadBytes(Dir.File(file)).contains("DESC"));
    // Loads into the report that still has descending fields from the first load. A file without
    // the section must clear them, not leave them as they were.
    loaded.LoadFromFile(file, top, type, ListKindTexts(), ComparisonTexts(), K);
    EXPECT_TRUE(loaded.DescendingSortFields().isEmpty());
}

TEST_F(ComparisonFileTest, ADescendingEntryThatIsNoSortFieldIsPassedOver)
{
    ASSERT_TRUE(ReportFile(QStringLiteral("R")).Sort(QStringLiteral("CUSTOMER.DB->NAME")).Save(K, 1));
    const QString path = Dir.File(QStringLiteral("Korvex11.KXR"));
    // Appends the section by hand, as a report would not write such entries itself. It names a
    // field that is not sorted by, then the sort field twice; what remains is that field, once.
    test::WriteBytes(path, test::ReadBytes(path)
                               + "[ORDER BY DESC]\r\n0=ORDERS.DB->AMOUNT\r\n1=CUSTOMER.DB->NAME\r\n"
                                 "2=CUSTOMER.DB->NAME\r\n");
    TKXReport loaded(nullptr);
    int top = 0;
    QString type;
    loaded.LoadFromFile(QStringLiteral("Korvex11.KXR"), top, type, ListKindTexts(),
                        ComparisonTexts(), K);
    EXPECT_EQ(loaded.DescendingSortFields(), QStringList{"CUSTOMER.DB->NAME"});
}

// What the first value becomes when the comparison changes.
struct ConversionCase
{
    const char *name;
    TComparison from;
    QString value;
    TComparison to;
    QString after;
};

// Each case runs on a fresh report and editor, so the undo history contains just the one change.
class ComparisonChangeTest : public ::testing::TestWithParam<ConversionCase>
{
};

// Changes the comparison through the editor, which works directly on the report, and checks the
// criterion there. The second value must stay untouched whatever happens to the first. A single
// Undo has to bring back the old first value, so the conversion of the value and the change of
// comparison count as one step.
TEST_P(ComparisonChangeTest, CarriesTheValueOverAsFarAsNothingIsLostOrMisread)
{
    const ConversionCase &c = GetParam();
    TKorvex k;
    test::AddCustomerOrderFields(k);
    TKXReport report(nullptr);
    report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->CITY"), c.from, c.value,
                                QStringLiteral("second")),
                   0);
    TKXSelectionEditor editor(report, *k.Fields());
    // Comes before SetComparison, which applies to the current line.
    editor.SetCurrentLine(0);
    editor.SetComparison(c.to);
    const TKXCriterion &criterion = *report.Get(0)->AsCriterion();
    EXPECT_EQ(criterion.Comparison, c.to);
    EXPECT_EQ(criterion.Value1, c.after);
    EXPECT_EQ(criterion.Value2, QStringLiteral("second"));
    editor.Undo();
    // Gets the criterion from the report again, so the check does not depend on the reference
    // taken before Undo.
    EXPECT_EQ(report.Get(0)->AsCriterion()->Value1, c.value);
}

// Three kinds of value are told apart: a plain value, a list and a field name. The value "a,b"
// becomes the list "a\,b" with one entry and turns back into "a,b", but a list of two has no
// single value to give and becomes "__". Between a field name and a value nothing is carried over,
// even if the text looks like a field. "Is not null" keeps the "7", whereas changing a list to "is
// null" clears it.
INSTANTIATE_TEST_SUITE_P(
    Editor, ComparisonChangeTest,
    ::testing::Values(
        ConversionCase{"a value is the text of contains", cmpEqual, "Oslo", cmpContains, "Oslo"},
        ConversionCase{"a value becomes a list of one", cmpEqual, "a,b", cmpOneOf, "a\\,b"},
        ConversionCase{"a list of one becomes its value", cmpOneOf, "a\\,b", cmpNotEqual, "a,b"},
        ConversionCase{"a longer list is no value", cmpNotOneOf, "a,b", cmpBeginsWith, "__"},
        ConversionCase{"a list stays a list", cmpOneOf, "a,b", cmpNotOneOf, "a,b"},
        ConversionCase{"a value is no field", cmpEqual, "CUSTOMER.DB->NAME", cmpEqualToField,
                       "__"},
        ConversionCase{"a field is no value", cmpEqualToField, "CUSTOMER.DB->NAME", cmpEqual,
                       "__"},
        ConversionCase{"is not null keeps the value hidden", cmpLess, "7", cmpNotNull, "7"},
        ConversionCase{"a list through is null", cmpOneOf, "a,b", cmpNull, "__"}),
    korvex::test::RowName());

TEST(ComparisonEditorTest, TheListAndTheComparedFieldAreUndoableValues)
{
    TKorvex k;
    test::AddCustomerOrderFields(k);
    TKXReport report(nullptr);
    // Starts without a value, which is the state of a new "is one of" line before anything is
    // entered.
    report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->CITY"), cmpOneOf), 0);
    TKXSelectionEditor editor(report, *k.Fields());
    editor.SetCurrentLine(0);
    // The editor drops the empty entry, as JoinValueList does.
    editor.SetValueList({"Oslo", "", "Bergen"});
    EXPECT_EQ(report.Get(0)->AsCriterion()->Value1, QStringLiteral("Oslo,Bergen"));
    // An empty list is stored as the unset value and not as an empty text.
    editor.SetValueList({});
    EXPECT_EQ(report.Get(0)->AsCriterion()->Value1, kUnsetValue);
    editor.SetComparison(cmpEqualToField);
    editor.SetComparedField(QStringLiteral("CUSTOMER.DB->NAME"));
    EXPECT_EQ(report.Get(0)->AsCriterion()->Value1, QStringLiteral("CUSTOMER.DB->NAME"));
    // Takes back the last three of four edits: the compared field, the change of comparison and
    // the emptied list. The first list remains, with the comparison it was entered for.
    editor.Undo();
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(report.Get(0)->AsCriterion()->Value1, QStringLiteral("Oslo,Bergen"));
    EXPECT_EQ(report.Get(0)->AsCriterion()->Comparison, cmpOneOf);
}

} // namespace
