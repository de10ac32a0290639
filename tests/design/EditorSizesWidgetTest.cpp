// The dialogs of the design-time editors open at their designed size and grow with the
// window: the lists and the memo take the room, the buttons keep to the corners.

#include "EditMaskDlg.h"
#include "FieldsDlg.h"
#include "JoinsDlg.h"
#include "TablesDlg.h"

#include "db/FieldType.h"

#include "DialogGrowth.h"
#include "ChosenField.h"
#include "RecordedHelp.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace korvex;
using korvex::test::FieldsDlgWithAChosenField;
using korvex::test::RoomTaker;

namespace {

// Opens each design-time editor dialog, enlarges it and checks which controls take up the extra
// room and which buttons stay in their corners. Each row of the table carries a factory, the
// designed size, the expected growth of named controls and the corner buttons; the parameterized
// test builds the dialog from it and leaves the measuring to ExpectGrowsWell. A separate test
// follows one button that sits at the left.
struct SizeCase
{
    const char *name;
    // A factory rather than a finished dialog, so that the form is built inside the test body,
    // once the help handler is in place.
    std::function<std::unique_ptr<platform::TForm>()> make;
    QSize designed;
    // Controls by object name with the width and height each should gain from the 200 by 150
    // enlargement. Two lists side by side gain 100 each in width and the full 150 in height.
    QList<RoomTaker> takers;
    QStringList cornerButtons;
};

class EditorSizesWidgetTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(EditorSizesWidgetTest, ItOpensAtItsDesignedSizeAndGrowsWithTheWindow)
{
    const SizeCase &c = GetParam();
    // Must be declared before the dialog is made and outlive it.
    korvex::test::RecordedHelp help; // the mask editor shows its Help button
    const std::unique_ptr<platform::TForm> dialog = c.make();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    korvex::test::ExpectGrowsWell(*dialog, c.designed, {200, 150}, c.designed + QSize(200, 150),
                                  c.takers, c.cornerButtons);
}

const QStringList OkCancel = {QStringLiteral("OKBtn"), QStringLiteral("CancelBtn")};

INSTANTIATE_TEST_SUITE_P(
    Dialogs, EditorSizesWidgetTest,
    ::testing::Values(
        SizeCase{"TablesDlg", [] { return std::make_unique<TTablesDlg>(); }, {355, 250},
                 {{"SrcList", 100, 150}, {"DstList", 100, 150}}, OkCancel},
        // the chooser and the property panel share the new height; the panel's columns its
        // width
        SizeCase{"FieldsDlg", [] { return std::make_unique<TFieldsDlg>(); }, {497, 368},
                 {{"FieldsPnl", 200, 75},
                  {"SrcList", 100, 75},
                  {"DstList", 100, 75},
                  {"PropPnl", 200, 75},
                  {"EditMaskEdt", 66, 0},
                  {"DispLabelEdt", 66, 0}},
                 OkCancel},
        SizeCase{"FieldsDlgWithAChosenField",
                 []() -> std::unique_ptr<platform::TForm> {
                     auto dialog = FieldsDlgWithAChosenField();
                     dialog->show();
                     // Selecting the row comes first; the click handler is then called directly,
                     // without a mouse event.
                     dialog->DstList()->SetItemIndex(0);
                     dialog->DstListClick();
                     return dialog;
                 },
                 {497, 368},
                 {{"EnumMmo", 66, 75}, {"EnumChk", 66, 0}, {"MaxLengthEdt", 66, 0}},
                 OkCancel},
        SizeCase{"JoinsDlg", [] { return std::make_unique<TJoinsDlg>(); }, {414, 343},
                 {{"JoinsPnl", 200, 150},
                  {"RelCmb1", 200, 0},
                  {"RelCmb2", 200, 0},
                  {"JoinsLst", 200, 150}},
                 {"OKBtn", "CancelBtn", "DeleteBtn"}},
        SizeCase{"EditMaskDlg", [] { return std::make_unique<TEditMaskDlg>(); }, {488, 211},
                 {{"ListBox1", 200, 150}},
                 {"OKButton", "CancelButton", "HelpButton"}}),
    korvex::test::RowName());

TEST(EditorSizesWidgetTest, TheMasksButtonKeepsToTheBottomLeftCorner)
{
    TEditMaskDlg dialog;
    dialog.show();
    auto *masks = dialog.findChild<QPushButton *>(QStringLiteral("Masks"));
    const QRect designed = masks->geometry();
    dialog.resize(dialog.size() + QSize(120, 80));
    // The window gains 120 by 80, yet only the 80 moves the button: its left edge and size stay.
    EXPECT_EQ(masks->geometry(), designed.translated(0, 80));
}

} // namespace
