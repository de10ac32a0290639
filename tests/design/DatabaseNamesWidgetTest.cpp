// The names the design-time editors take from a database: exactly as a server that tells
// letter cases apart has them, upper-cased where the database folds them, and never a name
// that a field identifier cannot hold.

#include "FieldsDlg.h"
#include "FieldsProperty.h"
#include "JoinsDlg.h"
#include "JoinsProperty.h"
#include "TablesDlg.h"
#include "TablesProperty.h"

#include "core/Korvex.h"
#include "design/PropertyEditor.h"
#include "gui/ListBox.h"

#include "EditorTestSupport.h"
#include "ModalScripts.h"
#include "PropertyEditing.h"
#include "SqliteAlias.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace korvex;
using namespace korvex::platform;
using korvex::test::MessageCapture;
using korvex::test::ModalScripts;
using korvex::test::PropertyOf;
using korvex::test::TCountingDesigner;

namespace {

// Compared whole with what the editors say, so the wording must match theirs exactly; the tests
// append the names left out, joined with a comma and a space.
const QString kArrowTables = QStringLiteral(
    "These tables are left out because their names contain \"->\", which separates the table "
    "from the field in a field's name: ");
const QString kArrowFields = QStringLiteral(
    "These fields are left out because their names contain \"->\", which separates the table "
    "from the field in a field's name: ");

// A component Form1.Korvex1 on a database alias, and its three name editors.
struct EditedComponent
{
    explicit EditedComponent(const QString &database)
        : Korvex(&Form)
    {
        Form.setObjectName(QStringLiteral("Form1"));
        Korvex.setObjectName(QStringLiteral("Korvex1"));
        Korvex.SetDatabaseName(database);
    }

    // Runs one editor as a user would. The script is queued first because Edit comes back after
    // the dialog has closed, so the script itself has to press OK or Cancel. It gets a plain TForm
    // and casts it unchecked, so the editor, the dialog's name and the cast must belong together.
    template<class Editor>
    void Edit(const char *property, const QByteArray &dialog, ModalScripts::Script script)
    {
        ModalScripts modal;
        modal.Expect(dialog, std::move(script));
        Editor editor(&Designer, {&Korvex}, PropertyOf(*Korvex.metaObject(), property));
        editor.Edit();
    }

    // Declared before its child Korvex, so that Korvex is destroyed first and takes itself off
    // Form's list of children; the other way round Form would try to delete a member.
    QObject Form;
    TKorvex Korvex;
    TCountingDesigner Designer;
};

// The tables are made once for the suite and shared, so the tests read them and change just the
// component.
class PostgresNamesWidgetTest : public korvex::test::PostgresShopTest
{
protected:
    static void SetUpTestSuite()
    {
        // PostgreSQL folds unquoted names to lower case and keeps quoted ones as written. This
        // gives the two tables orders and ORDERS, and in orders the two columns NAME and name.
        StartShop(QStringLiteral(
            "CREATE TABLE orders (orderno int4, \"NAME\" varchar(10), name varchar(20));"
            "CREATE TABLE \"ORDERS\" (x int4);"
            "CREATE TABLE \"a->b\" (c int4);"
            "CREATE TABLE customer (custno int4, \"x->y\" int4);"));
    }
};

} // namespace

// GIVEN a server with the tables orders and "ORDERS"
TEST_F(PostgresNamesWidgetTest, TheTablesEditorKeepsEachNameAsTheServerHasIt)
{
    EditedComponent c(QStringLiteral("PGSHOP"));
    c.Korvex.SetTables({QStringLiteral("ORDERS")});
    MessageCapture messages;
    c.Edit<TKXTablesProperty>("Tables", "TTablesDlg", [](TForm &form) {
        auto &d = static_cast<TTablesDlg &>(form);
        // THEN the stored "ORDERS" is the table "ORDERS", and orders is still offered
        EXPECT_EQ(d.DstList()->Texts(), QStringList({"ORDERS"}));
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"customer", "orders"}));
        korvex::test::ClickItem(d.SrcList(), 1);
        QTest::mouseClick(d.IncludeBtn(), Qt::LeftButton);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // Both spellings are stored, the newly included one at the end; an editor that compared names
    // without case would lose one of them.
    EXPECT_EQ(c.Korvex.Tables(), QStringList({"ORDERS", "orders"}));
    // AND the table that no field identifier can name was left out, with a word why
    EXPECT_EQ(messages.Messages, QStringList({kArrowTables + "a->b"}));
}

