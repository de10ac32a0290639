// The tables editor, opened by its property editor on a component of a database of the test's
// own (and of a PostgreSQL server), driven through the chooser's controls.

#include "TablesDlg.h"
#include "TablesProperty.h"

#include "core/Korvex.h"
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
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace korvex;
using namespace korvex::platform;
using namespace korvex::test;

namespace {

// Three names end in .DB and one in .DBF, so each table type tried below offers a different set.
// The dots are why the names are quoted.
const QStringList ShopTables = {
    QStringLiteral("CREATE TABLE \"CUSTOMER.DB\" (CUSTNO INTEGER, NAME VARCHAR(30))"),
    QStringLiteral("CREATE TABLE \"ORDERS.DB\" (ORDERNO INTEGER, CUSTNO INTEGER)"),
    QStringLiteral("CREATE TABLE \"ITEMS.DB\" (ORDERNO INTEGER, QTY INTEGER)"),
    QStringLiteral("CREATE TABLE \"PARTS.DBF\" (PARTNO INTEGER)"),
};

class TablesEditorWidgetTest : public ::testing::Test,
                    protected TEditedComponent<TKXTablesProperty, TTablesDlg>
{
protected:
    TablesEditorWidgetTest()
        : TEditedComponent(QStringLiteral("SHOP"), "Tables")
    {
    }

    // Opens the editor; script drives the dialog. What Tables held when the dialog opened is
    // kept in TablesWhenShown.
    void Edit(const std::function<void(TTablesDlg &)> &script)
    {
        // The tables are copied before the script runs, because the script may press OK and so
        // change them. The base name is needed, as this Edit hides the one of the base.
        TEditedComponent::Edit([this, &script](TTablesDlg &dialog) {
            TablesWhenShown = Korvex.Tables();
            script(dialog);
        });
    }

    SqliteAlias Shop{QStringLiteral("SHOP"), ShopTables};
    QStringList TablesWhenShown;
};

} // namespace

TEST_F(TablesEditorWidgetTest, StaleTablesAreNotOfferedAndGoWithTheirFieldsOnlyOnOk)
{
    const QString gone = QStringLiteral("GONE.DB->X");
    const QString custNo = QStringLiteral("CUSTOMER.DB->CUSTNO");
    const QString orderCustNo = QStringLiteral("ORDERS.DB->CUSTNO");
    struct Case
    {
        // The object name of the button that closes the dialog; the members after it hold what the
        // component must have afterwards.
        const char *button;
        QStringList tables;
        QStringList fields;
        int joins;
        QStringList reportTypeFields;
        int changes;
    };
    // With Cancel all three tables and both joins stay and no change is counted. With OK GONE.DB
    // goes, and with it GONE.DB->X and the join that used it, which leaves two tables, one field
    // and one join, counted as one change.
    const Case cases[] = {
        {"CancelBtn", {"ORDERS.DB", "GONE.DB", "CUSTOMER.DB"}, {gone, custNo}, 2, {gone, custNo},
         0},
        {"OKBtn", {"ORDERS.DB", "CUSTOMER.DB"}, {custNo}, 1, {custNo}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // GIVEN Tables B, A, C of which A is no longer in the database, a field, a join and a
        // report type of A beside those of B and C
        Korvex.SetTables({QStringLiteral("ORDERS.DB"), QStringLiteral("GONE.DB"),
                          QStringLiteral("CUSTOMER.DB")});
        TKXFields fields;
        fields.Add()->SetName(gone);
        fields.Add()->SetName(custNo);
        Korvex.SetFields(fields);
        TKXJoins joins;
        TKXJoin *join = joins.Add();
        join->SetField1(gone);
        join->SetField2(custNo);
        join = joins.Add();
        // This join does not touch GONE.DB and so has to survive OK.
        join->SetField1(orderCustNo);
        join->SetField2(custNo);
        Korvex.SetJoins(joins);
        TKXReportTypes types;
        TKXReportType *type = types.Add();
        type->SetName(QStringLiteral("Overview"));
        type->SetFields({gone, custNo});
        Korvex.SetReportTypes(types);
        // The component and the designer serve both rounds, so the count starts again once the
        // setup is done.
        Designer.Changes = 0;
        // WHEN the editor opens and is closed with the button
        Edit([&c](TTablesDlg &d) {
            EXPECT_EQ(d.windowTitle(), "Form1.Korvex1.Tables - Select Tables");
            // The chosen tables keep their stored order, ORDERS before CUSTOMER, while the
            // available ones are listed alphabetically.
            EXPECT_EQ(d.DstList()->Texts(), QStringList({"ORDERS.DB", "CUSTOMER.DB"}));
            EXPECT_EQ(d.SrcList()->Texts(), QStringList({"ITEMS.DB", "PARTS.DBF"}));
            // Looked up by name, as the button differs from case to case.
            QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(c.button)),
                              Qt::LeftButton);
        });
        // THEN nothing changed while the dialog was open; Cancel leaves everything, OK takes
        // A and, through Tables, its field, its join and its place in the report type
        EXPECT_EQ(TablesWhenShown, QStringList({"ORDERS.DB", "GONE.DB", "CUSTOMER.DB"}));
        EXPECT_EQ(Korvex.Tables(), c.tables);
        EXPECT_EQ(korvex::test::NamesOf(*Korvex.Fields()), c.fields);
        EXPECT_EQ(Korvex.Joins()->Count(), c.joins);
        // The report type itself stays in both cases; what may change is its list of fields. The
        // count must hold before Items(0) is read.
        ASSERT_EQ(Korvex.ReportTypes()->Count(), 1);
        EXPECT_EQ(Korvex.ReportTypes()->Items(0)->Fields(), c.reportTypeFields);
        EXPECT_EQ(Designer.Changes, c.changes);
    }
}

