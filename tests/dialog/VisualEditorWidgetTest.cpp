// The visual editor of the selection dialog, driven by clicks and keys: the menus, the word
// choices, the value editor, where pop-ups open, and what the rows end up as on disk.

#include "mask/MaskEdit.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include "DialogDriver.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace korvex;
using namespace korvex::test;

namespace {

// Every row keeps the invariants of the model: button caption = index, top = 20 x index,
// left = 30 x (level - 1), and each shown word starts 5 pixels right of the one before.
void ExpectRowsLaidOut(TKorvexDlg &dialog)
{
    const TKXReport &report = *dialog.Report();
    const TKXReportView &rows = *dialog.Rows();
    using TPart = TKXReportView::TPart;
    // The passive word of a row: the one of that name on the row's top.
    const auto passive = [&rows](const char *name, int top) -> QWidget * {
        for (auto *label : rows.Container()->findChildren<QLabel *>(QLatin1String(name))) {
            if (label->y() == top && label->isVisibleTo(rows.Container()))
                return label;
        }
        for (auto *label : rows.Container()->findChildren<QLabel *>(QLatin1String(name))) {
            if (label->y() == top)
                return label;
        }
        return nullptr;
    };
    for (int i = 0; i < report.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const TKXLine &line = *report.Get(i);
        QWidget *button = rows.Widget(i, TPart::Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(static_cast<QPushButton *>(button)->text(), QString::number(i));
        EXPECT_EQ(button->geometry(), QRect(30 * (line.Level - 1), 20 * i, 23, 18));
        std::vector<QWidget *> words;
        if (line.AsCriterion())
            words = {rows.Widget(i, TPart::Field), rows.Widget(i, TPart::Comparison),
                     rows.Widget(i, TPart::Value), passive("AndLbl", button->y()),
                     rows.Widget(i, TPart::Value2)};
        else
            words = {rows.Widget(i, TPart::Value), passive("RestLbl", button->y())};
        QWidget *previous = button;
        for (QWidget *widget : words) {
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->y(), button->y());
            if (widget->isHidden())
                continue;
            EXPECT_EQ(widget->x(), previous->x() + previous->width() + 5)
                << static_cast<QLabel *>(widget)->text().toStdString();
            EXPECT_EQ(widget->size(), widget->sizeHint());
            previous = widget;
        }
    }
}

class VisualEditorTest : public DialogFixture
{
};

TEST_F(VisualEditorTest, StartMenuInsertsAtTheTop)
{
    RunDialog([](TKorvexDlg &dialog) {
        // WHEN the start menu opens THEN "New criterion" is preselected
        Click(Control(dialog, QStringLiteral("StartBtn")));
        auto *start = Control<QListWidget>(dialog, QStringLiteral("StartBox"));
        EXPECT_EQ(Items(start), (QStringList{"New criterion", "New list", "Delete all"}));
        EXPECT_EQ(start->currentRow(), 0);
        EXPECT_TRUE(start->hasFocus());
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to __"});
        // WHEN a list is added from the start menu THEN it goes to the top, before the row
        StartMenu(dialog, QStringLiteral("New list"));
        EXPECT_EQ(RowTexts(dialog), (QStringList{"0 all of the following apply:",
                                                 "1 Name is equal to __",
                                                 "2 Name is equal to __"}));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 30, 0}));
        // AND a new criterion from the start menu goes before everything
        StartMenu(dialog, QStringLiteral("New criterion"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 30, 0}));
        EXPECT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to __"));
        ExpectRowsLaidOut(dialog);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
    });
}

