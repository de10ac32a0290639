// The fields editor, opened by its property editor on a component of a database of the test's
// own (and of a PostgreSQL server), driven through the chooser and the property panel.

#include "FieldsDlg.h"
#include "FieldsProperty.h"

#include "core/Korvex.h"
#include "db/DatabaseError.h"
#include "db/Session.h"
#include "design/PropertyEditor.h"
#include "gui/ListBox.h"

#include "EditorTestSupport.h"
#include "FieldLists.h"
#include "ModalScripts.h"
#include "PropertyEditing.h"
#include "SqliteAlias.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace korvex;
using namespace korvex::platform;
using namespace korvex::test;

namespace {

// Drives the fields dialog with simulated clicks and keys, then checks what ended up in the
// component's Fields and how many changes its designer counted. A test stores fields with
// SetFields and passes a script to Edit; the script runs while the dialog is open, and the checks
// after Edit see the component once the dialog is closed. In between, edits live in the dialog's
// WorkFields, which must keep the order of the rows in DstList. Text typed in a panel box reaches
// a field when the box loses the focus, so the order of clicks in a script matters. The last test
// repeats the main path against PostgreSQL.
const QStringList ShopTables = {
    QStringLiteral("CREATE TABLE \"CUSTOMER.DB\" (CUSTNO INTEGER, NAME VARCHAR(30), "
                   "ACTIVE BOOLEAN)"),
    QStringLiteral("CREATE TABLE \"ORDERS.DB\" (ORDERNO INTEGER, CUSTNO INTEGER, SHIPPED DATE)"),
};

// Identifiers have the form table->column and must match ShopTables letter for letter, because the
// tests compare them with list rows exactly.
const QString CustNo = QStringLiteral("CUSTOMER.DB->CUSTNO");
const QString Name = QStringLiteral("CUSTOMER.DB->NAME");
const QString Active = QStringLiteral("CUSTOMER.DB->ACTIVE");
const QString OrderNo = QStringLiteral("ORDERS.DB->ORDERNO");

// The comparison is exact, including letter case, and gives -1 if no row has the text. Tests use
// -1 to prove that a field is not offered.
int RowOf(const TListBox *list, const QString &text)
{
    return list->Texts().indexOf(text);
}

// Gives box the focus as a click would and replaces its text by typing.
void TypeInto(QWidget *box, const QString &text)
{
    // The click matters as much as the typing: it takes the focus from the box used before, which
    // makes that box write its text back.
    QTest::mouseClick(box, Qt::LeftButton);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        memo->selectAll();
    // A break at the end of text yields an empty last piece, so it is still typed:
    // "Smith\nJones\n" splits into "Smith", "Jones" and "", giving two Return presses. An empty
    // text types nothing and leaves the old text selected.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes between pieces, not after the last, so "99" typed into a line edit sends no
        // Return that could act on the dialog.
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines.at(i));
    }
}

// Focus changes, on which the write-back of the boxes depends, need an active window. The
// assertion leaves this helper alone: a script goes on after a failure here, with the failure
// recorded.
void Activate(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The panel's state as the user sees it.
struct PanelState
{
    // PanelOf fills these members by position, so their order must stay the same as in its braces.
    bool shown;
    bool editable;
    // Taken from frameGeometry, so it covers position as well as size and a comparison notices a
    // moved dialog too.
    QRect window;
    int buttonTop;
};

// Takes a snapshot by value. A test can keep one from the time of opening and compare later ones
// with it.
PanelState PanelOf(const TFieldsDlg &d)
{
    return {d.PropPnl()->isVisible(), d.PropPnl()->isEnabled(), d.frameGeometry(), d.OKBtn()->y()};
}

class FieldsEditorWidgetTest : public ::testing::Test,
                    protected TEditedComponent<TKXFieldsProperty, TFieldsDlg>
{
protected:
    // Shop is a member and so already exists when this body runs, and it is destroyed before the
    // edited component. The alias passed to the base must be the one Shop registers, or the tables
    // named here would not be found.
    FieldsEditorWidgetTest()
        : TEditedComponent(QStringLiteral("SHOP"), "Fields")
    {
        Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    }

    // Fields named names, labelled "Label of <name>".
    void SetFields(const QStringList &names)
    {
        // Only name and label are set. A data type, mask or length seen in the dialog for such a
        // field therefore comes from the table's column or from a default.
        TKXFields fields;
        for (const QString &name : names) {
            TKXField *field = fields.Add();
            field->SetName(name);
            field->SetDisplayLabel(QStringLiteral("Label of ") + name);
        }
        Korvex.SetFields(fields);
    }

    // Opens the editor with the dialog active; script drives the dialog. What Fields held
    // when the dialog opened is kept in FieldsWhenShown.
    void Edit(const std::function<void(TFieldsDlg &)> &script)
    {
        // Hides the base's Edit and wraps the script. The names are copied before the dialog is
        // activated or touched, so they show whether opening alone altered the component.
        // Capturing script by reference is fine because the dialog has closed by the time this
        // call returns.
        TEditedComponent::Edit([this, &script](TFieldsDlg &dialog) {
            FieldsWhenShown = NamesOf(*Korvex.Fields());
            Activate(dialog);
            script(dialog);
        });
    }

    // Provides the two tables under the alias that the component uses; each test gets its own.
    SqliteAlias Shop{QStringLiteral("SHOP"), ShopTables};
    QStringList FieldsWhenShown;
};

} // namespace