TEST_F(PostgresNamesWidgetTest, TheFieldsEditorChoosesTheStoredFieldOfExactlyThatName)
{
    // Both spellings are tried because an editor that ignored case could still hit the right
    // column in one of the two by chance.
    for (const QString &stored : {QStringLiteral("orders->NAME"), QStringLiteral("orders->name")}) {
        SCOPED_TRACE(stored.toStdString());
        EditedComponent c(QStringLiteral("PGSHOP"));
        c.Korvex.SetTables({QStringLiteral("orders")});
        TKXFields fields;
        fields.Add()->SetName(stored);
        c.Korvex.SetFields(fields);
        QStringList chosen;
        QStringList offered;
        c.Edit<TKXFieldsProperty>("Fields", "TFieldsDlg", [&](TForm &form) {
            auto &d = static_cast<TFieldsDlg &>(form);
            chosen = d.DstList()->Texts();
            offered = d.SrcList()->Texts();
            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
        });
        EXPECT_EQ(chosen, QStringList({stored}));
        // The table orders has three columns; with one chosen, its twin and orderno remain.
        EXPECT_EQ(offered.size(), 2);
        EXPECT_FALSE(offered.contains(stored));
        // OK writes the chosen list back, so this shows that the stored spelling survives the
        // round trip.
        EXPECT_EQ(c.Korvex.Fields()->Items(0)->Name(), stored);
    }
}

TEST_F(PostgresNamesWidgetTest, TheFieldsAndJoinsEditorsLeaveOutAFieldNamedWithTheSeparator)
{
    EditedComponent c(QStringLiteral("PGSHOP"));
    c.Korvex.SetTables({QStringLiteral("customer"), QStringLiteral("orders")});
    {
        // The block ends this capture before the joins editor runs, so the message of each editor
        // is checked by itself.
        MessageCapture messages;
        c.Edit<TKXFieldsProperty>("Fields", "TFieldsDlg", [](TForm &form) {
            auto &d = static_cast<TFieldsDlg &>(form);
            // Such a name could mean the field x->y of customer or the field y of a table
            // customer->x, so it cannot serve as an identifier.
            EXPECT_FALSE(d.SrcList()->Texts().contains(QStringLiteral("customer->x->y")));
            EXPECT_TRUE(d.SrcList()->Texts().contains(QStringLiteral("customer->custno")));
            QTest::mouseClick(d.CancelBtn(), Qt::LeftButton);
        });
        EXPECT_EQ(messages.Messages, QStringList({kArrowFields + "customer->x->y"}));
    }
    MessageCapture messages;
    c.Edit<TKXJoinsProperty>("Joins", "TJoinsDlg", [](TForm &form) {
        auto *first = form.findChild<QComboBox *>(QStringLiteral("RelCmb1"));
        ASSERT_TRUE(first);
        QStringList offered;
        for (int i = 0; i < first->count(); ++i)
            offered << first->itemText(i);
        // Tables come in the order given to SetTables and columns in the order they were created;
        // nothing is sorted here.
        EXPECT_EQ(offered, QStringList({"customer->custno", "orders->orderno", "orders->NAME",
                                        "orders->name"}));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CancelBtn")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(messages.Messages, QStringList({kArrowFields + "customer->x->y"}));
}

namespace {

class MariaDbNamesWidgetTest : public korvex::test::MariaDbShopTest
{
protected:
    static void SetUpTestSuite()
    {
        // Where the server tells letter case in table names apart, orders and Orders are two
        // tables. The backticks let the third name contain the arrow, which would be a syntax
        // error without them.
        StartShop(QStringLiteral("CREATE TABLE orders (orderno int, amount decimal(10,2), "
                                 "  note varchar(40), paid boolean);"
                                 "CREATE TABLE `Orders` (x int);"
                                 "CREATE TABLE `a->b` (c int);"));
    }
};

} // namespace

TEST_F(MariaDbNamesWidgetTest, TheEditorsListTheServersTablesAndColumnsAsTheyAre)
{
    EditedComponent c(QStringLiteral("MYSHOP"));
    MessageCapture messages;
    c.Edit<TKXTablesProperty>("Tables", "TTablesDlg", [](TForm &form) {
        auto &d = static_cast<TTablesDlg &>(form);
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"Orders", "orders"}));
        QTest::mouseClick(d.IncAllBtn(), Qt::LeftButton);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(messages.Messages, QStringList({kArrowTables + "a->b"}));
    ASSERT_EQ(c.Korvex.Tables().size(), 2);

    // Back to one table, so that the fields offered below are those of orders alone.
    c.Korvex.SetTables({QStringLiteral("orders")});
    c.Edit<TKXFieldsProperty>("Fields", "TFieldsDlg", [](TForm &form) {
        auto &d = static_cast<TFieldsDlg &>(form);
        // Sorted by name: the table was created with orderno first, yet amount leads the list.
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"orders->amount", "orders->note",
                                                   "orders->orderno", "orders->paid"}));
        QTest::mouseClick(d.IncAllBtn(), Qt::LeftButton);
        QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
    });
    // A new field takes its defaults from the column's type.
    const TKXFields &fields = *c.Korvex.Fields();
    ASSERT_EQ(fields.Count(), 4);
    const int note = fields.IndexOfName(QStringLiteral("orders->note"));
    const int paid = fields.IndexOfName(QStringLiteral("orders->paid"));
    ASSERT_GE(note, 0);
    ASSERT_GE(paid, 0);
    // The column note is varchar(40), hence 40; paid is boolean, and that is what makes its field
    // an enumerated one.
    EXPECT_EQ(fields.Items(note)->MaxLength(), 40);
    EXPECT_TRUE(fields.Items(paid)->Enumerated());
}

