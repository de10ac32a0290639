// The selection dialog's rows edited without a mouse: the focus stops and the keys that move
// it, open words and buttons, insert, delete, move and duplicate rows; undo and redo; moving
// rows with the row menu and by drag and drop.

#include "report/KXReport.h"
#include "report/KXSelectionEditor.h"
#include "support/KXStrings.h"

#include "DialogDriver.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>

// The mime data a drag of a row carries is made by the drag itself; a test makes the same.
#include "dialog/KXRowDragDrop_p.h"

using namespace korvex;
using namespace korvex::test;

namespace {

using TPart = TKXReportView::TPart;


const char *PartName(TPart part)
{
    switch (part) {
    case TPart::Button: return "Button";
    case TPart::Value: return "Value";
    case TPart::Field: return "Field";
    case TPart::Comparison: return "Comparison";
    case TPart::Value2: return "Value2";
    }
    return "?";
}

// Where the keyboard's focus is: "StartBtn", "AllLbl", "2:Field" for a row's word, or the
// focused control's name.
QString Focused(TKorvexDlg &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    if (focus->objectName() == QLatin1String("StartBtn")
        || focus->objectName() == QLatin1String("AllLbl"))
        return focus->objectName();
    int line = 0;
    TPart part = TPart::Button;
    if (dialog.Rows() && dialog.Rows()->Locate(focus, line, part))
        return QStringLiteral("%1:%2").arg(line).arg(QLatin1String(PartName(part)));
    return focus->objectName();
}

// A key pressed where the focus is, as the keyboard sends it.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Without a focused control the window takes the key.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget()
                                                 : QApplication::activeWindow();
    ASSERT_NE(focus, nullptr) << "no window for the key";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

void Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        Key(key, modifiers);
}

// Text typed where the focus is.
void TypeHere(const QString &text)
{
    Type(QApplication::focusWidget(), text);
    QApplication::processEvents();
}

// Counts the mouse events of the whole application while it lives.
class MouseEventCount : public QObject
{
public:
    MouseEventCount() { qApp->installEventFilter(this); }
    ~MouseEventCount() override { qApp->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++Count;
            break;
        default:
            break;
        }
        return false;
    }
};

