// The string table and the shared helpers of UCommon.

#include "support/KXStrings.h"
#include "support/UCommon.h"

#include "TestSupport.h"

#include <QObject>

using namespace korvex;

TEST(StringTable, TextsByNumber)
{
    const struct { int id; const char *text; } cases[] = {
        {0, "Reportname:"}, {5, "&Visual"}, {12, "Make selection"}, {14, "rows"},
        {16, "all"}, {17, "of the following apply:"}, {21, "all"}, {23, "none"},
        {27, "is equal to"}, {35, "is null"}, {44, "and"}, {47, "[New report]"},
        {59, "[Untitled]"}, {66, "The report '%s' was not found"},
        {67, "The reportfile '%s' was not found"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoadStr(c.id), QString::fromLatin1(c.text)) << c.id;
    for (int id : {18, 19, 20, 56, 57, -1, 68})
        EXPECT_EQ(LoadStr(id), "") << id;
}

TEST(StringTable, VocabulariesAreDistinctAndOrdered)
{
    const QStringList kinds = ListKindTexts();
    QStringList comparisons = ComparisonTexts();
    EXPECT_EQ(kinds, (QStringList{"all", "any", "none"}));
    ASSERT_EQ(comparisons.size(), 9);
    EXPECT_EQ(comparisons.first(), "is equal to");
    EXPECT_EQ(comparisons.at(5), "is between");
    EXPECT_EQ(comparisons.at(7), "is not between");
    EXPECT_EQ(comparisons.removeDuplicates(), 0);
    EXPECT_EQ(LoadStr(sAllTop), kinds.first());
}

TEST(StringTable, Message64WithCarriageReturnsHasThreeLines)
{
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
    QObject *component = new QObject(&form);
    component->setObjectName("Korvex1");
    EXPECT_EQ(GetPropDlgCaption(component, "ReportTypes", "Make Report Types"),
              "Form1.Korvex1.ReportTypes - Make Report Types");

    QObject lonely;
    lonely.setObjectName("Korvex2");
    EXPECT_EQ(GetPropDlgCaption(&lonely, "Tables", "Select Tables"),
              ".Korvex2.Tables - Select Tables");
}
