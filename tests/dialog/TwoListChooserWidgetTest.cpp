// The two-list chooser, through the sort dialog (the plain chooser) and through a chooser
// with the variations a dialog may state.

#include "dialog/SortDlg.h"
#include "dialog/TwoListChooser.h"

#include "DialogUser.h"
#include "ModalScripts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace korvex;
using namespace korvex::test;
using platform::TListBox;

namespace {

struct TButtonStates
{
    bool Include, IncAll, Exclude, ExAll, Up, Down;
    bool operator==(const TButtonStates &) const = default;
};

void PrintTo(const TButtonStates &s, std::ostream *os)
{
    *os << "{Include " << s.Include << ", IncAll " << s.IncAll << ", Exclude " << s.Exclude
        << ", ExAll " << s.ExAll << ", Up " << s.Up << ", Down " << s.Down << "}";
}

TButtonStates States(const TTwoListChooser &c)
{
    return {c.IncludeBtn()->isEnabled(), c.IncAllBtn()->isEnabled(), c.ExcludeBtn()->isEnabled(),
            c.ExAllBtn()->isEnabled(),   c.UpBtn()->isEnabled(),     c.DownBtn()->isEnabled()};
}

// A sort dialog filled as its caller fills it: one item per field, the field as its object.
class SortChooserTest : public ::testing::Test
{
protected:
    void Fill(const QStringList &labels)
    {
        AddFields(Fields, labels);
        for (int i = 0; i < Fields.Count(); ++i)
            Dlg.SrcList()->AddItem(Fields.Items(i)->DisplayLabel(),
                                 QVariant::fromValue<const TKXField *>(Fields.Items(i)));
        Dlg.SetButtons();
        ShowActive(Dlg);
    }

    // Includes the items with these texts, selected by the mouse.
    void Include(const QStringList &texts)
    {
        SelectItems(Dlg.SrcList(), texts);
        Click(Dlg.IncludeBtn());
    }

    TKXFields Fields;
    TSortDlg Dlg;
};

} // namespace

TEST_F(SortChooserTest, ControlsAndButtonsAtCreation)
{
    // GIVEN a new sort dialog THEN its controls lie where they belong, with their names
    TSortDlg fresh;
    EXPECT_EQ(fresh.findChild<QWidget *>(QStringLiteral("Panel1"))->geometry(),
              QRect(8, 7, 509, 217));
    EXPECT_EQ(fresh.SrcList()->geometry(), QRect(9, 24, 208, 185));
    EXPECT_EQ(fresh.DstList()->geometry(), QRect(261, 24, 208, 185));
    EXPECT_EQ(fresh.IncludeBtn()->geometry(), QRect(227, 42, 24, 24));
    EXPECT_EQ(fresh.ExAllBtn()->geometry(), QRect(227, 138, 24, 24));
    EXPECT_EQ(fresh.UpBtn()->geometry(), QRect(476, 74, 24, 24));
    EXPECT_EQ(fresh.DownBtn()->geometry(), QRect(476, 106, 24, 24));
    EXPECT_EQ(fresh.OKBtn()->geometry(), QRect(359, 231, 75, 25));
    EXPECT_EQ(fresh.CancelBtn()->geometry(), QRect(442, 231, 75, 25));
    EXPECT_EQ(fresh.size(), QSize(525, 262));
    for (const char *name : {"SrcLbl", "DstLbl", "SrcList", "DstList", "IncludeBtn", "IncAllBtn",
                             "ExcludeBtn", "ExAllBtn", "UpBtn", "DownBtn", "OKBtn", "CancelBtn"})
        EXPECT_TRUE(fresh.findChild<QWidget *>(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(fresh.SrcList()->Sorted());
    EXPECT_FALSE(fresh.DstList()->Sorted());
    EXPECT_TRUE(fresh.SrcList()->MultiSelect());
    EXPECT_TRUE(fresh.DstList()->MultiSelect());
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Choices Dialog"));

    // THEN Exclude and exclude-all are disabled, the others enabled whatever the lists hold
    EXPECT_EQ(States(fresh), (TButtonStates{true, true, false, false, true, true}));

    // THEN the flat buttons never take the focus, and Up and Down show their arrows
    for (QToolButton *b : {fresh.IncludeBtn(), fresh.IncAllBtn(), fresh.ExcludeBtn(), fresh.ExAllBtn(),
                           fresh.UpBtn(), fresh.DownBtn()}) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        EXPECT_TRUE(b->autoRaise()) << b->objectName().toStdString();
    }
    EXPECT_FALSE(fresh.UpBtn()->icon().isNull());
    EXPECT_FALSE(fresh.DownBtn()->icon().isNull());
}

TEST_F(SortChooserTest, RunTimeTextsComeFromTheStringTable)
{
    Dlg.SetRunTimeTexts();
    EXPECT_EQ(Dlg.windowTitle(),
              QStringLiteral("Choose which fields the report should be sorted by"));
    EXPECT_EQ(Dlg.SrcLbl()->text(), QStringLiteral("A&vailable fields:"));
    EXPECT_EQ(Dlg.DstLbl()->text(), QStringLiteral("&Selected fields:"));
    EXPECT_EQ(Dlg.OKBtn()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(Dlg.CancelBtn()->text(), QStringLiteral("&Cancel"));
}

TEST_F(SortChooserTest, SourceListIsSortedWithoutRegardToCase)
{
    Fill({QStringLiteral("city"), QStringLiteral("Name"), QStringLiteral("Amount"),
          QStringLiteral("balance")});
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"Amount", "balance", "city", "Name"}));
}