class KeyboardEditingTest : public DialogFixture
{
public:
    // The keyboard's focus given to a stop, as Tab would.
    static void FocusOn(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// ---------------------------------------------------------------------------------------
// The whole job by keyboard

TEST_F(KeyboardEditingTest, ANestedSelectionBuiltMovedAndUndoneByKeysAloneSavesWhatTheEditorMakes)
{
    MouseEventCount mouse;
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN the dialog as it opens, the focus on the first control of the tab order
        EXPECT_EQ(Focused(dialog), QStringLiteral("ReportTypeCmb"));
        // WHEN Tab goes past the combo boxes, Save, Sorting and the page tabs
        Keys(Qt::Key_Tab, 5);
        ASSERT_EQ(Focused(dialog), QStringLiteral("StartBtn"));
        // AND Enter opens the start menu, where Down and Enter choose "New list"
        Key(Qt::Key_Return);
        ASSERT_EQ(OpenPopups(dialog), QStringList{"StartBox"});
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        ASSERT_EQ(RowTexts(dialog), (QStringList{"0 all of the following apply:",
                                                 "1 Name is equal to __"}));
        // AND the new list's kind, which has the focus, becomes "any"
        ASSERT_EQ(Focused(dialog), QStringLiteral("0:Value"));
        Key(Qt::Key_Space);
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(dialog), QStringLiteral("0:Value"));
        // AND the criterion below gets the field City and the value Oslo
        Key(Qt::Key_Down);
        ASSERT_EQ(Focused(dialog), QStringLiteral("1:Field"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        Keys(Qt::Key_Right, 2);
        ASSERT_EQ(Focused(dialog), QStringLiteral("1:Value"));
        Key(Qt::Key_Return);
        ASSERT_EQ(OpenPopups(dialog), QStringList{"MaskEdit"});
        TypeHere(QStringLiteral("Oslo"));
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(dialog), QStringLiteral("1:Button"));
        // AND Insert adds a criterion after it: Amount between 100 and 200
        Key(Qt::Key_Insert);
        ASSERT_EQ(Focused(dialog), QStringLiteral("2:Field"));
        Key(Qt::Key_Return);
        Keys(Qt::Key_Down, 4);
        Key(Qt::Key_Return);
        Key(Qt::Key_Right);
        Key(Qt::Key_Return);
        Keys(Qt::Key_Down, 5);
        Key(Qt::Key_Return);
        Key(Qt::Key_Right);
        Key(Qt::Key_Return);
        TypeHere(QStringLiteral("100"));
        Key(Qt::Key_Return);
        Keys(Qt::Key_Right, 4);
        ASSERT_EQ(Focused(dialog), QStringLiteral("2:Value2"));
        Key(Qt::Key_Space);
        TypeHere(QStringLiteral("200"));
        Key(Qt::Key_Return);
        ASSERT_EQ(RowTexts(dialog), (QStringList{"0 any of the following apply:",
                                                 "1 City is equal to Oslo",
                                                 "2 Amount is between 100 and 200"}));
        // AND Ctrl+D copies it, the copy starts at 300, and Ctrl+Up takes it up twice
        ASSERT_EQ(Focused(dialog), QStringLiteral("2:Button"));
        Key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_EQ(Focused(dialog), QStringLiteral("3:Button"));
        Keys(Qt::Key_Right, 3);
        Key(Qt::Key_Return);
        TypeHere(QStringLiteral("300"));
        Key(Qt::Key_Return);
        Keys(Qt::Key_Up, 2, Qt::ControlModifier);
        ASSERT_EQ(Focused(dialog), QStringLiteral("1:Button"));
        ASSERT_EQ(RowTexts(dialog), (QStringList{"0 any of the following apply:",
                                                 "1 Amount is between 300 and 200",
                                                 "2 City is equal to Oslo",
                                                 "3 Amount is between 100 and 200"}));
        // AND after the list a criterion Name equal to Smith, moved into the list and out
        Key(Qt::Key_Up);
        ASSERT_EQ(Focused(dialog), QStringLiteral("0:Button"));
        Key(Qt::Key_Insert);
        ASSERT_EQ(Focused(dialog), QStringLiteral("4:Field"));
        Keys(Qt::Key_Right, 2);
        Key(Qt::Key_Return);
        TypeHere(QStringLiteral("Smith"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(RowIndents(dialog).value(4), 30) << "moved into the list";
        Key(Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(RowIndents(dialog).value(4), 0) << "moved out again";
        // AND the whole list goes down past it, with everything inside it
        Keys(Qt::Key_Up, 4);
        ASSERT_EQ(Focused(dialog), QStringLiteral("0:Button"));
        Key(Qt::Key_Down, Qt::ControlModifier);
        ASSERT_EQ(Focused(dialog), QStringLiteral("1:Button"));
        const QStringList built = {"0 Name is equal to Smith", "1 any of the following apply:",
                                   "2 Amount is between 300 and 200", "3 City is equal to Oslo",
                                   "4 Amount is between 100 and 200"};
        ASSERT_EQ(RowTexts(dialog), built);
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 30, 30}));
        // AND Delete removes the list, Ctrl+Z brings it back
        Key(Qt::Key_Delete);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to Smith"});
        ASSERT_EQ(Focused(dialog), QStringLiteral("0:Button"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(RowTexts(dialog), built);
        // AND Alt+O, the accelerator of OK, closes the dialog (a button's accelerator shows
        // the button pressed for a moment first)
        Key(Qt::Key_O, Qt::AltModifier);
        for (int wait = 0; wait < 200 && dialog.isVisible(); ++wait)
            QTest::qWait(10);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(mouse.Count, 0);

    // THEN the file holds what the headless editor makes of the same commands
    TKXReport report(nullptr);
    TKXSelectionEditor editor(report, *Korvex->Fields());
    const auto field = [this](int i) { return Korvex->Fields()->Items(i)->Name(); };
    editor.NewListInside();
    editor.SetCurrentLine(0);
    editor.SetListKind(lkAny);
    editor.SetCurrentLine(1);
    editor.SetField(field(1));
    editor.SetValue1(QStringLiteral("Oslo"));
    editor.SetCurrentLine(editor.NewCriterionAfter());
    editor.SetField(field(4));
    editor.SetComparison(cmpBetween);
    editor.SetValue1(QStringLiteral("100"));
    editor.SetValue2(QStringLiteral("200"));
    editor.Duplicate();
    editor.SetValue1(QStringLiteral("300"));
    editor.MoveUp();
    editor.MoveUp();
    editor.SetCurrentLine(0);
    editor.SetCurrentLine(editor.NewCriterionAfter());
    editor.SetValue1(QStringLiteral("Smith"));
    editor.MoveUp();
    editor.MoveDown();
    editor.SetCurrentLine(0);
    editor.MoveDown();
    editor.DeleteLine();
    editor.Undo();
    report.SetReportName(QStringLiteral("[NEW REPORT]"));
    report.SetRepType(Korvex->ReportTypes()->Items(0));
    report.SaveToFile(QStringLiteral("Headless.TMP"), report.TopKind(), ListKindTexts(),
                      ComparisonTexts(), *Korvex);
    EXPECT_EQ(ReadBytes(File(kNewReportFile)), ReadBytes(File(QStringLiteral("Headless.TMP"))));
}

// ---------------------------------------------------------------------------------------
// The stops and the keys that move between them

TEST_F(KeyboardEditingTest, TabAndShiftTabGoThroughTheStopsWhereThePageControlStands)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        FocusOn(pages->tabBar());
        // WHEN Tab is pressed from the page tabs THEN the stops come in reading order
        QStringList forward;
        for (int i = 0; i < 40 && forward.value(forward.size() - 1) != QLatin1String("OKBtn"); ++i) {
            Key(Qt::Key_Tab);
            forward << Focused(dialog);
        }
        const QStringList stops = {
            "StartBtn", "AllLbl",
            "0:Button", "0:Field", "0:Comparison", "0:Value",
            "1:Button", "1:Value",
            "2:Button", "2:Field", "2:Comparison", "2:Value",
            "3:Button", "3:Value",
            "4:Button", "4:Field", "4:Comparison", "4:Value", "4:Value2",
            "5:Button", "5:Field", "5:Comparison",
            "6:Button", "6:Field", "6:Comparison", "6:Value",
            "7:Button", "7:Field", "7:Comparison", "7:Value"};
        EXPECT_EQ(forward, stops + QStringList{"OKBtn"});
        // AND Shift+Tab goes back the same way to the page tabs
        QStringList backward;
        for (int i = 0; i < 40 && QApplication::focusWidget() != pages->tabBar(); ++i) {
            Key(Qt::Key_Backtab);
            backward << Focused(dialog);
        }
        QStringList expected(stops.rbegin(), stops.rend());
        expected << pages->tabBar()->objectName();
        EXPECT_EQ(backward, expected);
    });
}

struct MoveCase
{
    const char *name;
    QString from;
    Qt::Key key;
    QString to;
};

void PrintTo(const MoveCase &c, std::ostream *os)
{
    *os << c.name;
}

class ArrowKeys : public KeyboardEditingTest, public ::testing::WithParamInterface<MoveCase>
{
};

// The stop named as Focused() names it.
QWidget *Stop(TKorvexDlg &dialog, const QString &name)
{
    if (!name.contains(u':'))
        return Control(dialog, name);
    const int line = name.section(u':', 0, 0).toInt();
    const QString part = name.section(u':', 1);
    for (const TPart p : {TPart::Button, TPart::Field, TPart::Comparison, TPart::Value, TPart::Value2}) {
        if (part == QLatin1String(PartName(p)))
            return dialog.Rows()->Widget(line, p);
    }
    return nullptr;
}

TEST_P(ArrowKeys, MoveBetweenRowsAndWords)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        FocusOn(Stop(dialog, GetParam().from));
        Key(GetParam().key);
        EXPECT_EQ(Focused(dialog), GetParam().to);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
    });
}

