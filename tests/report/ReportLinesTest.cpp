// The line model of a report: numbering, insertion, deletion with its cascade, and the row
// layout, all without any window.

#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "TestSupport.h"

#include <QCoreApplication>

#include <string>
#include <vector>

using namespace korvex;

namespace {

std::unique_ptr<TKXCriterion> Criterion(const QString &value1 = QStringLiteral("__"),
                                        const QString &compare = LoadStr(sIsEqualTo),
                                        const QString &value2 = QStringLiteral("__"))
{
    return std::make_unique<TKXCriterion>(QStringLiteral("Name"), compare, value1, value2,
                                          nullptr);
}

std::unique_ptr<TKXListTop> ListTop(const QString &kind = LoadStr(sAll))
{
    return std::make_unique<TKXListTop>(kind, LoadStr(sOfTheFollowing), nullptr);
}

// Tag = index, caption = decimal index, every control of the row at 20 * index, button at
// 30 * (Level - 1).
void ExpectInvariants(const TKXReport &report)
{
    for (int i = 0; i < report.Count(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const TKXLine *line = report.Get(i);
        EXPECT_EQ(line->LineBtn.Tag(), i);
        EXPECT_EQ(line->LineBtn.Caption(), QString::number(i));
        EXPECT_EQ(line->LineBtn.Top(), 20 * i);
        EXPECT_EQ(line->ValueLbl.Top(), 20 * i);
        EXPECT_EQ(line->LineBtn.Left(), 30 * (line->Level - 1));
        if (const auto *criterion = dynamic_cast<const TKXCriterion *>(line)) {
            EXPECT_EQ(criterion->FieldLbl.Top(), 20 * i);
            EXPECT_EQ(criterion->ComparisonLbl.Top(), 20 * i);
            EXPECT_EQ(criterion->AndLbl.Top(), 20 * i);
            EXPECT_EQ(criterion->Value2Lbl.Top(), 20 * i);
        } else {
            EXPECT_EQ(static_cast<const TKXListTop *>(line)->RestLbl.Top(), 20 * i);
        }
    }
}

// One row of a report written as data: its level, its kind and a name kept in ValueLbl.
struct Row
{
    int level;
    bool list;
    const char *name;
};

// Builds the report by appending each row after the last one, as the editor does.
void Build(TKXReport &report, const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        report.SetCurrentLine(report.Count() == 0 ? report.TopLine() : report.Last());
        const int offset = row.level - report.CurrentLine()->Level;
        if (row.list)
            report.NewLine(ListTop(QString::fromLatin1(row.name)), offset, false);
        else
            report.NewLine(Criterion(QString::fromLatin1(row.name)), offset, false);
    }
    report.SetCurrentLine(report.TopLine());
}

QStringList Names(const TKXReport &report)
{
    QStringList names;
    for (int i = 0; i < report.Count(); ++i)
        names << report.Get(i)->ValueLbl.Caption();
    return names;
}

} // namespace

TEST(ReportLinesTest, NewReportHasOnlyTheTopLine)
{
    TKXReport report(nullptr);
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_EQ(report.TopLine()->Level, 1);
    EXPECT_EQ(report.TopLine()->LineBtn.Tag(), -1);
    EXPECT_EQ(report.TopLine()->LineBtn.Top(), -20);
    EXPECT_EQ(report.TopLine()->LineBtn.Left(), 0);
    EXPECT_EQ(report.TopLine()->ValueLbl.Caption(), QString());
    EXPECT_EQ(report.TopLine()->RestLbl.Caption(), QString());
    EXPECT_TRUE(report.ReportName.isEmpty());
    EXPECT_EQ(report.RepType, nullptr);
    EXPECT_TRUE(report.SortFields.isEmpty());
}