TEST_F(SortChooserTest, ADoubleClickMovesTheItemToTheOtherList)
{
    Fill({"Amount", "City", "Name", "Status"});
    // WHEN an item of SrcList is double-clicked THEN it alone moves, with its field, to the
    // end of DstList
    DoubleClickItem(Dlg.SrcList(), "Status");
    DoubleClickItem(Dlg.SrcList(), "City");
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"Status", "City"}));
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->STATUS", "T->CITY"}));
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"Amount", "Name"}));
    // AND the selection and buttons are as after Include
    EXPECT_EQ(SelectedTexts(Dlg.SrcList()), QStringList{"Name"});
    EXPECT_EQ(States(Dlg), (TButtonStates{true, true, true, true, false, false}));

    // WHEN an item of DstList is double-clicked THEN it goes back to its sorted place
    DoubleClickItem(Dlg.DstList(), "Status");
    EXPECT_EQ(Dlg.DstList()->Texts(), QStringList{"City"});
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"Amount", "Name", "Status"}));
    EXPECT_EQ(FieldNames(Dlg.SrcList()), (QStringList{"T->AMOUNT", "T->NAME", "T->STATUS"}));

    // AND OK hands over the order the double clicks made
    DoubleClickItem(Dlg.SrcList(), "Amount");
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->CITY", "T->AMOUNT"}));
}

TEST_F(SortChooserTest, IncludeMovesTheSelectedItemsWithTheirFields)
{
    // GIVEN SrcList A..F with B and D selected
    Fill({"A", "B", "C", "D", "E", "F"});
    SelectItems(Dlg.SrcList(), {"B", "D"});
    // WHEN Include is clicked
    Click(Dlg.IncludeBtn());
    // THEN DstList receives B then D, each with its field, and C (now at index 1) is selected
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"B", "D"}));
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->B", "T->D"}));
    EXPECT_EQ(Dlg.DstList()->ObjectAs<const TKXField>(0), Fields.Items(1));
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"A", "C", "E", "F"}));
    EXPECT_EQ(FieldNames(Dlg.SrcList()), (QStringList{"T->A", "T->C", "T->E", "T->F"}));
    EXPECT_EQ(SelectedTexts(Dlg.SrcList()), QStringList{"C"});
    EXPECT_EQ(Dlg.SrcList()->ItemIndex(), 1);
    // THEN the moved items arrive unselected, the focus is in SrcList
    EXPECT_TRUE(SelectedTexts(Dlg.DstList()).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Dlg.SrcList());
    EXPECT_EQ(States(Dlg), (TButtonStates{true, true, true, true, false, false}));
}

