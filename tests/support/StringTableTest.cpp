// The string table and the shared helpers of UCommon.

#include "support/KXStrings.h"
#include "support/UCommon.h"

#include "TestSupport.h"

#include <QObject>

#include <ostream>

using namespace korvex;

// Looks up texts by number and compares them with the exact wording, then checks the lists built
// from such texts, the filling of placeholders and two string helpers. The numbers are written out
// as literals in the table, so moving a text to another number fails here even if its named
// constant moves along. A failing row is printed by its number.
struct TextRow
{
    const char *name;
    int id;
    const char *text;
    friend void PrintTo(const TextRow &r, std::ostream *os) { *os << r.id; }
};

using StringTableText = ::testing::TestWithParam<TextRow>;

TEST_P(StringTableText, ByNumber)
{
    EXPECT_EQ(LoadStr(GetParam().id), QString::fromLatin1(GetParam().text));
}

// LoadStr returns the text untouched: the & before an access key and each %s are still in it, and
// only FmtLoadStr fills the placeholders.
const TextRow TextRows[] = {
    {"ReportName", 0, "&Reportname:"},
    {"SaveWithItsKey", 2, "S&ave..."},
    {"SortingWithItsKey", 4, "Sort&ing..."},
    {"FieldsWithItsKey", 58, "&Fields..."},
    {"MoveUp", 100, "Move up"},
    {"RowWithoutValue", 116, "Row %s has no value: it selects the rows where %s is empty."},
    {"UnreadReportNotSaved", 131, "The report \"%s\" could not be read, so nothing is saved "
                                  "over it. Choose another report, or delete this one with Delete."},
    {"Visual", 5, "&Visual"},
    {"MakeSelection", 12, "Make selection"},
    {"Rows", 14, "rows"},
    {"AllTop", 16, "all"},
    {"OfTheFollowing", 17, "of the following apply:"},
    {"All", 21, "all"},
    {"None", 23, "none"},
    {"IsEqualTo", 27, "is equal to"},
    {"IsNull", 35, "is null"},
    {"And", 44, "and"},
    {"NewReportEntry", 47, "[New report]"},
    {"Untitled", 59, "[Untitled]"},
    {"ReportNotFound", 66, "The report '%s' was not found"},
    {"ReportFileNotFound", 67, "The reportfile '%s' was not found"},
    {"Contains", 68, "contains"},
    {"IsOneOf", 72, "is one of"},
    {"IsNotNull", 74, "is not null"},
    {"IsEqualToTheField", 75, "is equal to the field"},
    {"ValuesCaption", 76, "Values"},
    {"Descending", 81, "descending"},
    {"DistinctRows", 82, "Show &identical rows only once"},
    {"Ascending", 85, "ascending"},
};

INSTANTIATE_TEST_SUITE_P(Texts, StringTableText, ::testing::ValuesIn(TextRows),
                         korvex::test::RowName());

TEST(StringTable, NumbersWithoutATextGiveAnEmptyText)
{
    // Covers gaps between used numbers (18 to 20 lie between 17 and 21), a negative one, and 132,
    // just past the last text in the table above. The lookup must return an empty text for them,
    // not throw.
    for (int id : {18, 19, 20, 56, 57, -1, 86, 99, 132})
        EXPECT_EQ(LoadStr(id), "") << id;
}

TEST(StringTable, VocabulariesAreDistinctAndOrdered)
{
    const QStringList kinds = ListKindTexts();
    QStringList comparisons = ComparisonTexts();
    EXPECT_EQ(kinds, (QStringList{"all", "any", "none"}));
    // The fixed positions read below go up to 16, so a shorter list has to end the test here.
    ASSERT_EQ(comparisons.size(), 17);
    // The first nine as earlier versions number them, the others after them.
    EXPECT_EQ(comparisons.at(8), "is null");
    // Position and string number are separate orders: "contains" is string 68 but comparison 9,
    // right after "is null", which is string 35 and comparison 8.
    EXPECT_EQ(comparisons.at(9), "contains");
    EXPECT_EQ(comparisons.at(16), "is equal to the field");
    EXPECT_EQ(comparisons.first(), "is equal to");
    EXPECT_EQ(comparisons.at(5), "is between");
    EXPECT_EQ(comparisons.at(7), "is not between");
    // removeDuplicates() returns how many entries it dropped and changes the list, which is why
    // the copy isn't const and this comes after the checks by position.
    EXPECT_EQ(comparisons.removeDuplicates(), 0);
    EXPECT_EQ(LoadStr(sAllTop), kinds.first());
}

TEST(StringTable, Message64WithCarriageReturnsHasThreeLines)
{
    // Each argument fills one placeholder in turn. The space before a placeholder stays in the
    // text, hence the trailing blanks expected after splitting at the carriage returns.
    const QString text = FmtLoadStr(sFieldsNotInFields, {"\r", "\r"});
    const QStringList lines = text.split(u'\r');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("property. "));
    EXPECT_TRUE(lines[1].endsWith("corrected. "));
    EXPECT_EQ(lines[2], "Please contact the author of the program");
}

TEST(StringTable, Message66NamesTheReport)
{
    EXPECT_EQ(FmtLoadStr(sReportNotFound, {"Big customers"}),
              "The report 'Big customers' was not found");
}

TEST(UCommon, ReplaceInvalidChars)
{
    // Double quotes become underscores anywhere, spaces only at the start: in the first case the
    // three leading spaces turn into ___ while those between the letters and at the end stay. The
    // length doesn't change.
    const struct { const char *in; const char *out; } cases[] = {
        {"   a \"b\" c ", "___a _b_ c "},
        {"   ", "___"},
        {"", ""},
        {"Name", "Name"},
        {"\"quoted\"", "_quoted_"},
        {" x  y", "_x  y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceInvalidChars(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
}

TEST(UCommon, PropertyDialogCaption)
{
    QObject form;
    form.setObjectName("Form1");
    // The form owns the component as its parent and deletes it, and it also supplies the first
    // part of the caption.
    QObject *component = new QObject(&form);
    component->setObjectName("Korvex1");
    EXPECT_EQ(GetPropDlgCaption(component, "ReportTypes", "Make Report Types"),
              "Form1.Korvex1.ReportTypes - Make Report Types");

    // Without a parent the first part is empty but its dot remains.
    QObject lonely;
    lonely.setObjectName("Korvex2");
    EXPECT_EQ(GetPropDlgCaption(&lonely, "Tables", "Select Tables"),
              ".Korvex2.Tables - Select Tables");
}
