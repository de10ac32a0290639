// The joins editor, opened by its property editor on a component of a database of the test's
// own and driven through the dialog's controls.

#include "JoinsDlg.h"
#include "JoinsProperty.h"

#include "core/Korvex.h"
#include "db/DatabaseError.h"
#include "db/Session.h"
#include "design/PropertyEditor.h"

#include "EditorTestSupport.h"
#include "ModalScripts.h"
#include "PropertyEditing.h"
#include "SqliteAlias.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace korvex;
using namespace korvex::platform;
using namespace korvex::test;

namespace {

const QStringList ShopTables = {
    QStringLiteral("CREATE TABLE \"CUSTOMER.DB\" (CUSTNO INTEGER PRIMARY KEY, NAME VARCHAR(30))"),
    QStringLiteral("CREATE TABLE \"ORDERS.DB\" (ORDERNO INTEGER, CUSTNO INTEGER)"),
};

// A join as a plain value, so that a test can compare a whole list of joins, order included, in
// one EXPECT_EQ.
struct JoinPair
{
    QString Field1;
    QString Field2;
    // Compares both strings exactly, letter case included. A join stored as customer.db->name
    // therefore does not equal one in capitals here, although the dialog treats the two as the
    // same join.
    friend bool operator==(const JoinPair &, const JoinPair &) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a pair when an
    // expectation fails; without it the pair would show up as raw bytes.
    friend void PrintTo(const JoinPair &j, std::ostream *os)
    {
        *os << '{' << j.Field1.toStdString() << ", " << j.Field2.toStdString() << '}';
    }
};

// The controls of the shown dialog.
struct JoinsControls
{
    // The controls are looked up by object name and type. findChild returns null for a name it
    // does not find, so a control renamed in the dialog is reported by the expectation in the
    // body.
    explicit JoinsControls(TForm &form)
        : Form(form)
        , RelCmb1(form.findChild<QComboBox *>(QStringLiteral("RelCmb1")))
        , RelCmb2(form.findChild<QComboBox *>(QStringLiteral("RelCmb2")))
        , JoinsLst(form.findChild<QListWidget *>(QStringLiteral("JoinsLst")))
        , AddBtn(form.findChild<QPushButton *>(QStringLiteral("AddBtn")))
        , DeleteBtn(form.findChild<QPushButton *>(QStringLiteral("DeleteBtn")))
        , OKBtn(form.findChild<QPushButton *>(QStringLiteral("OKBtn")))
        , CancelBtn(form.findChild<QPushButton *>(QStringLiteral("CancelBtn")))
    {
        EXPECT_TRUE(RelCmb1 && RelCmb2 && JoinsLst && AddBtn && DeleteBtn && OKBtn && CancelBtn);
    }