// Runs the same stale setup twice, closing once with Cancel and once with OK. Pruning happens in
// the dialog's working copy at opening, so the component may differ only after OK.
TEST_F(FieldsEditorWidgetTest, StaleFieldsAreNotOfferedAndGoOnlyOnOk)
{
    struct Case
    {
        // Object name of the button, looked up with findChild; a name that no button has would
        // give a null pointer to the click.
        const char *button;
        QStringList fields;
        QStringList reportTypeFields;
        int changes;
    };
    const QString gone = QStringLiteral("CUSTOMER.DB->GONE");
    const Case cases[] = {
        {"CancelBtn", {Name, gone, OrderNo}, {gone, Name}, 0},
        {"OKBtn", {Name, OrderNo}, {Name}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // GIVEN Fields A, X, B where X's column is no longer in its table, and a report type
        // of X and A
        SetFields({Name, gone, OrderNo});
        TKXReportTypes types;
        TKXReportType *type = types.Add();
        type->SetName(QStringLiteral("Overview"));
        type->SetFields({gone, Name});
        Korvex.SetReportTypes(types);
        // Both rounds share one fixture, so the count is cleared after the setup and each round
        // measures its own dialog alone.
        Designer.Changes = 0;
        // WHEN the editor opens and is closed with the button
        Edit([&c](TFieldsDlg &d) {
            EXPECT_EQ(d.windowTitle(), "Form1.Korvex1.Fields - Select Fields");
            EXPECT_EQ(d.DstList()->Texts(), QStringList({Name, OrderNo}));
            EXPECT_EQ(NamesOf(d.WorkFields()), QStringList({Name, OrderNo}));
            // The two tables have six columns; two are chosen, so four remain. ACTIVE comes before
            // CUSTNO although the table declares it last: the rows are in alphabetical order, not
            // in column order.
            EXPECT_EQ(d.SrcList()->Texts(),
                      QStringList({Active, CustNo, QStringLiteral("ORDERS.DB->CUSTNO"),
                                   QStringLiteral("ORDERS.DB->SHIPPED")}));
            QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(c.button)),
                              Qt::LeftButton);
        });
        // THEN the component was untouched while the dialog was open; Cancel leaves it so,
        // OK removes X from Fields and from the report type
        EXPECT_EQ(FieldsWhenShown, QStringList({Name, gone, OrderNo}));
        EXPECT_EQ(NamesOf(*Korvex.Fields()), c.fields);
        ASSERT_EQ(Korvex.ReportTypes()->Count(), 1);
        // The report type refers to fields by name, so a pruned field has to leave it as well:
        // {gone, Name} becomes {Name}.
        EXPECT_EQ(Korvex.ReportTypes()->Items(0)->Fields(), c.reportTypeFields);
        // Holds in both rounds: a field that survives the pruning keeps its label instead of
        // getting the default one.
        EXPECT_EQ(Korvex.Fields()->Items(0)->DisplayLabel(), "Label of " + Name);
        // Dropping the stale field counts as a change even though the user edited nothing; with
        // Cancel the count stays 0.
        EXPECT_EQ(Designer.Changes, c.changes);
    }
}

