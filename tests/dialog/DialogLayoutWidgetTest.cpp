// The selection dialog as a window: it grows from its designed size, keeps new rows in view,
// gives help on F1, explains its words and buttons in tooltips, has accelerators that do not
// clash, and closes an open pop-up on any click outside it.

#include "dialog/NameDlg.h"
#include "dialog/ReportTypesDlg.h"
#include "dialog/SortDlg.h"

#include "DialogDriver.h"
#include "RecordedHelp.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using namespace korvex;
using namespace korvex::test;

namespace {

using TPart = TKXReportView::TPart;

class DialogLayoutTest : public DialogFixture
{
public:
};

void Resize(QWidget &dialog, const QSize &size)
{
    dialog.resize(size);
    QApplication::processEvents();
}

// ---------------------------------------------------------------------------------------
// Growing

struct Place
{
    const char *name;
    QRect designed;
    // How the control follows 100 more pixels of width and 50 of height.
    QRect grown;
};

TEST_F(DialogLayoutTest, TheDesignedSizeIsTheFirstAndTheSmallestAndTheRowsTakeTheRoom)
{
    const Place places[] = {
        {"ReportNameCmb", {88, 8, 289, 21}, {88, 8, 389, 21}},
        {"ReportTypeCmb", {88, 37, 289, 21}, {88, 37, 389, 21}},
        {"SaveBtn", {384, 8, 61, 21}, {484, 8, 61, 21}},
        {"DeleteBtn", {452, 8, 61, 21}, {552, 8, 61, 21}},
        {"SortBtn", {452, 37, 61, 21}, {552, 37, 61, 21}},
        {"PageControl", {5, 67, 509, 313}, {5, 67, 609, 363}},
        {"ScrollBox", {23, 32, 473, 246}, {23, 32, 573, 296}},
        {"PreviewBtn", {5, 392, 117, 27}, {5, 442, 117, 27}},
        {"OKBtn", {136, 392, 117, 27}, {236, 442, 117, 27}},
        {"CancelBtn", {266, 392, 117, 27}, {366, 442, 117, 27}},
        {"HelpBtn", {397, 392, 117, 27}, {497, 442, 117, 27}},
    };
    RecordedHelp help; // so that Help is shown where it was designed
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN the dialog as it opens THEN it has its designed size, which is its smallest
        EXPECT_EQ(dialog.size(), QSize(519, 427));
        EXPECT_EQ(dialog.minimumSize(), QSize(519, 427));
        for (const Place &p : places)
            EXPECT_EQ(Control(dialog, QLatin1String(p.name))->geometry(), p.designed) << p.name;
        auto *memo = Control(dialog, QStringLiteral("SQLMemo"));
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        const QSize memoDesigned = memo->size();
        pages->setCurrentWidget(Control(dialog, QStringLiteral("VisualTab")));
        // WHEN it is made larger THEN the combo boxes, the pages and the rows area take the
        // room, and the buttons keep their places at the edges
        Resize(dialog, QSize(619, 477));
        for (const Place &p : places)
            EXPECT_EQ(Control(dialog, QLatin1String(p.name))->geometry(), p.grown) << p.name;
        EXPECT_EQ(Control(dialog, QStringLiteral("RedoBtn"))->geometry().right(),
                  Control(dialog, QStringLiteral("ScrollBox"))->geometry().right());
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        EXPECT_EQ(memo->size(), memoDesigned + QSize(100, 50));
        // WHEN it is made smaller than designed THEN it stays at its designed size
        Resize(dialog, QSize(300, 200));
        EXPECT_EQ(dialog.size(), QSize(519, 427));
        for (const Place &p : places)
            EXPECT_EQ(Control(dialog, QLatin1String(p.name))->geometry(), p.designed) << p.name;
    });
}

TEST_F(DialogLayoutTest, WithoutHelpOkAndCancelMoveOverAndGrowAlongAsWell)
{
    Korvex->SetHelpButton(false);
    RunDialog([](TKorvexDlg &dialog) {
        Resize(dialog, QSize(619, 427));
        EXPECT_EQ(Control(dialog, QStringLiteral("OKBtn"))->geometry(), QRect(366, 392, 117, 27));
        EXPECT_EQ(Control(dialog, QStringLiteral("CancelBtn"))->geometry(), QRect(497, 392, 117, 27));
    });
}