const MoveCase kArrowMoves[] = {
    {"down from the start button to the first row", "StartBtn", Qt::Key_Down, "0:Button"},
    {"down from the top kind to the first row's field", "AllLbl", Qt::Key_Down, "0:Field"},
    {"up from the first row to the top sentence", "0:Field", Qt::Key_Up, "AllLbl"},
    {"down keeps the place in the row", "0:Comparison", Qt::Key_Down, "1:Value"},
    {"down from a list to a criterion", "1:Value", Qt::Key_Down, "2:Field"},
    {"up to a shorter row takes its last word", "6:Value", Qt::Key_Up, "5:Comparison"},
    {"down from the last row stays", "7:Field", Qt::Key_Down, "7:Field"},
    {"right to the next word", "4:Value", Qt::Key_Right, "4:Value2"},
    {"right from the last word stays", "4:Value2", Qt::Key_Right, "4:Value2"},
    {"left to the button", "2:Field", Qt::Key_Left, "2:Button"},
    {"left from the button stays", "2:Button", Qt::Key_Left, "2:Button"},
    {"right on the top sentence", "StartBtn", Qt::Key_Right, "AllLbl"},
};

INSTANTIATE_TEST_SUITE_P(Stops, ArrowKeys, ::testing::ValuesIn(kArrowMoves), RowName());