TEST_F(TablesEditorWidgetTest, ALowerCaseStoredTableCountsAsChosen)
{
    Korvex.SetTables({QStringLiteral("customer.db")});
    Edit([](TTablesDlg &d) {
        // The stored spelling is shown as it is, matched to CUSTOMER.DB without regard to case;
        // the table must then not be offered a second time.
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"customer.db"}));
        EXPECT_FALSE(d.SrcList()->Texts().contains(QStringLiteral("CUSTOMER.DB")));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Korvex.Tables(), QStringList({"customer.db"}));
}

TEST_F(TablesEditorWidgetTest, IncludeAppendsTheSelectedTablesInDescendingOrder)
{
    // Limits the offer to the three .DB tables, so PARTS.DBF does not appear.
    Korvex.SetTableType(ttParadox);
    Edit([](TTablesDlg &d) {
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"CUSTOMER.DB", "ITEMS.DB", "ORDERS.DB"}));
        // This dialog has no buttons for moving a table up or down, so the pointers are null.
        EXPECT_FALSE(d.UpBtn());
        EXPECT_FALSE(d.DownBtn());
        // The plain click selects this row alone; the clicks with Ctrl add to it.
        ClickItem(d.SrcList(), 0);
        ClickItem(d.SrcList(), 1, Qt::ControlModifier);
        ClickItem(d.SrcList(), 2, Qt::ControlModifier);
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
        // The rows were clicked from top to bottom but are appended from the bottom up: row 2
        // ORDERS.DB, row 1 ITEMS.DB, row 0 CUSTOMER.DB.
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"ORDERS.DB", "ITEMS.DB", "CUSTOMER.DB"}));
        EXPECT_TRUE(d.SrcList()->Texts().isEmpty());
        // With nothing left to include, both buttons go off.
        EXPECT_FALSE(d.IncludeBtn()->isEnabled());
        EXPECT_FALSE(d.IncAllBtn()->isEnabled());
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Korvex.Tables(), QStringList({"ORDERS.DB", "ITEMS.DB", "CUSTOMER.DB"}));
    EXPECT_EQ(Designer.Changes, 1);
}

TEST_F(TablesEditorWidgetTest, ADoubleClickMovesATableToTheOtherList)
{
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    Edit([](TTablesDlg &d) {
        // The row is looked up by name, since it depends on which tables are still available.
        korvex::test::DoubleClickItem(d.SrcList(), d.SrcList()->Texts().indexOf("ORDERS.DB"));
        // ORDERS.DB was appended behind CUSTOMER.DB, so row 0 is still CUSTOMER.DB and is the one
        // that goes back.
        korvex::test::DoubleClickItem(d.DstList(), 0);
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"ORDERS.DB"}));
        // The returned table takes its alphabetical place and is not put at the end.
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"CUSTOMER.DB", "ITEMS.DB", "PARTS.DBF"}));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(Korvex.Tables(), QStringList({"ORDERS.DB"}));
}

