// The report types dialog: the type list and name box, its chooser variations, deleting,
// the warning on OK, and the opener of the selection dialog's Fields command.

#include "core/Korvex.h"
#include "dialog/ReportTypesDlg.h"
#include "dialog/ReportTypesOpener.h"
#include "report/CustomReportTypes.h"

#include "DialogUser.h"
#include "ModalScripts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace korvex;
using namespace korvex::test;
using platform::TForm;

namespace {

// A plain copy of one report type, its name and its fields in order. The defaulted comparison
// covers both, so one EXPECT_EQ on a vector of these checks the number of types, their order,
// their names and their field order at once.
struct TType
{
    QString Name;
    QStringList Fields;
    bool operator==(const TType &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of TType.
// A failed comparison then prints for example "Contacts: T->NAME,T->AMOUNT" instead of raw bytes.
void PrintTo(const TType &t, std::ostream *os)
{
    *os << t.Name.toStdString() << ": " << t.Fields.join(u',').toStdString();
}

// Copies the collection in index order. The result owns its strings and lists, so it stays valid
// when the collection is changed or destroyed afterwards.
std::vector<TType> Content(const TKXReportTypes &types)
{
    std::vector<TType> content;
    for (int i = 0; i < types.Count(); ++i)
        content.push_back({types.Items(i)->Name(), types.Items(i)->Fields()});
    return content;
}

// The reverse of Content: after this call, Content(types) is expected to equal content.
void Fill(TKXReportTypes &types, const std::vector<TType> &content)
{
    // Old entries go first, so the call replaces what the collection held instead of appending to
    // it.
    types.Clear();
    for (const TType &t : content) {
        TKXReportType *item = types.Add();
        item->SetName(t.Name);
        item->SetFields(t.Fields);
    }
}

// Deliberately not in alphabetical order: a list that shows Amount, City, Country, Name, Phone has
// been sorted, and one in any other order has kept the order it was given.
const QStringList Labels = {"Name", "City", "Country", "Phone", "Amount"};

// A dialog over five fields T->NAME .. T->AMOUNT shown by their labels, opened on types.
class ReportTypesDlgTest : public ::testing::Test
{
protected:
    void Open(const std::vector<TType> &types = {})
    {
        AddFields(Fields, Labels);
        // This collection dies when Open returns, so the tests read edits back through
        // Dlg.ReportTypes() and never through what was passed in.
        TKXReportTypes edit;
        Fill(edit, types);
        Dlg.Fill(Fields, TReportTypesDlg::TFieldText::DisplayLabel, edit);
        // QApplication::focusWidget() reports a widget only while its window is active, and many
        // tests check the focus right after opening.
        ShowActive(Dlg);
    }

    void ClickType(const QString &name) { ClickItem(Dlg.ReportTypesLbx(), name); }

    // Every chooser command keeps the current type's fields equal to DstList's fields.
    void ExpectCurrentFieldsShown()
    {
        const int row = Dlg.ReportTypesLbx()->ItemIndex();
        // ItemIndex() is negative when nothing is selected, and that must not reach Items(). The
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(row, 0);
        EXPECT_EQ(Dlg.ReportTypes().Items(row)->Fields(), FieldNames(Dlg.DstList()));
    }

    // Declared before Dlg and therefore destroyed after it, so the dialog never outlives the
    // fields it was filled from.
    TKXFields Fields;
    TReportTypesDlg Dlg;
};

} // namespace

TEST_F(ReportTypesDlgTest, ControlsAndDesignedTexts)
{
    // Neither filled nor shown, so what follows is the state the constructor leaves.
    TReportTypesDlg fresh;
    EXPECT_EQ(fresh.size(), QSize(516, 410));
    EXPECT_EQ(fresh.ReportNamePnl()->geometry(), QRect(8, 7, 501, 152));
    EXPECT_EQ(fresh.ReportTypesLbx()->geometry(), QRect(11, 22, 479, 79));
    EXPECT_EQ(fresh.ReportNameEdt()->geometry(), QRect(11, 121, 479, 21));
    // Add and Delete share their columns with OK and Cancel, at 351 and 434. The right edge, 434 +
    // 75 = 509, is also that of both panels, 8 + 501.
    EXPECT_EQ(fresh.AddBtn()->geometry(), QRect(351, 168, 75, 25));
    EXPECT_EQ(fresh.DeleteBtn()->geometry(), QRect(434, 168, 75, 25));
    EXPECT_EQ(fresh.ChooserPanel()->objectName(), QStringLiteral("FieldsPnl"));
    EXPECT_EQ(fresh.ChooserPanel()->geometry(), QRect(8, 201, 501, 169));
    EXPECT_EQ(fresh.SrcLbl()->geometry(), QRect(11, 10, 145, 16));
    EXPECT_EQ(fresh.DstLbl()->geometry(), QRect(255, 10, 145, 16));
    EXPECT_EQ(fresh.SrcList()->geometry(), QRect(11, 24, 208, 133));
    EXPECT_EQ(fresh.DstList()->geometry(), QRect(255, 24, 208, 133));
    // The buttons sit 6 pixels from the lists on both sides: the left list ends at 11 + 208 = 219,
    // the button spans 225 to 249, and the right list starts at 255. Moving one of them means
    // moving the others.
    EXPECT_EQ(fresh.IncludeBtn()->geometry(), QRect(225, 31, 24, 24));
    EXPECT_EQ(fresh.ExAllBtn()->geometry(), QRect(225, 127, 24, 24));
    EXPECT_EQ(fresh.UpBtn()->geometry(), QRect(469, 63, 24, 24));
    EXPECT_EQ(fresh.DownBtn()->geometry(), QRect(469, 95, 24, 24));
    EXPECT_EQ(fresh.OKBtn()->geometry(), QRect(351, 380, 75, 25));
    EXPECT_EQ(fresh.CancelBtn()->geometry(), QRect(434, 380, 75, 25));
    EXPECT_FALSE(fresh.ReportTypesLbx()->MultiSelect());
    // Unsorted matters: the tests use a row of this list as the index into ReportTypes(), which
    // holds only while both keep the same order.
    EXPECT_FALSE(fresh.ReportTypesLbx()->Sorted());
    // The buddy is what makes the label's mnemonic work: Alt+V has to land in the list of
    // available fields.
    EXPECT_EQ(fresh.SrcLbl()->buddy(), fresh.SrcList());
    EXPECT_EQ(fresh.DstLbl()->buddy(), fresh.DstList());

    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Choices Dialog"));
    EXPECT_EQ(fresh.ReportTypesLbl()->text(), QStringLiteral("Report &types:"));
    EXPECT_EQ(fresh.ReportNameLbl()->text(), QStringLiteral("&Report type name:"));
    EXPECT_EQ(fresh.AddBtn()->text(), QStringLiteral("&Add"));
    EXPECT_EQ(fresh.DeleteBtn()->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(fresh.SrcLbl()->text(), QStringLiteral("A&vailable fields:"));
    EXPECT_EQ(fresh.DstLbl()->text(), QStringLiteral("&Selected fields:"));
    EXPECT_EQ(fresh.OKBtn()->text(), QStringLiteral("OK"));
    EXPECT_EQ(fresh.CancelBtn()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(fresh.UntitledText(), QStringLiteral("[Untitled]"));
    EXPECT_EQ(fresh.EmptyTypesText(), QStringLiteral("All empty report types will be deleted!"));
    EXPECT_FALSE(fresh.ExcludeBtn()->isEnabled());
    EXPECT_FALSE(fresh.ExAllBtn()->isEnabled());
}

TEST_F(ReportTypesDlgTest, RunTimeTexts)
{
    // Only the title, the name label, OK and Cancel differ from the designed texts. The mnemonics
    // must stay distinct within the dialog; here they are T, N, A, D, V, S, O and C.
    Dlg.SetRunTimeTexts();
    EXPECT_EQ(Dlg.windowTitle(), QStringLiteral("Make Report Types"));
    EXPECT_EQ(Dlg.ReportTypesLbl()->text(), QStringLiteral("Report &types:"));
    EXPECT_EQ(Dlg.ReportNameLbl()->text(), QStringLiteral("&Name"));
    EXPECT_EQ(Dlg.AddBtn()->text(), QStringLiteral("&Add"));
    EXPECT_EQ(Dlg.DeleteBtn()->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(Dlg.SrcLbl()->text(), QStringLiteral("A&vailable fields:"));
    EXPECT_EQ(Dlg.DstLbl()->text(), QStringLiteral("&Selected fields:"));
    EXPECT_EQ(Dlg.OKBtn()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(Dlg.CancelBtn()->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(Dlg.UntitledText(), QStringLiteral("[Untitled]"));
    EXPECT_EQ(Dlg.EmptyTypesText(), QStringLiteral("All empty report types will be deleted!"));
}

TEST_F(ReportTypesDlgTest, FillingWithoutFieldsRaises)
{
    // Open is not called here, so the fixture's Fields is still empty, which is the condition
    // under test.
    TKXReportTypes types;
    try {
        Dlg.Fill(Fields, TReportTypesDlg::TFieldText::Name, types);
        // Without this line the test would pass when Fill returns normally, as no check in the
        // handler would run.
        FAIL() << "no exception";
    } catch (const EFieldsNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No fields found!"));
    }
}

TEST_F(ReportTypesDlgTest, TheChooserMovesTheFocusOnlyOnceTheDialogIsShown)
{
    // Open cannot be used because it also shows the dialog, and the first move has to happen while
    // it is still hidden.
    AddFields(Fields, Labels);
    TKXReportTypes types;
    Fill(types, {{"Overview", {"T->NAME"}}});
    Dlg.Fill(Fields, TReportTypesDlg::TFieldText::DisplayLabel, types);
    // WHEN the opener moves items before the dialog is shown THEN the focus is left alone
    Dlg.SetItem(Dlg.DstList(), 0);
    // This asks the dialog for the child that will get the focus, which works on a hidden window.
    // The application-wide query is used below, once the window is active.
    EXPECT_EQ(Dlg.focusWidget(), Dlg.ReportTypesLbx());
    ShowActive(Dlg);
    EXPECT_EQ(QApplication::focusWidget(), Dlg.ReportTypesLbx());
    // WHEN the user moves items THEN the chooser moves the focus as it does elsewhere
    Dlg.SetItem(Dlg.DstList(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Dlg.DstList());
}

TEST_F(ReportTypesDlgTest, OpeningWithoutReportTypesDisablesTheMovesUntilAdd)
{
    Open();
    EXPECT_EQ(Dlg.ReportTypesLbx()->count(), 0);
    EXPECT_TRUE(Dlg.ReportNameEdt()->text().isEmpty());
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"Amount", "City", "Country", "Name", "Phone"}));
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    // All five fields are on offer, yet every move is disabled, since there is no report type to
    // take a field.
    for (QToolButton *b : {Dlg.IncludeBtn(), Dlg.IncAllBtn(), Dlg.ExcludeBtn(), Dlg.ExAllBtn()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Dlg.ReportTypesLbx());

    // WHEN a name is typed while no report type exists THEN the box stays empty
    QTest::keyClicks(Dlg.ReportNameEdt(), QStringLiteral("x"));
    EXPECT_TRUE(Dlg.ReportNameEdt()->text().isEmpty());

    // WHEN Add is clicked THEN the new type is selected, named, and the name box has the focus
    Click(Dlg.AddBtn());
    EXPECT_EQ(Dlg.ReportTypesLbx()->Texts(), QStringList{"[Untitled]"});
    EXPECT_EQ(SelectedTexts(Dlg.ReportTypesLbx()), QStringList{"[Untitled]"});
    EXPECT_EQ(Dlg.ReportNameEdt()->text(), QStringLiteral("[Untitled]"));
    EXPECT_EQ(QApplication::focusWidget(), Dlg.ReportNameEdt());
    // Both include commands now have a type to fill and fields to take. Exclude stays disabled
    // because the new type has no fields yet.
    EXPECT_TRUE(Dlg.IncludeBtn()->isEnabled());
    EXPECT_TRUE(Dlg.IncAllBtn()->isEnabled());
    EXPECT_FALSE(Dlg.ExcludeBtn()->isEnabled());
    EXPECT_EQ(Content(Dlg.ReportTypes()), (std::vector<TType>{{"[Untitled]", {}}}));
}

TEST_F(ReportTypesDlgTest, AddTwiceMakesTwoUntitledTypes)
{
    Open();
    Click(Dlg.AddBtn());
    Click(Dlg.AddBtn());
    EXPECT_EQ(Dlg.ReportTypesLbx()->Texts(), (QStringList{"[Untitled]", "[Untitled]"}));
    // Add appends and selects the newest entry, so the second type is at row 1.
    EXPECT_EQ(Dlg.ReportTypesLbx()->ItemIndex(), 1);
    EXPECT_EQ(Dlg.ReportTypesLbx()->SelCount(), 1);
    // Names need not be unique. Two equal entries are told apart by their row alone, which is why
    // the renaming below must go by position and not by text.
    EXPECT_EQ(Content(Dlg.ReportTypes()),
              (std::vector<TType>{{"[Untitled]", {}}, {"[Untitled]", {}}}));

    // WHEN a name is typed THEN only the selected (second) type takes it
    QTest::keyClick(Dlg.ReportNameEdt(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the old text, so the first key replaces it and the name does not end up
    // mixed with "[Untitled]".
    QTest::keyClicks(Dlg.ReportNameEdt(), QStringLiteral("Overview"));
    EXPECT_EQ(Dlg.ReportTypesLbx()->Texts(), (QStringList{"[Untitled]", "Overview"}));
    EXPECT_EQ(Content(Dlg.ReportTypes()),
              (std::vector<TType>{{"[Untitled]", {}}, {"Overview", {}}}));
}

TEST_F(ReportTypesDlgTest, ClearingTheNamePutsTheUntitledTextBack)
{
    Open({{"Overview", {"T->NAME"}}});
    Dlg.ReportNameEdt()->setFocus();
    QTest::keyClick(Dlg.ReportNameEdt(), Qt::Key_A, Qt::ControlModifier);
    // Deletes the whole selected text in one step, so the box becomes empty and the fallback name
    // has to appear at once, without leaving the box.
    QTest::keyClick(Dlg.ReportNameEdt(), Qt::Key_Backspace);
    EXPECT_EQ(Dlg.ReportNameEdt()->text(), QStringLiteral("[Untitled]"));
    EXPECT_EQ(Dlg.ReportTypesLbx()->Texts(), QStringList{"[Untitled]"});
    EXPECT_EQ(SelectedTexts(Dlg.ReportTypesLbx()), QStringList{"[Untitled]"});
    // Only the name falls back; the fields of the type are kept.
    EXPECT_EQ(Content(Dlg.ReportTypes()), (std::vector<TType>{{"[Untitled]", {"T->NAME"}}}));

    // THEN a name of blanks stays a name
    QTest::keyClick(Dlg.ReportNameEdt(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Dlg.ReportNameEdt(), QStringLiteral("  "));
    // Only a truly empty text triggers the fallback. The name is not trimmed: two blanks are
    // stored as two blanks.
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Name(), QStringLiteral("  "));
}

TEST_F(ReportTypesDlgTest, SwitchingTypesShowsTheirFieldsInTheirOrder)
{
    // GIVEN two types, the first one selected on opening
    Open({{"Overview", {"T->PHONE", "T->CITY", "T->NAME"}},
          {"Contacts", {"T->NAME", "T->AMOUNT"}}});
    EXPECT_EQ(SelectedTexts(Dlg.ReportTypesLbx()), QStringList{"Overview"});
    EXPECT_EQ(Dlg.ReportNameEdt()->text(), QStringLiteral("Overview"));
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"Phone", "City", "Name"}));
    // The left list is the complement of the type's fields, sorted by label: the five fields
    // without Phone, City and Name leave Amount and Country. The right list keeps the order stored
    // in the type.
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"Amount", "Country"}));
    EXPECT_EQ(QApplication::focusWidget(), Dlg.ReportTypesLbx());

    // WHEN the other type is clicked THEN its fields move right in its order, the others left
    ClickType("Contacts");
    EXPECT_EQ(Dlg.ReportNameEdt()->text(), QStringLiteral("Contacts"));
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"Name", "Amount"}));
    EXPECT_EQ(Dlg.SrcList()->Texts(), (QStringList{"City", "Country", "Phone"}));
    // The focus has to stay in the type list while the fields move, or arrow keys could not walk
    // through the types.
    EXPECT_EQ(QApplication::focusWidget(), Dlg.ReportTypesLbx());

    // WHEN the keyboard goes back THEN so do the fields; nothing was changed by switching
    QTest::keyClick(Dlg.ReportTypesLbx(), Qt::Key_Up);
    EXPECT_EQ(Dlg.DstList()->Texts(), (QStringList{"Phone", "City", "Name"}));
    EXPECT_EQ(Content(Dlg.ReportTypes()),
              (std::vector<TType>{{"Overview", {"T->PHONE", "T->CITY", "T->NAME"}},
                                  {"Contacts", {"T->NAME", "T->AMOUNT"}}}));

    // WHEN the user Ctrl-clicks the selected type THEN it stays selected
    ClickItem(Dlg.ReportTypesLbx(), "Overview", Qt::ControlModifier);
    // Qt's single selection normally lets Ctrl+click deselect the selected item. That would leave
    // no current type for the chooser to edit.
    EXPECT_EQ(SelectedTexts(Dlg.ReportTypesLbx()), QStringList{"Overview"});
}