TEST_F(SortChooserTest, IncludeWithNothingSelectedSelectsTheFirstItem)
{
    Fill({"A", "B", "C"});
    Click(Dlg.IncludeBtn());
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    EXPECT_EQ(SelectedTexts(Dlg.SrcList()), QStringList{"A"});
}

TEST_F(SortChooserTest, IncludeOfTheLastItemSelectsTheNewLastItem)
{
    Fill({"A", "B", "C"});
    Include({"C"});
    EXPECT_EQ(Dlg.DstList()->Texts(), QStringList{"C"});
    EXPECT_EQ(SelectedTexts(Dlg.SrcList()), QStringList{"B"});
    EXPECT_EQ(Dlg.SrcList()->ItemIndex(), 1);
}

TEST_F(SortChooserTest, IncludeOfEveryRemainingItemEmptiesTheSource)
{
    Fill({"A", "B", "C"});
    ClickItem(Dlg.SrcList(), "A");
    ClickItem(Dlg.SrcList(), "C", Qt::ShiftModifier);
    Click(Dlg.IncludeBtn());
    EXPECT_EQ(Dlg.SrcList()->count(), 0);
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Dlg.SrcList()->SelCount(), 0);
    EXPECT_FALSE(Dlg.IncludeBtn()->isEnabled());
    EXPECT_FALSE(Dlg.IncAllBtn()->isEnabled());
    EXPECT_TRUE(Dlg.ExcludeBtn()->isEnabled());
    EXPECT_TRUE(Dlg.ExAllBtn()->isEnabled());
}

TEST_F(SortChooserTest, ExcludeReturnsItemsToTheirSortedPlaces)
{
    // GIVEN E, B, D and A chosen in that order
    Fill({"A", "B", "C", "D", "E", "F"});
    for (const char *text : {"E", "B", "D", "A"})
        Include({QString::fromLatin1(text)});
    ASSERT_EQ(Dlg.DstList()->Texts(), (QStringList{"E", "B", "D", "A"}));
    // WHEN B and A are excluded
    SelectItems(Dlg.DstList(), {"A", "B"});
    Click(Dlg.ExcludeBtn());
    // THEN they are back at their sorted places, with their fields
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"A", "B", "C", "F"}));
    EXPECT_EQ(FieldNames(Dlg.SrcList()), (QStringList{"T->A", "T->B", "T->C", "T->F"}));
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"E", "D"}));
    // THEN in DstList the item now at the first excluded index (1) is selected, with the focus
    EXPECT_EQ(SelectedTexts(Dlg.DstList()), QStringList{"D"});
    EXPECT_EQ(QApplication::focusWidget(), Dlg.DstList());
    // THEN the items arrived in SrcList unselected, its selection left as it was
    EXPECT_EQ(SelectedTexts(Dlg.SrcList()), QStringList{"C"});
}

TEST_F(SortChooserTest, IncludeAllAndExcludeAll)
{
    Fill({"C", "A", "B"});
    Click(Dlg.IncAllBtn());
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->A", "T->B", "T->C"}));
    EXPECT_EQ(Dlg.SrcList()->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Dlg.SrcList());
    EXPECT_EQ(States(Dlg), (TButtonStates{false, false, true, true, false, false}));

    // GIVEN the order changed to C, A, B
    ClickItem(Dlg.DstList(), "C");
    Click(Dlg.UpBtn());
    Click(Dlg.UpBtn());
    ASSERT_EQ(Dlg.DstList()->Texts(), (QStringList{"C", "A", "B"}));
    Click(Dlg.ExAllBtn());
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(FieldNames(Dlg.SrcList()), (QStringList{"T->A", "T->B", "T->C"}));
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Dlg.DstList());
    EXPECT_EQ(States(Dlg), (TButtonStates{true, true, false, false, false, false}));
}

