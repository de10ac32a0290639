// The selection editor without any window: every command of the dialog's menus and every
// word choice, through the model alone, each undone back to the same file and made again.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/KXSelectionEditor.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "CustomerOrders.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <functional>
#include <string>

using namespace korvex;
using korvex::test::ReadBytes;
using korvex::test::TempDir;

namespace {

// The rows as the dialog reads them: "C<level> field|comparison|value|value2" or
// "L<level> kind", fields by their display labels.
QStringList Describe(const TKXReport &report, const TKorvex &k)
{
    QStringList rows;
    for (const TKXLineVariant &line : report.Lines()) {
        if (const auto *top = std::get_if<TKXListTop>(&line)) {
            rows << QStringLiteral("L%1 %2").arg(top->Level).arg(ListKindTexts().at(top->Kind));
            continue;
        }
        const auto &c = std::get<TKXCriterion>(line);
        const int field = k.Fields()->IndexOfName(c.Field);
        rows << QStringLiteral("C%1 %2|%3|%4|%5")
                    .arg(c.Level)
                    .arg(field >= 0 ? k.Fields()->Items(field)->DisplayLabel() : c.Field,
                         ComparisonTexts().at(c.Comparison), c.Value1, c.Value2);
    }
    return rows;
}

// A component with the fields NAME, CITY and AMOUNT, saving into a directory of its own,
// and a report being edited: "all" of a criterion, a list "any" holding a criterion and a
// list "none", and a last criterion.
class SelectionEditorTest : public ::testing::Test
{
protected:
    SelectionEditorTest()
    {
        K.SetName(QStringLiteral("Korvex1"));
        test::AddCustomerOrderFields(K);
        K.SetFileDir(Dir.Path());
        const QString name = K.Fields()->Items(0)->Name();
        const QString city = K.Fields()->Items(1)->Name();
        const QString amount = K.Fields()->Items(2)->Name();
        const auto add = [this](TKXLineVariant line, int level) {
            Report.SetCurrentIndex(Report.Count() - 1);
            Report.NewLine(std::move(line), level - Report.CurrentLine()->Level);
        };
        add(TKXCriterion(name, cmpEqual, QStringLiteral("Smith")), 1);
        add(TKXListTop(lkAny), 1);
        add(TKXCriterion(city, cmpNotEqual, QStringLiteral("Oslo")), 2);
        add(TKXListTop(lkNone), 2);
        add(TKXCriterion(amount, cmpBetween, QStringLiteral("1"), QStringLiteral("9")), 3);
        add(TKXCriterion(city, cmpNull), 1);
        Report.SetCurrentLine(Report.TopLine());
    }

    // What a save of the report writes.
    QByteArray FileBytes()
    {
        Report.SaveToFile(QStringLiteral("Korvex11.KXR"), Report.TopKind(), ListKindTexts(),
                          ComparisonTexts(), K);
        return ReadBytes(Dir.File(QStringLiteral("Korvex11.KXR")));
    }

    QStringList Rows() const { return Describe(Report, K); }

