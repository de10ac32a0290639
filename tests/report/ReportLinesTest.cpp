// The line model of a report: typed lines, insertion, deletion with its cascade, and the
// current line, all without any window.

#include "report/KXReport.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

#include <QCoreApplication>

#include <string>
#include <vector>

using namespace korvex;

namespace {

// Builds a criterion on one fixed field, so that tests differ only in comparison and values. The
// first value doubles as a label: Names reads it back to tell the criteria apart.
TKXCriterion Criterion(const QString &value1 = QStringLiteral("__"),
                       TComparison compare = cmpEqual, const QString &value2 = QStringLiteral("__"))
{
    return TKXCriterion(QStringLiteral("CUSTOMER.DB->NAME"), compare, value1, value2);
}

// One row of a report written as data: its level, its kind and, for a criterion, a name kept
// in its first value.
struct Row
{
    // Absolute level, with 1 for the outermost rows, the same level the top line itself has. Build
    // turns it into the relative offset that NewLine takes.
    int level;
    bool list;
    // Read for criteria only. For a list row Build ignores it, so the capital letters in the
    // tables below are just labels and such a row shows up in Names as "L1" or "L2".
    const char *name;
};

// Builds the report by appending each row after the last one, as the editor does.
void Build(TKXReport &report, const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        // NewLine inserts directly after the current line, so the last row has to be current
        // before each append. On an empty report this passes -1, which selects the top line.
        report.SetCurrentIndex(report.Count() - 1);
        // The offset is relative to the line just made current. Levels 1, 2, 3, 1 after the top
        // line give offsets 0, 1, 1 and -2; a negative offset closes lists.
        const int offset = row.level - report.CurrentLine()->Level;
        if (row.list)
            report.NewLine(TKXListTop(lkAny), offset);
        else
            report.NewLine(Criterion(QString::fromLatin1(row.name)), offset);
    }
    // NewLine leaves the current line where it was, so after the loop it would be the last row but
    // one. Resetting it gives each test the same starting point.
    report.SetCurrentLine(report.TopLine());
}

// A criterion by its name, a list top as "L" and its level.
QStringList Names(const TKXReport &report)
{
    QStringList names;
    for (int i = 0; i < report.Count(); ++i) {
        const TKXLine *line = report.Get(i);
        names << (line->IsListTop() ? QStringLiteral("L%1").arg(line->Level)
                                    : line->AsCriterion()->Value1);
    }
    return names;
}

// Complements Names, which shows the level of list tops but not of criteria.
QList<int> Levels(const TKXReport &report)
{
    QList<int> levels;
    for (int i = 0; i < report.Count(); ++i)
        levels << report.Get(i)->Level;
    return levels;
}

} // namespace

TEST(ReportLinesTest, NewReportHasOnlyTheTopLine)
{
    TKXReport report(nullptr);
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    // The top line is not counted among the lines and has no place in the list; index -1 stands
    // for it here and in SetCurrentIndex.
    EXPECT_EQ(report.CurrentIndex(), -1);
    EXPECT_EQ(report.TopLine()->Level, 1);
    EXPECT_TRUE(report.TopLine()->IsListTop());
    EXPECT_EQ(report.TopLine()->Kind, lkAll);
    EXPECT_EQ(report.TopKind(), lkAll);
    EXPECT_TRUE(report.ReportName().isEmpty());
    EXPECT_EQ(report.RepType(), nullptr);
    EXPECT_TRUE(report.SortFields().isEmpty());
}

// The As functions return the line itself when the kind matches and null otherwise, so a caller
// such as Names must check IsListTop before it dereferences the result.
TEST(ReportLinesTest, ALineIsOfOneKind)
{
    const TKXListTop top(lkNone);
    const TKXCriterion criterion = Criterion(QStringLiteral("v"), cmpBetween);
    EXPECT_EQ(top.AsListTop(), &top);
    EXPECT_EQ(top.AsCriterion(), nullptr);
    EXPECT_EQ(criterion.AsCriterion(), &criterion);
    EXPECT_EQ(criterion.AsListTop(), nullptr);
    // A new criterion's values are unset.
    EXPECT_EQ(TKXCriterion(QStringLiteral("T->F")).Value1, kUnsetValue);
    EXPECT_EQ(TKXCriterion(QStringLiteral("T->F")).Value2, kUnsetValue);
}