TEST_F(VisualEditorTest, CriterionMenuAddsAfterTheCriterionAndDeletes)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 1, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        // WHEN "New criterion" of row 0 THEN a sibling right under it
        Click(RowButton(dialog, 0));
        auto *menu = Control<QListWidget>(dialog, QStringLiteral("CriteriaBox"));
        EXPECT_TRUE(menu->selectedItems().isEmpty());
        Choose(dialog, QStringLiteral("CriteriaBox"), QStringLiteral("New criterion"));
        EXPECT_EQ(RowTexts(dialog), (QStringList{"0 Name is equal to __", "1 Name is equal to __",
                                                 "2 City is equal to __"}));
        // WHEN "New list" of row 1 THEN the list and its criterion under row 1
        CriterionMenu(dialog, 1, QStringLiteral("New list"));
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to __", "1 Name is equal to __",
                               "2 all of the following apply:", "3 Name is equal to __",
                               "4 City is equal to __"}));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 0, 0, 30, 0}));
        // WHEN the only criterion of the list is deleted THEN the list goes too
        CriterionMenu(dialog, 3, QStringLiteral("Delete criterion"));
        EXPECT_EQ(RowTexts(dialog), (QStringList{"0 Name is equal to __", "1 Name is equal to __",
                                                 "2 City is equal to __"}));
        EXPECT_EQ(dialog.Report()->CurrentLine(), dialog.Report()->TopLine());
        ExpectRowsLaidOut(dialog);
    });
}

TEST_F(VisualEditorTest, ListMenuAddsInsideAndAfterTheWholeList)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        StartMenu(dialog, QStringLiteral("New list"));
        // rows: 0 list, 1 its criterion, 2 criterion
        // WHEN "New list in this list" THEN a nested list as the list's first row
        ListMenu(dialog, 0, QStringLiteral("New list in this list"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 30, 60, 30, 0}));
        // WHEN "New criterion in this list" of the nested list THEN its first row
        ChooseWord(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   QStringLiteral("none"));
        ListMenu(dialog, 1, QStringLiteral("New criterion in this list"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 30, 60, 60, 30, 0}));
        // WHEN "New criterion" of the outer list THEN after the whole list, at its level
        ListMenu(dialog, 0, QStringLiteral("New criterion"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 30, 60, 60, 30, 0, 0}));
        EXPECT_EQ(dialog.Report()->Get(5)->Level, 1);
        EXPECT_EQ(dialog.Report()->CurrentLine(), dialog.Report()->Get(4));
        // WHEN "New list" of the nested list THEN after the nested list, inside the outer one
        ListMenu(dialog, 1, QStringLiteral("New list"));
        EXPECT_EQ(RowIndents(dialog), (QList<int>{0, 30, 60, 60, 30, 60, 30, 0, 0}));
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 all of the following apply:", "1 none of the following apply:",
                               "2 Name is equal to __", "3 Name is equal to __",
                               "4 all of the following apply:", "5 Name is equal to __",
                               "6 Name is equal to __", "7 Name is equal to __",
                               "8 Name is equal to __"}));
        ExpectRowsLaidOut(dialog);
        // WHEN the outer list is deleted THEN its whole block goes
        ListMenu(dialog, 0, QStringLiteral("Delete list"));
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 Name is equal to __", "1 Name is equal to __"}));
        ExpectRowsLaidOut(dialog);
    });
}

TEST_F(VisualEditorTest, DeleteAllAsksFirst)
{
    RunDialog([](TKorvexDlg &dialog) {
        {
            // GIVEN no rows WHEN "Delete all" THEN nothing is asked
            MessageCapture messages(platform::mrYes);
            StartMenu(dialog, QStringLiteral("Delete all"));
            EXPECT_TRUE(messages.Messages.isEmpty());
        }
        StartMenu(dialog, QStringLiteral("New list"));
        ChooseWord(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   QStringLiteral("any"));
        {
            MessageCapture messages(platform::mrNo);
            StartMenu(dialog, QStringLiteral("Delete all"));
            EXPECT_EQ(messages.Messages, QStringList{LoadStr(sConfirmDeleteAll)});
            EXPECT_EQ(RowTexts(dialog).size(), 2);
        }
        {
            MessageCapture messages(platform::mrYes);
            StartMenu(dialog, QStringLiteral("Delete all"));
            EXPECT_TRUE(RowTexts(dialog).isEmpty());
        }
    });
}

