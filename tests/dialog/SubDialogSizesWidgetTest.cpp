// The name, sort and report types dialogs open at their designed size and grow with the
// window: the lists and the name boxes take the room, OK and Cancel keep to the corner.

#include "dialog/NameDlg.h"
#include "dialog/ReportTypesDlg.h"
#include "dialog/SortDlg.h"

#include "DialogGrowth.h"
#include "TestSupport.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace korvex;
using korvex::test::RoomTaker;

namespace {

struct SizeCase
{
    const char *name;
    std::function<std::unique_ptr<platform::TForm>()> make;
    QSize designed;
    QSize grown; // after asking for 200 x 150 more
    QList<RoomTaker> takers;
    QStringList cornerButtons;
};

class SubDialogSizesWidgetTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(SubDialogSizesWidgetTest, ItOpensAtItsDesignedSizeAndGrowsWithTheWindow)
{
    const SizeCase &c = GetParam();
    const std::unique_ptr<platform::TForm> dialog = c.make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    korvex::test::ExpectGrowsWell(*dialog, c.designed, {200, 150}, c.grown, c.takers,
                                  c.cornerButtons);
}

const QStringList OkCancel = {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn")};

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SubDialogSizesWidgetTest,
    ::testing::Values(
        // a name is one line: the dialog grows in width only
        SizeCase{"NameDlg", [] { return std::make_unique<TNameDlg>(); }, {236, 93}, {436, 93},
                 {{"Edit", 200, 0}, {"ReportNameLbl", 200, 0}}, OkCancel},
        SizeCase{"SortDlg",
                 [] {
                     auto dialog = std::make_unique<TSortDlg>();
                     dialog->SetRunTimeTexts();
                     return dialog;
                 },
                 {525, 262},
                 {725, 412},
                 {{"Panel1", 200, 150}, {"SrcList", 100, 150}, {"DstList", 100, 150}},
                 OkCancel},
        // the report types take a third of the new height, the fields below the rest
        SizeCase{"ReportTypesDlg",
                 [] {
                     auto dialog = std::make_unique<TReportTypesDlg>();
                     dialog->SetRunTimeTexts();
                     return dialog;
                 },
                 {516, 410},
                 {716, 560},
                 {{"ReportTypesLbx", 200, 50},
                  {"ReportNameEdt", 200, 0},
                  {"FieldsPnl", 200, 100},
                  {"SrcList", 100, 100},
                  {"DstList", 100, 100}},
                 {"OKBtn", "CancelBtn"}}),
    korvex::test::RowName());

} // namespace
