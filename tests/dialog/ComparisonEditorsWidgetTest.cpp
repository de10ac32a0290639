// The comparisons after the first nine in the selection dialog, clicked through: the word
// list of each dialect, the text of "contains" typed without the field's mask, the values of
// "is one of" typed or checked in their dialog, the field of "is equal to the field" chosen
// from the field list, and the SQL page that names tables no join links instead of showing a
// statement that would cross them.

#include "dialog/ValueListDlg.h"
#include "gui/ListBox.h"
#include "mask/MaskEdit.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include "DialogDriver.h"
#include "DialogUser.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>

using namespace korvex;
using namespace korvex::test;

namespace {

class ComparisonEditorsTest : public DialogFixture
{
};

TEST_F(ComparisonEditorsTest, EachDialectOffersTheComparisonsItWrites)
{
    for (const TSQLDialect dialect : {sdLegacy, sdStandard, sdPostgreSQL, sdMySQL}) {
        SCOPED_TRACE(int(dialect));
        Korvex->SetSQLDialect(dialect);
        RunDialog([&](TKorvexDlg &dialog) {
            StartMenu(dialog, QStringLiteral("New criterion"));
            Click(RowWord(dialog, 0, QStringLiteral("ComparisonLbl")));
            QStringList expected = {"is equal to", "is less than", "is less than or equal to",
                                    "is greater than", "is greater than or equal to",
                                    "is between", "is not equal to", "is not between", "is null",
                                    "contains", "does not contain", "begins with", "ends with",
                                    "is one of", "is not one of", "is not null"};
            if (dialect != sdLegacy)
                expected << QStringLiteral("is equal to the field");
            EXPECT_EQ(Items(Control<QListWidget>(dialog, QStringLiteral("CompareBox"))), expected);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
    }
}

TEST_F(ComparisonEditorsTest, APartOfATextIsTypedWithoutTheMaskAndWithoutThePickList)
{
    Korvex->SetSQLDialect(sdStandard);
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN a criterion on the sale date, whose mask asks for a whole date
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Sale date"));
        // WHEN it begins with what the user types
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("begins with"));
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        auto *editor = Control<platform::TMaskEdit>(dialog, QStringLiteral("MaskEdit"));
        EXPECT_EQ(editor->EditMask(), QString());
        Type(editor, QStringLiteral("12/%"));
        QTest::keyClick(editor, Qt::Key_Return);
        // THEN the row and the statement have the text as typed
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Sale date begins with 12/%"});
        EXPECT_TRUE(SqlPage(dialog).contains(
            QStringLiteral("(\"ORDERS.DB\".\"SALEDATE\" LIKE '12/!%%' ESCAPE '!')")));
        ShowVisualPage(dialog);

        // AND a field with a pick list takes a typed text too
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Status"));
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"MaskEdit"});
        Type(Control(dialog, QStringLiteral("MaskEdit")), QStringLiteral("pen"));
        QTest::keyClick(Control(dialog, QStringLiteral("MaskEdit")), Qt::Key_Return);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Status begins with pen"});
        // AND a plain comparison keeps the text as its value, under the mask again
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is not equal to"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Status is not equal to pen"});
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(OpenPopups(dialog), QStringList{"ValuesBox"});
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(ComparisonEditorsTest, TheValuesOfIsOneOfAreTypedOneByOneInTheirDialog)
{
    Korvex->SetSQLDialect(sdStandard);
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is one of"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is one of __"});
        ModalScripts modal;
        modal.Expect("TValueListDlg", [](platform::TForm &form) {
            auto &values = static_cast<TValueListDlg &>(form);
            EXPECT_EQ(values.windowTitle(), QStringLiteral("Values"));
            EXPECT_FALSE(values.Picking());
            EXPECT_TRUE(values.ValueEdit()->hasFocus());
            EXPECT_FALSE(values.AddValueBtn()->isEnabled());
            // WHEN the user types values, Enter or Add after each, and removes one
            Type(values.ValueEdit(), QStringLiteral("Oslo"));
            QTest::keyClick(values.ValueEdit(), Qt::Key_Return);
            EXPECT_TRUE(values.isVisible()) << "Enter in the edit closed the dialog";
            Type(values.ValueEdit(), QStringLiteral("Bergen, Norway"));
            Click(values.AddValueBtn());
            Type(values.ValueEdit(), QStringLiteral("O'Brien"));
            QTest::keyClick(values.ValueEdit(), Qt::Key_Return);
            // a value already there is not added again
            Type(values.ValueEdit(), QStringLiteral("Oslo"));
            QTest::keyClick(values.ValueEdit(), Qt::Key_Return);
            EXPECT_EQ(values.ValueList()->Texts(), (QStringList{"Oslo", "Bergen, Norway", "O'Brien"}));
            ClickItem(values.ValueList(), QStringLiteral("Oslo"));
            Click(values.RemoveValueBtn());
            EXPECT_EQ(values.ValueList()->Texts(), (QStringList{"Bergen, Norway", "O'Brien"}));
            Click(values.OKBtn());
        });
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        // THEN the row lists them, and the statement asks for each
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is one of Bergen, Norway, O'Brien"});
        EXPECT_TRUE(SqlPage(dialog).contains(
            QStringLiteral("(\"CUSTOMER.DB\".\"NAME\" IN ('Bergen, Norway', 'O''Brien'))")));
        ShowVisualPage(dialog);

        // WHEN the dialog opens again THEN it has them; Cancel changes nothing
        modal.Expect("TValueListDlg", [](platform::TForm &form) {
            auto &values = static_cast<TValueListDlg &>(form);
            EXPECT_EQ(values.ValueList()->Texts(), (QStringList{"Bergen, Norway", "O'Brien"}));
            Type(values.ValueEdit(), QStringLiteral("Alta"));
            QTest::keyClick(values.ValueEdit(), Qt::Key_Return);
            Click(values.CancelBtn());
        });
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is one of Bergen, Norway, O'Brien"});
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    // AND the file holds them in the value's slot
    EXPECT_TRUE(ReadBytes(File(kNewReportFile))
                    .contains("#1:Bergen\\, Norway,O'Brien\xA4" "1;#2:CUSTOMER.DB->NAME\xA4" "2;"
                              "#3:13\xA4" "3;"));
}

