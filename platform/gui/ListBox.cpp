/*
 * A list widget with optional sorting, a value attached to each item, and a Click signal for
 * selection changes that come from user input. The mouse and key handlers run inside UserInput,
 * which raises FUserInput while Qt's own handler works. The selection signals connected in the
 * constructor set FChangedByUser only during that time, so a change made by code outside it emits
 * no Click.
 */
#include "gui/ListBox.h"

#include <QCollator>
#include <QStyledItemDelegate>

#include <utility>

namespace korvex::platform {

namespace {

// Text order as a user expects it: by the locale, without regard to letter case; texts that
// differ only in case keep a fixed order.
bool TextLess(const QString &left, const QString &right)
{
    // Built once, at the first comparison, so a later change of the default locale does not alter
    // the order.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // "a" and "A" compare equal in the collator; the case-sensitive comparison then puts "A"
    // first, by its lower character code.
    if (const int order = collator.compare(left, right))
        return order < 0;
    return left.compare(right, Qt::CaseSensitive) < 0;
}

class TItemHeightDelegate : public QStyledItemDelegate
{
public:
    TItemHeightDelegate(int height, QObject *parent)
        : QStyledItemDelegate(parent)
        , FHeight(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(FHeight);
        return size;
    }

private:
    int FHeight;
};

} // namespace

TListBox::TListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    const auto noteChange = [this] {
        if (FUserInput > 0)
            FChangedByUser = true;
    };
    connect(this, &QListWidget::itemSelectionChanged, this, noteChange);
    connect(this, &QListWidget::currentRowChanged, this, noteChange);
}

void TListBox::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    // Set before the items are added again, because AddItem reads it to choose the position.
    // Turning sorting off leaves the present order.
    FSorted = sorted;
    if (!sorted)
        return;
    // takeItem hands over ownership without deleting, so the same item objects return with their
    // data; their selection is lost.
    QList<QListWidgetItem *> items;
    while (count() > 0)
        items << takeItem(0);
    for (QListWidgetItem *item : items)
        AddItem(item);
}

bool TListBox::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TListBox::SetMultiSelect(bool multiSelect)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
}

void TListBox::SetItemHeight(int height)
{
    // A view does not delete the delegate it is given, so the replaced one is deleted here, but
    // only if this list is its parent.
    QAbstractItemDelegate *previous = itemDelegate();
    setItemDelegate(height > 0 ? new TItemHeightDelegate(height, this)
                               : new QStyledItemDelegate(this));
    if (previous && previous->parent() == this)
        previous->deleteLater();
    setUniformItemSizes(height > 0);
}

int TListBox::AddItem(const QString &text, const QVariant &object)
{
    auto *item = new QListWidgetItem(text);
    item->setData(ObjectRole, object);
    return AddItem(item);
}

int TListBox::AddItem(QListWidgetItem *item)
{
    if (!item) {
        qWarning("TListBox::AddItem: no item");
        return -1;
    }
    const int index = FSorted ? SortedPosition(item->text()) : count();
    insertItem(index, item);
    return index;
}

int TListBox::SortedPosition(const QString &text) const
{
    // After every item that sorts before or equal to text: equal texts keep their order.
    int low = 0;
    // Items before low sort before or equal to text, and items from high on sort after it. Adding
    // "b" to a, b, c: middle 1 moves low to 2, middle 2 moves high to 2, and the result is 2,
    // behind the existing "b". This relies on the items being in order already.
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (TextLess(text, item(middle)->text()))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

QStringList TListBox::Texts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

QVariant TListBox::Object(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->data(ObjectRole) : QVariant();
}

void TListBox::SetObject(int index, const QVariant &object)
{
    if (QListWidgetItem *it = item(index))
        it->setData(ObjectRole, object);
    else
        qWarning("TListBox::SetObject: no item at index %d", index);
}

bool TListBox::Selected(int index) const
{
    const QListWidgetItem *it = item(index);
    return it && it->isSelected();
}

void TListBox::SetSelected(int index, bool selected)
{
    if (QListWidgetItem *it = item(index))
        it->setSelected(selected);
    else
        qWarning("TListBox::SetSelected: no item at index %d", index);
}

int TListBox::SelCount() const
{
    return int(selectedItems().size());
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    // ClearAndSelect makes the row the sole selected one in multi-select mode too.
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// One event may fire both selection signals, and handlers may nest; only the outermost call clears
// the flag and emits, so Click comes at most once, after Qt has finished the change. By then
// FUserInput is back at 0, so selection changes that a slot of Click makes directly do not count
// as user input.
template<class Fn>
void TListBox::UserInput(Fn &&handle)
{
    const bool outermost = FUserInput++ == 0;
    if (outermost)
        FChangedByUser = false;
    handle();
    --FUserInput;
    if (outermost && std::exchange(FChangedByUser, false))
        Q_EMIT Click();
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    UserInput([&] { QListWidget::mousePressEvent(event); });
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    UserInput([&] { QListWidget::mouseMoveEvent(event); });
}

void TListBox::mouseReleaseEvent(QMouseEvent *event)
{
    UserInput([&] { QListWidget::mouseReleaseEvent(event); });
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    UserInput([&] { QListWidget::keyPressEvent(event); });
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex &index,
                                                               const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // In single selection, input on empty space or a Ctrl+click on the selected item leaves the
    // selection as it is, so the user cannot empty it that way; SetItemIndex(-1) still can.
    if (!MultiSelect() && (!index.isValid() || flags.testFlag(QItemSelectionModel::Deselect)))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

} // namespace korvex::platform