TEST_F(SortChooserTest, UpAndDownFollowTheSelectionInTheChosenList)
{
    struct Case
    {
        const char *name;
        QStringList chosen;
        std::function<void(TListBox *)> select;
        bool up, down;
    };
    const auto click = [](const char *text, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [=](TListBox *l) { ClickItem(l, QString::fromLatin1(text), m); };
    };
    const std::vector<Case> cases = {
        {"a single chosen item", {"A"}, click("A"), false, false},
        {"two items, the top one", {"A", "B"}, click("A"), false, true},
        {"two items, the bottom one", {"A", "B"}, click("B"), true, false},
        {"two items, both selected", {"A", "B"},
         [](TListBox *l) { SelectItems(l, {"A", "B"}); }, false, false},
        {"three items, the middle one", {"A", "B", "C"}, click("B"), true, true},
        {"three items, the top one", {"A", "B", "C"}, click("A"), false, true},
        {"three items, the bottom one", {"A", "B", "C"}, click("C"), true, false},
        {"several selected with Shift", {"A", "B", "C", "D"},
         [](TListBox *l) {
             ClickItem(l, "B");
             ClickItem(l, "D", Qt::ShiftModifier);
         },
         false, false},
        {"the only selected item taken out with Ctrl", {"A", "B", "C"},
         [](TListBox *l) {
             ClickItem(l, "B");
             ClickItem(l, "B", Qt::ControlModifier);
         },
         false, false},
        {"down the list with the arrow key", {"A", "B", "C"},
         [](TListBox *l) {
             ClickItem(l, "A");
             QTest::keyClick(l, Qt::Key_Down);
         },
         true, true},
        {"to the end with the End key", {"A", "B", "C"},
         [](TListBox *l) {
             ClickItem(l, "A");
             QTest::keyClick(l, Qt::Key_End);
         },
         true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKXFields fields;
        AddFields(fields, c.chosen);
        TSortDlg dlg;
        for (int i = 0; i < fields.Count(); ++i)
            dlg.DstList()->AddItem(fields.Items(i)->DisplayLabel(),
                                 QVariant::fromValue<const TKXField *>(fields.Items(i)));
        dlg.SetButtons();
        ShowActive(dlg);
        c.select(dlg.DstList());
        EXPECT_EQ(dlg.UpBtn()->isEnabled(), c.up);
        EXPECT_EQ(dlg.DownBtn()->isEnabled(), c.down);
    }
}

TEST_F(SortChooserTest, UpAndDownMoveTheCurrentItemWithItsField)
{
    Fill({"X", "Y", "Z"});
    Click(Dlg.IncAllBtn());
    ClickItem(Dlg.DstList(), "Z");
    ASSERT_EQ(QApplication::focusWidget(), Dlg.DstList());

    Click(Dlg.UpBtn());
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"X", "Z", "Y"}));
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->X", "T->Z", "T->Y"}));
    EXPECT_EQ(SelectedTexts(Dlg.DstList()), QStringList{"Z"});
    EXPECT_EQ(Dlg.DstList()->ItemIndex(), 1);
    EXPECT_TRUE(Dlg.UpBtn()->isEnabled());
    EXPECT_TRUE(Dlg.DownBtn()->isEnabled());

    Click(Dlg.UpBtn());
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"Z", "X", "Y"}));
    EXPECT_EQ(Dlg.DstList()->ItemIndex(), 0);
    EXPECT_FALSE(Dlg.UpBtn()->isEnabled());
    EXPECT_TRUE(Dlg.DownBtn()->isEnabled());

    Click(Dlg.DownBtn());
    Click(Dlg.DownBtn());
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"X", "Y", "Z"}));
    EXPECT_EQ(FieldNames(Dlg.DstList()), (QStringList{"T->X", "T->Y", "T->Z"}));
    EXPECT_EQ(SelectedTexts(Dlg.DstList()), QStringList{"Z"});
    EXPECT_FALSE(Dlg.DownBtn()->isEnabled());
    // THEN the focus never left the chosen list
    EXPECT_EQ(QApplication::focusWidget(), Dlg.DstList());
}

