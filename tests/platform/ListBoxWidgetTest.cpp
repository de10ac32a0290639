// The list box: items with objects, sorting without regard to case, and Click only for what
// the user does.

#include "gui/ListBox.h"

#include "TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using korvex::platform::TListBox;

namespace {

struct TThing
{
    int Id;
};

// The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
// the list itself. The row must exist, as its item is used unchecked.
void ClickRow(TListBox &list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(list.item(row)).center());
}

} // namespace

TEST(ListBoxWidgetTest, SortedListsPlaceItemsByTextWithoutRegardToCase)
{
    struct Case
    {
        const char *name;
        QStringList added;
        QStringList sorted;
    };
    // Texts equal but for case still have a fixed order, capitals first: "NAME" comes before
    // "Name" because "A" sorts before "a" at the second letter. The order they were added in does
    // not matter.
    const std::vector<Case> cases = {
        {"mixed case", {"beta", "Alpha", "gamma", "Delta"}, {"Alpha", "beta", "Delta", "gamma"}},
        {"equal but for case", {"name", "Name", "NAME"}, {"NAME", "Name", "name"}},
        {"prefixes first", {"Order no", "Order", "order date"},
         {"Order", "order date", "Order no"}},
        {"duplicates kept", {"B", "A", "B"}, {"A", "B", "B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TListBox list;
        // Sorting is on before the first item, so this list tests the placing of each new item;
        // the second list tests sorting of items already there.
        list.SetSorted(true);
        for (const QString &text : c.added)
            list.AddItem(text);
        EXPECT_EQ(list.Texts(), c.sorted);

        // THEN turning sorting on later sorts what is there
        TListBox late;
        for (const QString &text : c.added)
            late.AddItem(text);
        EXPECT_EQ(late.Texts(), c.added);
        late.SetSorted(true);
        EXPECT_EQ(late.Texts(), c.sorted);
    }
}

TEST(ListBoxWidgetTest, ItemsKeepTheirObjectsWhenTheyMove)
{
    // The items carry plain pointers to these locals, which are declared ahead of the lists and so
    // outlive them.
    TThing one{1}, two{2};
    TListBox from, to;
    to.SetSorted(true);
    from.AddItem(QStringLiteral("zwei"), QVariant::fromValue(&two));
    from.AddItem(QStringLiteral("eins"), QVariant::fromValue(&one));
    EXPECT_EQ(from.ObjectAs<TThing>(0), &two);
    EXPECT_EQ(from.ObjectAs<int>(0), nullptr); // another type
    EXPECT_EQ(from.ObjectAs<TThing>(5), nullptr); // no item

    // takeItem gives the item up to the caller, and AddItem puts that same item, object included,
    // into the other list. Row 0 is taken twice because "eins" moves up once "zwei" is gone.
    to.AddItem(from.takeItem(0));
    to.AddItem(from.takeItem(0));
    EXPECT_EQ(to.Texts(), (QStringList{"eins", "zwei"}));
    EXPECT_EQ(to.ObjectAs<TThing>(0), &one);
    EXPECT_EQ(to.ObjectAs<TThing>(1), &two);
    to.SetObject(0, QVariant::fromValue(&two));
    EXPECT_EQ(to.ObjectAs<TThing>(0)->Id, 2);
}

TEST(ListBoxWidgetTest, ClickTellsOnlyOfTheUsersChanges)
{
    TListBox list;
    list.SetMultiSelect(true);
    for (const char *text : {"A", "B", "C"})
        list.AddItem(QString::fromLatin1(text));
    list.show();
    // Mouse clicks need a window on screen with its rows laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &TListBox::Click);

    list.SetItemIndex(1);
    list.SetSelected(2, true);
    // A taken item belongs to the caller, hence the delete. "B" and "C" are now rows 0 and 1.
    delete list.takeItem(0);
    EXPECT_EQ(clicks.count(), 0);

    ClickRow(list, 0);
    EXPECT_EQ(clicks.count(), 1);
    // The plain click before this must have deselected "C", which SetSelected had chosen;
    // otherwise Ctrl would switch it off here and leave one item selected, not two.
    ClickRow(list, 1, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.SelCount(), 2);
    // Moving by keyboard is the user's doing as well, so it counts like a click.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(ListBoxWidgetTest, ASingleSelectionListKeepsItsSelectedItem)
{
    TListBox list;
    for (const char *text : {"A", "B"})
        list.AddItem(QString::fromLatin1(text));
    // Tall enough that the click at y = 180 further down lands in the empty space below the two
    // rows.
    list.resize(100, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ClickRow(list, 1);
    ASSERT_TRUE(list.Selected(1));
    // WHEN the user Ctrl-clicks it or clicks below the items THEN it stays selected
    ClickRow(list, 1, Qt::ControlModifier);
    EXPECT_TRUE(list.Selected(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 180));
    EXPECT_TRUE(list.Selected(1));
    EXPECT_EQ(list.SelCount(), 1);
    // WHEN the user picks another THEN that one is the only selected item
    ClickRow(list, 0);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_EQ(list.SelCount(), 1);
}

TEST(ListBoxWidgetTest, ItemHeight)
{
    TListBox list;
    list.AddItem(QStringLiteral("A"));
    // Set after the item was added, so the height has to reach items already in the list.
    list.SetItemHeight(13);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 13);
}