    // Picks the two fields and presses Add.
    void Add(const QString &first, const QString &second)
    {
        // Both boxes are set before the click, since pressing Add is what makes a join of the two
        // picked fields.
        Pick(RelCmb1, first);
        Pick(RelCmb2, second);
        QTest::mouseClick(AddBtn, Qt::LeftButton);
    }
    // Selects by the exact text, so the letter case has to match the offered field. For a missing
    // text findText gives -1 and the assertion leaves Pick alone; Add still goes on, so the first
    // failure reported is the one to read.
    static void Pick(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
    // coordinates, so the click is sent there and not to the list itself. The row must exist, as
    // item() returns null for any other.
    void ClickLine(int row)
    {
        QTest::mouseClick(JoinsLst->viewport(), Qt::LeftButton, {},
                          JoinsLst->visualItemRect(JoinsLst->item(row)).center());
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < JoinsLst->count(); ++i)
            lines << JoinsLst->item(i)->text();
        return lines;
    }
    // Reads the selection and not the current row, because a list can have a current row while no
    // line is selected. Gives -1 when nothing is selected.
    int SelectedRow() const
    {
        const auto selected = JoinsLst->selectedItems();
        return selected.isEmpty() ? -1 : JoinsLst->row(selected.first());
    }
    static QStringList Items(const QComboBox *box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // The form and its controls belong to the dialog, so this struct may be used only while the
    // dialog exists, that is inside a script.
    TForm &Form;
    QComboBox *RelCmb1;
    QComboBox *RelCmb2;
    QListWidget *JoinsLst;
    QPushButton *AddBtn;
    QPushButton *DeleteBtn;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};

// TEditedComponent supplies the Korvex component, the counting Designer and MakeEditor; the
// fixture adds the database, the message capture and the conversion between joins and JoinPair.
class JoinsEditorWidgetTest : public ::testing::Test,
                    protected TEditedComponent<TKXJoinsProperty, TJoinsDlg>
{
protected:
    // The base is constructed first and just names the alias; the member Shop follows, and the
    // body runs last. Two tables are set because the editor refuses to open with fewer.
    JoinsEditorWidgetTest()
        : TEditedComponent(QStringLiteral("SHOP"), "Joins")
    {
        Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    }

    // Replaces the component's joins with the given pairs in their order. The fields need not
    // exist in the database: tests pass A->1 or CUSTOMER.DB->GONE.
    void SetJoins(const QList<JoinPair> &pairs)
    {
        TKXJoins joins;
        for (const JoinPair &pair : pairs) {
            TKXJoin *join = joins.Add();
            join->SetField1(pair.Field1);
            join->SetField2(pair.Field2);
        }
        Korvex.SetJoins(joins);
    }
    // Copies the component's joins into values in collection order, so a test sees a wrong order
    // as well as a wrong field.
    QList<JoinPair> Joins() const
    {
        QList<JoinPair> pairs;
        for (int i = 0; i < Korvex.Joins()->Count(); ++i)
            pairs.append({Korvex.Joins()->Items(i)->Field1(), Korvex.Joins()->Items(i)->Field2()});
        return pairs;
    }

    // Opens the editor; script drives the dialog.
    void Edit(const std::function<void(JoinsControls &)> &script)
    {
        // The base name is needed because this Edit hides the one of the base. The controls are
        // looked up anew for each dialog, inside the callback, where the dialog exists.
        TEditedComponent::Edit([&script](TJoinsDlg &dialog) {
            JoinsControls controls(dialog);
            script(controls);
        });
    }

    SqliteAlias Shop{QStringLiteral("SHOP"), ShopTables};
    // Collects the message texts the dialog shows, so that a refused join can be checked by its
    // wording.
    MessageCapture Messages;
};

} // namespace

TEST_F(JoinsEditorWidgetTest, OffersEveryFieldOfEveryTableInTableOrder)
{
    SetJoins({{"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO"}});
    Edit([](JoinsControls &c) {
        EXPECT_EQ(c.Form.windowTitle(), "Form1.Korvex1.Joins - Create Joins");
        const QStringList fields = {"CUSTOMER.DB->CUSTNO", "CUSTOMER.DB->NAME",
                                    "ORDERS.DB->ORDERNO", "ORDERS.DB->CUSTNO"};
        EXPECT_EQ(JoinsControls::Items(c.RelCmb1), fields);
        EXPECT_EQ(JoinsControls::Items(c.RelCmb2), fields);
        EXPECT_EQ(c.RelCmb1->currentIndex(), 0);
        // The stored join does not preselect its fields: its second one is ORDERS.DB->CUSTNO, at
        // index 3, yet the second box stands on the first field.
        EXPECT_EQ(c.RelCmb2->currentIndex(), 0);
        EXPECT_FALSE(c.RelCmb1->isEditable());
        EXPECT_EQ(c.Lines(), QStringList({"CUSTOMER.DB->CUSTNO = ORDERS.DB->CUSTNO"}));
        // There is a line in the list but none is selected, and Delete depends on the selection.
        EXPECT_FALSE(c.DeleteBtn->isEnabled());
        QTest::mouseClick(c.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(JoinsEditorWidgetTest, AJoinIsRefusedInEitherDirectionAndWithItself)
{
    // Stored in lower case while the database has capitals. The refusals of ORDERNO with NAME
    // below rest on this difference.
    SetJoins({{"customer.db->name", "orders.db->orderno"}});
    Edit([this](JoinsControls &c) {
        // GIVEN ORDERS->CUSTNO first and CUSTOMER->CUSTNO second, Add appends the join
        c.Add(QStringLiteral("ORDERS.DB->CUSTNO"), QStringLiteral("CUSTOMER.DB->CUSTNO"));
        EXPECT_EQ(c.Lines(), QStringList({"customer.db->name = orders.db->orderno",
                                          "ORDERS.DB->CUSTNO = CUSTOMER.DB->CUSTNO"}));
        // Add does not select the line it appends, so Delete stays disabled.
        EXPECT_EQ(c.SelectedRow(), -1);
        EXPECT_FALSE(c.DeleteBtn->isEnabled());
        EXPECT_TRUE(Messages.Messages.isEmpty());

        struct Case { const char *first; const char *second; const char *message; };
        // The list now holds NAME = ORDERNO and CUSTNO = CUSTNO of the two tables. The first four
        // cases try each of these joins in both directions; the last picks the same field in both
        // boxes.
        const Case refused[] = {
            {"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO", "This join already exists"},
            {"ORDERS.DB->CUSTNO", "CUSTOMER.DB->CUSTNO", "This join already exists"},
            // lines are compared without regard to letter case
            {"ORDERS.DB->ORDERNO", "CUSTOMER.DB->NAME", "This join already exists"},
            {"CUSTOMER.DB->NAME", "ORDERS.DB->ORDERNO", "This join already exists"},
            {"ORDERS.DB->CUSTNO", "ORDERS.DB->CUSTNO", "You cannot join a field with itself"},
        };
        for (const Case &r : refused) {
            SCOPED_TRACE(r.first);
            // Cleared before each attempt, so the comparison below sees the message of this
            // attempt alone and also catches a second one.
            Messages.Messages.clear();
            c.Add(QString::fromLatin1(r.first), QString::fromLatin1(r.second));
            EXPECT_EQ(Messages.Messages, QStringList({QString::fromLatin1(r.message)}));
            EXPECT_EQ(c.Lines().size(), 2);
        }
        // The refusals leave the dialog open, so the user can pick other fields.
        EXPECT_TRUE(c.Form.isVisible());
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    // The old join keeps its lower-case spelling: matching without regard to case does not rewrite
    // what is stored.
    EXPECT_EQ(Joins(), (QList<JoinPair>{{"customer.db->name", "orders.db->orderno"},
                                        {"ORDERS.DB->CUSTNO", "CUSTOMER.DB->CUSTNO"}}));
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(JoinsEditorWidgetTest, DeletingSelectsTheLineThatTookThePlace)
{
    // None of these fields is in the database, which does not matter here, as the test works on
    // the lines alone.
    SetJoins({{"A->1", "B->1"}, {"A->2", "B->2"}, {"A->3", "B->3"}});
    Edit([](JoinsControls &c) {
        // a click on a line enables Delete
        c.ClickLine(1);
        EXPECT_TRUE(c.DeleteBtn->isEnabled());
        // deleting the middle line selects the one that took its place
        QTest::mouseClick(c.DeleteBtn, Qt::LeftButton);
        EXPECT_EQ(c.Lines(), QStringList({"A->1 = B->1", "A->3 = B->3"}));
        // Row 1 was deleted and the former row 2 moved up into it, so the selection stays at index
        // 1.
        EXPECT_EQ(c.SelectedRow(), 1);
        // deleting the last line selects the new last one
        QTest::mouseClick(c.DeleteBtn, Qt::LeftButton);
        EXPECT_EQ(c.Lines(), QStringList({"A->1 = B->1"}));
        // Row 1 was the last line, so there is no line to take its place and the selection falls
        // back to row 0.
        EXPECT_EQ(c.SelectedRow(), 0);
        EXPECT_TRUE(c.DeleteBtn->isEnabled());
        // deleting the only line disables Delete
        QTest::mouseClick(c.DeleteBtn, Qt::LeftButton);
        EXPECT_TRUE(c.Lines().isEmpty());
        EXPECT_FALSE(c.DeleteBtn->isEnabled());
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    // OK with an empty list leaves no join
    EXPECT_EQ(Korvex.Joins()->Count(), 0);
    // Three deletions make one change, since the designer is told once, on OK.
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(JoinsEditorWidgetTest, SelectingByKeyboardEnablesDelete)
{
    SetJoins({{"A->1", "B->1"}, {"A->2", "B->2"}});
    Edit([](JoinsControls &c) {
        c.JoinsLst->setFocus();
        // The key goes to the list with no mouse click before it, so Delete has to follow the
        // selection itself and not a click. Which row gets selected is left open.
        QTest::keyClick(c.JoinsLst, Qt::Key_Down);
        EXPECT_NE(c.SelectedRow(), -1);
        EXPECT_TRUE(c.DeleteBtn->isEnabled());
        QTest::mouseClick(c.CancelBtn, Qt::LeftButton);
    });
}

TEST_F(JoinsEditorWidgetTest, OkTurnsTheLinesIntoJoinsInListOrder)
{
    // a join whose field is gone stays unless deleted
    SetJoins({{"CUSTOMER.DB->GONE", "ORDERS.DB->CUSTNO"}});
    Edit([](JoinsControls &c) {
        // The stored join is already in the list, so the two added here come after it, and OK must
        // give back the same order.
        c.Add(QStringLiteral("CUSTOMER.DB->CUSTNO"), QStringLiteral("ORDERS.DB->CUSTNO"));
        c.Add(QStringLiteral("ORDERS.DB->ORDERNO"), QStringLiteral("CUSTOMER.DB->NAME"));
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Joins(), (QList<JoinPair>{{"CUSTOMER.DB->GONE", "ORDERS.DB->CUSTNO"},
                                        {"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO"},
                                        {"ORDERS.DB->ORDERNO", "CUSTOMER.DB->NAME"}}));
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(JoinsEditorWidgetTest, AFieldWithAnEqualsSignKeepsItsName)
{
    SetJoins({{"A->X=Y", "B->Z"}});
    Edit([](JoinsControls &c) {
        // The line holds two equals signs. Cutting it at the first bare one would give A->X and Y
        // = B->Z; the comparison after OK shows that both names come back whole.
        EXPECT_EQ(c.Lines(), QStringList({"A->X=Y = B->Z"}));
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Joins(), (QList<JoinPair>{{"A->X=Y", "B->Z"}}));
}

TEST_F(JoinsEditorWidgetTest, CancelChangesNothing)
{
    SetJoins({{"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO"}});
    Edit([](JoinsControls &c) {
        // Selecting the line first is what enables Delete. The deletion and the addition that
        // follow change the dialog's list, and Cancel must drop both.
        c.ClickLine(0);
        QTest::mouseClick(c.DeleteBtn, Qt::LeftButton);
        c.Add(QStringLiteral("ORDERS.DB->ORDERNO"), QStringLiteral("CUSTOMER.DB->NAME"));
        QTest::mouseClick(c.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Joins(), (QList<JoinPair>{{"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO"}}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(JoinsEditorWidgetTest, OneTableIsRefusedBeforeTheDialogOpens)
{
    SetJoins({{"CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO"}});
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    // Both fields belong to the one table left, so the join fits the reduced table list and the
    // comparison at the end can expect it unchanged.
    SetJoins({{"CUSTOMER.DB->CUSTNO", "CUSTOMER.DB->NAME"}});
    ModalScripts modal; // no dialog may open
    TKXJoinsProperty editor = MakeEditor();
    try {
        editor.Edit();
        // Reached only if Edit returns normally, which would mean that the refusal is missing.
        ADD_FAILURE() << "no exception";
    } catch (const ETablesNotFound &e) {
        EXPECT_EQ(e.Message(),
                  "You need to select at least 2 tables before you can create a join");
    }
    EXPECT_EQ(Joins(), (QList<JoinPair>{{"CUSTOMER.DB->CUSTNO", "CUSTOMER.DB->NAME"}}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(JoinsEditorWidgetTest, ATableThatCannotBeOpenedLeavesEverythingAsItWas)
{
    // GONE.DB is not among ShopTables, so reading its fields fails. Two tables are set so that the
    // check for at least two does not strike first.
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("GONE.DB")});
    ModalScripts modal; // no dialog may open
    TKXJoinsProperty editor = MakeEditor();
    EXPECT_THROW(editor.Edit(), EDatabaseError);
    // The failed open must not drop GONE.DB from the component either.
    EXPECT_EQ(Korvex.Tables(), QStringList({"CUSTOMER.DB", "GONE.DB"}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(JoinsEditorWidgetTest, TheValueReadsAsTheCollectionAndTakesNoTyping)
{
    TKXJoinsProperty editor = MakeEditor();
    EXPECT_EQ(editor.GetValue(), "(TKXJoins)");
    // The flags are compared as a whole, so an additional one such as paMultiSelect would fail the
    // test too.
    EXPECT_EQ(editor.GetAttributes(), paDialog | paReadOnly);
}

namespace {

// The same editor against a PostgreSQL server of the test's own.
class PostgresJoinsEditorWidgetTest : public PostgresShopTest
{
protected:
    // GoogleTest runs this once before the first test of the suite, so the tables are shared by
    // its tests.
    static void SetUpTestSuite()
    {
        // PostgreSQL folds unquoted names to lower case and keeps quoted ones, so the fields come
        // out as CUSTOMER.DB->custno, with the table in capitals and the field in small letters.
        StartShop(QStringLiteral(
                "CREATE TABLE \"CUSTOMER.DB\" (custno int4, name varchar(30));"
                "CREATE TABLE \"ORDERS.DB\" (orderno int4, custno int4);"));
    }
};

} // namespace

TEST_F(PostgresJoinsEditorWidgetTest, OffersTheServersFieldsAndStoresTheNewJoin)
{
    // The fixture provides just the server, so the edited component is built in the test and
    // reached through this object.
    TEditedComponent<TKXJoinsProperty, TJoinsDlg> edited(QStringLiteral("PGSHOP"), "Joins");
    edited.Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    edited.Edit([](TJoinsDlg &dialog) {
        JoinsControls c(dialog);
        EXPECT_EQ(JoinsControls::Items(c.RelCmb1),
                  QStringList({"CUSTOMER.DB->custno", "CUSTOMER.DB->name",
                               "ORDERS.DB->orderno", "ORDERS.DB->custno"}));
        c.Add(QStringLiteral("CUSTOMER.DB->custno"), QStringLiteral("ORDERS.DB->custno"));
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    const TKXJoins &joins = *edited.Korvex.Joins();
    // An assertion and not an expectation, because Items(0) below needs an entry.
    ASSERT_EQ(joins.Count(), 1);
    EXPECT_EQ(joins.Items(0)->Field1(), "CUSTOMER.DB->custno");
    EXPECT_EQ(joins.Items(0)->Field2(), "ORDERS.DB->custno");
    EXPECT_EQ(edited.Designer.Changes, 1);
}

namespace {

// A PostgreSQL table with two fields whose names differ in letter case alone.
class PostgresCaseJoinsEditorWidgetTest : public PostgresShopTest
{
protected:
    static void SetUpTestSuite()
    {
        // Unquoted custno stays in lower case and quoted "CUSTNO" keeps its capitals, so
        // CUSTOMER.DB has two separate columns that a comparison without regard to case would
        // merge.
        StartShop(QStringLiteral(
                "CREATE TABLE \"CUSTOMER.DB\" (custno int4, \"CUSTNO\" int4);"
                "CREATE TABLE \"ORDERS.DB\" (custno int4);"));
    }
};

} // namespace

TEST_F(PostgresCaseJoinsEditorWidgetTest, JoinsOfFieldsThatDifferInCaseAreTwoJoins)
{
    TEditedComponent<TKXJoinsProperty, TJoinsDlg> edited(QStringLiteral("PGSHOP"), "Joins");
    edited.Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    MessageCapture messages;
    edited.Edit([&messages](TJoinsDlg &dialog) {
        JoinsControls c(dialog);
        c.Add(QStringLiteral("CUSTOMER.DB->custno"), QStringLiteral("ORDERS.DB->custno"));
        // WHEN the field written in capitals is joined to the same field
        c.Add(QStringLiteral("CUSTOMER.DB->CUSTNO"), QStringLiteral("ORDERS.DB->custno"));
        // THEN it is another join
        EXPECT_EQ(c.Lines(), QStringList({"CUSTOMER.DB->custno = ORDERS.DB->custno",
                                          "CUSTOMER.DB->CUSTNO = ORDERS.DB->custno"}));
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
        // AND the exact same join, either way round, is still refused
        c.Add(QStringLiteral("ORDERS.DB->custno"), QStringLiteral("CUSTOMER.DB->CUSTNO"));
        // No message had come before, so the list holds just this one and needs no clearing first.
        EXPECT_EQ(messages.Messages, QStringList{"This join already exists"});
        EXPECT_EQ(c.Lines().size(), 2);
        QTest::mouseClick(c.OKBtn, Qt::LeftButton);
    });
    const TKXJoins &joins = *edited.Korvex.Joins();
    // The second join is read by index below, so the test stops here if the count is wrong.
    ASSERT_EQ(joins.Count(), 2);
    EXPECT_EQ(joins.Items(1)->Field1(), "CUSTOMER.DB->CUSTNO");
    EXPECT_EQ(joins.Items(1)->Field2(), "ORDERS.DB->custno");
}