TEST_F(ComparisonEditorsTest, TheValuesOfAFieldWithAPickListAreChecked)
{
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Status"));
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is not one of"));
        ModalScripts modal;
        modal.Expect("TValueListDlg", [](platform::TForm &form) {
            auto &values = static_cast<TValueListDlg &>(form);
            EXPECT_TRUE(values.Picking());
            EXPECT_TRUE(values.ValueEdit()->isHidden());
            EXPECT_TRUE(values.AddValueBtn()->isHidden());
            EXPECT_EQ(values.ValueList()->Texts(),
                      (QStringList{"Open", "Shipped", "Paid", "Cancelled"}));
            ClickCheckBox(values.ValueList(), QStringLiteral("Paid"));
            ClickCheckBox(values.ValueList(), QStringLiteral("Shipped"));
            ClickCheckBox(values.ValueList(), QStringLiteral("Cancelled"));
            ClickCheckBox(values.ValueList(), QStringLiteral("Paid"));
            EXPECT_EQ(values.Values(), (QStringList{"Shipped", "Cancelled"}));
            Click(values.OKBtn());
        });
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        // THEN in the pick list's order
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Status is not one of Shipped, Cancelled"});
        EXPECT_TRUE(SqlPage(dialog).contains(
            QStringLiteral("(\"ORDERS.DB\".\"STATUS\" NOT IN ('Shipped', 'Cancelled'))")));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(ComparisonEditorsTest, TheComparedFieldIsChosenFromTheFieldList)
{
    Korvex->SetSQLDialect(sdStandard);
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is equal to the field"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to the field __"});
        // WHEN the value is clicked THEN the fields are offered, and the choice is the value
        ChooseWord(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Country"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to the field Country"});
        EXPECT_EQ(dialog.Report()->Get(0)->AsCriterion()->Field,
                  QStringLiteral("CUSTOMER.DB->NAME"));
        // AND the field list opens on it next time
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        EXPECT_EQ(Control<QListWidget>(dialog, QStringLiteral("FieldBox"))->currentItem()->text(),
                  QStringLiteral("Country"));
        Choose(dialog, QStringLiteral("FieldBox"), QStringLiteral("City"));
        EXPECT_TRUE(SqlPage(dialog).contains(
            QStringLiteral("((\"CUSTOMER.DB\".\"NAME\" = \"CUSTOMER.DB\".\"CITY\"))")));
        ShowVisualPage(dialog);
        // AND "is not null" shows no value
        ChooseWord(dialog, 0, QStringLiteral("ComparisonLbl"), QStringLiteral("CompareBox"),
                   QStringLiteral("is not null"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is not null"});
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

// Tables that no join links: the SQL page says so where the statement would be, Preview
// runs nothing, and OK does not make such a report the active one.
TEST_F(ComparisonEditorsTest, TablesThatNoJoinLinksAreNamedOnTheSqlPage)
{
    Korvex->SetSQLDialect(sdStandard);
    Korvex->Joins()->Clear();
    bool previewed = false;
    Korvex->SetOnPreview([&](QObject *, const QStringList &, const TKXReportType *) {
        previewed = true;
    });
    const QString message =
        FmtLoadStr(sTablesNotJoined, {QStringLiteral("\"ORDERS.DB\""),
                                       QStringLiteral("\"CUSTOMER.DB\"")});
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("Amount"));
        // GIVEN Overview, which shows customers, and a criterion on orders
        EXPECT_EQ(SqlPage(dialog), message);
        EXPECT_EQ(Control<QTabWidget>(dialog, QStringLiteral("PageControl"))->currentWidget(),
                  Control(dialog, QStringLiteral("SQLTab")));
        {
            MessageCapture messages;
            Click(Control(dialog, QStringLiteral("PreviewBtn")));
            EXPECT_EQ(messages.Messages, QStringList{message});
        }
        EXPECT_FALSE(previewed);
        {
            MessageCapture messages;
            Click(Control(dialog, QStringLiteral("OKBtn")));
            EXPECT_EQ(messages.Messages, QStringList{message});
        }
        EXPECT_TRUE(dialog.isVisible());
        // WHEN the criterion speaks of the shown table THEN the statement is back
        ShowVisualPage(dialog);
        ChooseWord(dialog, 0, QStringLiteral("FieldLbl"), QStringLiteral("FieldBox"),
                   QStringLiteral("City"));
        EXPECT_TRUE(SqlPage(dialog).startsWith(QStringLiteral("SELECT\n")));
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
        EXPECT_TRUE(previewed);
        EXPECT_EQ(goOn.Questions.size(), 1);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_TRUE(Korvex->ActiveReport().isEmpty());
}

} // namespace