struct OpenCase
{
    const char *name;
    QString stop;
    Qt::Key key;
    QString opens;
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpeningKeys : public KeyboardEditingTest, public ::testing::WithParamInterface<OpenCase>
{
};

// Space and Enter open what a click opens, and Escape gives the focus back to the stop.
TEST_P(OpeningKeys, OpenWhatAClickOpens)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        QWidget *stop = Stop(dialog, GetParam().stop);
        FocusOn(stop);
        Key(GetParam().key);
        EXPECT_EQ(OpenPopups(dialog), QStringList{GetParam().opens});
        EXPECT_TRUE(dialog.isVisible());
        if (GetParam().opens == QLatin1String("MaskEdit"))
            return;
        Key(Qt::Key_Escape);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), stop);
        EXPECT_TRUE(dialog.isVisible());
    });
}

const OpenCase kOpenings[] = {
    {"Enter on the start button", "StartBtn", Qt::Key_Return, "StartBox"},
    {"Space on the top kind", "AllLbl", Qt::Key_Space, "ListCriteriaBox"},
    {"Enter on a criterion's button", "0:Button", Qt::Key_Return, "CriteriaBox"},
    {"Space on a list's button", "1:Button", Qt::Key_Space, "ListTopBox"},
    {"Enter on a list's kind", "3:Value", Qt::Key_Enter, "ListCriteriaBox"},
    {"Space on a field", "2:Field", Qt::Key_Space, "FieldBox"},
    {"Enter on a comparison", "4:Comparison", Qt::Key_Return, "CompareBox"},
    {"Space on an enumerated value", "7:Value", Qt::Key_Space, "ValuesBox"},
    {"Enter on a value", "4:Value2", Qt::Key_Return, "MaskEdit"},
};

INSTANTIATE_TEST_SUITE_P(Stops, OpeningKeys, ::testing::ValuesIn(kOpenings), RowName());

TEST_F(KeyboardEditingTest, EnterOutsideTheRowsPressesOk)
{
    SaveNested();
    bool ok = false;
    {
        UnsetValuesAnswer goOn;
        ok = RunDialog([](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            FocusOn(Control(dialog, QStringLiteral("ReportNameCmb")));
            Key(Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(goOn.Questions.size(), 1);
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(Korvex->ActiveReport(), kNested);
}

TEST_F(KeyboardEditingTest, DeleteAndInsertActOnTheFocusedRow)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        // GIVEN the focus on the first of the two criteria of the list "none"
        FocusOn(Stop(dialog, QStringLiteral("4:Comparison")));
        // WHEN Delete is pressed THEN the criterion goes, and the focus is on the row now in
        // its place
        Key(Qt::Key_Delete);
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to Smith", "1 any of the following apply:",
                               "2 City is equal to Oslo", "3 none of the following apply:",
                               "4 Country is null", "5 Customer number is greater than __",
                               "6 Status is equal to Paid"}));
        EXPECT_EQ(Focused(dialog), QStringLiteral("4:Button"));
        // WHEN it is pressed again THEN the list's last criterion goes with the list
        Key(Qt::Key_Delete);
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to Smith", "1 any of the following apply:",
                               "2 City is equal to Oslo", "3 Customer number is greater than __",
                               "4 Status is equal to Paid"}));
        EXPECT_EQ(Focused(dialog), QStringLiteral("3:Button"));
        // WHEN Insert is pressed on the start button THEN a criterion comes first
        FocusOn(Control(dialog, QStringLiteral("StartBtn")));
        Key(Qt::Key_Insert);
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to __"));
        EXPECT_EQ(Focused(dialog), QStringLiteral("0:Field"));
        // AND on a list's word, after the whole list
        FocusOn(Stop(dialog, QStringLiteral("2:Value")));
        Key(Qt::Key_Insert);
        EXPECT_EQ(RowTexts(dialog).at(5), QStringLiteral("5 Name is equal to __"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 0, 30, 30, 0, 0}));
        EXPECT_EQ(Focused(dialog), QStringLiteral("5:Field"));
        // AND Delete on the top sentence deletes nothing
        const int count = int(RowTexts(dialog).size());
        FocusOn(Control(dialog, QStringLiteral("StartBtn")));
        Key(Qt::Key_Delete);
        EXPECT_EQ(RowTexts(dialog).size(), count);
        EXPECT_TRUE(dialog.isVisible());
    });
}