TEST_F(ReportTypesDlgTest, FieldsTheDialogDoesNotOfferAreDroppedSilently)
{
    // Set up before the dialog is filled, so a message raised during filling would be caught as
    // well as one raised on switching.
    MessageCapture messages;
    // Four entries shrink to one: T->GONE and T->OLD match no field, and t->city is the same field
    // as T->CITY in another case, so it is not added a second time.
    Open({{"A", {"T->NAME"}}, {"B", {"T->GONE", "T->CITY", "t->city", "T->OLD"}}});
    ClickType("B");
    EXPECT_EQ(Dlg.DstList()->Texts(), QStringList{"City"});
    // The stored type is reduced too, not just its display. This is checked after B has been
    // selected.
    EXPECT_EQ(Dlg.ReportTypes().Items(1)->Fields(), QStringList{"T->CITY"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ReportTypesDlgTest, ChooserCommandsEditTheCurrentType)
{
    Open({{"Overview", {"T->CITY"}}, {"Contacts", {"T->PHONE"}}});

    // WHEN two fields are selected and included THEN both are appended in their list order
    SelectItems(Dlg.SrcList(), {"Name", "Amount"});
    Click(Dlg.IncludeBtn());
    // The left list shows Amount, Country, Name, Phone, so Amount comes before Name although the
    // test names them the other way round.
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(),
              (QStringList{"T->CITY", "T->AMOUNT", "T->NAME"}));
    ExpectCurrentFieldsShown();

    // WHEN two chosen fields are selected THEN Up and Down are disabled
    SelectItems(Dlg.DstList(), {"City", "Amount"});
    EXPECT_FALSE(Dlg.UpBtn()->isEnabled());
    EXPECT_FALSE(Dlg.DownBtn()->isEnabled());

    // WHEN the last one moves up twice THEN the type's order follows
    ClickItem(Dlg.DstList(), "Name");
    // From City, Amount, Name the first click gives City, Name, Amount and the second Name, City,
    // Amount. The moved item must stay selected, or the second click would move a different one.
    Click(Dlg.UpBtn());
    Click(Dlg.UpBtn());
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(),
              (QStringList{"T->NAME", "T->CITY", "T->AMOUNT"}));
    ExpectCurrentFieldsShown();
    // Name is still the selected item, so one step down swaps it with City.
    Click(Dlg.DownBtn());
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(),
              (QStringList{"T->CITY", "T->NAME", "T->AMOUNT"}));
    ExpectCurrentFieldsShown();

    // WHEN one is excluded THEN it leaves the type
    ClickItem(Dlg.DstList(), "City");
    Click(Dlg.ExcludeBtn());
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(), (QStringList{"T->NAME", "T->AMOUNT"}));
    ExpectCurrentFieldsShown();

    // WHEN the rest is included THEN it is appended in list order
    Click(Dlg.IncAllBtn());
    // The excluded City went back to its sorted place on the left, so the appended fields are
    // City, Country, Phone.
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(),
              (QStringList{"T->NAME", "T->AMOUNT", "T->CITY", "T->COUNTRY", "T->PHONE"}));
    ExpectCurrentFieldsShown();
    // THEN the other type never changed
    EXPECT_EQ(Dlg.ReportTypes().Items(1)->Fields(), QStringList{"T->PHONE"});
}