TEST_F(SortChooserTest, AClickInTheSourceListChangesNoButton)
{
    // GIVEN the buttons as created (Up and Down enabled with DstList empty), SetButtons not run
    Dlg.SrcList()->AddItem(QStringLiteral("A"));
    Dlg.SrcList()->AddItem(QStringLiteral("B"));
    ShowActive(Dlg);
    const TButtonStates before = States(Dlg);
    ASSERT_EQ(before, (TButtonStates{true, true, false, false, true, true}));
    // WHEN items of SrcList are clicked THEN no button changes
    ClickItem(Dlg.SrcList(), "A");
    ClickItem(Dlg.SrcList(), "B", Qt::ControlModifier);
    QTest::keyClick(Dlg.SrcList(), Qt::Key_Up);
    EXPECT_EQ(States(Dlg), before);
}

TEST_F(SortChooserTest, OnlyWhatTheUserDoesInTheChosenListRunsDstListClick)
{
    // GIVEN Up and Down enabled as created, two items chosen by the program
    Dlg.DstList()->AddItem(QStringLiteral("A"));
    Dlg.DstList()->AddItem(QStringLiteral("B"));
    ShowActive(Dlg);
    // WHEN the program selects an item THEN the buttons stay as they were
    Dlg.DstList()->SetItemIndex(1);
    EXPECT_TRUE(Dlg.DownBtn()->isEnabled());
    // WHEN the user clicks an item THEN the buttons follow
    ClickItem(Dlg.DstList(), "A");
    EXPECT_FALSE(Dlg.UpBtn()->isEnabled());
    EXPECT_TRUE(Dlg.DownBtn()->isEnabled());
    EXPECT_FALSE(Dlg.IncludeBtn()->isEnabled());
}

TEST_F(SortChooserTest, OKAndCancelCloseWithTheirResults)
{
    Fill({"A", "B"});
    Dlg.hide();
    ModalScripts scripts;
    scripts.Expect("TSortDlg", [](platform::TForm &f) {
        QTest::keyClick(&f, Qt::Key_Return);
    });
    scripts.Expect("TSortDlg", [](platform::TForm &f) {
        Click(static_cast<TSortDlg &>(f).CancelBtn());
    });
    // THEN OK (Enter) with an empty DstList yields an empty order
    EXPECT_EQ(Dlg.ShowModal(), platform::mrOk);
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    EXPECT_EQ(Dlg.ShowModal(), platform::mrCancel);
}

namespace {

// A chooser with every variation a dialog may state, recording what its hooks are told.
class TVariedChooser : public TTwoListChooser
{
public:
    static TChooserSetup Setup()
    {
        TChooserSetup s;
        s.SrcLabelName = QStringLiteral("SrcLabel");
        s.DstLabelName = QStringLiteral("DstLabel");
        s.SrcLabel = {7, 7, 153, 16};
        s.DstLabel = {195, 7, 145, 16};
        s.SrcList = {7, 23, 153, 181};
        s.DstList = {195, 23, 153, 181};
        s.IncludeBtn = {166, 31};
        s.Walk = TWalkOrder::BottomUp;
        s.ExcludeEnabledAtStart = true;
        s.DstListClicks = false;
        return s;
    }

    TVariedChooser()
        : TTwoListChooser(Setup())
    {
        SetClientSize(355, 250);
    }

    void AddTables(const QStringList &names)
    {
        for (const QString &name : names)
            SrcList()->AddItem(name);
    }

    bool MayMove = true;
    bool MayFocus = true;
    QStringList Told;

protected:
    bool MayMoveItems() const override { return MayMove; }
    bool MayFocusLists() const override { return MayFocus; }
    void MovingToDst(const QListWidgetItem &item, int index) override
    {
        Told << QStringLiteral("to dst %1 at %2").arg(item.text()).arg(index);
    }
    void MovingToSrc(const QListWidgetItem &item, int index) override
    {
        Told << QStringLiteral("to src %1 at %2").arg(item.text()).arg(index);
    }
};

} // namespace