TEST(ReportLinesTest, EachComparisonUsesItsValues)
{
    struct Case
    {
        TComparison comparison;
        bool second;
        bool first;
    };
    // Three groups: the two between comparisons use both values, cmpNull uses neither, and the
    // others use the first value only.
    const Case cases[] = {
        {cmpEqual, false, true},   {cmpLess, false, true},       {cmpLessOrEqual, false, true},
        {cmpGreater, false, true}, {cmpGreaterOrEqual, false, true}, {cmpBetween, true, true},
        {cmpNotEqual, false, true}, {cmpNotBetween, true, true}, {cmpNull, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.comparison));
        const TKXCriterion criterion = Criterion(QStringLiteral("x"), c.comparison);
        EXPECT_EQ(criterion.UsesSecondValue(), c.second);
        EXPECT_EQ(criterion.UsesFirstValue(), c.first);
    }
}

TEST(ReportLinesTest, NewListFromTheTopSentence)
{
    TKXReport report(nullptr);
    // The criterion goes in before its list top because both are inserted after the same current
    // line, so the later one lands in front. With the top line at level 1, offset 1 gives the
    // criterion level 2 and offset 0 gives the list top level 1.
    report.NewLine(Criterion(), 1);
    report.NewLine(TKXListTop(), 0);

    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_TRUE(report.Get(0)->IsListTop());
    EXPECT_FALSE(report.Get(1)->IsListTop());
    EXPECT_EQ(Levels(report), QList<int>({1, 2}));
}

TEST(ReportLinesTest, InsertingAtTheTopPutsTheLineFirst)
{
    TKXReport report(nullptr);
    Build(report, {{1, false, "a"}, {1, true, "B"}, {2, false, "c"}});

    report.SetCurrentLine(report.TopLine());
    report.NewLine(Criterion(QStringLiteral("new")), 0);

    EXPECT_EQ(Names(report), QStringList({"new", "a", "L1", "c"}));
    EXPECT_EQ(Levels(report), QList<int>({1, 1, 1, 2}));
}

TEST(ReportLinesTest, InsertingAfterALineInTheMiddle)
{
    TKXReport report(nullptr);
    Build(report, {{1, true, "A"}, {2, false, "b"}, {1, false, "c"}});

    // A new list inside list A, directly after its first criterion: criterion, then list top.
    report.SetCurrentIndex(1);
    // The current line "b" has level 2, so the criterion gets level 3 at index 2. The list top
    // then takes index 2 at level 2 and pushes "inner" to index 3, where it is the content of the
    // new list.
    report.NewLine(Criterion(QStringLiteral("inner")), 1);
    report.NewLine(TKXListTop(), 0);

    EXPECT_EQ(Names(report), QStringList({"L1", "b", "L2", "inner", "c"}));
    EXPECT_EQ(Levels(report), QList<int>({1, 2, 2, 3, 1}));
    EXPECT_EQ(report.CurrentLine(), report.Get(1));
}

