#pragma once

#include "korvexrt_export.h"

#include <QListWidget>
#include <QVariant>

namespace korvex::platform {

// The platform's list box: items are a text plus an object of the caller (a plain pointer,
// never owned), kept in the item so that both always move together; optionally sorted by
// text without regard to letter case; with multiple selection the current item is apart
// from the selection. Click tells only of what the user did.
class KORVEXRT_EXPORT TListBox : public QListWidget
{
    Q_OBJECT

public:
    // Where an item keeps its object.
    static constexpr int ObjectRole = Qt::UserRole;

    explicit TListBox(QWidget *parent = nullptr);

    // A sorted list puts every added item at its place by text; turning it on sorts the items.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    // Any number of items may be selected (with Shift and Ctrl), else at most one.
    bool MultiSelect() const;
    void SetMultiSelect(bool multiSelect);
    // The height of every item in pixels; 0 leaves it to the style.
    void SetItemHeight(int height);

    // Adds an item at the end, or at its sorted place; returns its index.
    int AddItem(const QString &text, const QVariant &object = {});
    // Adds an item taken from a list (takeItem), with its text and object; the list owns it.
    int AddItem(QListWidgetItem *item);

    // The item texts from the top.
    QStringList Texts() const;
    QVariant Object(int index) const;
    // The object at index as a T*; nullptr for another type or an index outside the list.
    template<class T>
    T *ObjectAs(int index) const
    {
        return qvariant_cast<T *>(Object(index));
    }
    void SetObject(int index, const QVariant &object);

    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    // The current item (-1: none).
    int ItemIndex() const { return currentRow(); }
    // Makes index the current item and the only selected one; -1 clears both.
    void SetItemIndex(int index);

Q_SIGNALS:
    // The user changed the selection or the current item with the mouse or the keyboard.
    // Changes made by the program never tell.
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A single-selection list keeps its selected item: the user can only pick another one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    template<class Fn>
    void UserInput(Fn &&handle);
    int SortedPosition(const QString &text) const;

    bool FSorted = false;
    int FUserInput = 0;
    bool FChangedByUser = false;
};

} // namespace korvex::platform