TEST_F(VisualEditorTest, WordChoices)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("Smith"));
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is less than"));
        ASSERT_EQ(RowTexts(dialog), QStringList{"0 Name is less than Smith"});
        // WHEN the same field is chosen again THEN the value stays
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Name"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is less than Smith"});
        // WHEN another field is chosen THEN the values reset and the comparison stays
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is less than __"});
        // WHEN "is between" THEN "and" and a second value
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is between"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is between __ and __"});
        EnterValue(dialog, 0, QStringLiteral("Value2Lbl"), QStringLiteral("Oslo"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is between __ and Oslo"});
        ExpectRowsLaidOut(dialog);
        // WHEN "is null" THEN no value at all
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is null"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is null"});
        // WHEN "is not between" THEN both values again, as they were
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is not between"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is not between __ and Oslo"});
        ExpectRowsLaidOut(dialog);
        // WHEN the top sentence's kind is picked THEN it reads so and stays in line
        Click(Control(dialog, QStringLiteral("AllLbl")));
        auto *kinds = Control<QListWidget>(dialog, QStringLiteral("ListCriteriaBox"));
        EXPECT_EQ(kinds->parentWidget(), Control(dialog, QStringLiteral("VisualTab")));
        EXPECT_EQ(kinds->selectedItems().first()->text(), QStringLiteral("all"));
        Choose(dialog, QStringLiteral("ListCriteriaBox"), QStringLiteral("none"));
        auto *all = Control<QLabel>(dialog, QStringLiteral("AllLbl"));
        EXPECT_EQ(all->text(), QStringLiteral("none"));
        EXPECT_EQ(Control(dialog, QStringLiteral("RestOfTheTopLbl"))->x(),
                  all->x() + all->width() + 3);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is not between __ and Oslo"});
    });
}

TEST_F(VisualEditorTest, ChoosingWithTheKeyboard)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        Click(RowWord(dialog, 0, QStringLiteral("ComparisonLbl")));
        auto *compare = Control<QListWidget>(dialog, QStringLiteral("CompareBox"));
        // WHEN the arrow keys move THEN nothing is chosen yet
        QTest::keyClick(compare, Qt::Key_Down);
        QTest::keyClick(compare, Qt::Key_Down);
        EXPECT_TRUE(compare->isVisible());
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to __"});
        // WHEN Enter THEN the current item is chosen
        QTest::keyClick(compare, Qt::Key_Return);
        EXPECT_FALSE(compare->isVisible());
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is less than or equal to __"});
        // WHEN a row menu opens without a preselection and Enter is pressed THEN nothing runs
        Click(RowButton(dialog, 0));
        QTest::keyClick(Control(dialog, QStringLiteral("CriteriaBox")), Qt::Key_Return);
        EXPECT_EQ(RowTexts(dialog).size(), 1);
        // WHEN Escape is pressed in a pop-up THEN it closes and the dialog stays
        QTest::keyClick(Control(dialog, QStringLiteral("CriteriaBox")), Qt::Key_Escape);
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(VisualEditorTest, ValueEditorEnterEscapeAndEmpty)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        auto *editor = Control<QLineEdit>(dialog, QStringLiteral("MaskEdit"));
        // GIVEN an unset value WHEN the editor opens THEN it is empty
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->text(), QString());
        // WHEN Escape after typing THEN the editor is empty again and stays open
        Type(editor, QStringLiteral("Smi"));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(editor->text(), QString());
        // WHEN a value is typed and Enter pressed THEN the word shows it and the button has focus
        Type(editor, QStringLiteral("Smith"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(RowButton(dialog, 0)->hasFocus());
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to Smith"});
        // WHEN it is edited and Escape pressed THEN the old text comes back
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(editor->text(), QStringLiteral("Smith"));
        QTest::keyClick(editor, Qt::Key_End);
        Type(editor, QStringLiteral("son"));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(editor->text(), QStringLiteral("Smith"));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("Smith"));
        // WHEN it is emptied and the focus goes elsewhere THEN the word is unset
        QTest::keyClick(editor, Qt::Key_Delete);
        Click(Control(dialog, QStringLiteral("ScrollBoxContent")));
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to __"});
        // WHEN the editor is open and a row menu opens THEN the value is committed first
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        Type(editor, QStringLiteral("Jones"));
        Click(RowButton(dialog, 0));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"CriteriaBox"});
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to Jones"});
    });
}

