// What a screen reader finds in the selection dialog: the dialog's tree of accessible
// interfaces, walked as a reader walks it, the names of its rows and words, the pop-up lists
// and menus, pressing as a reader presses, and the events that tell of focus and of changes.

#include "DialogDriver.h"
#include "TestSupport.h"

#include "dialog/KorvexDlg.h"
#include "report/KXReportView.h"
#include "support/KXStrings.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QPointer>
#include <QtPlugin>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvex::test {
namespace {

using TPart = TKXReportView::TPart;

// One event as a reader hears it: what it is about and what that is called then.
struct THeard
{
    QPointer<QObject> Object;
    QAccessible::Event Type;
    QString Name;
    QAccessible::Role Role;
};

std::vector<THeard> gHeard;
bool gListening = false;

} // namespace

// What a screen reader's bridge hears of the application: Qt hands every accessibility event
// to the bridges its plugins make, this one linked into the test program.
class TListeningBridge final : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        switch (event->type()) {
        case QAccessible::Focus:
        case QAccessible::NameChanged:
        case QAccessible::PopupMenuStart:
        case QAccessible::PopupMenuEnd:
            break;
        default:
            return;
        }
        if (!gListening)
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        gHeard.push_back({event->object(), event->type(),
                          iface ? iface->text(QAccessible::Name) : QString(),
                          iface ? iface->role() : QAccessible::NoRole});
    }
};

class TListeningBridgePlugin final : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "AccessibilityBridge.json")

public:
    // Qt keeps the bridge as long as the program runs, and the plugin with it.
    QAccessibleBridge *create(const QString &) override
    {
        FBridge = std::make_unique<TListeningBridge>();
        return FBridge.get();
    }

private:
    std::unique_ptr<TListeningBridge> FBridge;
};

namespace {

// Every interface below root, depth first, as a reader walks the tree.
void Walk(QAccessibleInterface *root, const std::function<void(QAccessibleInterface *)> &visit,
          int depth = 0)
{
    ASSERT_LT(depth, 40) << "the tree does not end";
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        ASSERT_NE(child, nullptr) << "child " << i << " of " << root->text(QAccessible::Name).toStdString();
        EXPECT_EQ(child->parent(), root) << child->text(QAccessible::Name).toStdString();
        visit(child);
        Walk(child, visit, depth + 1);
    }
}

// The interfaces of the dialog's tree whose object is widget, found by walking it.
QAccessibleInterface *FoundInTree(QWidget &dialog, QObject *object)
{
    QAccessibleInterface *found = nullptr;
    Walk(QAccessible::queryAccessibleInterface(&dialog), [&](QAccessibleInterface *iface) {
        if (iface->object() == object)
            found = iface;
    });
    return found;
}

QAccessibleInterface *Iface(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

QString Name(QObject *object)
{
    return Iface(object)->text(QAccessible::Name);
}

void Press(QAccessibleInterface *iface)
{
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface *actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr) << iface->text(QAccessible::Name).toStdString();
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << iface->text(QAccessible::Name).toStdString() << " cannot be pressed";
    actions->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

// The names of the visible children of a pop-up list, with the role they all have.
QStringList ChildNames(QAccessibleInterface *list, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        // A list view also has its scroll bars and header among its children.
        if (child && child->role() == role)
            names << child->text(QAccessible::Name);
    }
    return names;
}

QAccessibleInterface *ChildNamed(QAccessibleInterface *list, const QString &name)
{
    for (int i = 0; i < list->childCount(); ++i) {
        if (QAccessibleInterface *child = list->child(i);
            child && child->text(QAccessible::Name) == name)
            return child;
    }
    ADD_FAILURE() << "no child " << name.toStdString();
    return nullptr;
}

class Accessibility : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        SaveNested();
        gHeard.clear();
        gListening = true;
    }
    void TearDown() override
    {
        gListening = false;
        gHeard.clear();
        DialogFixture::TearDown();
    }

    // The dialog with the nested selection (rows 0..7) loaded.
    void RunNested(const std::function<void(TKorvexDlg &)> &script)
    {
        RunDialog([&](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            script(dialog);
        });
    }

    // The events heard about object since the last clear.
    static std::vector<THeard> HeardOf(QObject *object, QAccessible::Event type)
    {
        std::vector<THeard> heard;
        for (const THeard &event : gHeard) {
            if (event.Object == object && event.Type == type)
                heard.push_back(event);
        }
        return heard;
    }
};