TEST_F(DialogLayoutTest, ANewRowIsScrolledIntoView)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        auto *area = Control<QScrollArea>(dialog, QStringLiteral("ScrollBox"));
        // WHEN rows are added at the end, one after the other, until they fill more than
        // the rows area
        for (int row = 7; row < 20; ++row) {
            CriterionMenu(dialog, row, QStringLiteral("New criterion"));
            // THEN each new one is shown whole
            QWidget *added = dialog.Rows()->Widget(row + 1, TPart::Button);
            ASSERT_NE(added, nullptr);
            const QRect shown(added->mapTo(area->viewport(), QPoint()), added->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown)) << "row " << row + 1;
        }
        EXPECT_GT(area->widget()->height(), area->viewport()->height());
    });
}

// ---------------------------------------------------------------------------------------
// Help and hints

TEST_F(DialogLayoutTest, F1AsksForTheHelpTheHelpButtonGives)
{
    Korvex->SetHelpContext(815);
    RecordedHelp help;
    RunDialog([](TKorvexDlg &dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        // (also from a row, or while a pop-up is open)
        Click(Control(dialog, QStringLiteral("StartBtn")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    });
    EXPECT_EQ(help.Asked, (QList<int>{815, 815}));
    // WHEN the component shows no Help button THEN F1 asks for nothing either
    help.Asked.clear();
    Korvex->SetHelpButton(false);
    RunDialog([](TKorvexDlg &dialog) { QTest::keyClick(&dialog, Qt::Key_F1); });
    EXPECT_TRUE(help.Asked.isEmpty());
}

TEST_F(DialogLayoutTest, EveryWordAndButtonSaysWhatAClickDoes)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        const TKXReportView &rows = *dialog.Rows();
        const auto tip = [&](int line, TPart part) { return rows.Widget(line, part)->toolTip(); };
        EXPECT_EQ(Control(dialog, QStringLiteral("StartBtn"))->toolTip(),
                  QStringLiteral("Adds a criterion or a list at the top, or deletes all rows"));
        EXPECT_EQ(Control(dialog, QStringLiteral("AllLbl"))->toolTip(),
                  QStringLiteral("Chooses whether all, any or none of the rows below must apply"));
        EXPECT_EQ(Control(dialog, QStringLiteral("UndoBtn"))->toolTip(),
                  QStringLiteral("Undo the last change (Ctrl+Z)"));
        EXPECT_EQ(Control(dialog, QStringLiteral("RedoBtn"))->toolTip(),
                  QStringLiteral("Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)"));
        EXPECT_TRUE(tip(0, TPart::Button).startsWith(QStringLiteral("Adds a criterion or a list after this row")));
        EXPECT_TRUE(tip(1, TPart::Button).startsWith(QStringLiteral("Adds a criterion or a list after or inside this list")));
        EXPECT_EQ(tip(1, TPart::Value),
                  QStringLiteral("Chooses whether all, any or none of this list must apply"));
        EXPECT_EQ(tip(0, TPart::Field), QStringLiteral("Chooses the field this row compares"));
        EXPECT_EQ(tip(0, TPart::Comparison), QStringLiteral("Chooses how the field is compared"));
        EXPECT_EQ(tip(4, TPart::Value), QStringLiteral("Edits the value"));
        EXPECT_EQ(tip(4, TPart::Value2), QStringLiteral("Edits the second value"));
        EXPECT_EQ(tip(7, TPart::Value), QStringLiteral("Chooses the value from the list"));
        // AND every button and clickable word of every row has one
        for (int line = 0; line < rows.Count(); ++line) {
            for (const TPart part :
                 {TPart::Button, TPart::Value, TPart::Field, TPart::Comparison, TPart::Value2}) {
                if (QWidget *widget = rows.Widget(line, part); widget && !widget->isHidden()) {
                    EXPECT_FALSE(widget->toolTip().isEmpty()) << "row " << line;
                }
            }
        }
    });
}

// The accelerator letter of a caption: the character after a single "&".
QChar Accelerator(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&' && text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
    }
    return {};
}