TEST_F(ReportTypesDlgTest, ADoubleClickMovesAFieldInOrOutOfTheCurrentType)
{
    Open({{"Overview", {"T->CITY"}}, {"Contacts", {"T->PHONE"}}});
    // Has the same effect as selecting one field and clicking Include; on the right list a double
    // click works like Exclude.
    DoubleClickItem(Dlg.SrcList(), "Name");
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(), (QStringList{"T->CITY", "T->NAME"}));
    ExpectCurrentFieldsShown();
    DoubleClickItem(Dlg.DstList(), "City");
    EXPECT_EQ(Dlg.ReportTypes().Items(0)->Fields(), QStringList{"T->NAME"});
    ExpectCurrentFieldsShown();
    EXPECT_EQ(Dlg.ReportTypes().Items(1)->Fields(), QStringList{"T->PHONE"});
}

TEST_F(ReportTypesDlgTest, ADoubleClickMovesNothingWhileThereIsNoReportType)
{
    Open();
    // Disabled buttons alone do not prove that a double click is refused, so it is tried
    // separately.
    DoubleClickItem(Dlg.SrcList(), "Name");
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    EXPECT_EQ(Dlg.SrcList()->count(), 5);
    EXPECT_EQ(Dlg.ReportTypes().Count(), 0);
}