TEST(ReportLinesTest, NewListFromTheTopSentence)
{
    TKXReport report(nullptr);
    report.NewLine(Criterion(), 1, false);
    report.NewLine(ListTop(), 0, false);

    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    const TKXLine *top = report.Get(0);
    EXPECT_TRUE(top->IsListTop());
    EXPECT_EQ(top->Level, 1);
    EXPECT_EQ(top->LineBtn.Left(), 0);
    EXPECT_EQ(top->LineBtn.Top(), 0);
    EXPECT_EQ(top->LineBtn.Caption(), QStringLiteral("0"));
    const TKXLine *criterion = report.Get(1);
    EXPECT_FALSE(criterion->IsListTop());
    EXPECT_EQ(criterion->Level, 2);
    EXPECT_EQ(criterion->LineBtn.Left(), 30);
    EXPECT_EQ(criterion->LineBtn.Top(), 20);
    EXPECT_EQ(criterion->LineBtn.Caption(), QStringLiteral("1"));
    ExpectInvariants(report);
}

TEST(ReportLinesTest, InsertingAtTheTopPushesEveryRowDown)
{
    TKXReport report(nullptr);
    Build(report, {{1, false, "a"}, {1, true, "B"}, {2, false, "c"}});
    const TKXLine *oldFirst = report.Get(0);

    report.SetCurrentLine(report.TopLine());
    report.NewLine(Criterion(QStringLiteral("new")), 0, false);

    EXPECT_EQ(Names(report), QStringList({"new", "a", "B", "c"}));
    EXPECT_EQ(report.Get(1), oldFirst);
    EXPECT_EQ(report.Get(0)->Level, 1);
    ExpectInvariants(report);
}

TEST(ReportLinesTest, InsertingAfterALineInTheMiddle)
{
    TKXReport report(nullptr);
    Build(report, {{1, true, "A"}, {2, false, "b"}, {1, false, "c"}});

    // A new list inside list A, directly after its first criterion: criterion, then list top.
    report.SetCurrentLine(report.Get(1));
    report.NewLine(Criterion(QStringLiteral("inner")), 1, false);
    report.NewLine(ListTop(QStringLiteral("D")), 0, false);

    EXPECT_EQ(Names(report), QStringList({"A", "b", "D", "inner", "c"}));
    EXPECT_EQ(report.Get(2)->Level, 2);
    EXPECT_EQ(report.Get(3)->Level, 3);
    EXPECT_EQ(report.CurrentLine(), report.Get(1));
    ExpectInvariants(report);
}

TEST(ReportLinesTest, DeleteLinesRemovesTheLineItsDependantsAndEmptyLists)
{
    struct Case
    {
        const char *what;
        std::vector<Row> rows;
        int current;
        QStringList remaining;
    };
    const Case cases[] = {
        {"only criterion of a nested list: the list goes too",
         {{1, false, "a"}, {1, true, "B"}, {2, false, "c"}, {1, false, "d"}}, 2, {"a", "d"}},
        {"cascade stops at the first list with content",
         {{1, false, "a"}, {1, true, "B"}, {2, true, "C"}, {3, false, "d"}, {2, false, "e"},
          {1, false, "f"}},
         3, {"a", "B", "e", "f"}},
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
         {{1, true, "A"}, {2, false, "b"}, {2, false, "c"}}, 1, {"A", "c"}},
        {"a criterion with a sibling before it",
         {{1, true, "A"}, {2, false, "b"}, {2, false, "c"}, {1, false, "d"}}, 2,
         {"A", "b", "d"}},
        {"a criterion followed by a sibling list",
         {{1, true, "A"}, {2, false, "b"}, {2, true, "C"}, {3, false, "d"}}, 1,
         {"A", "C", "d"}},
        {"a top-level criterion never cascades",
         {{1, false, "a"}, {1, false, "b"}}, 0, {"b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TKXReport report(nullptr);
        Build(report, c.rows);
        report.SetCurrentLine(report.Get(c.current));
        report.DeleteLines();
        EXPECT_EQ(Names(report), c.remaining);
        EXPECT_EQ(report.CurrentLine(), report.TopLine());
        ExpectInvariants(report);
    }
}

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
    report.ReportName = QStringLiteral("Customers");
    report.SortFields << QStringLiteral("CUSTOMER.DB->NAME");
    Build(report, {{1, false, "a"}, {1, false, "b"}, {1, false, "c"}});

    EXPECT_EQ(report.Last()->ValueLbl.Caption(), QStringLiteral("c"));
    try {
        report.Get(3);
        FAIL() << "no exception";
    } catch (const platform::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (3)"));
    }

    // Put hands the old line back instead of destroying it; the current line must be one
    // of the report's.
    report.SetCurrentLine(report.Get(1));
    std::unique_ptr<TKXLine> old = report.Put(1, Criterion(QStringLiteral("x")));
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_EQ(old->ValueLbl.Caption(), QStringLiteral("b"));
    EXPECT_EQ(Names(report), QStringList({"a", "x", "c"}));

    // Delete does not renumber.
    report.SetCurrentLine(report.Get(0));
    report.Delete(0);
    EXPECT_EQ(Names(report), QStringList({"x", "c"}));
    EXPECT_EQ(report.Get(1)->LineBtn.Tag(), 2);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());

    report.SetCurrentLine(report.Last());
    report.Clear();
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
    EXPECT_EQ(report.ReportName, QStringLiteral("Customers"));
    EXPECT_EQ(report.SortFields, QStringList({"CUSTOMER.DB->NAME"}));
    try {
        report.Last();
        FAIL() << "no exception";
    } catch (const platform::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (-1)"));
    }
}