TEST(TwoListChooserVariationsWidgetTest, TablesLikeChooserWalksBottomUpWithoutUpAndDown)
{
    // GIVEN a chooser without Up and Down, walking bottom-up, labels named SrcLabel, DstLabel
    TVariedChooser c;
    EXPECT_FALSE(c.UpBtn());
    EXPECT_FALSE(c.DownBtn());
    EXPECT_FALSE(c.findChild<QWidget *>(QStringLiteral("UpBtn")));
    EXPECT_TRUE(c.findChild<QLabel *>(QStringLiteral("SrcLabel")));
    EXPECT_TRUE(c.findChild<QLabel *>(QStringLiteral("DstLabel")));
    EXPECT_EQ(c.SrcList()->parentWidget(), &c);
    // THEN all four move buttons start enabled
    for (QToolButton *b : {c.IncludeBtn(), c.IncAllBtn(), c.ExcludeBtn(), c.ExAllBtn()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    c.AddTables({"ORDERS", "CUSTOMER", "ITEMS"});
    c.SetButtons();
    EXPECT_FALSE(c.ExcludeBtn()->isEnabled());
    ShowActive(c);

    // WHEN all three are selected and included
    ClickItem(c.SrcList(), "CUSTOMER");
    ClickItem(c.SrcList(), "ORDERS", Qt::ShiftModifier);
    Click(c.IncludeBtn());
    // THEN they arrive bottom to top, each told to the hook at its index
    EXPECT_EQ(c.DstList()->Texts(), (QStringList{"ORDERS", "ITEMS", "CUSTOMER"}));
    EXPECT_EQ(c.Told, (QStringList{"to dst ORDERS at 2", "to dst ITEMS at 1",
                                   "to dst CUSTOMER at 0"}));

    // WHEN two are excluded THEN the walk is bottom-up too and the source stays sorted
    c.Told.clear();
    SelectItems(c.DstList(), {"ORDERS", "CUSTOMER"});
    Click(c.ExcludeBtn());
    EXPECT_EQ(c.Told, (QStringList{"to src CUSTOMER at 2", "to src ORDERS at 0"}));
    EXPECT_EQ(c.SrcList()->Texts(), (QStringList{"CUSTOMER", "ORDERS"}));
    EXPECT_EQ(c.DstList()->Texts(), QStringList{"ITEMS"});

    // WHEN the rest is included THEN the hook hears of every item
    c.Told.clear();
    Click(c.IncAllBtn());
    EXPECT_EQ(c.Told, (QStringList{"to dst CUSTOMER at 0", "to dst ORDERS at 0"}));
}

TEST(TwoListChooserVariationsWidgetTest, ExtraConditionsAndFocus)
{
    TVariedChooser c;
    c.AddTables({"A", "B"});
    c.MayMove = false;
    c.SetButtons();
    for (QToolButton *b : {c.IncludeBtn(), c.IncAllBtn(), c.ExcludeBtn(), c.ExAllBtn()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    c.MayMove = true;
    c.SetButtons();
    EXPECT_TRUE(c.IncludeBtn()->isEnabled());

    // GIVEN a chooser that may not move the focus WHEN SetItem runs THEN the focus stays
    ShowActive(c);
    c.DstList()->setFocus();
    c.MayFocus = false;
    c.SetItem(c.SrcList(), 5);
    EXPECT_EQ(QApplication::focusWidget(), c.DstList());
    EXPECT_EQ(SelectedTexts(c.SrcList()), QStringList{"B"});
    c.MayFocus = true;
    c.SetItem(c.SrcList(), -1);
    EXPECT_EQ(QApplication::focusWidget(), c.SrcList());
    EXPECT_EQ(SelectedTexts(c.SrcList()), QStringList{"A"});
}