// Deletion works on a block: the line, any deeper rows below it, and then each enclosing list that
// would be left empty. Each case gives the rows, the index to delete and the names expected
// afterwards.
TEST(ReportLinesTest, DeleteLinesRemovesTheLineItsDependantsAndEmptyLists)
{
    struct Case
    {
        const char *what;
        std::vector<Row> rows;
        // Index into rows of the line to delete, counted from 0.
        int current;
        QStringList remaining;
    };
    // In the first case, deleting "c" at index 2 leaves list B without content, so B at index 1
    // goes as well and "a" and "d" remain. In the second, "d" takes C with it, but B still holds
    // "e" and stops the cascade.
    const Case cases[] = {
        {"only criterion of a nested list: the list goes too",
         {{1, false, "a"}, {1, true, "B"}, {2, false, "c"}, {1, false, "d"}}, 2, {"a", "d"}},
        {"cascade stops at the first list with content",
         {{1, false, "a"}, {1, true, "B"}, {2, true, "C"}, {3, false, "d"}, {2, false, "e"},
          {1, false, "f"}},
         3, {"a", "L1", "e", "f"}},
        {"cascade up to index 0, rows after move up",
         {{1, true, "A"}, {2, true, "B"}, {3, false, "c"}, {1, false, "d"}, {1, false, "e"}}, 2,
         {"d", "e"}},
        {"cascade empties the report",
         {{1, true, "A"}, {2, true, "B"}, {3, false, "c"}}, 2, {}},
        {"a list top takes its whole block",
         {{1, false, "a"}, {1, true, "B"}, {2, false, "c"}, {2, true, "D"}, {3, false, "e"},
          {1, false, "f"}},
         1, {"a", "f"}},
        {"a list top that was the only content of its list",
         {{1, true, "A"}, {2, true, "B"}, {3, false, "c"}, {1, false, "d"}}, 1, {"d"}},
        {"a criterion with a sibling after it",
         {{1, true, "A"}, {2, false, "b"}, {2, false, "c"}}, 1, {"L1", "c"}},
        {"a criterion with a sibling before it",
         {{1, true, "A"}, {2, false, "b"}, {2, false, "c"}, {1, false, "d"}}, 2,
         {"L1", "b", "d"}},
        {"a criterion followed by a sibling list",
         {{1, true, "A"}, {2, false, "b"}, {2, true, "C"}, {3, false, "d"}}, 1,
         {"L1", "L2", "d"}},
        {"a top-level criterion never cascades",
         {{1, false, "a"}, {1, false, "b"}}, 0, {"b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TKXReport report(nullptr);
        Build(report, c.rows);
        // Must be taken before DeleteLines, since the index refers to the rows as built. It ties
        // the announced range to the real effect: in the first case the range counts 2, and 4 rows
        // become 2.
        const TKXReport::TRange range = report.DeletionRange(c.current);
        report.SetCurrentIndex(c.current);
        report.DeleteLines();
        EXPECT_EQ(Names(report), c.remaining);
        EXPECT_EQ(report.Count(), int(c.rows.size()) - range.Count);
        // The line that was current is gone, so the current line falls back to the top line.
        EXPECT_EQ(report.CurrentLine(), report.TopLine());
    }
}

// The top line cannot be deleted. Its index -1 is reported as an ordinary list error, and the rows
// stay untouched.
TEST(ReportLinesTest, DeleteLinesOnTheTopLineIsAListError)
{
    TKXReport report(nullptr);
    Build(report, {{1, false, "a"}});
    try {
        report.DeleteLines();
        FAIL() << "no exception";
    } catch (const platform::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (-1)"));
    }
    EXPECT_EQ(Names(report), QStringList({"a"}));
}

TEST(ReportLinesTest, ListAccessAndRemoval)
{
    TKXReport report(nullptr);
    report.SetReportName(QStringLiteral("Customers"));
    report.SetSortFields({QStringLiteral("CUSTOMER.DB->NAME")});
    Build(report, {{1, false, "a"}, {1, false, "b"}, {1, false, "c"}});

    EXPECT_EQ(report.Last()->AsCriterion()->Value1, QStringLiteral("c"));
    // The two indexes just outside the valid range 0 to 2.
    for (const int index : {3, -1}) {
        try {
            report.Get(index);
            FAIL() << "no exception";
        } catch (const platform::EListError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }

    // Put hands the old line back; the current line must be one of the report's.
    report.SetCurrentIndex(1);
    // The old line comes back as a variant held by value, so it can be read after it has left the
    // report. The replaced line was the current one, which is why the current line returns to the
    // top line.
    const TKXLineVariant old = report.Put(1, Criterion(QStringLiteral("x")));
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_EQ(std::get<TKXCriterion>(old).Value1, QStringLiteral("b"));
    EXPECT_EQ(Names(report), QStringList({"a", "x", "c"}));

    // Delete removes the one line; a current line after it stays current.
    report.SetCurrentIndex(2);
    // The current line follows the line and not its index: "c" was at index 2 and is now at index
    // 1. Deleting "c" itself then makes the top line current.
    report.Delete(0);
    EXPECT_EQ(Names(report), QStringList({"x", "c"}));
    EXPECT_EQ(report.CurrentLine(), report.Get(1));
    report.Delete(1);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());

    report.SetCurrentLine(report.Last());
    // Clear drops the lines only; the report name and the sort fields survive.
    report.Clear();
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_EQ(report.ReportName(), QStringLiteral("Customers"));
    EXPECT_EQ(report.SortFields(), QStringList({"CUSTOMER.DB->NAME"}));
    try {
        // On an empty report the last index is Count - 1, so the error names -1.
        report.Last();
        FAIL() << "no exception";
    } catch (const platform::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (-1)"));
    }
}

TEST(ReportLinesTest, OnlyTheTopLineOrALineOfTheReportCanBeCurrent)
{
    TKXReport report(nullptr), other(nullptr);
    Build(report, {{1, false, "a"}});
    Build(other, {{1, false, "b"}});
    const TKXCriterion loose = Criterion();
    report.SetCurrentLine(report.Get(0));
    EXPECT_EQ(report.CurrentLine(), report.Get(0));
    // Membership goes by identity, not by kind or content: even the top line of another report is
    // refused. The casts give the braced list a single element type, which it needs to be deduced.
    for (const TKXLine *stranger : {other.Get(0), static_cast<const TKXLine *>(other.TopLine()),
                                    static_cast<const TKXLine *>(&loose),
                                    static_cast<const TKXLine *>(nullptr)})
        EXPECT_THROW(report.SetCurrentLine(stranger), platform::EInvalidOperation);
    // The nearest invalid indexes, because -1 means the top line and 0 is the only row.
    for (const int index : {-2, 1})
        EXPECT_THROW(report.SetCurrentIndex(index), platform::EListError);
    // A refused call leaves the current line as it was.
    EXPECT_EQ(report.CurrentLine(), report.Get(0));
    report.SetCurrentLine(report.TopLine());
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
}

// Moving a report keeps its lines, its top line and its current line its own.
TEST(ReportLinesTest, AMovedReportKeepsItsLines)
{
    TKXReport report(nullptr);
    Build(report, {{1, true, "A"}, {2, false, "b"}});
    report.SetTopKind(lkNone);
    report.SetCurrentIndex(1);
    TKXReport moved(nullptr);
    moved = std::move(report);
    EXPECT_EQ(Names(moved), QStringList({"L1", "b"}));
    EXPECT_EQ(moved.TopKind(), lkNone);
    // The current line must point into the target's own lines after the move, still at index 1.
    EXPECT_EQ(moved.CurrentLine(), moved.Get(1));
    // SetCurrentLine accepts only the report's own top line, so this call would throw if the
    // target's top line were not recognised as its own.
    moved.SetCurrentLine(moved.TopLine());
    EXPECT_EQ(moved.CurrentIndex(), -1);
}

TEST(ReportLinesTest, AReportNeedsNoApplication)
{
    // A precondition of the test program: nothing may have created a Qt application object before
    // this test runs, or it would not prove anything.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TKXReport report(nullptr);
    report.NewLine(Criterion(), 1);
    report.NewLine(TKXListTop(), 0);
    report.SetCurrentIndex(1);
    // Offset 0 from the criterion at index 1 makes "v" its sibling at level 2. Deleting "v"
    // therefore leaves the list with content, and the cascade does not start.
    report.NewLine(Criterion(QStringLiteral("v"), cmpBetween), 0);
    report.SetCurrentIndex(2);
    report.DeleteLines();
    EXPECT_EQ(Names(report), QStringList({"L1", "__"}));
}