TEST(ReportLinesTest, UpdateListRenumbersFromTheIndexOn)
{
    TKXReport report(nullptr);
    Build(report, {{1, false, "a"}, {1, false, "b"}, {1, false, "c"}});
    report.UpdateList(1, TKXReport::TUpdateAction::New, 2);
    EXPECT_EQ(report.Get(0)->LineBtn.Tag(), 0);
    EXPECT_EQ(report.Get(1)->LineBtn.Tag(), 3);
    EXPECT_EQ(report.Get(2)->LineBtn.Caption(), QStringLiteral("4"));
    EXPECT_EQ(report.Get(2)->ValueLbl.Top(), 80);
    report.UpdateList(1, TKXReport::TUpdateAction::Delete, 2);
    ExpectInvariants(report);
}

TEST(ReportLinesTest, CheckBetweenShowsWhatTheComparisonUses)
{
    struct Case
    {
        QString comparison;
        bool range;
        bool firstValue;
    };
    const QStringList texts = ComparisonTexts();
    const Case cases[] = {
        {texts[0], false, true},  {texts[1], false, true}, {texts[4], false, true},
        {texts[5], true, true},   {texts[6], false, true}, {texts[7], true, true},
        {texts[8], false, false}, {texts[5].toUpper(), true, true},
        {QStringLiteral("is something else"), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.comparison.toStdString());
        TKXReport report(nullptr);
        // Shown without a row parent: laid out, but still without widgets.
        report.NewLine(Criterion(QStringLiteral("1")), 0, true);
        auto *criterion = static_cast<TKXCriterion *>(report.Get(0));
        // Every caption change is followed by AlignLine, as the editor does.
        criterion->ComparisonLbl.SetCaption(c.comparison);
        criterion->AlignLine();
        EXPECT_EQ(criterion->AndLbl.Visible(), c.range);
        EXPECT_EQ(criterion->Value2Lbl.Visible(), c.range);
        EXPECT_EQ(criterion->ValueLbl.Visible(), c.firstValue);
        EXPECT_TRUE(criterion->FieldLbl.Visible());
        EXPECT_TRUE(criterion->ComparisonLbl.Visible());
    }
}