// Matching a stored field with a column ignores letter case. The list shows the table's spelling,
// while the stored name and label are kept as they were.
TEST_F(FieldsEditorWidgetTest, AFieldStoredInOtherLetterCaseIsChosenAndKeepsItsSettings)
{
    SetFields({QStringLiteral("customer.db->name")});
    Edit([](TFieldsDlg &d) {
        EXPECT_EQ(d.DstList()->Texts(), QStringList({Name}));
        // The column must not be offered a second time under its own spelling, or it could be
        // chosen twice.
        EXPECT_EQ(RowOf(d.SrcList(), Name), -1);
        ClickItem(d.DstList(), 0);
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of customer.db->name");
        TypeInto(d.DispLabelEdt(), QStringLiteral("Name"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // Only the label was edited, so the name goes back in its stored spelling and not in the one
    // the list displayed.
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({"customer.db->name"}));
    EXPECT_EQ(LabelsOf(*Korvex.Fields()), QStringList({"Name"}));
}

// With nothing chosen, the four buttons that act on chosen rows are off and the two Include
// buttons are on. The panel keeps its place but is disabled.
TEST_F(FieldsEditorWidgetTest, WithFieldsEmptyItOpensWithOnlyIncludeEnabledAndThePanelHidden)
{
    Edit([](TFieldsDlg &d) {
        EXPECT_TRUE(d.IncludeBtn()->isEnabled());
        EXPECT_TRUE(d.IncAllBtn()->isEnabled());
        EXPECT_FALSE(d.ExcludeBtn()->isEnabled());
        EXPECT_FALSE(d.ExAllBtn()->isEnabled());
        EXPECT_FALSE(d.UpBtn()->isEnabled());
        EXPECT_FALSE(d.DownBtn()->isEnabled());
        EXPECT_TRUE(d.PropPnl()->isVisible());
        EXPECT_FALSE(d.PropPnl()->isEnabled());
        EXPECT_EQ(d.size(), QSize(497, 368));
    });
    // The script ends without pressing OK, so opening the dialog must not count as a change.
    EXPECT_EQ(Designer.Changes, 0);
}

// Each column type yields its own defaults: a boolean is enumerated with False and True,
// VARCHAR(30) gives a length of 30, and an integer gives 0 and no values. They are checked first
// in the panel and then in the stored field.
TEST_F(FieldsEditorWidgetTest, ANewFieldGetsTheDefaultsOfItsType)
{
    struct Case
    {
        QString field;
        QString dataType;
        bool enumerated;
        QStringList values;
        int maxLength;
    };
    const Case cases[] = {
        {Active, "ftBoolean", true, {"False", "True"}, 0},
        {Name, "ftString", false, {}, 30},
        {CustNo, "ftInteger", false, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // Without this, the field of the previous round would still be chosen and would sit in row
        // 0, so the click on DstList below would select the wrong field.
        Korvex.SetFields(TKXFields());
        Edit([&c](TFieldsDlg &d) {
            // WHEN the field is included and then clicked in the chosen list
            ClickItem(d.SrcList(), RowOf(d.SrcList(), c.field));
            QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
            EXPECT_FALSE(d.PropPnl()->isEnabled()) << "Include leaves the panel alone";
            ClickItem(d.DstList(), 0);
            // THEN the panel shows the defaults
            EXPECT_TRUE(d.PropPnl()->isEnabled());
            EXPECT_EQ(d.DispLabelEdt()->text(), c.field);
            EXPECT_EQ(d.EditMaskEdt()->text(), "");
            EXPECT_EQ(d.DataTypeEdt()->text(), c.dataType);
            EXPECT_EQ(d.EnumChk()->isChecked(), c.enumerated);
            // The memo is shown just for enumerated fields. For the others it is hidden and also
            // empty, since joining an empty list gives an empty text.
            EXPECT_EQ(d.EnumMmo()->isVisible(), c.enumerated);
            EXPECT_EQ(d.EnumMmo()->toPlainText(), c.values.join(u'\n'));
            EXPECT_EQ(d.MaxLengthEdt()->text(), QString::number(c.maxLength));
            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        });
        ASSERT_EQ(Korvex.Fields()->Count(), 1);
        const TKXField &field = *Korvex.Fields()->Items(0);
        EXPECT_EQ(field.Name(), c.field);
        // A new field is labelled with its identifier, which is what makes the label clash tested
        // further down possible.
        EXPECT_EQ(field.DisplayLabel(), c.field);
        EXPECT_EQ(field.Enumerated(), c.enumerated);
        EXPECT_EQ(field.Values(), c.values);
        EXPECT_EQ(field.MaxLength(), c.maxLength);
    }
}

// Walks through one, two and no selected rows in a single dialog. The panel's content and enabled
// state change, while the window and the OK button stay where they were at opening.
TEST_F(FieldsEditorWidgetTest, ThePanelFollowsTheNumberOfChosenFieldsSelected)
{
    SetFields({CustNo, Name, OrderNo});
    Edit([](TFieldsDlg &d) {
        // The dialog opens centred at its designed size, the panel in its place but empty
        // and disabled; whatever is selected, the dialog neither grows nor moves.
        const QRect screen = d.screen()->geometry();
        // Baseline for the geometry checks that follow each change of selection.
        const PanelState opened = PanelOf(d);
        EXPECT_EQ(d.size(), QSize(497, 368));
        EXPECT_EQ(opened.window.center().y(), screen.center().y());
        EXPECT_TRUE(opened.shown);
        EXPECT_FALSE(opened.editable);
        EXPECT_EQ(opened.buttonTop, 337);
        for (QLineEdit *box : {d.EditMaskEdt(), d.DispLabelEdt(), d.MaxLengthEdt(), d.DataTypeEdt()})
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();

        // one: every box, filled from the field
        ClickItem(d.DstList(), 1);
        EXPECT_TRUE(PanelOf(d).editable);
        EXPECT_EQ(PanelOf(d).window, opened.window);
        EXPECT_EQ(PanelOf(d).buttonTop, 337);
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + Name);
        // SetFields stored no type, so this text shows that the dialog took it from the column,
        // VARCHAR(30).
        EXPECT_EQ(d.DataTypeEdt()->text(), "ftString");
        EXPECT_TRUE(d.DispLabelEdt()->isEnabled());

        // two: the edit mask only
        ClickItem(d.DstList(), 2, Qt::ControlModifier);
        EXPECT_TRUE(PanelOf(d).editable);
        EXPECT_EQ(PanelOf(d).window, opened.window);
        for (QWidget *off : QList<QWidget *>{d.DispLabelLbl(), d.DispLabelEdt(), d.EnumChk(), d.EnumMmo(),
                                             d.MaxLengthLbl(), d.MaxLengthEdt(), d.DataTypeLbl(),
                                             d.DataTypeEdt()}) {
            SCOPED_TRACE(off->objectName().toStdString());
            EXPECT_FALSE(off->isEnabled());
        }
        EXPECT_TRUE(d.EditMaskEdt()->isEnabled());
        EXPECT_TRUE(d.EditMaskSpd()->isEnabled());
        // The boxes for a single field are emptied as well as disabled, so that the label or
        // length of one field is not shown for both.
        EXPECT_EQ(d.DispLabelEdt()->text(), "");
        EXPECT_EQ(d.MaxLengthEdt()->text(), "");
        EXPECT_FALSE(d.EnumChk()->isChecked());

        // none: empty and disabled again
        ClickItem(d.DstList(), 1, Qt::ControlModifier);
        // Ctrl toggles a row: the click before reduced the selection {1, 2} to {2}, and this one
        // empties it.
        ClickItem(d.DstList(), 2, Qt::ControlModifier);
        EXPECT_EQ(d.DstList()->SelCount(), 0);
        EXPECT_FALSE(PanelOf(d).editable);
        EXPECT_EQ(PanelOf(d).window, opened.window);
        EXPECT_EQ(d.EditMaskEdt()->text(), "");
    });
}

// Rows 0 and 2 are selected and row 1 is left out on purpose: it shows that the mask follows the
// selection and not the range between the rows.
TEST_F(FieldsEditorWidgetTest, AMaskTypedForTwoSelectedFieldsGoesToBothAndNothingElse)
{
    SetFields({CustNo, Name, OrderNo});
    Edit([](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        ClickItem(d.DstList(), 2, Qt::ControlModifier);
        TypeInto(d.EditMaskEdt(), QStringLiteral("!99999;0;_"));
        // a click elsewhere takes the focus from the box
        ClickItem(d.SrcList(), 0);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    const TKXFields &fields = *Korvex.Fields();
    // Stops the test if the count is wrong, before the fields are read by index.
    ASSERT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Items(0)->EditMask(), "!99999;0;_");
    EXPECT_EQ(fields.Items(1)->EditMask(), "");
    EXPECT_EQ(fields.Items(2)->EditMask(), "!99999;0;_");
    // With two rows selected the label box is empty. The unchanged labels prove that this empty
    // text is not written back to the fields.
    EXPECT_EQ(LabelsOf(fields),
              QStringList({"Label of " + CustNo, "Label of " + Name, "Label of " + OrderNo}));
}

// Goes from box to box without any confirming key. Moving on to the next box is what stores the
// one before.
TEST_F(FieldsEditorWidgetTest, EachBoxWritesBackWhenItLosesTheFocus)
{
    SetFields({Name});
    Edit([](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        TypeInto(d.DispLabelEdt(), QStringLiteral("Customer"));
        TypeInto(d.MaxLengthEdt(), QStringLiteral("12"));
        // Must come before typing the values: the field is not enumerated at first, and the memo
        // becomes visible through this click.
        QTest::mouseClick(d.EnumChk(), Qt::LeftButton);
        EXPECT_TRUE(d.EnumMmo()->isVisible());
        TypeInto(d.EnumMmo(), QStringLiteral("Smith\nJones"));
        TypeInto(d.EditMaskEdt(), QStringLiteral(">LLL"));
        // OK takes the focus first, so the last box writes back before the dialog closes
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    const TKXField &field = *Korvex.Fields()->Items(0);
    EXPECT_EQ(field.DisplayLabel(), "Customer");
    EXPECT_EQ(field.MaxLength(), 12);
    EXPECT_TRUE(field.Enumerated());
    EXPECT_EQ(field.Values(), QStringList({"Smith", "Jones"}));
    EXPECT_EQ(field.EditMask(), ">LLL");
    // Five settings were edited, but the designer is told once, when OK applies them together.
    EXPECT_EQ(Designer.Changes, 1);
}

// Separates a break that ends the last value from one that leaves an empty value. "Smith\n\n"
// holds two breaks: the first ends Smith, the second ends an empty value, so two values are
// stored. A lone break gives no value at all.
TEST_F(FieldsEditorWidgetTest, AFinalLineBreakInTheValuesEndsTheLastValue)
{
    struct Case
    {
        const char *name;
        QString typed;
        QStringList values;
    };
    const Case cases[] = {
        {"no final line break", "Smith\nJones", {"Smith", "Jones"}},
        {"a final line break", "Smith\nJones\n", {"Smith", "Jones"}},
        {"an empty line before it", "Smith\n\n", {"Smith", ""}},
        {"a line break alone", "\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the field a fresh, non-enumerated state. The previous round stored it as
        // enumerated, and the click on EnumChk would then switch it off instead of on.
        SetFields({Name});
        Edit([&c](TFieldsDlg &d) {
            ClickItem(d.DstList(), 0);
            QTest::mouseClick(d.EnumChk(), Qt::LeftButton);
            TypeInto(d.EnumMmo(), c.typed);
            // The memo keeps the text as typed; a final break is dropped when the text becomes a
            // list of values, not while editing.
            EXPECT_EQ(d.EnumMmo()->toPlainText(), c.typed);
            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        });
        EXPECT_EQ(Korvex.Fields()->Items(0)->Values(), c.values);
    }
}

// Escape brings back the value stored in the field, and neither key closes the dialog from the
// four editable boxes. The data type box is the exception, tested at the end.
TEST_F(FieldsEditorWidgetTest, EscapeRestoresTheBoxAndNeitherEscapeNorEnterClosesTheDialog)
{
    TKXFields fields;
    TKXField *stored = fields.Add();
    stored->SetName(Name);
    stored->SetDisplayLabel(QStringLiteral("Name"));
    stored->SetEditMask(QStringLiteral(">L"));
    stored->SetMaxLength(20);
    // Makes the memo visible from the start, so the loop can type into it like the other boxes.
    stored->SetEnumerated(true);
    stored->SetValues({QStringLiteral("A"), QStringLiteral("B")});
    Korvex.SetFields(fields);

    struct Case
    {
        const char *box;
        QString stored;
    };
    const Case cases[] = {
        {"DispLabelEdt", "Name"}, {"EditMaskEdt", ">L"}, {"MaxLengthEdt", "20"},
        {"EnumMmo", "A\nB"},
    };
    Edit([&cases](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.box);
            QWidget *box = d.findChild<QWidget *>(QString::fromLatin1(c.box));
            // Ends the script if an object name no longer matches, instead of typing into a null
            // pointer.
            ASSERT_TRUE(box);
            // "99" is also a valid length, so the same text can go into every box without raising
            // the integer message.
            TypeInto(box, QStringLiteral("99"));
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << "Escape closed the dialog";
            const auto *edit = qobject_cast<QLineEdit *>(box);
            EXPECT_EQ(edit ? edit->text() : static_cast<QPlainTextEdit *>(box)->toPlainText(),
                      c.stored);
            // Return is tried in the line edits alone; in the memo it would insert a line break.
            if (edit) {
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_TRUE(d.isVisible()) << "Enter closed the dialog";
            }
        }
        // Escape in the data type box restores the edit mask
        d.EditMaskEdt()->setText(QStringLiteral("changed"));
        QTest::mouseClick(d.DataTypeEdt(), Qt::LeftButton);
        QTest::keyClick(d.DataTypeEdt(), Qt::Key_Escape);
        EXPECT_EQ(d.EditMaskEdt()->text(), ">L");
        // the data type box does not hold the dialog open
        EXPECT_FALSE(d.isVisible());
    });
    const TKXField &field = *Korvex.Fields()->Items(0);
    EXPECT_EQ(field.DisplayLabel(), "Name");
    EXPECT_EQ(field.EditMask(), ">L");
    EXPECT_EQ(field.MaxLength(), 20);
    EXPECT_EQ(field.Values(), QStringList({"A", "B"}));
    // The Escape that closed the dialog acts as Cancel does: nothing is applied and no change is
    // counted.
    EXPECT_EQ(Designer.Changes, 0);
}

// List and WorkFields are matched by position, so a move has to reorder both alike. If one were
// left behind, the panel would show and edit the settings of another field.
TEST_F(FieldsEditorWidgetTest, UpAndDownMoveTheFieldsWithTheirItems)
{
    SetFields({CustNo, Name, OrderNo});
    Edit([](TFieldsDlg &d) {
        // Up on the second of three
        ClickItem(d.DstList(), 1);
        QTest::mouseClick(d.UpBtn(), Qt::LeftButton);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({Name, CustNo, OrderNo}));
        EXPECT_EQ(NamesOf(d.WorkFields()), d.DstList()->Texts());
        // The selection travels with the moved field, which lets a button be pressed repeatedly
        // for the same field.
        EXPECT_EQ(d.DstList()->ItemIndex(), 0);
        // Down twice with the first
        QTest::mouseClick(d.DownBtn(), Qt::LeftButton);
        // Name goes from row 0 to 1 and then to 2, the last row, where Down has to switch off.
        QTest::mouseClick(d.DownBtn(), Qt::LeftButton);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({CustNo, OrderNo, Name}));
        EXPECT_EQ(NamesOf(d.WorkFields()), d.DstList()->Texts());
        EXPECT_FALSE(d.DownBtn()->isEnabled());
        // the panel still shows the moved field
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + Name);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({CustNo, OrderNo, Name}));
    EXPECT_EQ(LabelsOf(*Korvex.Fields()),
              QStringList({"Label of " + CustNo, "Label of " + OrderNo, "Label of " + Name}));
}

// Compares names after every step, since Exclude, Include and Include All each change both the
// list and WorkFields.
TEST_F(FieldsEditorWidgetTest, IncludeAndExcludeKeepTheWorkingFieldsInStep)
{
    SetFields({CustNo, Name, OrderNo});
    Edit([](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        ClickItem(d.DstList(), 2, Qt::ControlModifier);
        QTest::mouseClick(d.ExcludeBtn(), Qt::LeftButton);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({Name}));
        EXPECT_EQ(NamesOf(d.WorkFields()), QStringList({Name}));
        // Exclude refreshes the panel for the new selection
        EXPECT_TRUE(d.PropPnl()->isEnabled());
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + Name);
        ClickItem(d.SrcList(), RowOf(d.SrcList(), Active));
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
        EXPECT_EQ(NamesOf(d.WorkFields()), QStringList({Name, Active}));
        // Adding a field must not rebuild the ones already there, or their labels would fall back
        // to the defaults.
        EXPECT_EQ(d.WorkFields().Items(0)->DisplayLabel(), "Label of " + Name);
        QTest::mouseClick(d.IncAllBtn(), Qt::LeftButton);
        EXPECT_EQ(NamesOf(d.WorkFields()), d.DstList()->Texts());
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // Include All adds the four columns still left to the two chosen, giving all six of the two
    // tables.
    EXPECT_EQ(Korvex.Fields()->Count(), 6);
    EXPECT_EQ(Korvex.Fields()->Items(0)->DisplayLabel(), "Label of " + Name);
}

// A double click has to do the same work as the buttons: create a field with defaults on the way
// in, and remove it with its settings on the way out.
TEST_F(FieldsEditorWidgetTest, ADoubleClickMovesAFieldAndKeepsTheWorkingFieldsInStep)
{
    SetFields({CustNo, Name});
    Edit([](TFieldsDlg &d) {
        // in: a new field with the defaults of its type
        korvex::test::DoubleClickItem(d.SrcList(), RowOf(d.SrcList(), Active));
        EXPECT_EQ(d.DstList()->Texts(), QStringList({CustNo, Name, Active}));
        EXPECT_EQ(NamesOf(d.WorkFields()), d.DstList()->Texts());
        EXPECT_TRUE(d.WorkFields().Items(2)->Enumerated());
        // out: the field and its settings go, the panel follows the selection
        korvex::test::DoubleClickItem(d.DstList(), 0);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({Name, Active}));
        EXPECT_EQ(NamesOf(d.WorkFields()), d.DstList()->Texts());
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + Name);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({Name, Active}));
    EXPECT_EQ(LabelsOf(*Korvex.Fields()), QStringList({"Label of " + Name, Active}));
}

// A row is selected first so that the panel is filled and enabled; the test then shows that
// Exclude All resets it along with both lists.
TEST_F(FieldsEditorWidgetTest, ExcludeAllEmptiesEverythingAndOkLeavesNoField)
{
    SetFields({CustNo, Name});
    Edit([](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        EXPECT_TRUE(d.PropPnl()->isEnabled());
        QTest::mouseClick(d.ExAllBtn(), Qt::LeftButton);
        EXPECT_TRUE(d.DstList()->Texts().isEmpty());
        EXPECT_EQ(d.WorkFields().Count(), 0);
        EXPECT_FALSE(d.PropPnl()->isEnabled());
        EXPECT_EQ(d.DispLabelEdt()->text(), "");
        EXPECT_EQ(d.size(), QSize(497, 368));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Korvex.Fields()->Count(), 0);
    EXPECT_EQ(Designer.Changes, 1);
}

// Types the letter O in place of a zero. The first click on OK ends in the message and does not
// close the dialog; the box is set back to 30, so the second click finds a valid number and closes
// it.
TEST_F(FieldsEditorWidgetTest, AMaxLengthThatIsNoNumberIsShownAndTheOldOneKept)
{
    SetFields({Name});
    Korvex.Fields()->Items(0)->SetMaxLength(30);
    MessageCapture messages;
    Edit([&messages](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        TypeInto(d.MaxLengthEdt(), QStringLiteral("3O"));
        // OK takes the focus: the error is shown and the box keeps the focus, so the dialog
        // stays open
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_EQ(messages.Messages, QStringList({"'3O' is not a valid integer value"}));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.MaxLengthEdt()->text(), "30");
        // The working field is checked besides the box: the refused text must not have reached it.
        EXPECT_EQ(d.WorkFields().Items(0)->MaxLength(), 30);
        EXPECT_TRUE(d.MaxLengthEdt()->hasFocus());
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Korvex.Fields()->Items(0)->MaxLength(), 30);
}

// Two chosen fields of one display label could not be told apart by the end user.
TEST_F(FieldsEditorWidgetTest, ADisplayLabelAnotherFieldHasIsShownRefusedAndTheOldOneKept)
{
    SetFields({CustNo, Name});
    MessageCapture messages;
    Edit([&messages](TFieldsDlg &d) {
        ClickItem(d.DstList(), 1);
        // CustNo already has this label, so the clash arises when the box is left and not at the
        // final check.
        TypeInto(d.DispLabelEdt(), "Label of " + CustNo);
        // OK takes the focus: the refusal names both fields, the box shows the field's own
        // label again and keeps the focus, so the dialog stays open
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        // The message names the fields in the order of the list, CustNo first, although the label
        // was typed for Name.
        EXPECT_EQ(messages.Messages,
                  QStringList({"The fields " + CustNo + " and " + Name
                               + " have the same display label \"Label of " + CustNo
                               + "\"; the end user could not tell them apart"}));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + Name);
        EXPECT_EQ(d.WorkFields().Items(1)->DisplayLabel(), "Label of " + Name);
        EXPECT_TRUE(d.DispLabelEdt()->hasFocus());
        // A label of its own is taken.
        TypeInto(d.DispLabelEdt(), QStringLiteral("Customer"));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(LabelsOf(*Korvex.Fields()), QStringList({"Label of " + CustNo, "Customer"}));
}

// An included field is labelled with its identifier, which another field may have as its label.
TEST_F(FieldsEditorWidgetTest, OkWithTwoFieldsOfOneDisplayLabelIsRefused)
{
    SetFields({Name});
    MessageCapture messages;
    Edit([&messages](TFieldsDlg &d) {
        ClickItem(d.DstList(), 0);
        TypeInto(d.DispLabelEdt(), CustNo);
        ClickItem(d.SrcList(), RowOf(d.SrcList(), CustNo));
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
        ASSERT_EQ(NamesOf(d.WorkFields()), QStringList({Name, CustNo}));
        // Include itself does not complain, so the user may still fix the label before pressing
        // OK.
        EXPECT_TRUE(messages.Messages.isEmpty());
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        EXPECT_EQ(messages.Messages,
                  QStringList({"The fields " + Name + " and " + CustNo
                               + " have the same display label \"" + CustNo
                               + "\"; the end user could not tell them apart"}));
        EXPECT_TRUE(d.isVisible());
        // Cancel closes the dialog in spite of the clash, as nothing is going to be stored; the
        // checks below find the old label and no change.
        QTest::mouseClick(d.CancelBtn(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({Name}));
    EXPECT_EQ(LabelsOf(*Korvex.Fields()), QStringList({"Label of " + Name}));
    EXPECT_EQ(Designer.Changes, 0);
}

// The buttons leave the focus in the label box, so its text is still pending when the rows change.
// It belongs to the field it was typed for, not to whatever field is now in that row.
TEST_F(FieldsEditorWidgetTest, APendingEditGoesToTheFieldItWasMadeForOrNowhere)
{
    SetFields({CustNo, Name, OrderNo});
    Edit([](TFieldsDlg &d) {
        // typed for the second field, which Up then moves to the top (the box keeps the focus)
        ClickItem(d.DstList(), 1);
        TypeInto(d.DispLabelEdt(), QStringLiteral("Moved up"));
        QTest::mouseClick(d.UpBtn(), Qt::LeftButton);
        EXPECT_TRUE(d.DispLabelEdt()->hasFocus());
        // typed for the third field, which Exclude takes out of the chosen ones
        ClickItem(d.DstList(), 2);
        TypeInto(d.DispLabelEdt(), QStringLiteral("Excluded"));
        QTest::mouseClick(d.ExcludeBtn(), Qt::LeftButton);
        // the panel now shows the field that took the selection, with its own label
        EXPECT_EQ(d.DispLabelEdt()->text(), "Label of " + CustNo);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({Name, CustNo}));
    // "Excluded" appears nowhere: its field is gone, and CustNo, which took over the selection,
    // keeps its own label.
    EXPECT_EQ(LabelsOf(*Korvex.Fields()), QStringList({"Moved up", "Label of " + CustNo}));
}

// Opens a second modal dialog from within the first. It uses ModalScripts directly in place of the
// fixture's Edit, and so has to activate the dialog itself.
TEST_F(FieldsEditorWidgetTest, TheMaskButtonEditsTheMaskOfTheSelectedFields)
{
    SetFields({CustNo, Name});
    ModalScripts modal;
    modal.Expect("TFieldsDlg", [&modal](TForm &form) {
        // The cast relies on the class name given to Expect, which selects the form this script
        // receives.
        auto &d = static_cast<TFieldsDlg &>(form);
        Activate(d);
        ClickItem(d.DstList(), 0);
        ClickItem(d.DstList(), 1, Qt::ControlModifier);
        d.EditMaskEdt()->setText(QStringLiteral("000"));
        // Has to be registered before the click on EditMaskSpd: the click returns only after the
        // mask editor has closed, so its script must already be waiting.
        modal.Expect("TEditMaskDlg", [](TForm &editor) {
            auto *mask = editor.findChild<QLineEdit *>(QStringLiteral("InputMask"));
            // The mask editor starts from the text in the box, even though that text was set
            // without typing.
            EXPECT_EQ(mask->text(), "000");
            mask->setText(QStringLiteral("!000;0;_"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(d.EditMaskSpd(), Qt::LeftButton);
        EXPECT_EQ(d.EditMaskEdt()->text(), "!000;0;_");
        // The accepted mask reaches both selected fields at once, before the box loses the focus.
        EXPECT_EQ(d.WorkFields().Items(0)->EditMask(), "!000;0;_");
        EXPECT_EQ(d.WorkFields().Items(1)->EditMask(), "!000;0;_");
        // Cancel in the mask editor changes nothing
        modal.Expect("TEditMaskDlg", [](TForm &editor) {
            editor.findChild<QLineEdit *>(QStringLiteral("InputMask"))
                ->setText(QStringLiteral("x"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("CancelButton")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(d.EditMaskSpd(), Qt::LeftButton);
        // The "x" set in the cancelled editor is dropped, and the box still holds the mask
        // accepted earlier.
        EXPECT_EQ(d.EditMaskEdt()->text(), "!000;0;_");
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    MakeEditor().Edit();
    EXPECT_EQ(Korvex.Fields()->Items(0)->EditMask(), "!000;0;_");
    EXPECT_EQ(Korvex.Fields()->Items(1)->EditMask(), "!000;0;_");
}

TEST_F(FieldsEditorWidgetTest, NoFieldInAnyTableIsRefusedAndNothingChanges)
{
    // Replaces the two tables named by the fixture's constructor, leaving no column to offer.
    Korvex.SetTables({});
    ModalScripts modal; // no dialog may open
    try {
        MakeEditor().Edit();
        // Reached only if Edit returns normally. The try block is used rather than EXPECT_THROW
        // because the message text is checked too.
        ADD_FAILURE() << "no exception";
    } catch (const EFieldsNotFound &e) {
        EXPECT_EQ(e.Message(), "No fields found");
    }
    EXPECT_EQ(Designer.Changes, 0);
}

// A missing table is treated differently from a missing column. A column that is gone is pruned
// quietly, but a table that cannot be opened ends the edit with an exception, and even the field
// that seems stale stays in Fields.
TEST_F(FieldsEditorWidgetTest, ATableThatCannotBeOpenedLeavesFieldsAsTheyWere)
{
    // ShopTables creates no GONE.DB, so opening that table fails while CUSTOMER.DB is still there.
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("GONE.DB")});
    SetFields({Name, QStringLiteral("GONE.DB->X")});
    ModalScripts modal; // no dialog may open
    EXPECT_THROW(MakeEditor().Edit(), EDatabaseError);
    EXPECT_EQ(NamesOf(*Korvex.Fields()), QStringList({Name, "GONE.DB->X"}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(FieldsEditorWidgetTest, TheValueReadsTKXFields)
{
    EXPECT_EQ(MakeEditor().GetValue(), "(TKXFields)");
}

namespace {

class PostgresFieldsEditorWidgetTest : public PostgresShopTest
{
protected:
    // Runs once before the first test of this suite, so tests added here share these tables and
    // whatever they do to them.
    static void SetUpTestSuite()
    {
        StartShop(QStringLiteral(
                "CREATE TABLE customer (custno int4, name varchar(20), vip bool);"
                "CREATE TABLE orders (orderno int4, shipped date);"));
    }
};

} // namespace

// Does pruning, defaults and storing in one pass with server column types, in place of the types
// declared in ShopTables.
TEST_F(PostgresFieldsEditorWidgetTest, OffersTheServersColumnsWithTheirDefaultsAndPrunesStaleOnes)
{
    // This fixture derives from PostgresShopTest, so the component is a local object; its Edit is
    // the base version, and the script calls Activate itself.
    TEditedComponent<TKXFieldsProperty, TFieldsDlg> edited(QStringLiteral("PGSHOP"), "Fields");
    edited.Korvex.SetTables({QStringLiteral("customer"), QStringLiteral("orders")});
    TKXFields fields;
    fields.Add()->SetName(QStringLiteral("orders->shipped"));
    fields.Add()->SetName(QStringLiteral("orders->gone"));
    edited.Korvex.SetFields(fields);
    edited.Edit([](TFieldsDlg &d) {
        Activate(d);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"orders->shipped"}));
        EXPECT_EQ(d.SrcList()->Texts(),
                  QStringList({"customer->custno", "customer->name", "customer->vip",
                               "orders->orderno"}));
        // Rows 1 and 2 are customer->name and customer->vip. They are appended behind
        // orders->shipped and so become rows 1 and 2 of DstList as well.
        ClickItem(d.SrcList(), 1);
        ClickItem(d.SrcList(), 2, Qt::ControlModifier);
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
        ClickItem(d.DstList(), 1);
        EXPECT_EQ(d.DataTypeEdt()->text(), "ftString");
        ClickItem(d.DstList(), 2);
        EXPECT_EQ(d.DataTypeEdt()->text(), "ftBoolean");
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    const TKXFields &result = *edited.Korvex.Fields();
    // An assertion rather than an expectation, since the lines below read the fields by index.
    ASSERT_EQ(NamesOf(result),
              QStringList({"orders->shipped", "customer->name", "customer->vip"}));
    // The length comes from varchar(20), just as VARCHAR(30) gives 30 in the other database.
    EXPECT_EQ(result.Items(1)->MaxLength(), 20);
    EXPECT_FALSE(result.Items(1)->Enumerated());
    EXPECT_TRUE(result.Items(2)->Enumerated());
    EXPECT_EQ(result.Items(2)->Values(), QStringList({"False", "True"}));
    // One removed and two added fields still make a single change.
    EXPECT_EQ(edited.Designer.Changes, 1);
}
