/*
 * Describes the pop-up list to screen readers through Qt's accessibility interfaces. The factory
 * makes one interface for a list; that one makes an item interface when a row is first asked for,
 * registers it and keeps its id, so that later requests get the same one. An item interface holds
 * only the list and a row number and reads text, state and place from the list at each call. It
 * stands for a position, not for a particular item: after SetItems, the interface of row 2
 * describes the new row 2.
 */
#include "dialog/KXListBoxAccessible_p.h"

#include "dialog/KXListBox_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace korvex {

namespace {

// One item of the list; it has no object of its own.
class TItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TItemAccessible(TKXListBox *list, int row)
        : FList(list)
        , FRow(row)
    {
    }

    // FList becomes null when the list is deleted, and the row can lie past the end once the list
    // is refilled with fewer items. Item() and Enabled() do not check for either, so this has to
    // be asked before them.
    bool isValid() const override { return FList && FRow < FList->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return FList ? FList->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return FList ? QAccessible::queryAccessibleInterface(FList.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? Item()->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = FList->visualItemRect(Item());
        // visualItemRect is relative to the viewport, whereas accessibility clients expect screen
        // coordinates.
        return {FList->viewport()->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::Role role() const override
    {
        return FList && FList->IsMenu() ? QAccessible::MenuItem : QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.disabled = !Enabled();
        state.focusable = true;
        state.selectable = true;
        state.selected = Item()->isSelected();
        // The focus stays with the list widget; the item in the current row is reported as focused
        // while the list has it.
        state.focused = FList->hasFocus() && FList->currentRow() == FRow;
        state.invisible = !FList->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the press action only through this cast.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &action) override
    {
        // As a click on the item chooses it.
        if (action != pressAction() || !isValid() || !Enabled())
            return;
        // Selected before the signal goes out, so that SelectedText and SelectedData already give
        // this item to a receiver of Chosen.
        FList->SelectRow(FRow);
        Q_EMIT FList->Chosen();
    }

private:
    QListWidgetItem *Item() const { return FList->item(FRow); }
    bool Enabled() const { return Item()->flags().testFlag(Qt::ItemIsEnabled); }

    QPointer<TKXListBox> FList;
    int FRow;
};

class TListAccessible final : public QAccessibleWidget
{
public:
    explicit TListAccessible(TKXListBox *list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    QAccessible::Role role() const override
    {
        // Worked out at each call, so a SetMenu made after this interface was created still
        // counts.
        return List()->IsMenu() ? QAccessible::PopupMenu : QAccessible::List;
    }

    ~TListAccessible() override
    {
        // The items are registered with Qt, not owned through a parent object; without this they
        // would stay registered after the list's interface is gone.
        for (const QAccessible::Id id : std::as_const(FItems))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        // Also catches the -1 that currentRow gives when there is no current item, so focusChild
        // then returns null.
        if (index < 0 || index >= List()->count())
            return nullptr;
        if (const auto found = FItems.constFind(index); found != FItems.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *item = new TItemAccessible(List(), index);
        // An item has no QObject to look it up by, so the id that registering returns is the way
        // back to it.
        FItems.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches by interface, as the hash is keyed by row; an item that child() never handed
        // out is not found.
        for (auto it = FItems.cbegin(); it != FItems.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex index = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a TKXListBox.
    TKXListBox *List() const { return static_cast<TKXListBox *>(widget()); }

    // The items asked for, by row; the rows' texts are read when asked.
    mutable QHash<int, QAccessible::Id> FItems;
};

QAccessibleInterface *ListBoxAccessibleFactory(const QString &className, QObject *object)
{
    // Qt tries the factories with the object's class name and then with those of its base classes,
    // so a subclass of TKXListBox gets here too, while other widgets are left to other factories.
    if (className != QLatin1String(TKXListBox::staticMetaObject.className()))
        return nullptr;
    return new TListAccessible(static_cast<TKXListBox *>(object));
}

} // namespace

void InstallListBoxAccessibility()
{
    // A static local is initialised once, so the factory is installed a single time however many
    // lists are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(&ListBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace korvex