TEST_F(TablesEditorWidgetTest, WithEveryTableChosenIncludeIsDisabledFromTheStart)
{
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ITEMS.DB"),
                      QStringLiteral("ORDERS.DB"), QStringLiteral("PARTS.DBF")});
    Edit([](TTablesDlg &d) {
        // The stored tables are the whole database, so nothing is available when the dialog opens.
        EXPECT_TRUE(d.SrcList()->Texts().isEmpty());
        EXPECT_FALSE(d.IncludeBtn()->isEnabled());
        EXPECT_FALSE(d.IncAllBtn()->isEnabled());
        EXPECT_TRUE(d.ExcludeBtn()->isEnabled());
        EXPECT_TRUE(d.ExAllBtn()->isEnabled());
        // Exclude all, then OK: no table is left
        QTest::mouseClick(d.ExAllBtn(), Qt::LeftButton);
        EXPECT_EQ(d.SrcList()->Texts(),
                  QStringList({"CUSTOMER.DB", "ITEMS.DB", "ORDERS.DB", "PARTS.DBF"}));
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // OK with an empty choice is accepted, unlike a database in which no table fits the type.
    EXPECT_TRUE(Korvex.Tables().isEmpty());
}

TEST_F(TablesEditorWidgetTest, TheTableTypeChoosesThePattern)
{
    struct Case { TTableType type; QStringList offered; };
    const Case cases[] = {
        {ttDefault, {"CUSTOMER.DB", "ITEMS.DB", "ORDERS.DB", "PARTS.DBF"}},
        {ttParadox, {"CUSTOMER.DB", "ITEMS.DB", "ORDERS.DB"}},
        {ttDBase, {"PARTS.DBF"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        Korvex.SetTableType(c.type);
        QStringList offered;
        // The script just reads the list and presses no button; the comparison follows once Edit
        // has returned.
        Edit([&offered](TTablesDlg &d) { offered = d.SrcList()->Texts(); });
        EXPECT_EQ(offered, c.offered);
    }
    // The empty pattern of ttDefault means no restriction, which is why it offers all four tables.
    // ttFoxPro is checked by its pattern alone, because no table here ends in .FOX.
    EXPECT_STREQ(TableTypePatterns[ttDefault], "");
    EXPECT_STREQ(TableTypePatterns[ttFoxPro], "*.FOX");
}

TEST_F(TablesEditorWidgetTest, NoTableOfTheTypeIsRefusedAndNothingChanges)
{
    // None of the four tables matches *.FOX, so the editor has nothing to offer.
    Korvex.SetTableType(ttFoxPro);
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    ModalScripts modal; // no dialog may open
    try {
        // The temporary editor lives until the end of this statement, which is as long as Edit
        // needs it.
        MakeEditor().Edit();
        ADD_FAILURE() << "no exception";
    } catch (const ETablesNotFound &e) {
        EXPECT_EQ(e.Message(), "No tables could be found in this database");
    }
    // The stored table does not fit the type either, yet the refusal must leave it in place.
    EXPECT_EQ(Korvex.Tables(), QStringList({"CUSTOMER.DB"}));
    EXPECT_EQ(Designer.Changes, 0);
}

TEST_F(TablesEditorWidgetTest, TheValueReadsTStrings)
{
    Korvex.SetTables({QStringLiteral("CUSTOMER.DB")});
    EXPECT_EQ(MakeEditor().GetValue(), "(TStrings)");
}

namespace {

class PostgresTablesEditorWidgetTest : public PostgresShopTest
{
protected:
    // Runs once for the suite; the names are unquoted and in lower case, and PostgreSQL keeps them
    // so.
    static void SetUpTestSuite()
    {
        StartShop(QStringLiteral(
                "CREATE TABLE customer (custno int4);"
                "CREATE TABLE orders (orderno int4);"
                "CREATE TABLE items (qty int4);"));
    }
};

} // namespace

// PostgreSQL tells "orders" from "ORDERS": the names stay as the server has them.
TEST_F(PostgresTablesEditorWidgetTest, OffersTheServersTablesAsTheyAreAndPrunesStaleOnes)
{
    TEditedComponent<TKXTablesProperty, TTablesDlg> edited(QStringLiteral("PGSHOP"), "Tables");
    // GONE is not on the server, so the dialog leaves it out of the chosen tables, and OK removes
    // it from the component.
    edited.Korvex.SetTables({QStringLiteral("orders"), QStringLiteral("GONE")});
    edited.Edit([](TTablesDlg &d) {
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"orders"}));
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"customer", "items"}));
        // Include all appends in list order, customer before items, unlike Include, which works
        // from the bottom up.
        QTest::mouseClick(d.IncAllBtn(), Qt::LeftButton);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(edited.Korvex.Tables(), QStringList({"orders", "customer", "items"}));
    // Dropping GONE and adding two tables count as one change.
    EXPECT_EQ(edited.Designer.Changes, 1);
}