// ---------------------------------------------------------------------------------------
// Undo and redo

TEST_F(KeyboardEditingTest, UndoGoesBackToTheOpeningStateAndRedoForwardAgain)
{
    SaveNested();
    const QByteArray saved = ReadBytes(File(QStringLiteral("Korvex11.KXR")));
    Korvex->SetActiveReport(kNested);
    UnsetValuesAnswer goOn;
    const bool ok = RunDialog([](TKorvexDlg &dialog) {
        auto *undo = Control<QPushButton>(dialog, QStringLiteral("UndoBtn"));
        auto *redo = Control<QPushButton>(dialog, QStringLiteral("RedoBtn"));
        // GIVEN the saved report opened: nothing to undo
        ASSERT_EQ(RowTexts(dialog), NestedRows());
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
        // WHEN three changes are made
        ChooseWord(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   QStringLiteral("all"));
        CriterionMenu(dialog, 0, QStringLiteral("Delete criterion"));
        ChooseWord(dialog, 3, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is null"));
        const QStringList changed = RowTexts(dialog);
        EXPECT_TRUE(undo->isEnabled());
        // THEN the button, Ctrl+Z and Ctrl+Z take them back, one each, to the rows opened
        Click(undo);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(undo->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(RowTexts(dialog), NestedRows());
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_TRUE(redo->isEnabled());
        // AND the button, Ctrl+Shift+Z and Ctrl+Y make them again
        Click(redo);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(RowTexts(dialog), changed);
        EXPECT_FALSE(redo->isEnabled());
        // AND undone again, OK saves the report as it was opened
        for (int i = 0; i < 3; ++i)
            Click(undo);
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), saved);
}

TEST_F(KeyboardEditingTest, AnotherReportStartsANewHistory)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        auto *undo = Control<QPushButton>(dialog, QStringLiteral("UndoBtn"));
        StartMenu(dialog, QStringLiteral("New criterion"));
        ASSERT_TRUE(undo->isEnabled());
        // WHEN another report is chosen THEN its rows have no history
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        EXPECT_FALSE(undo->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(RowTexts(dialog), NestedRows());
        // AND so has "[New report]", emptied
        CriterionMenu(dialog, 0, QStringLiteral("Delete criterion"));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
    });
}

TEST_F(KeyboardEditingTest, CtrlZInTheValueEditorIsTheEditorsOwn)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        CriterionMenu(dialog, 7, QStringLiteral("Delete criterion"));
        const QStringList rows = RowTexts(dialog);
        // WHEN Ctrl+Z is pressed while a value is typed
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        auto *editor = Control<QLineEdit>(dialog, QStringLiteral("MaskEdit"));
        Type(editor, QStringLiteral("Jones"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        // THEN the editor stays open and the deleted row stays deleted
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(RowTexts(dialog), rows);
        EXPECT_TRUE(Control(dialog, QStringLiteral("UndoBtn"))->isEnabled());
    });
}

// ---------------------------------------------------------------------------------------
// Moving and duplicating with the row menus