TEST(ReportLinesTest, RowLayoutUsesFivePixelGaps)
{
    TKXReport report(nullptr);
    report.NewLine(ListTop(), 0, true);
    report.SetCurrentLine(report.Get(0));
    report.NewLine(Criterion(QStringLiteral("1"), LoadStr(sIsBetween), QStringLiteral("2")), 1,
                   true);

    // Labels without widgets have no width, so each starts 5 pixels after its neighbour.
    const auto *top = static_cast<const TKXListTop *>(report.Get(0));
    EXPECT_EQ(top->ValueLbl.Left(), 0 + 23 + 5);
    EXPECT_EQ(top->RestLbl.Left(), 28 + 5);
    const auto *criterion = static_cast<const TKXCriterion *>(report.Get(1));
    EXPECT_EQ(criterion->LineBtn.Left(), 30);
    EXPECT_EQ(criterion->FieldLbl.Left(), 30 + 23 + 5);
    EXPECT_EQ(criterion->ComparisonLbl.Left(), 63);
    EXPECT_EQ(criterion->ValueLbl.Left(), 68);
    EXPECT_EQ(criterion->AndLbl.Left(), 73);
    EXPECT_EQ(criterion->Value2Lbl.Left(), 78);
    EXPECT_EQ(criterion->LineBtn.Width(), 23);
    EXPECT_EQ(criterion->LineBtn.Height(), 18);
    EXPECT_TRUE(criterion->LineBtn.UpArrowCursor());
    EXPECT_TRUE(criterion->FieldLbl.UpArrowCursor());
    EXPECT_FALSE(criterion->AndLbl.UpArrowCursor());
    EXPECT_EQ(criterion->AndLbl.Caption(), LoadStr(sAnd));
    ExpectInvariants(report);
}

TEST(ReportLinesTest, ValueExitWritesThePlaceholderForAnEmptyEntry)
{
    auto criterion = Criterion(QStringLiteral("x"), LoadStr(sIsNotBetween), QStringLiteral("y"));
    criterion->Value1Exit(QString());
    criterion->Value2Exit(QStringLiteral("O'Brien"));
    EXPECT_EQ(criterion->ValueLbl.Caption(), QStringLiteral("__"));
    EXPECT_EQ(criterion->Value2Lbl.Caption(), QStringLiteral("O'Brien"));
    // The commit lays the row out again, which shows the second value of a range.
    EXPECT_TRUE(criterion->Value2Lbl.Visible());
    criterion->Value2Exit(QString());
    EXPECT_EQ(criterion->Value2Lbl.Caption(), QStringLiteral("__"));
}

// Records the clicks that reach it, as a dialog would.
class TClickRecorder : public TKXRowHost
{
public:
    QWidget *RowParent() const override { return nullptr; }
    const QFont &LinkFont() const override { std::abort(); }
    void LineClicked(TKXLine &line, TKXLine::ClickedPart part) override
    {
        Clicks.emplace_back(&line, part);
    }

    std::vector<std::pair<TKXLine *, TKXLine::ClickedPart>> Clicks;
};

TEST(ReportLinesTest, ClicksGoToTheHostOfTheLinesOwnReport)
{
    // GIVEN two reports, each with its own host, and a line that belongs to none
    TClickRecorder firstHost, secondHost;
    TKXReport first(nullptr), second(nullptr);
    first.SetRowHost(&firstHost);
    second.SetRowHost(&secondHost);
    Build(first, {{1, false, "f"}});
    Build(second, {{1, true, "any"}, {2, false, "g"}});
    auto *criterion = static_cast<TKXCriterion *>(first.Get(0));
    criterion->ComparisonLbl.SetCaption(LoadStr(sIsBetween));
    auto *top = static_cast<TKXListTop *>(second.Get(0));
    auto loose = Criterion();

    // WHEN their controls report clicks
    for (const TKXControl *control : {&criterion->LineBtn, &criterion->FieldLbl,
                                      &criterion->ComparisonLbl, &criterion->ValueLbl,
                                      &criterion->Value2Lbl, &criterion->AndLbl})
        criterion->ControlClicked(*control);
    top->ControlClicked(top->ValueLbl);
    top->ControlClicked(top->RestLbl);
    loose->ControlClicked(loose->FieldLbl);

    // THEN each report's host hears only its own lines, the passive words say nothing
    using P = TKXLine::ClickedPart;
    const std::vector<std::pair<TKXLine *, P>> expectedFirst = {
        {criterion, P::Button}, {criterion, P::Field}, {criterion, P::Comparison},
        {criterion, P::Value}, {criterion, P::Value2}};
    EXPECT_EQ(firstHost.Clicks, expectedFirst);
    const std::vector<std::pair<TKXLine *, P>> expectedSecond = {{top, P::Value}};
    EXPECT_EQ(secondHost.Clicks, expectedSecond);
}