TEST_F(Accessibility, EveryRowReadsAsItsSentenceInTheTreeAReaderWalks)
{
    RunNested([](TKorvexDlg &dialog) {
        const QStringList sentences = {
            QStringLiteral("Row 0: Name is equal to Smith"),
            QStringLiteral("Row 1: any of the following apply:"),
            QStringLiteral("Row 2: City is equal to Oslo"),
            QStringLiteral("Row 3: none of the following apply:"),
            QStringLiteral("Row 4: Amount is between 100 and 200"),
            QStringLiteral("Row 5: Country is null"),
            QStringLiteral("Row 6: Customer number is greater than __"),
            QStringLiteral("Row 7: Status is equal to Paid")};
        QStringList read;
        for (int row = 0; row < int(sentences.size()); ++row) {
            // WHEN a reader walks the dialog's tree down to each row's button
            QPushButton *button = RowButton(dialog, row);
            QAccessibleInterface *iface = FoundInTree(dialog, button);
            ASSERT_NE(iface, nullptr) << "row " << row << " is not in the tree";
            // THEN it reads the row's sentence, as a button that opens the row's menu, and
            // says what a click does
            read << iface->text(QAccessible::Name);
            EXPECT_EQ(iface->role(), QAccessible::ButtonMenu);
            EXPECT_TRUE(iface->state().hasPopup);
            EXPECT_EQ(iface->text(QAccessible::Description), button->toolTip());
            EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
        }
        EXPECT_EQ(read, sentences);
        // AND each sentence says what the row shows, word for word
        const QStringList shown = RowTexts(dialog);
        for (int row = 0; row < int(shown.size()); ++row) {
            QString words = shown.at(row);
            words.replace(0, words.indexOf(u' '), QStringLiteral("Row %1:").arg(row));
            EXPECT_EQ(sentences.value(row), words);
        }
        // AND the top sentence is read from its start button, the buttons without caption
        // by what they do
        EXPECT_EQ(Name(Control(dialog, QStringLiteral("StartBtn"))),
                  QStringLiteral("Include customers where all of the following apply:"));
        EXPECT_EQ(Name(Control(dialog, QStringLiteral("UndoBtn"))), QStringLiteral("Undo"));
        EXPECT_EQ(Name(Control(dialog, QStringLiteral("RedoBtn"))), QStringLiteral("Redo"));
    });
}

struct TWordCase
{
    const char *name;
    int Row;
    QString Word;
    QString Text;
    QAccessible::Role Role;
    // What a click does, as its tooltip says; empty for a word that does nothing.
    int Hint;
};

void PrintTo(const TWordCase &c, std::ostream *os)
{
    *os << c.name;
}

class Words : public Accessibility, public ::testing::WithParamInterface<TWordCase>
{
};