TEST_F(KeyboardEditingTest, TheRowMenusMoveAndDuplicateWhereTheLineCanGo)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        const auto enabled = [&dialog](const QString &menu) {
            QStringList items;
            auto *list = Control<QListWidget>(dialog, menu);
            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->flags() & Qt::ItemIsEnabled)
                    items << list->item(i)->text();
            }
            return items;
        };
        // GIVEN the first row's menu THEN it cannot go up
        Click(RowButton(dialog, 0));
        EXPECT_EQ(enabled(QStringLiteral("CriteriaBox")),
                  (QStringList{"New criterion", "New list", "Delete criterion", "Move down",
                               "Duplicate"}));
        Key(Qt::Key_Escape);
        // WHEN the list "none" is moved up THEN it goes in front of City, with its criteria
        ListMenu(dialog, 3, QStringLiteral("Move up"));
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to Smith", "1 any of the following apply:",
                               "2 none of the following apply:", "3 Amount is between 100 and 200",
                               "4 Country is null", "5 City is equal to Oslo",
                               "6 Customer number is greater than __", "7 Status is equal to Paid"}));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 60, 60, 30, 30, 0}));
        // WHEN the last row is duplicated THEN the copy follows it
        CriterionMenu(dialog, 7, QStringLiteral("Duplicate"));
        EXPECT_EQ(RowTexts(dialog).at(8), QStringLiteral("8 Status is equal to Paid"));
        // AND the last row's menu cannot move it down
        Click(RowButton(dialog, 8));
        EXPECT_FALSE(enabled(QStringLiteral("CriteriaBox")).contains(QStringLiteral("Move down")));
        Key(Qt::Key_Escape);
        // WHEN the copy moves up THEN it passes the row it copies, enters the list "any" as
        // its last line, and goes on up inside it
        CriterionMenu(dialog, 8, QStringLiteral("Move up"));
        CriterionMenu(dialog, 7, QStringLiteral("Move up"));
        EXPECT_EQ(RowIndents(dialog).value(7), 30);
        CriterionMenu(dialog, 7, QStringLiteral("Move up"));
        EXPECT_EQ(RowTexts(dialog).at(6), QStringLiteral("6 Status is equal to Paid"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 60, 60, 30, 30, 30, 0}));
    });
}

// ---------------------------------------------------------------------------------------
// Drag and drop

class RowDropTest : public KeyboardEditingTest
{
public:
    // Drops row source at point of the rows, as a drag of its button ends there; false when
    // the rows refused the drop.
    static bool Drop(TKorvexDlg &dialog, int source, const QPoint &point)
    {
        auto *dragDrop = dialog.findChild<TKXRowDragDrop *>(QStringLiteral("RowDragDrop"));
        EXPECT_NE(dragDrop, nullptr);
        QWidget *area = RowArea(dialog);
        std::unique_ptr<QMimeData> data(dragDrop->MimeData(source));
        QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        if (!move.isAccepted())
            return false;
        EXPECT_TRUE(Control(dialog, QStringLiteral("DropMarker"))->isVisible());
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        QApplication::processEvents();
        EXPECT_FALSE(Control(dialog, QStringLiteral("DropMarker"))->isVisible());
        return drop.isAccepted();
    }
    // A point over the upper or lower half of row n.
    static QPoint Upper(int n) { return {200, 20 * n + 3}; }
    static QPoint Lower(int n) { return {200, 20 * n + 15}; }
};

struct DropCase
{
    const char *name;
    int source;
    QPoint point;
    bool taken;
    QStringList rows; // empty: as before
    QList<int> indents;
};

void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << c.name;
}

class RowDrops : public RowDropTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(RowDrops, PutTheRowWithItsListWhereItIsDropped)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        const DropCase &c = GetParam();
        EXPECT_EQ(Drop(dialog, c.source, c.point), c.taken);
        EXPECT_EQ(RowTexts(dialog), c.rows.isEmpty() ? NestedRows() : c.rows);
        if (!c.indents.isEmpty()) {
            EXPECT_EQ(RowIndents(dialog), c.indents);
        }
        EXPECT_EQ(Control(dialog, QStringLiteral("UndoBtn"))->isEnabled(), c.taken);
    });
}