TEST(ReportLinesTest, OnlyTheTopLineOrALineOfTheReportCanBeCurrent)
{
    TKXReport report(nullptr), other(nullptr);
    Build(report, {{1, false, "a"}});
    Build(other, {{1, false, "b"}});
    auto loose = Criterion();
    report.SetCurrentLine(report.Get(0));
    EXPECT_EQ(report.CurrentLine(), report.Get(0));
    for (TKXLine *stranger : {other.Get(0), static_cast<TKXLine *>(other.TopLine()),
                              static_cast<TKXLine *>(loose.get()), static_cast<TKXLine *>(nullptr)})
        EXPECT_THROW(report.SetCurrentLine(stranger), platform::EInvalidOperation);
    EXPECT_EQ(report.CurrentLine(), report.Get(0));
    report.SetCurrentLine(report.TopLine());
    EXPECT_EQ(report.CurrentLine(), report.TopLine());
}

TEST(ReportLinesTest, AReportNeedsNoWindow)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TKXReport report(nullptr);
    report.NewLine(Criterion(), 1, true);
    report.NewLine(ListTop(), 0, true);
    report.SetCurrentLine(report.Get(1));
    report.NewLine(Criterion(QStringLiteral("v"), LoadStr(sIsBetween)), 0, false);
    report.SetCurrentLine(report.Get(2));
    report.DeleteLines();

    std::vector<const TKXControl *> controls = {&report.TopLine()->LineBtn,
                                                &report.TopLine()->ValueLbl,
                                                &report.TopLine()->RestLbl};
    for (int i = 0; i < report.Count(); ++i) {
        const TKXLine *line = report.Get(i);
        controls.push_back(&line->LineBtn);
        controls.push_back(&line->ValueLbl);
        if (const auto *criterion = dynamic_cast<const TKXCriterion *>(line)) {
            for (const TKXControl *c : {&criterion->FieldLbl, &criterion->ComparisonLbl,
                                        &criterion->AndLbl, &criterion->Value2Lbl})
                controls.push_back(c);
        } else {
            controls.push_back(&static_cast<const TKXListTop *>(line)->RestLbl);
        }
    }
    ASSERT_EQ(controls.size(), 3u + 3u + 6u);
    for (const TKXControl *control : controls) {
        EXPECT_EQ(control->Widget(), nullptr);
        if (control->ControlKind() == TKXControl::Kind::Label) {
            EXPECT_EQ(control->Width(), 0);
        }
    }
    ExpectInvariants(report);
}

// A row button's caption follows its index without being made for rows never shown; read,
// it is the index, and it keeps that number when the tag alone changes afterwards.
TEST(ControlCaptionTest, TheTagCaptionReadsAsTheIndexAndStaysWithAPlainTagChange)
{
    korvex::TKXControl button(korvex::TKXControl::Kind::Button, QStringLiteral("x"));
    button.SetTagAndCaption(12);
    EXPECT_EQ(button.Tag(), 12);
    EXPECT_EQ(button.Caption(), QStringLiteral("12"));
    button.SetTagAndCaption(-3);
    button.SetTag(7);
    EXPECT_EQ(button.Tag(), 7);
    EXPECT_EQ(button.Caption(), QStringLiteral("-3"));
    button.SetTagAndCaption(4);
    button.SetCaption(QStringLiteral("own"));
    EXPECT_EQ(button.Caption(), QStringLiteral("own"));
    EXPECT_EQ(button.Tag(), 4);
}