// SQLite folds names: the tables editor upper-cases them as it always has, but leaves out a
// table whose name the field identifiers cannot hold.
TEST(SqliteNamesWidgetTest, TheTablesEditorUpperCasesAndLeavesOutTheSeparator)
{
    // One name has the separator in the middle and the other at its end; both tables are left out,
    // so x-> counts although nothing follows the arrow.
    korvex::test::SqliteAlias shop(QStringLiteral("SHOP"),
                                   {QStringLiteral("CREATE TABLE orders (n INTEGER)"),
                                    QStringLiteral("CREATE TABLE \"a->b\" (c INTEGER)"),
                                    QStringLiteral("CREATE TABLE \"x->\" (c INTEGER)")});
    EditedComponent c(QStringLiteral("SHOP"));
    MessageCapture messages;
    c.Edit<TKXTablesProperty>("Tables", "TTablesDlg", [](TForm &form) {
        auto &d = static_cast<TTablesDlg &>(form);
        EXPECT_EQ(d.SrcList()->Texts(), QStringList({"ORDERS"}));
        QTest::mouseClick(d.CancelBtn(), Qt::LeftButton);
    });
    // Both names come in a single message, not in one for each table.
    EXPECT_EQ(messages.Messages, QStringList({kArrowTables + "a->b, x->"}));
}

TEST(SqliteNamesWidgetTest, WhenEveryTableIsLeftOutNoTableIsFound)
{
    korvex::test::SqliteAlias shop(QStringLiteral("SHOP"),
                                   {QStringLiteral("CREATE TABLE \"a->b\" (c INTEGER)")});
    EditedComponent c(QStringLiteral("SHOP"));
    MessageCapture messages;
    ModalScripts modal; // no dialog may open
    // Made directly and not through EditedComponent's Edit, which queues a script for a dialog
    // that must not open here.
    TKXTablesProperty editor(&c.Designer, {&c.Korvex},
                             PropertyOf(*c.Korvex.metaObject(), "Tables"));
    // Caught by hand because the text of the exception is checked as well as its type.
    try {
        editor.Edit();
        ADD_FAILURE() << "no exception";
    } catch (const ETablesNotFound &e) {
        EXPECT_EQ(e.Message(), "No tables could be found in this database");
    }
    // The message comes even though the editor then throws, so the user learns why a database that
    // has a table seems to have none.
    EXPECT_EQ(messages.Messages, QStringList({kArrowTables + "a->b"}));
}
