/*
 * Implements a pop-up list widget and the delegate that paints its rows at a fixed height. The
 * list is filled with SetItems, may get a preselected row, and reports what happens through
 * signals: a click or Enter emits Chosen, Escape emits Cancelled, and losing the focus to another
 * control emits Exited. Only Escape also hides the list here; after the other signals, hiding it
 * is left to the receiver.
 */
#include "dialog/KXListBox_p.h"

#include "dialog/KXListBoxAccessible_p.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korvex {

namespace {

// Items of 13 pixels with a 2-pixel text margin, so that a list as wide as its widest item
// plus 10 shows every item whole.
class TFixedHeightDelegate final : public QStyledItemDelegate
{
public:
    static constexpr int kTextMargin = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // An item switched off with SetItemEnabled arrives without State_Enabled and so gets the
        // palette's disabled colours.
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(
            group, selected ? QPalette::HighlightedText : QPalette::Text));
        // The option is used as the view passes it, without initStyleOption, so a font set on a
        // single item has no effect.
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kTextMargin, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(
                group, selected ? QPalette::Highlight : QPalette::Base);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                  option.widget);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TKXListBox::kItemHeight};
    }
};

} // namespace

TKXListBox::TKXListBox(QWidget *parent)
    : QListWidget(parent)
{
    // A view does not take ownership of its delegate; the parent given here deletes it.
    setItemDelegate(new TFixedHeightDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Two pixels of frame on each side: item count x item height + 4 shows every item.
    setFrameStyle(QFrame::Panel | QFrame::Plain);
    // One pixel of line and one of viewport margin make up the two: five items need 5 x 13 + 4 =
    // 69 pixels.
    setLineWidth(1);
    setContentsMargins(0, 0, 0, 0);
    setViewportMargins(1, 1, 1, 1);
    // Tab does not stop at the list; it gets the focus by a click or from code.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    InstallListBoxAccessibility();
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item)
            Q_EMIT Chosen();
    });
}

QStringList TKXListBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

void TKXListBox::SetItems(const QStringList &items, const QVariantList &data)
{
    // Deletes the old items, so pointers to them must not be kept across this call.
    clear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *item = new QListWidgetItem(items.at(i), this);
        // The data may be shorter than the items: with three items and one value, row 0 gets that
        // value and rows 1 and 2 get the numbers 1 and 2.
        item->setData(Qt::UserRole, i < data.size() ? data.at(i) : QVariant(int(i)));
    }
}

QString TKXListBox::SelectedText() const
{
    // Holds one item at most, because of the single selection mode. The current item is not used,
    // as an item can be current without being selected.
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QVariant TKXListBox::SelectedData() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QVariant() : selected.first()->data(Qt::UserRole);
}

void TKXListBox::SelectRow(int row)
{
    if (row >= 0 && row < count()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(row));
        return;
    }
    // A row such as -1 drops the current item as well as the selection, so that a following Enter
    // finds nothing to choose.
    clearSelection();
    setCurrentItem(nullptr, QItemSelectionModel::Clear);
}

void TKXListBox::SetItemEnabled(int row, bool enabled)
{
    // For a row outside the list item() gives null and nothing changes; otherwise the item's other
    // flags are kept.
    if (QListWidgetItem *entry = item(row))
        entry->setFlags(enabled ? entry->flags() | Qt::ItemIsEnabled
                                : entry->flags() & ~Qt::ItemIsEnabled);
}

void TKXListBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only an item the user moved to or that was preselected counts; a row menu opens
        // without one.
        if (!selectedItems().isEmpty())
            Q_EMIT Chosen();
        // Accepted even when nothing was selected, or Enter would go on to the dialog and could
        // press its default button.
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape closes the pop-up, not the dialog.
        Q_EMIT Cancelled();
        // Hiding a list that has the focus can move the focus on and so emit Exited; a directly
        // connected receiver has heard Cancelled by then.
        hide();
        event->accept();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void TKXListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    // Switching to another window or opening a menu is no move to another control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT Exited();
}

void TKXListBox::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    if (FMenu) {
        // Start and end are reported as a pair only if SetMenu is not called while the list is
        // visible.
        QAccessibleEvent opened(this, QAccessible::PopupMenuStart);
        QAccessible::updateAccessibility(&opened);
    }
}

void TKXListBox::hideEvent(QHideEvent *event)
{
    QListWidget::hideEvent(event);
    if (FMenu) {
        QAccessibleEvent closed(this, QAccessible::PopupMenuEnd);
        QAccessible::updateAccessibility(&closed);
    }
}

} // namespace korvex
