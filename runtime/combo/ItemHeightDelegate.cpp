/*
 * Wraps another item delegate and forwards painting, events and help to it, replacing only the
 * height in its size hint. The wrapped delegate is held by a QPointer, so each method checks that
 * it still exists before forwarding.
 */
#include "combo/ItemHeightDelegate_p.h"

namespace korvex {

TItemHeightDelegate::TItemHeightDelegate(QAbstractItemDelegate *styled, QObject *parent)
    : QAbstractItemDelegate(parent)
    , FStyled(styled)
{
}

void TItemHeightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (FStyled)
        FStyled->paint(painter, option, index);
}

QSize TItemHeightDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // Without the wrapped delegate the width comes from the option's rectangle. The height is
    // FHeight either way, which is 0 until SetHeight is called.
    QSize size = FStyled ? FStyled->sizeHint(option, index) : option.rect.size();
    size.setHeight(FHeight);
    return size;
}

bool TItemHeightDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    // False tells the view that the event was not handled here.
    return FStyled && FStyled->editorEvent(event, model, option, index);
}

bool TItemHeightDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return FStyled && FStyled->helpEvent(event, view, option, index);
}

} // namespace korvex