TEST_P(Words, AWordReadsAsItsTextAndSaysWhatAClickDoes)
{
    const TWordCase &c = GetParam();
    RunNested([&](TKorvexDlg &dialog) {
        QLabel *word = RowWord(dialog, c.Row, c.Word);
        ASSERT_NE(word, nullptr);
        QAccessibleInterface *iface = FoundInTree(dialog, word);
        ASSERT_NE(iface, nullptr) << "the word is not in the tree";
        EXPECT_EQ(iface->text(QAccessible::Name), c.Text);
        EXPECT_EQ(iface->role(), c.Role);
        QAccessibleActionInterface *actions = iface->actionInterface();
        const bool pressable = actions
            && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        if (c.Hint == 0) {
            EXPECT_FALSE(pressable);
            EXPECT_EQ(iface->text(QAccessible::Description), QString());
        } else {
            EXPECT_TRUE(pressable);
            EXPECT_TRUE(iface->state().linked);
            EXPECT_EQ(iface->text(QAccessible::Description), LoadStr(c.Hint));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Words,
    ::testing::Values(
        TWordCase{"Field", 0, QStringLiteral("FieldLbl"), QStringLiteral("Name"),
                  QAccessible::Link, sFieldHint},
        TWordCase{"Comparison", 4, QStringLiteral("ComparisonLbl"), QStringLiteral("is between"),
                  QAccessible::Link, sComparisonHint},
        TWordCase{"Value", 2, QStringLiteral("ValueLbl"), QStringLiteral("Oslo"),
                  QAccessible::Link, sValueHint},
        TWordCase{"SecondValue", 4, QStringLiteral("Value2Lbl"), QStringLiteral("200"),
                  QAccessible::Link, sValue2Hint},
        TWordCase{"PickedValue", 7, QStringLiteral("ValueLbl"), QStringLiteral("Paid"),
                  QAccessible::Link, sPickValueHint},
        TWordCase{"ListKind", 3, QStringLiteral("ValueLbl"), QStringLiteral("none"),
                  QAccessible::Link, sListKindHint},
        TWordCase{"And", 4, QStringLiteral("AndLbl"), QStringLiteral("and"),
                  QAccessible::StaticText, 0},
        TWordCase{"RestOfAList", 1, QStringLiteral("RestLbl"),
                  QStringLiteral("of the following apply:"), QAccessible::StaticText, 0}),
    RowName());

TEST_F(Accessibility, PressingAWordOpensItsListAndPressingAnItemChoosesIt)
{
    RunNested([](TKorvexDlg &dialog) {
        // WHEN a reader presses the comparison of row 2
        Press(Iface(RowWord(dialog, 2, QStringLiteral("ComparisonLbl"))));
        // THEN its pop-up list opens, a list of list items named as they read
        auto *compare = Control<QListWidget>(dialog, QStringLiteral("CompareBox"));
        ASSERT_TRUE(compare->isVisible());
        QAccessibleInterface *list = FoundInTree(dialog, compare);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(ChildNames(list, QAccessible::ListItem), Items(compare));
        // AND choosing an item there renames the row, and the reader is told
        gHeard.clear();
        Choose(dialog, QStringLiteral("CompareBox"), LoadStr(sBeginsWith));
        QPushButton *button = RowButton(dialog, 2);
        EXPECT_EQ(Name(button), QStringLiteral("Row 2: City begins with Oslo"));
        const auto renamed = HeardOf(button, QAccessible::NameChanged);
        ASSERT_FALSE(renamed.empty());
        EXPECT_EQ(renamed.back().Name, QStringLiteral("Row 2: City begins with Oslo"));

        // WHEN a reader presses the field of row 0 and then an item of its list
        Press(Iface(RowWord(dialog, 0, QStringLiteral("FieldLbl"))));
        auto *fields = Control<QListWidget>(dialog, QStringLiteral("FieldBox"));
        ASSERT_TRUE(fields->isVisible());
        Press(ChildNamed(Iface(fields), QStringLiteral("Country")));
        // THEN that field is chosen, as a click chooses it (a new field starts without value)
        EXPECT_FALSE(fields->isVisible());
        EXPECT_EQ(RowTexts(dialog).value(0), QStringLiteral("0 Country is equal to __"));
        EXPECT_EQ(Name(RowButton(dialog, 0)), QStringLiteral("Row 0: Country is equal to __"));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(Accessibility, TheRowMenusAreMenusAndTheirItemsAreChosenAsAClickChoosesThem)
{
    RunNested([](TKorvexDlg &dialog) {
        // WHEN a reader presses the button of row 5
        gHeard.clear();
        Press(FoundInTree(dialog, RowButton(dialog, 5)));
        // THEN the criterion menu opens, and it is a menu of menu items
        auto *menu = Control<QListWidget>(dialog, QStringLiteral("CriteriaBox"));
        ASSERT_TRUE(menu->isVisible());
        QAccessibleInterface *iface = FoundInTree(dialog, menu);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::PopupMenu);
        EXPECT_EQ(ChildNames(iface, QAccessible::MenuItem), Items(menu));
        EXPECT_FALSE(HeardOf(menu, QAccessible::PopupMenuStart).empty());
        for (int i = 0; i < iface->childCount(); ++i) {
            EXPECT_EQ(iface->child(i)->parent(), iface);
            EXPECT_EQ(iface->indexOfChild(iface->child(i)), i);
            EXPECT_TRUE(menu->geometry().contains(
                menu->parentWidget()->mapFromGlobal(iface->child(i)->rect().center())));
        }
        // AND pressing "Delete criterion" deletes the row: the rows after it move up and
        // their names follow
        gHeard.clear();
        Press(ChildNamed(iface, LoadStr(sCritDeleteCriterion)));
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(HeardOf(menu, QAccessible::PopupMenuEnd).empty());
        QPushButton *moved = RowButton(dialog, 5);
        EXPECT_EQ(Name(moved), QStringLiteral("Row 5: Customer number is greater than __"));
        EXPECT_EQ(Name(RowButton(dialog, 6)), QStringLiteral("Row 6: Status is equal to Paid"));
        const auto renamed = HeardOf(moved, QAccessible::NameChanged);
        ASSERT_FALSE(renamed.empty());
        EXPECT_EQ(renamed.back().Name, QStringLiteral("Row 5: Customer number is greater than __"));

        // AND the list menu and the start menu are menus too
        Press(Iface(RowButton(dialog, 1)));
        EXPECT_EQ(Iface(Control(dialog, QStringLiteral("ListTopBox")))->role(),
                  QAccessible::PopupMenu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Press(Iface(Control(dialog, QStringLiteral("StartBtn"))));
        auto *start = Control<QListWidget>(dialog, QStringLiteral("StartBox"));
        // Qt's button shows its press before it clicks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return start->isVisible(); }));
        EXPECT_EQ(ChildNames(Iface(start), QAccessible::MenuItem), Items(start));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(Accessibility, TheKindOfTheTopSentenceRenamesItsStartButton)
{
    RunNested([](TKorvexDlg &dialog) {
        QWidget *start = Control(dialog, QStringLiteral("StartBtn"));
        gHeard.clear();
        Press(Iface(Control(dialog, QStringLiteral("AllLbl"))));
        Press(ChildNamed(Iface(Control(dialog, QStringLiteral("ListCriteriaBox"))),
                         LoadStr(sAny)));
        EXPECT_EQ(Name(start), QStringLiteral("Include customers where any of the following apply:"));
        const auto renamed = HeardOf(start, QAccessible::NameChanged);
        ASSERT_FALSE(renamed.empty());
        EXPECT_EQ(renamed.back().Name, Name(start));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(Accessibility, EachFocusStopTheKeyboardReachesIsAnnouncedWithItsName)
{
    RunNested([](TKorvexDlg &dialog) {
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // WHEN Tab goes through the stops of the top sentence and of the first two rows
        QStringList announced;
        QStringList expected;
        for (int i = 0; i < 7; ++i) {
            gHeard.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // THEN every move is announced, about the stop that has the focus now, by the
            // name a reader reads for it
            const auto heard = HeardOf(focus, QAccessible::Focus);
            ASSERT_FALSE(heard.empty()) << "no focus event for " << Name(focus).toStdString();
            announced << heard.back().Name;
            expected << Name(focus);
        }
        EXPECT_EQ(announced, expected);
        EXPECT_EQ(announced,
                  (QStringList{QStringLiteral("Include customers where all of the following apply:"),
                               QStringLiteral("all"), QStringLiteral("Row 0: Name is equal to Smith"),
                               QStringLiteral("Name"), QStringLiteral("is equal to"),
                               QStringLiteral("Smith"),
                               QStringLiteral("Row 1: any of the following apply:")}));
        // AND Down moves to the row below, announced as well
        gHeard.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        const auto heard = HeardOf(QApplication::focusWidget(), QAccessible::Focus);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().Name, QStringLiteral("Row 2: City is equal to Oslo"));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

} // namespace
} // namespace korvex::test

Q_IMPORT_PLUGIN(TListeningBridgePlugin)

#include "AccessibilityWidgetTest.moc"