TEST_F(ReportTypesDlgTest, ExcludeAllEmptiesTheTypeSwitchingDoesNot)
{
    Open({{"Overview", {"T->CITY", "T->NAME"}}, {"Contacts", {"T->PHONE"}}});
    // Switching moves fields through the same two lists as the user's commands. If those moves
    // were written to the type being left, it would lose its fields.
    ClickType("Contacts");
    ClickType("Overview");
    EXPECT_EQ(Content(Dlg.ReportTypes()),
              (std::vector<TType>{{"Overview", {"T->CITY", "T->NAME"}},
                                  {"Contacts", {"T->PHONE"}}}));

    // The same emptying of the right list, but by command: now it must be stored, and only in the
    // current type.
    Click(Dlg.ExAllBtn());
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    EXPECT_EQ(Dlg.SrcList()->count(), 5);
    EXPECT_EQ(Content(Dlg.ReportTypes()),
              (std::vector<TType>{{"Overview", {}}, {"Contacts", {"T->PHONE"}}}));
}

TEST_F(ReportTypesDlgTest, DeletingAsksAndSelectsTheNeighbour)
{
    // One run: the type to delete, the answer to the question, the types expected to remain, and
    // the type selected afterwards with the labels of its fields.
    struct Case
    {
        const char *name;
        std::vector<TType> types;
        QString deleted;
        int answer;
        std::vector<TType> left;
        QString selected;
        QStringList shown;
    };
    // No two types share a field, so the fields on display identify the selected type
    // independently of its name.
    const std::vector<TType> three = {
        {"First", {"T->NAME"}}, {"Middle", {"T->CITY", "T->PHONE"}}, {"Last", {"T->AMOUNT"}}};
    // After a deletion the selection keeps its row, limited to the last one. With two types left,
    // deleting row 1 selects row 1 (Last), deleting row 2 selects row 1 (Middle), and deleting row
    // 0 selects row 0 (Middle).
    const std::vector<Case> cases = {
        {"the middle one", three, "Middle", platform::mrYes,
         {three[0], three[2]}, "Last", {"Amount"}},
        {"the last one", three, "Last", platform::mrYes,
         {three[0], three[1]}, "Middle", {"City", "Phone"}},
        {"the first one", three, "First", platform::mrYes,
         {three[1], three[2]}, "Middle", {"City", "Phone"}},
        {"answered No", three, "Middle", platform::mrNo, three, "Middle", {"City", "Phone"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own fields, types and dialog instead of using the fixture's, so no
        // deletion carries over into the next case.
        TKXFields fields;
        AddFields(fields, Labels);
        TKXReportTypes types;
        Fill(types, c.types);
        TReportTypesDlg dlg;
        dlg.Fill(fields, TReportTypesDlg::TFieldText::DisplayLabel, types);
        ShowActive(dlg);
        ClickItem(dlg.ReportTypesLbx(), c.deleted);

        // Declared outside the block because the handler fills it by reference and the checks read
        // it after the handler is gone.
        std::vector<platform::TMessage> asked;
        {
            platform::TScopedServices services;
            // Handled directly because the test needs the whole message, with its type and
            // buttons, and not just its text.
            services.Message = [&](const platform::TMessage &m) {
                asked.push_back(m);
                return c.answer;
            };
            Click(dlg.DeleteBtn());
        }

        // Has to be an ASSERT: the next checks read asked[0], which does not exist if no question
        // was asked.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Text,
                  QStringLiteral("Are you sure you want to delete the report type?"));
        EXPECT_EQ(asked[0].Type, platform::TMsgDlgType::Warning);
        EXPECT_EQ(asked[0].Buttons, platform::mbYes | platform::mbNo);
        EXPECT_EQ(Content(dlg.ReportTypes()), c.left);
        EXPECT_EQ(SelectedTexts(dlg.ReportTypesLbx()), QStringList{c.selected});
        EXPECT_EQ(dlg.ReportNameEdt()->text(), c.selected);
        EXPECT_EQ(dlg.DstList()->Texts(), c.shown);

        // THEN the entries lead to the collection's new items: editing reaches the right one
        Click(dlg.IncAllBtn());
        const int row = dlg.ReportTypesLbx()->ItemIndex();
        EXPECT_EQ(dlg.ReportTypes().Items(row)->Fields().size(), 5);
        // Each entry carries a pointer to its item. After a deletion it must be the item at the
        // same row of the collection, or edits would reach the wrong type or one that no longer
        // exists.
        EXPECT_EQ(dlg.ReportTypesLbx()->ObjectAs<TKXReportType>(row), dlg.ReportTypes().Items(row));
    }
}

TEST_F(ReportTypesDlgTest, DeletingTheOnlyTypeEmptiesEverything)
{
    Open({{"Only", {"T->CITY", "T->NAME"}}});
    MessageCapture yes(platform::mrYes);
    Click(Dlg.DeleteBtn());
    EXPECT_EQ(Dlg.ReportTypes().Count(), 0);
    EXPECT_EQ(Dlg.ReportTypesLbx()->count(), 0);
    EXPECT_TRUE(Dlg.ReportNameEdt()->text().isEmpty());
    EXPECT_EQ(Dlg.SrcList()->count(), 5);
    EXPECT_EQ(Dlg.DstList()->count(), 0);
    // The same state as a dialog opened without report types.
    for (QToolButton *b : {Dlg.IncludeBtn(), Dlg.IncAllBtn(), Dlg.ExcludeBtn(), Dlg.ExAllBtn()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // WHEN Delete is clicked with nothing left THEN nothing is asked
    yes.Messages.clear();
    Click(Dlg.DeleteBtn());
    // The question from the first deletion was cleared above, so this speaks for the second click
    // alone.
    EXPECT_TRUE(yes.Messages.isEmpty());
}

TEST_F(ReportTypesDlgTest, OKWithAnEmptyTypeWarnsAndDeletesOnlyWhenAgreed)
{
    AddFields(Fields, Labels);
    TKXReportTypes types;
    // Empty types stand on both sides of the full one. Removing the first shifts the last from
    // index 2 to 1, so a loop that ignores the shift would miss it.
    Fill(types, {{"Empty", {}}, {"Full", {"T->NAME"}}, {"Also empty", {}}});
    Dlg.Fill(Fields, TReportTypesDlg::TFieldText::DisplayLabel, types);

    ModalScripts scripts;
    // Queued before ShowModal, which does not return until the dialog closes; the script acts
    // while it is open.
    scripts.Expect("TReportTypesDlg", [this](TForm &) {
        // WHEN OK is answered Cancel THEN the dialog stays open unchanged
        {
            // Lives in its own block so that the Cancel answer is gone before the second click on
            // OK gets its own answer.
            MessageCapture cancel(platform::mrCancel);
            Click(Dlg.OKBtn());
            EXPECT_EQ(cancel.Messages, QStringList{"All empty report types will be deleted!"});
            EXPECT_TRUE(Dlg.isVisible());
            EXPECT_EQ(Dlg.ReportTypes().Count(), 3);
            EXPECT_EQ(Dlg.ReportTypesLbx()->count(), 3);
        }
        // WHEN OK is answered OK THEN the empty types are gone and the dialog closes
        MessageCapture ok(platform::mrOk);
        Click(Dlg.OKBtn());
        EXPECT_EQ(ok.Messages.size(), 1);
        EXPECT_FALSE(Dlg.isVisible());
    });
    EXPECT_EQ(Dlg.ShowModal(), platform::mrOk);
    EXPECT_EQ(Content(Dlg.ReportTypes()), (std::vector<TType>{{"Full", {"T->NAME"}}}));
    // The list box must lose the empty types along with the collection, even though the dialog is
    // already closed.
    EXPECT_EQ(Dlg.ReportTypesLbx()->Texts(), QStringList{"Full"});
}

TEST_F(ReportTypesDlgTest, ClosingOtherwiseNeverAsks)
{
    AddFields(Fields, Labels);
    TKXReportTypes types;
    Fill(types, {{"Empty", {}}});
    Dlg.Fill(Fields, TReportTypesDlg::TFieldText::DisplayLabel, types);
    MessageCapture messages;
    ModalScripts scripts;
    // One script for each way out: the Cancel button, Escape and closing the window. Each serves
    // one pass of the loop below.
    scripts.Expect("TReportTypesDlg", [this](TForm &) { Click(Dlg.CancelBtn()); });
    scripts.Expect("TReportTypesDlg", [this](TForm &) {
        QTest::keyClick(Dlg.ReportTypesLbx(), Qt::Key_Escape);
    });
    scripts.Expect("TReportTypesDlg", [this](TForm &) { Dlg.close(); });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Dlg.ShowModal(), platform::mrCancel);
    EXPECT_TRUE(messages.Messages.isEmpty());
    // The empty type survives all three closings; only an agreed OK removes it.
    EXPECT_EQ(Dlg.ReportTypes().Count(), 1);
}

namespace {

// A component over the five fields whose report directory is a fresh temporary one.
class CustomReportTypesOpenerTest : public ::testing::Test
{
protected:
    CustomReportTypesOpenerTest()
    {
        // The component's name is the base name of its file of custom types, see RtyFile.
        K.SetName(QStringLiteral("Korvex1"));
        AddFields(*K.Fields(), Labels);
        // A type held by the component itself. It lets the tests tell these types from the custom
        // ones in the file, and shows whether the opener changes them.
        Fill(*K.ReportTypes(), {{"Design", {"T->NAME"}}});
        K.SetFileDir(Dir.Path());
    }

    void SaveCustom(const std::vector<TType> &content)
    {
        TKXReportTypes types;
        Fill(types, content);
        SaveCustomReportTypes(types, K);
    }

    QString RtyFile() const { return Dir.File(QStringLiteral("Korvex1.RTY")); }

    // Declared before K, so the directory exists before the component is pointed at it and is
    // destroyed only after the component.
    TempDir Dir;
    TKorvex K;
};

} // namespace

TEST_F(CustomReportTypesOpenerTest, OKGivesTheEditedCustomTypes)
{
    SaveCustom({{"Mine", {"T->PHONE", "T->CITY"}}});
    // Taken after SaveCustom, so a later difference could come only from the opener.
    const QByteArray fileBefore = ReadBytes(RtyFile());
    ModalScripts scripts;
    scripts.Expect("TReportTypesDlg", [](TForm &f) {
        // The cast is unchecked; it relies on the script being run for the form class named in
        // Expect.
        auto &dlg = static_cast<TReportTypesDlg &>(f);
        // THEN the custom types only, the fields by label, the run-time texts
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Make Report Types"));
        EXPECT_EQ(dlg.ReportNameLbl()->text(), QStringLiteral("&Name"));
        EXPECT_EQ(dlg.OKBtn()->text(), QStringLiteral("&OK"));
        EXPECT_EQ(dlg.ReportTypesLbx()->Texts(), QStringList{"Mine"});
        EXPECT_EQ(dlg.DstList()->Texts(), (QStringList{"Phone", "City"}));
        EXPECT_EQ(dlg.SrcList()->Texts(), (QStringList{"Amount", "Country", "Name"}));
        // The buttons carry icons by default; the Cancel test covers the other case through
        // SetGlyphs(false).
        EXPECT_FALSE(dlg.OKBtn()->icon().isNull());
        EXPECT_FALSE(dlg.CancelBtn()->icon().isNull());
        // WHEN a type is added with a field and OK is clicked
        Click(dlg.AddBtn());
        QTest::keyClick(dlg.ReportNameEdt(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dlg.ReportNameEdt(), QStringLiteral("Money"));
        ClickItem(dlg.SrcList(), QStringLiteral("Amount"));
        Click(dlg.IncludeBtn());
        Click(dlg.OKBtn());
    });
    TKXReportTypes edited;
    // The edited types come back through the second argument, while the return value tells OK from
    // Cancel.
    ASSERT_TRUE(EditCustomReportTypes(K, edited));
    EXPECT_EQ(Content(edited), (std::vector<TType>{{"Mine", {"T->PHONE", "T->CITY"}},
                                                   {"Money", {"T->AMOUNT"}}}));
    // THEN nothing is saved or changed by the opener itself
    EXPECT_EQ(ReadBytes(RtyFile()), fileBefore);
    EXPECT_EQ(Content(*K.ReportTypes()), (std::vector<TType>{{"Design", {"T->NAME"}}}));
}

TEST_F(CustomReportTypesOpenerTest, CancelChangesNothing)
{
    SaveCustom({{"Mine", {"T->PHONE"}}});
    const QByteArray fileBefore = ReadBytes(RtyFile());
    K.SetGlyphs(false);
    ModalScripts scripts;
    scripts.Expect("TReportTypesDlg", [](TForm &f) {
        auto &dlg = static_cast<TReportTypesDlg &>(f);
        EXPECT_TRUE(dlg.OKBtn()->icon().isNull());
        // Answering Yes makes the deletion really happen, so Cancel has actual changes to discard.
        MessageCapture yes(platform::mrYes);
        Click(dlg.DeleteBtn());
        Click(dlg.AddBtn());
        Click(dlg.IncAllBtn());
        Click(dlg.CancelBtn());
    });
    TKXReportTypes edited;
    // Filled beforehand to show that a cancelled call leaves the caller's collection as it was.
    Fill(edited, {{"Caller's", {"T->CITY"}}});
    EXPECT_FALSE(EditCustomReportTypes(K, edited));
    EXPECT_EQ(Content(edited), (std::vector<TType>{{"Caller's", {"T->CITY"}}}));
    EXPECT_EQ(ReadBytes(RtyFile()), fileBefore);
    EXPECT_EQ(Content(*K.ReportTypes()), (std::vector<TType>{{"Design", {"T->NAME"}}}));
}

TEST_F(CustomReportTypesOpenerTest, WithoutCustomTypesTheListIsEmpty)
{
    ModalScripts scripts;
    scripts.Expect("TReportTypesDlg", [](TForm &f) {
        auto &dlg = static_cast<TReportTypesDlg &>(f);
        EXPECT_EQ(dlg.ReportTypesLbx()->count(), 0);
        EXPECT_EQ(dlg.SrcList()->count(), 5);
        EXPECT_FALSE(dlg.IncludeBtn()->isEnabled());
        Click(dlg.OKBtn());
    });
    TKXReportTypes edited;
    // The old content must be replaced by the empty result. An empty collection is thus a valid
    // outcome of OK, and callers have to go by the return value.
    Fill(edited, {{"Old", {"T->CITY"}}});
    EXPECT_TRUE(EditCustomReportTypes(K, edited));
    EXPECT_EQ(edited.Count(), 0);
}

TEST_F(CustomReportTypesOpenerTest, WithoutFieldsNoDialogOpens)
{
    K.Fields()->Clear();
    ModalScripts scripts; // expects no modal form
    TKXReportTypes edited;
    try {
        EditCustomReportTypes(K, edited);
        FAIL() << "no exception";
    } catch (const EFieldsNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No fields found!"));
    }
    // The exception has to come before any form is shown, not after the user has seen an empty
    // dialog.
    EXPECT_TRUE(scripts.Shown.isEmpty());
}