TEST_F(VisualEditorTest, MaskedAndLimitedValues)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        auto *editor = Control<platform::TMaskEdit>(dialog, QStringLiteral("MaskEdit"));
        // GIVEN a field with a date mask that saves its literals
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Sale date"));
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(editor->EditMask(), QStringLiteral("!99/99/0000;1;_"));
        EXPECT_EQ(editor->text(), QStringLiteral("__/__/____"));
        // WHEN digits and letters are typed THEN only the digits land, around the literals
        Type(editor, QStringLiteral("12x312024"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Sale date is equal to 12/31/2024"});
        // GIVEN a mask that does not save its literals
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Customer number"));
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("1234567"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Customer number is equal to 12345"});
        // GIVEN a field without mask with a maximum length of 20
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(editor->EditMask(), QString());
        EXPECT_EQ(editor->MaxLength(), 20);
        Type(editor, QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwll"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 City is equal to Llanfairpwllgwyngyll"});
    });
}

TEST_F(VisualEditorTest, EnumeratedValuesArePicked)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Status"));
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is between"));
        // WHEN the value word of an enumerated field is clicked THEN its values, no editor
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"ValuesBox"});
        auto *values = Control<QListWidget>(dialog, QStringLiteral("ValuesBox"));
        EXPECT_EQ(Items(values), (QStringList{"Open", "Shipped", "Paid", "Cancelled"}));
        Choose(dialog, QStringLiteral("ValuesBox"), QStringLiteral("Shipped"));
        ChooseWord(dialog, 0, QStringLiteral("Value2Lbl"), QStringLiteral("ValuesBox"),
                   QStringLiteral("Paid"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Status is between Shipped and Paid"});
        // WHEN it opens again THEN the current value is preselected
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(values->selectedItems().first()->text(), QStringLiteral("Shipped"));
        ExpectRowsLaidOut(dialog);
    });
}