    TempDir Dir;
    TKorvex K;
    TKXReport Report{nullptr};
    TKXSelectionEditor Editor{Report, *K.Fields()};
};

const QStringList kRows = {
    "C1 NAME|is equal to|Smith|__",   "L1 any",
    "C2 CITY|is not equal to|Oslo|__", "L2 none",
    "C3 AMOUNT|is between|1|9",        "C1 CITY|is null|__|__",
};

// A command or a choice at a current line, and what the report reads afterwards.
struct EditCase
{
    const char *Name;
    int Current;
    std::function<void(TKXSelectionEditor &)> Edit;
    QStringList Rows;
    int CurrentAfter;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.Name;
}

std::string CaseName(const ::testing::TestParamInfo<EditCase> &info)
{
    return info.param.Name;
}

class SelectionEditorCommand : public SelectionEditorTest,
                               public ::testing::WithParamInterface<EditCase>
{
};

QStringList With(QStringList rows, int at, const QStringList &inserted, int removed = 0)
{
    rows.remove(at, removed);
    for (qsizetype i = 0; i < inserted.size(); ++i)
        rows.insert(at + i, inserted.at(i));
    return rows;
}

const QString kNew1 = QStringLiteral("C1 NAME|is equal to|__|__");
const QString kNew2 = QStringLiteral("C2 NAME|is equal to|__|__");
const QString kNew3 = QStringLiteral("C3 NAME|is equal to|__|__");
const QString kNew4 = QStringLiteral("C4 NAME|is equal to|__|__");

const EditCase kEdits[] = {
    // The start menu.
    {"StartNewCriterion", -1, [](auto &e) { e.NewCriterionInside(); }, With(kRows, 0, {kNew1}), -1},
    {"StartNewList", -1, [](auto &e) { e.NewListInside(); },
     With(kRows, 0, {"L1 all", kNew2}), -1},
    {"StartDeleteAll", -1, [](auto &e) { e.DeleteAll(); }, {}, -1},
    // A criterion's menu.
    {"CriterionNewCriterion", 2, [](auto &e) { e.NewCriterionAfter(); }, With(kRows, 3, {kNew2}), 2},
    {"CriterionNewList", 0, [](auto &e) { e.NewListAfter(); },
     With(kRows, 1, {"L1 all", kNew2}), 0},
    {"CriterionDeleteCriterion", 2, [](auto &e) { e.DeleteLine(); }, With(kRows, 2, {}, 1), -1},
    // The only criterion of the nested list: the list it leaves empty goes too.
    {"CriterionDeleteCascades", 4, [](auto &e) { e.DeleteLine(); }, With(kRows, 3, {}, 2), -1},
    // A list's menu: after the whole list, which makes its last line current.
    {"ListNewCriterion", 1, [](auto &e) { e.NewCriterionAfter(); }, With(kRows, 5, {kNew1}), 4},
    {"ListNewList", 3, [](auto &e) { e.NewListAfter(); }, With(kRows, 5, {"L2 all", kNew3}), 4},
    {"ListNewCriterionInList", 3, [](auto &e) { e.NewCriterionInside(); },
     With(kRows, 4, {kNew3}), 3},
    {"ListNewListInList", 1, [](auto &e) { e.NewListInside(); },
     With(kRows, 2, {"L2 all", kNew3}), 1},
    {"ListNewListInNestedList", 3, [](auto &e) { e.NewListInside(); },
     With(kRows, 4, {"L3 all", kNew4}), 3},
    {"ListDeleteList", 1, [](auto &e) { e.DeleteLine(); }, With(kRows, 1, {}, 4), -1},
    // The word choices.
    {"AnotherFieldResetsTheValues", 4,
     [](auto &e) { e.SetField(QStringLiteral("CUSTOMER.DB->NAME")); },
     With(kRows, 4, {"C3 NAME|is between|__|__"}, 1), 4},
    {"Comparison", 2, [](auto &e) { e.SetComparison(cmpNotBetween); },
     With(kRows, 2, {"C2 CITY|is not between|Oslo|__"}, 1), 2},
    {"FirstValue", 5, [](auto &e) { e.SetValue1(QStringLiteral("it's")); },
     With(kRows, 5, {"C1 CITY|is null|it's|__"}, 1), 5},
    {"EmptyFirstValueIsUnset", 0, [](auto &e) { e.SetValue1(QString()); },
     With(kRows, 0, {"C1 NAME|is equal to|__|__"}, 1), 0},
    {"SecondValue", 4, [](auto &e) { e.SetValue2(QStringLiteral("20")); },
     With(kRows, 4, {"C3 AMOUNT|is between|1|20"}, 1), 4},
    {"EmptySecondValueIsUnset", 4, [](auto &e) { e.SetValue2(QString()); },
     With(kRows, 4, {"C3 AMOUNT|is between|1|__"}, 1), 4},
    {"ListKind", 3, [](auto &e) { e.SetListKind(lkAll); }, With(kRows, 3, {"L2 all"}, 1), 3},
};

TEST_P(SelectionEditorCommand, ChangesTheReportAndUndoesBackToTheSameFile)
{
    const EditCase &c = GetParam();
    ASSERT_EQ(Rows(), kRows);
    const QByteArray before = FileBytes();
    Editor.SetCurrentLine(c.Current);

    // WHEN the command runs THEN the report reads as expected
    c.Edit(Editor);
    EXPECT_EQ(Rows(), c.Rows);
    EXPECT_EQ(Editor.CurrentLine(), c.CurrentAfter);
    const QByteArray after = FileBytes();
    EXPECT_NE(after, before);
    ASSERT_TRUE(Editor.CanUndo());

    // WHEN it is undone THEN the file is the one before, byte for byte
    Editor.Undo();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Rows(), kRows);
    EXPECT_EQ(Editor.CurrentLine(), c.Current);
    EXPECT_FALSE(Editor.CanUndo());

