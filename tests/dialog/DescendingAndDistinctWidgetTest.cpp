// Descending sort fields in the sort dialog and distinct rows in the report types dialog,
// clicked through: what the dialogs show, what the report and the files keep, and what the
// statement says.

#include "dialog/ReportTypesDlg.h"
#include "dialog/SortDlg.h"
#include "report/CustomReportTypes.h"
#include "report/KXReport.h"

#include "DialogDriver.h"
#include "DialogUser.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace korvex;
using namespace korvex::test;

namespace {

// Whether each item of DstList sorts descending.
QList<bool> Directions(const TSortDlg &sortDlg)
{
    QList<bool> directions;
    for (int i = 0; i < sortDlg.DstList()->count(); ++i)
        directions << sortDlg.Descending(i);
    return directions;
}

class DescendingAndDistinctTest : public DialogFixture
{
};

TEST_F(DescendingAndDistinctTest, AChosenSortFieldIsCheckedToSortDescending)
{
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 1); // Orders
        ModalScripts modal;
        modal.Expect("TSortDlg", [](platform::TForm &form) {
            auto &sortDlg = static_cast<TSortDlg &>(form);
            // GIVEN Amount and Name chosen
            ClickItem(sortDlg.SrcList(), QStringLiteral("Amount"));
            Click(sortDlg.IncludeBtn());
            ClickItem(sortDlg.SrcList(), QStringLiteral("Name"));
            Click(sortDlg.IncludeBtn());
            EXPECT_EQ(Directions(sortDlg), (QList<bool>{false, false}));
            // WHEN Amount's box is checked THEN it sorts descending, its text unchanged
            ClickCheckBox(sortDlg.DstList(), QStringLiteral("Amount"));
            EXPECT_EQ(Directions(sortDlg), (QList<bool>{true, false}));
            EXPECT_EQ(sortDlg.DstList()->Texts(), (QStringList{"Amount", "Name"}));
            // AND it keeps its direction when moved, and has none in the other list
            ClickItem(sortDlg.DstList(), QStringLiteral("Name"));
            Click(sortDlg.UpBtn());
            EXPECT_EQ(Directions(sortDlg), (QList<bool>{false, true}));
            ClickItem(sortDlg.SrcList(), QStringLiteral("Status"));
            Click(sortDlg.IncludeBtn());
            ClickItem(sortDlg.DstList(), QStringLiteral("Status"));
            ClickCheckBox(sortDlg.DstList(), QStringLiteral("Status"));
            Click(sortDlg.ExcludeBtn());
            EXPECT_FALSE(sortDlg.SrcList()->item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
            ClickItem(sortDlg.SrcList(), QStringLiteral("Status"));
            Click(sortDlg.IncludeBtn());
            EXPECT_EQ(Directions(sortDlg), (QList<bool>{false, true, false}));
            Click(sortDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("SortBtn")));
        EXPECT_EQ(dialog.Report()->SortFields(),
                  (QStringList{"CUSTOMER.DB->NAME", "ORDERS.DB->AMOUNT", "ORDERS.DB->STATUS"}));
        EXPECT_EQ(dialog.Report()->DescendingSortFields(), QStringList{"ORDERS.DB->AMOUNT"});
        EXPECT_TRUE(SqlPage(dialog).endsWith(QStringLiteral(
            "ORDER BY\n  \"CUSTOMER.DB\".\"NAME\",\n  \"ORDERS.DB\".\"AMOUNT\" DESC,\n"
            "  \"ORDERS.DB\".\"STATUS\"")));

        // WHEN the dialog opens again THEN the direction is there
        modal.Expect("TSortDlg", [](platform::TForm &form) {
            auto &sortDlg = static_cast<TSortDlg &>(form);
            EXPECT_EQ(sortDlg.DstList()->Texts(), (QStringList{"Name", "Amount", "Status"}));
            EXPECT_EQ(Directions(sortDlg), (QList<bool>{false, true, false}));
            Click(sortDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("SortBtn")));
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    // AND the file lists it in a section of its own
    EXPECT_TRUE(ReadBytes(File(kNewReportFile))
                    .endsWith("[ORDER BY]\r\n0=CUSTOMER.DB->NAME\r\n1=ORDERS.DB->AMOUNT\r\n"
                              "2=ORDERS.DB->STATUS\r\n[ORDER BY DESC]\r\n0=ORDERS.DB->AMOUNT\r\n"));
}

TEST_F(DescendingAndDistinctTest, AReportTypeAsksForDistinctRowsWithItsCheckBox)
{
    Korvex->SetCustomReportTypes(true);
    TKXReportTypes custom;
    for (const char *name : {"Cities", "Names"}) {
        TKXReportType *type = custom.Add();
        type->SetName(QString::fromLatin1(name));
        type->SetFields({name[0] == 'C' ? QStringLiteral("CUSTOMER.DB->CITY")
                                        : QStringLiteral("CUSTOMER.DB->NAME")});
    }
    SaveCustomReportTypes(custom, *Korvex);
    RunDialog([&](TKorvexDlg &dialog) {
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            QCheckBox *distinct = typesDlg.DistinctChk();
            EXPECT_EQ(distinct->text(), QStringLiteral("Show &identical rows only once"));
            ASSERT_EQ(typesDlg.ReportTypesLbx()->Texts(), (QStringList{"Cities", "Names"}));
            EXPECT_TRUE(distinct->isEnabled());
            EXPECT_FALSE(distinct->isChecked());
            // WHEN Cities asks for distinct rows THEN only Cities does
            Click(distinct);
            ClickItem(typesDlg.ReportTypesLbx(), QStringLiteral("Names"));
            EXPECT_FALSE(distinct->isChecked());
            ClickItem(typesDlg.ReportTypesLbx(), QStringLiteral("Cities"));
            EXPECT_TRUE(distinct->isChecked());
            // AND without a report type there is nothing to check
            MessageCapture yes(platform::mrYes);
            Click(typesDlg.DeleteBtn());
            Click(typesDlg.DeleteBtn());
            EXPECT_FALSE(distinct->isEnabled());
            EXPECT_FALSE(distinct->isChecked());
            Click(typesDlg.CancelBtn());
        });
        Click(Control(dialog, QStringLiteral("FieldsBtn")));

        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            EXPECT_FALSE(typesDlg.DistinctChk()->isChecked()) << "Cancel kept the change";
            Click(typesDlg.DistinctChk());
            Click(typesDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("FieldsBtn")));
        // THEN the statement of Cities asks for distinct rows
        const int cities =
            Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"))->findText("Cities");
        ASSERT_GE(cities, 0);
        Pick(dialog, QStringLiteral("ReportTypeCmb"), cities);
        EXPECT_TRUE(SqlPage(dialog).startsWith(
            QStringLiteral("SELECT DISTINCT\n  \"CUSTOMER.DB\".\"CITY\" AS \"CUSTOMER.DB\".\"City\"")));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    // AND the custom report types file keeps it
    TKXReportTypes stored;
    GetCustomReportTypes(stored, *Korvex);
    ASSERT_EQ(stored.Count(), 2);
    EXPECT_TRUE(stored.Items(0)->Distinct());
    EXPECT_FALSE(stored.Items(1)->Distinct());
}

} // namespace