TEST_F(VisualEditorTest, AtMostOnePopupIsOpen)
{
    RunDialog([](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        Click(RowWord(dialog, 0, QStringLiteral("FieldLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"FieldBox"});
        Click(RowWord(dialog, 0, QStringLiteral("ComparisonLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"CompareBox"});
        Click(Control(dialog, QStringLiteral("AllLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"ListCriteriaBox"});
        Click(Control(dialog, QStringLiteral("StartBtn")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"StartBox"});
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"MaskEdit"});
        // WHEN a place without focus is clicked THEN everything closes
        Click(Control(dialog, QStringLiteral("IncludeLbl")));
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
        Click(RowButton(dialog, 0));
        Click(Control(dialog, QStringLiteral("ReportTypeLbl")));
        EXPECT_TRUE(OpenPopups(dialog).isEmpty());
    });
}

TEST_F(VisualEditorTest, PopupsStayInsideTheScrollBox)
{
    RunDialog([](TKorvexDlg &dialog) {
        // Rows up to the bottom of the box (246 pixels high: rows 0..11 are visible).
        for (int i = 0; i < 11; ++i)
            StartMenu(dialog, QStringLiteral("New criterion"));
        auto *box = Control<QScrollArea>(dialog, QStringLiteral("ScrollBox"));
        ASSERT_EQ(box->size(), QSize(473, 246));
        auto *compare = Control<QListWidget>(dialog, QStringLiteral("CompareBox"));

        // WHEN a pop-up opens under a row at the top THEN right below the word
        QLabel *word = RowWord(dialog, 0, QStringLiteral("ComparisonLbl"));
        Click(word);
        EXPECT_EQ(compare->y(), word->y() + word->height() + 2);
        EXPECT_EQ(compare->x(), word->x());
        // The legacy dialect's words: all but "is equal to the field".
        ASSERT_EQ(compare->count(), 16);
        EXPECT_EQ(compare->height(), 16 * 13 + 4);
        int widest = 0;
        for (const QString &item : ComparisonTexts().mid(0, 16))
            widest = std::max(widest, compare->fontMetrics().horizontalAdvance(item));
        EXPECT_EQ(compare->width(), widest + 10);

        // WHEN it opens under a row near the bottom THEN directly above the word
        word = RowWord(dialog, 10, QStringLiteral("ComparisonLbl"));
        Click(word);
        EXPECT_EQ(compare->y(), word->y() - compare->height());

        // WHEN the field list opens THEN its right edge stays 15 pixels inside the box
        Click(RowWord(dialog, 0, QStringLiteral("FieldLbl")));
        auto *fields = Control<QListWidget>(dialog, QStringLiteral("FieldBox"));
        EXPECT_EQ(fields->width(), 431);
        EXPECT_EQ(fields->x() + fields->width(), 473 - 15);

        // WHEN the rows are scrolled THEN the rules work on the visible area of the box
        Click(Control(dialog, QStringLiteral("IncludeLbl")));
        for (int i = 0; i < 3; ++i)
            StartMenu(dialog, QStringLiteral("New criterion"));
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const int scrolled = box->verticalScrollBar()->value();
        EXPECT_GT(scrolled, 0);
        word = RowWord(dialog, 13, QStringLiteral("ComparisonLbl"));
        Click(word);
        EXPECT_EQ(compare->y() - scrolled, word->y() - scrolled - compare->height());
    });
}

TEST_F(VisualEditorTest, AShortenedListGetsRoomForItsScrollBar)
{
    // Many enumerated values for the status field: the values list cannot fit anywhere.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("Value %1").arg(i);
    Korvex->Fields()->Items(Korvex->Fields()->IndexOfName(QStringLiteral("ORDERS.DB->STATUS")))
        ->SetValues(many);
    RunDialog([&](TKorvexDlg &dialog) {
        for (int i = 0; i < 8; ++i)
            StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 2, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Status"));
        ChooseWord(dialog, 7, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Status"));
        auto *values = Control<QListWidget>(dialog, QStringLiteral("ValuesBox"));
        int widest = 0;
        for (const QString &item : many)
            widest = std::max(widest, values->fontMetrics().horizontalAdvance(item));

        // GIVEN a row in the upper half WHEN its values open THEN below it, down to the bottom
        QLabel *word = RowWord(dialog, 2, QStringLiteral("ValueLbl"));
        Click(word);
        const int top = word->y() + word->height() + 2;
        EXPECT_EQ(values->y(), top);
        EXPECT_EQ(values->height(), 246 - top - 2);
        EXPECT_EQ(values->width(), widest + 30);

        // GIVEN a row in the lower half WHEN its values open THEN the space above it
        word = RowWord(dialog, 7, QStringLiteral("ValueLbl"));
        Click(word);
        EXPECT_EQ(values->y(), 0);
        EXPECT_EQ(values->height(), word->y());
        EXPECT_EQ(values->width(), widest + 30);
        Choose(dialog, QStringLiteral("ValuesBox"), QStringLiteral("Value 3"));
        EXPECT_EQ(RowTexts(dialog).at(7), QStringLiteral("7 Status is equal to Value 3"));
    });
}

TEST_F(VisualEditorTest, TheBoxScrollsWhenRowsGoPastItsBottom)
{
    RunDialog([](TKorvexDlg &dialog) {
        auto *box = Control<QScrollArea>(dialog, QStringLiteral("ScrollBox"));
        EXPECT_FALSE(box->verticalScrollBar()->isVisible());
        for (int i = 0; i < 20; ++i)
            StartMenu(dialog, QStringLiteral("New criterion"));
        EXPECT_GE(RowArea(dialog)->height(), 20 * 20);
        EXPECT_TRUE(box->verticalScrollBar()->isVisible());
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    });
}

// The lines of the nested report, built headless; fields by their display labels in k.
void BuildNested(TKXReport &report, const TKorvex &k)
{
    const auto criterion = [&k](const char *field, int comparison, const char *v1,
                                const char *v2) {
        const TKXFields &fields = *k.Fields();
        return TKXCriterion(fields.Items(fields.IndexOfDisplayLabel(QLatin1String(field)))->Name(),
                            TComparison(comparison), QLatin1String(v1), QLatin1String(v2));
    };
    // Each line goes after the one before, at its own level.
    const auto add = [&report](TKXLineVariant line, int level) {
        report.SetCurrentIndex(report.Count() - 1);
        report.NewLine(std::move(line), level - report.CurrentLine()->Level);
    };
    add(TKXListTop(lkAny), 1);
    add(TKXListTop(lkNone), 2);
    add(criterion("Country", 8, "__", "__"), 3);
    add(criterion("City", 0, "Oslo", "__"), 2);
    add(criterion("Amount", 5, "100", "200"), 1);
    add(criterion("Customer number", 3, "12345", "__"), 1);
}

TEST_F(VisualEditorTest, AReportBuiltByClickingIsTheFileTheHeadlessCodeWrites)
{
    QStringList dialogSql;
    // GIVEN a nested report built only by clicking
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New list"));
        ChooseWord(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   QStringLiteral("any"));
        ChooseWord(dialog, 1, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        EnterValue(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("Oslo"));
        ListMenu(dialog, 0, QStringLiteral("New list in this list"));
        ChooseWord(dialog, 1, QStringLiteral("ValueLbl"), QStringLiteral("ListCriteriaBox"),
                   QStringLiteral("none"));
        ChooseWord(dialog, 2, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Country"));
        ChooseWord(dialog, 2, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is null"));
        ListMenu(dialog, 0, QStringLiteral("New criterion"));
        ChooseWord(dialog, 4, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Amount"));
        ChooseWord(dialog, 4, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is between"));
        EnterValue(dialog, 4, QStringLiteral("ValueLbl"), QStringLiteral("100"));
        EnterValue(dialog, 4, QStringLiteral("Value2Lbl"), QStringLiteral("200"));
        CriterionMenu(dialog, 4, QStringLiteral("New criterion"));
        ChooseWord(dialog, 5, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Customer number"));
        ChooseWord(dialog, 5, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is greater than"));
        EnterValue(dialog, 5, QStringLiteral("ValueLbl"), QStringLiteral("12345"));
        Click(Control(dialog, QStringLiteral("AllLbl")));
        Choose(dialog, QStringLiteral("ListCriteriaBox"), QStringLiteral("any"));
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 1);
        EXPECT_EQ(RowTexts(dialog),
                  (QStringList{"0 any of the following apply:", "1 none of the following apply:",
                               "2 Country is null", "3 City is equal to Oslo",
                               "4 Amount is between 100 and 200",
                               "5 Customer number is greater than 12345"}));
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        ASSERT_EQ(pages->currentWidget(), Control(dialog, QStringLiteral("SQLTab")));
        dialogSql = Control<QPlainTextEdit>(dialog, QStringLiteral("SQLMemo"))
                        ->toPlainText()
                        .split(u'\n');
        // WHEN the user presses OK
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    ASSERT_TRUE(ok);

    // THEN the file is byte for byte what the headless report writes for the same lines
    TKXReport report(nullptr);
    BuildNested(report, *Korvex);
    report.SetReportName(QStringLiteral("[NEW REPORT]"));
    report.SetRepType(Korvex->ReportTypes()->Items(1));
    report.SaveToFile(QStringLiteral("headless.TMP"), 1, ListKindTexts(), ComparisonTexts(),
                      *Korvex);
    EXPECT_EQ(ReadBytes(File(kNewReportFile)), ReadBytes(File(QStringLiteral("headless.TMP"))));

    // AND the command-line tool prints the statement of the dialog's SQL page
    EXPECT_EQ(Korvex->SQL(), dialogSql);
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KORVEX_CLI),
              {QStringLiteral("sql"), QStringLiteral("--form"), kDialogData + "Dialog.json",
               QStringLiteral("--dir"), DirPath, QStringLiteral("[NEW REPORT]")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QStringList printed = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
    ASSERT_EQ(printed.takeLast(), QString());
    EXPECT_EQ(printed, dialogSql);
}

} // namespace