    // WHEN it is made again THEN the file is the one after
    ASSERT_TRUE(Editor.CanRedo());
    Editor.Redo();
    EXPECT_EQ(FileBytes(), after);
    EXPECT_EQ(Editor.CurrentLine(), c.CurrentAfter);
    EXPECT_FALSE(Editor.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(Menus, SelectionEditorCommand, ::testing::ValuesIn(kEdits), CaseName);

using TPlace = TKXSelectionEditor::TPlace;

const QString kSmith = QStringLiteral("C1 NAME|is equal to|Smith|__");
const QString kOslo = QStringLiteral("C2 CITY|is not equal to|Oslo|__");
const QString kRange = QStringLiteral("C3 AMOUNT|is between|1|9");
const QString kNull = QStringLiteral("C1 CITY|is null|__|__");

// Moving and copying: the current line goes with the lines of its list, one place in reading
// order at a time or to a place seen from a target line, and a list it leaves empty goes.
const EditCase kMoves[] = {
    {"UpPastACriterion", 1, [](auto &e) { EXPECT_TRUE(e.MoveUp()); },
     {"L1 any", kOslo, "L2 none", kRange, kSmith, kNull}, 0},
    {"UpIntoTheListBefore", 5, [](auto &e) { EXPECT_TRUE(e.MoveUp()); },
     {kSmith, "L1 any", kOslo, "L2 none", kRange, "C2 CITY|is null|__|__"}, 5},
    {"UpOutOfItsList", 2, [](auto &e) { EXPECT_TRUE(e.MoveUp()); },
     {kSmith, "C1 CITY|is not equal to|Oslo|__", "L1 any", "L2 none", kRange, kNull}, 1},
    {"UpOutOfAListItLeavesEmpty", 4, [](auto &e) { EXPECT_TRUE(e.MoveUp()); },
     {kSmith, "L1 any", kOslo, "C2 AMOUNT|is between|1|9", kNull}, 3},
    {"DownIntoTheListAfter", 0, [](auto &e) { EXPECT_TRUE(e.MoveDown()); },
     {"L1 any", "C2 NAME|is equal to|Smith|__", kOslo, "L2 none", kRange, kNull}, 1},
    {"DownIntoTheNestedList", 2, [](auto &e) { EXPECT_TRUE(e.MoveDown()); },
     {kSmith, "L1 any", "L2 none", "C3 CITY|is not equal to|Oslo|__", kRange, kNull}, 3},
    {"DownOutOfItsListWithItsLines", 3, [](auto &e) { EXPECT_TRUE(e.MoveDown()); },
     {kSmith, "L1 any", kOslo, "L1 none", "C2 AMOUNT|is between|1|9", kNull}, 3},
    {"DownOutOfAListItLeavesEmpty", 4, [](auto &e) { EXPECT_TRUE(e.MoveDown()); },
     {kSmith, "L1 any", kOslo, "C2 AMOUNT|is between|1|9", kNull}, 3},
    {"DuplicateACriterion", 4, [](auto &e) { e.Duplicate(); },
     With(kRows, 5, {kRange}), 5},
    {"DuplicateAListWithItsLines", 1, [](auto &e) { e.Duplicate(); },
     With(kRows, 5, {"L1 any", kOslo, "L2 none", kRange}), 5},
    {"ToTheTopSentence", 3, [](auto &e) { EXPECT_TRUE(e.MoveTo(-1, TPlace::Inside)); },
     {"L1 none", "C2 AMOUNT|is between|1|9", kSmith, "L1 any", kOslo, kNull}, 0},
    {"IntoANestedList", 5, [](auto &e) { EXPECT_TRUE(e.MoveTo(3, TPlace::Inside)); },
     {kSmith, "L1 any", kOslo, "L2 none", "C3 CITY|is null|__|__", kRange}, 4},
    {"AfterAWholeList", 0, [](auto &e) { EXPECT_TRUE(e.MoveTo(1, TPlace::After)); },
     {"L1 any", kOslo, "L2 none", kRange, kSmith, kNull}, 4},
    {"BeforeALineDeeperDown", 0, [](auto &e) { EXPECT_TRUE(e.MoveTo(4, TPlace::Before)); },
     {"L1 any", kOslo, "L2 none", "C3 NAME|is equal to|Smith|__", kRange, kNull}, 3},
    {"AListOutOfTheListItIsIn", 3, [](auto &e) { EXPECT_TRUE(e.MoveTo(1, TPlace::After)); },
     {kSmith, "L1 any", kOslo, "L1 none", "C2 AMOUNT|is between|1|9", kNull}, 3},
};

INSTANTIATE_TEST_SUITE_P(Moves, SelectionEditorCommand, ::testing::ValuesIn(kMoves), CaseName);

TEST_F(SelectionEditorTest, AMoveWithoutAPlaceToGoChangesNothing)
{
    struct Case
    {
        const char *what;
        int current;
        std::function<bool(TKXSelectionEditor &)> move;
    };
    const Case cases[] = {
        {"up from the first place", 0, [](auto &e) { return e.MoveUp(); }},
        {"down from the last place", 5, [](auto &e) { return e.MoveDown(); }},
        {"up with the top sentence current", -1, [](auto &e) { return e.MoveUp(); }},
        {"down with the top sentence current", -1, [](auto &e) { return e.MoveDown(); }},
        {"into its own list", 1, [](auto &e) { return e.MoveTo(3, TPlace::Inside); }},
        {"after a line of its own list", 1, [](auto &e) { return e.MoveTo(2, TPlace::After); }},
        {"inside a criterion", 5, [](auto &e) { return e.MoveTo(0, TPlace::Inside); }},
        {"before the top sentence", 5, [](auto &e) { return e.MoveTo(-1, TPlace::Before); }},
        {"where it is already", 2, [](auto &e) { return e.MoveTo(3, TPlace::Before); }},
        {"after the line before it", 3, [](auto &e) { return e.MoveTo(2, TPlace::After); }},
        {"the top sentence somewhere", -1, [](auto &e) { return e.MoveTo(0, TPlace::After); }},
    };
    QSignalSpy changed(&Editor, &TKXSelectionEditor::Changed);
    const QByteArray before = FileBytes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Editor.SetCurrentLine(c.current);
        EXPECT_FALSE(c.move(Editor));
        EXPECT_EQ(Editor.CurrentLine(), c.current);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(Editor.CanUndo());
    EXPECT_EQ(FileBytes(), before);

    // The questions the menus ask before they offer a move.
    const auto can = [this](int current) {
        Editor.SetCurrentLine(current);
        return std::pair(Editor.CanMoveUp(), Editor.CanMoveDown());
    };
    EXPECT_EQ(can(0), std::pair(false, true));
    EXPECT_EQ(can(5), std::pair(true, false));
    EXPECT_EQ(can(4), std::pair(true, true));
    EXPECT_EQ(can(-1), std::pair(false, false));
    Editor.SetCurrentLine(1);
    EXPECT_FALSE(Editor.CanMoveTo(4, TPlace::Before));
    EXPECT_TRUE(Editor.CanMoveTo(5, TPlace::After));

    // A target that is no line, and a copy of the top sentence, are errors of the caller.
    EXPECT_THROW(Editor.MoveTo(6, TPlace::Before), platform::EListError);
    EXPECT_THROW(Editor.CanMoveTo(-2, TPlace::Inside), platform::EListError);
    Editor.SetCurrentLine(-1);
    EXPECT_THROW(Editor.Duplicate(), platform::EListError);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(SelectionEditorTest, RepeatedMovesWalkALineThroughEveryPlaceAndBack)
{
    // GIVEN the last criterion, moved up one place at a time to the top
    Editor.SetCurrentLine(5);
    QStringList walk;
    int steps = 0;
    while (Editor.CanMoveUp()) {
        ASSERT_TRUE(Editor.MoveUp());
        walk << QStringLiteral("%1:%2").arg(Editor.CurrentLine()).arg(
            Report.Get(Editor.CurrentLine())->Level);
        ASSERT_LT(++steps, 20);
    }
    // THEN it visited every place between the lines, on the level of that place
    EXPECT_EQ(walk, (QStringList{"5:2", "5:3", "4:3", "3:2", "2:2", "1:1", "0:1"}));
    // AND as many moves down bring it back where it was, with the report as it was
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(Editor.MoveDown());
    EXPECT_EQ(Rows(), kRows);
    EXPECT_EQ(Editor.CurrentLine(), 5);
    EXPECT_FALSE(Editor.MoveDown());
    // AND every move is one change of the history
    for (int i = 0; i < 2 * steps; ++i)
        Editor.Undo();
    EXPECT_FALSE(Editor.CanUndo());
    EXPECT_EQ(Rows(), kRows);
}

TEST_F(SelectionEditorTest, AMoveTellsTheViewsTheLinesBetweenItsTwoPlaces)
{
    QSignalSpy lines(&Editor, &TKXSelectionEditor::LinesChanged);
    Editor.SetCurrentLine(0);
    Editor.MoveTo(1, TPlace::After); // five lines change their places
    Editor.SetCurrentLine(3);
    Editor.Duplicate();              // the copy comes after the line
    const QList<QList<QVariant>> expected = {{0, 5, 5}, {4, 0, 1}};
    ASSERT_EQ(lines.count(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines.at(i), expected.at(i)) << i;
}

TEST_F(SelectionEditorTest, TheTopKindIsUndoneLikeEveryOtherChange)
{
    const QByteArray before = FileBytes();
    QSignalSpy topKind(&Editor, &TKXSelectionEditor::TopKindChanged);
    QSignalSpy lines(&Editor, &TKXSelectionEditor::LinesChanged);
    Editor.SetTopKind(lkNone);
    EXPECT_EQ(Report.TopKind(), lkNone);
    EXPECT_TRUE(FileBytes().contains("\r\nTop=2\r\n"));
    Editor.Undo();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(topKind.count(), 2);
    EXPECT_EQ(lines.count(), 0);
    // The same kind again is no change.
    Editor.SetTopKind(lkAll);
    EXPECT_FALSE(Editor.CanUndo());
}

TEST_F(SelectionEditorTest, ChoosingWhatIsThereAlreadyIsNoChange)
{
    QSignalSpy changed(&Editor, &TKXSelectionEditor::Changed);
    Editor.SetCurrentLine(2);
    Editor.SetField(QStringLiteral("CUSTOMER.DB->CITY"));
    Editor.SetComparison(cmpNotEqual);
    Editor.SetValue1(QStringLiteral("Oslo"));
    Editor.SetValue2(QString());
    Editor.SetCurrentLine(1);
    Editor.SetListKind(lkAny);
    Editor.SetCurrentLine(-1);
    Editor.DeleteAll();
    Editor.DeleteAll();
    EXPECT_EQ(changed.count(), 1);
    Editor.Undo();
    // Deleting all of an empty report changes nothing either.
    TKXReport empty(nullptr);
    TKXSelectionEditor editor(empty, *K.Fields());
    editor.DeleteAll();
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(Rows(), kRows);
}

TEST_F(SelectionEditorTest, ACommandOnALineOfTheWrongKindChangesNothing)
{
    struct Case
    {
        const char *what;
        int current;
        std::function<void(TKXSelectionEditor &)> edit;
        const char *className;
        QString message;
    };
    const QString noCriterion = QStringLiteral("The current line is no criterion");
    const QString noList = QStringLiteral("The current line is no list");
    const QString nothingAfter = QStringLiteral("The top sentence has no line after it");
    const Case cases[] = {
        {"a criterion after the top sentence", -1, [](auto &e) { e.NewCriterionAfter(); },
         "EInvalidOperation", nothingAfter},
        {"a list after the top sentence", -1, [](auto &e) { e.NewListAfter(); },
         "EInvalidOperation", nothingAfter},
        {"a criterion inside a criterion", 0, [](auto &e) { e.NewCriterionInside(); },
         "EInvalidOperation", noList},
        {"a list inside a criterion", 5, [](auto &e) { e.NewListInside(); }, "EInvalidOperation",
         noList},
        {"the top sentence deleted", -1, [](auto &e) { e.DeleteLine(); }, "EListError",
         QStringLiteral("List index out of bounds (-1)")},
        {"a field for a list", 1, [](auto &e) { e.SetField(QStringLiteral("CUSTOMER.DB->NAME")); },
         "EInvalidOperation", noCriterion},
        {"a value for the top sentence", -1, [](auto &e) { e.SetValue1(QStringLiteral("x")); },
         "EInvalidOperation", noCriterion},
        {"a kind for a criterion", 0, [](auto &e) { e.SetListKind(lkNone); }, "EInvalidOperation",
         noList},
        {"a kind for the top sentence, as a list's", -1, [](auto &e) { e.SetListKind(lkNone); },
         "EInvalidOperation", noList},
        {"a comparison that does not exist", 0, [](auto &e) { e.SetComparison(TComparison(17)); },
         "EListError", QStringLiteral("List index out of bounds (17)")},
        {"a list kind that does not exist", -1, [](auto &e) { e.SetTopKind(TListKind(3)); },
         "EListError", QStringLiteral("List index out of bounds (3)")},
    };
    const QByteArray before = FileBytes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Editor.SetCurrentLine(c.current);
        try {
            c.edit(Editor);
            ADD_FAILURE() << "done";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Editor.CurrentLine(), c.current);
        EXPECT_FALSE(Editor.CanUndo());
    }
    EXPECT_EQ(FileBytes(), before);
    EXPECT_THROW(Editor.SetCurrentLine(6), platform::EListError);
    EXPECT_THROW(Editor.SetCurrentLine(-2), platform::EListError);
}

TEST_F(SelectionEditorTest, ANewCriterionNeedsAField)
{
    TKXFields none;
    TKXReport report(nullptr);
    TKXSelectionEditor editor(report, none);
    for (const auto &command : {&TKXSelectionEditor::NewCriterionInside,
                                &TKXSelectionEditor::NewListInside}) {
        try {
            (editor.*command)();
            ADD_FAILURE() << "made a line";
        } catch (const EFieldsNotFound &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No fields found"));
        }
    }
    EXPECT_EQ(report.Count(), 0);
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(SelectionEditorTest, UndoAndRedoWalkTheWholeHistory)
{
    // GIVEN five changes, with the file after each
    std::vector<QByteArray> files{FileBytes()};
    const std::function<void()> edits[] = {
        [this] { Editor.SetCurrentLine(1); Editor.NewListInside(); },
        [this] { Editor.SetCurrentLine(2); Editor.SetListKind(lkNone); },
        [this] { Editor.SetCurrentLine(3); Editor.SetValue1(QStringLiteral("Nils")); },
        [this] { Editor.SetCurrentLine(0); Editor.DeleteLine(); },
        [this] { Editor.SetTopKind(lkAny); },
    };
    for (const auto &edit : edits) {
        edit();
        files.push_back(FileBytes());
    }
    // WHEN all are undone THEN each step gives the file before it
    for (std::size_t i = files.size() - 1; i > 0; --i) {
        Editor.Undo();
        EXPECT_EQ(FileBytes(), files[i - 1]) << "undo to " << i - 1;
    }
    EXPECT_FALSE(Editor.CanUndo());
    Editor.Undo();
    EXPECT_EQ(FileBytes(), files.front());
    // WHEN all are made again THEN each step gives the file after it
    for (std::size_t i = 1; i < files.size(); ++i) {
        Editor.Redo();
        EXPECT_EQ(FileBytes(), files[i]) << "redo to " << i;
    }
    Editor.Redo();
    EXPECT_EQ(FileBytes(), files.back());

    // A change after undoing drops what was undone.
    Editor.Undo();
    Editor.Undo();
    Editor.SetCurrentLine(-1);
    Editor.NewCriterionInside();
    EXPECT_FALSE(Editor.CanRedo());
    Editor.Undo();
    EXPECT_EQ(FileBytes(), files[3]);
}

TEST_F(SelectionEditorTest, ViewsHearWhichLinesChanged)
{
    QSignalSpy lines(&Editor, &TKXSelectionEditor::LinesChanged);
    QSignalSpy changed(&Editor, &TKXSelectionEditor::Changed);
    QSignalSpy reset(&Editor, &TKXSelectionEditor::ReportReset);

    Editor.SetCurrentLine(1);
    Editor.NewListAfter();       // two lines after the list of five
    Editor.SetCurrentLine(4);
    Editor.DeleteLine();         // the nested list goes with its only criterion
    Editor.SetCurrentLine(0);
    Editor.SetValue1(QStringLiteral("Hansen"));
    Editor.Undo();

    const QList<QList<QVariant>> expected = {{5, 0, 2}, {3, 2, 0}, {0, 1, 1}, {0, 1, 1}};
    ASSERT_EQ(lines.count(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines.at(i), expected.at(i)) << i;
    EXPECT_EQ(changed.count(), 4);

    // Loading another report is no change of this one: the history goes.
    Editor.Reset();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_FALSE(Editor.CanUndo());
    EXPECT_FALSE(Editor.CanRedo());
}

} // namespace