TEST_F(DialogLayoutTest, TheAcceleratorsDoNotClash)
{
    Korvex->SetCustomReportTypes(true);
    RunDialog([](TKorvexDlg &dialog) {
        QStringList captions;
        for (const char *name : {"ReportNameLbl", "ReportTypeLbl"})
            captions << Control<QLabel>(dialog, QLatin1String(name))->text();
        for (const char *name : {"SaveBtn", "DeleteBtn", "FieldsBtn", "SortBtn", "PreviewBtn",
                                 "OKBtn", "CancelBtn", "HelpBtn"})
            captions << Control<QPushButton>(dialog, QLatin1String(name))->text();
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        captions << pages->tabText(0) << pages->tabText(1);
        EXPECT_EQ(captions,
                  (QStringList{"&Reportname:", "Report &type:", "S&ave...", "&Delete...",
                               "&Fields...", "Sort&ing...", "&Preview", "&OK", "&Cancel", "&Help",
                               "&Visual", "&SQL"}));
        QString letters;
        for (const QString &caption : captions)
            letters += Accelerator(caption);
        QString unique = letters;
        std::sort(unique.begin(), unique.end());
        EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << letters.toStdString();
        // AND the labels' accelerators lead to their combo boxes
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Control(dialog, QStringLiteral("ReportNameCmb")));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Control(dialog, QStringLiteral("ReportTypeCmb")));
    });
}

struct AcceleratedCase
{
    const char *name;
    Qt::Key key;
    QByteArray opens;
};

void PrintTo(const AcceleratedCase &c, std::ostream *os)
{
    *os << c.name;
}

class Accelerated : public DialogLayoutTest, public ::testing::WithParamInterface<AcceleratedCase>
{
};

TEST_P(Accelerated, ButtonsOpenTheirDialogs)
{
    Korvex->SetCustomReportTypes(true);
    RunDialog([](TKorvexDlg &dialog) {
        ModalScripts modal;
        modal.Expect(GetParam().opens, [](platform::TForm &form) { form.SetModalResult(platform::mrCancel); });
        QTest::keyClick(&dialog, GetParam().key, Qt::AltModifier);
        // A button's accelerator shows the button pressed for a moment first.
        for (int wait = 0; wait < 200 && modal.Shown.isEmpty(); ++wait)
            QTest::qWait(10);
        EXPECT_EQ(modal.Shown, QList<QByteArray>{GetParam().opens});
    });
}

const AcceleratedCase kAccelerated[] = {
    {"Save", Qt::Key_A, "TNameDlg"},
    {"Sorting", Qt::Key_I, "TSortDlg"},
    {"Fields", Qt::Key_F, "TReportTypesDlg"},
};

INSTANTIATE_TEST_SUITE_P(Keys, Accelerated, ::testing::ValuesIn(kAccelerated), RowName());

TEST_F(DialogLayoutTest, DeleteHasItsAcceleratorWhenASavedReportIsChosen)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        MessageCapture no(platform::mrNo);
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        for (int wait = 0; wait < 200 && no.Messages.isEmpty(); ++wait)
            QTest::qWait(10);
        EXPECT_EQ(no.Messages, QStringList{"Do you wish to delete\r\"Nested selection\""});
    });
}

// ---------------------------------------------------------------------------------------
// Closing pop-ups

TEST_F(DialogLayoutTest, AnyClickOutsideAPopupClosesIt)
{
    SaveNested();
    RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        QTabBar *tabs = pages->tabBar();
        const auto clickTab = [tabs](int index) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
            QApplication::processEvents();
        };
        // WHEN a pop-up is open and the tab of the page already shown is clicked
        Click(RowWord(dialog, 4, QStringLiteral("ComparisonLbl")));
        ASSERT_EQ(OpenPopups(dialog), QStringList{"CompareBox"});
        clickTab(0);
        // THEN the pop-up closes
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_EQ(pages->currentIndex(), 0);
        // AND so does the value editor, taking its value
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        Type(Control<QLineEdit>(dialog, QStringLiteral("MaskEdit")), QStringLiteral("Jones"));
        clickTab(0);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to Jones"));
        // AND a click on the Undo button closes the list before undoing
        Click(RowButton(dialog, 2));
        Click(Control(dialog, QStringLiteral("UndoBtn")));
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to Smith"));
        // AND a click inside the open list keeps it open
        Click(RowButton(dialog, 2));
        auto *menu = Control<QListWidget>(dialog, QStringLiteral("CriteriaBox"));
        QTest::mousePress(menu->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"CriteriaBox"});
        QTest::mouseRelease(menu->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    });
}

} // namespace