const DropCase kDrops[] = {
    {"a criterion into a list, over its lower half", 7, RowDropTest::Lower(3), true,
     {"0 Name is equal to Smith", "1 any of the following apply:", "2 City is equal to Oslo",
      "3 none of the following apply:", "4 Status is equal to Paid",
      "5 Amount is between 100 and 200", "6 Country is null",
      "7 Customer number is greater than __"},
     {0, 0, 30, 30, 60, 60, 60, 30}},
    {"a list with its lines in front of a row", 3, RowDropTest::Upper(0), true,
     {"0 none of the following apply:", "1 Amount is between 100 and 200", "2 Country is null",
      "3 Name is equal to Smith", "4 any of the following apply:", "5 City is equal to Oslo",
      "6 Customer number is greater than __", "7 Status is equal to Paid"},
     {0, 30, 30, 0, 0, 30, 30, 0}},
    {"a criterion after one, over its lower half", 0, RowDropTest::Lower(6), true,
     {"0 any of the following apply:", "1 City is equal to Oslo",
      "2 none of the following apply:", "3 Amount is between 100 and 200", "4 Country is null",
      "5 Customer number is greater than __", "6 Name is equal to Smith",
      "7 Status is equal to Paid"},
     {0, 30, 30, 60, 60, 30, 30, 0}},
    {"below the rows: last under the top sentence", 2, QPoint(200, 20 * 8 + 30), true,
     {"0 Name is equal to Smith", "1 any of the following apply:",
      "2 none of the following apply:", "3 Amount is between 100 and 200", "4 Country is null",
      "5 Customer number is greater than __", "6 Status is equal to Paid",
      "7 City is equal to Oslo"},
     {0, 0, 30, 60, 60, 30, 0, 0}},
    {"a list into a list of its own", 1, RowDropTest::Lower(3), false, {}, {}},
    {"where it is already", 5, RowDropTest::Lower(4), false, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, RowDrops, ::testing::ValuesIn(kDrops), RowName());

TEST_F(RowDropTest, TheLastLineDraggedOutOfAListTakesTheListAlong)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ASSERT_TRUE(Drop(dialog, 5, Lower(7)));
        ASSERT_TRUE(Drop(dialog, 4, Lower(7)));
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to Smith", "1 any of the following apply:",
                               "2 City is equal to Oslo", "3 Customer number is greater than __",
                               "4 Status is equal to Paid", "5 Country is null",
                               "6 Amount is between 100 and 200"}));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 30, 0, 0, 0}));
    });
}

TEST_F(RowDropTest, ADropIsUndoneAndOnlyTheDialogsOwnRowsAreTaken)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ASSERT_TRUE(Drop(dialog, 0, Lower(7)));
        ASSERT_NE(RowTexts(dialog), NestedRows());
        Click(Control(dialog, QStringLiteral("UndoBtn")));
        EXPECT_EQ(RowTexts(dialog), NestedRows());
        // Text, or a row of another dialog, is no row to drop here.
        QMimeData text;
        text.setText(QStringLiteral("0"));
        QDragEnterEvent enter(Lower(3), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(RowArea(dialog), &enter);
        EXPECT_FALSE(enter.isAccepted());
        TKXRowDragDrop other(new QWidget(&dialog), [](int, int, TKXRowDragDrop::TPlace) {});
        std::unique_ptr<QMimeData> foreign(other.MimeData(0));
        QDropEvent drop(Lower(3), Qt::MoveAction, foreign.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(RowArea(dialog), &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(RowTexts(dialog), NestedRows());
    });
}

// Right to left the rows start at the right edge, and so does the marker of a drop among them.
TEST_F(RowDropTest, TheDropMarkerStartsWhereTheRowsOfItsListStartInEitherDirection)
{
    SaveNested();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        RunDialog([direction](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            auto *dragDrop = dialog.findChild<TKXRowDragDrop *>(QStringLiteral("RowDragDrop"));
            ASSERT_NE(dragDrop, nullptr);
            QWidget *area = RowArea(dialog);
            // WHEN the last row is dragged over the upper half of row 2, in the list "any"
            std::unique_ptr<QMimeData> data(dragDrop->MimeData(7));
            QDragEnterEvent enter(Upper(2), Qt::MoveAction, data.get(), Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(area, &enter);
            QDragMoveEvent move(Upper(2), Qt::MoveAction, data.get(), Qt::LeftButton,
                                Qt::NoModifier);
            QApplication::sendEvent(area, &move);
            ASSERT_TRUE(move.isAccepted());
            // THEN the marker begins at row 2's button, on the side the rows read from
            auto *marker = Control(dialog, QStringLiteral("DropMarker"));
            const QRect button = RowButton(dialog, 2)->geometry();
            if (direction == Qt::RightToLeft)
                EXPECT_EQ(marker->geometry().right(), button.right());
            else
                EXPECT_EQ(marker->x(), button.x());
            const int indent = direction == Qt::RightToLeft ? area->width() - 1 - button.right()
                                                            : button.x();
            EXPECT_EQ(indent, 30);
            EXPECT_EQ(marker->width(), area->width() - indent);
            QDragLeaveEvent leave;
            QApplication::sendEvent(area, &leave);
        });
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(RowDropTest, DraggingARowButtonOpensNoMenu)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        QPushButton *button = RowButton(dialog, 2);
        // WHEN the button is pressed and the mouse moves away with it held
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 40), button->mapToGlobal(QPointF(5, 40)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 40));
        QApplication::processEvents();
        // THEN it was a drag, which the offscreen platform ends at once, and no click
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(RowTexts(dialog), NestedRows());
    });
}

} // namespace
