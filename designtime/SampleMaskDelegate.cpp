/*
 * Draws a list row by setting up the painter's font and colours and then handing the row number
 * and rectangle to the dialog's ListDrawItem.
 */
#include "SampleMaskDelegate_p.h"

#include "EditMaskDlg.h"

#include <QPainter>

namespace korvex {

// Keeps a reference to the dialog, not a copy, so the dialog must outlive any painting.
TSampleMaskDelegate::TSampleMaskDelegate(const TEditMaskDlg &dialog, QObject *parent)
    : QStyledItemDelegate(parent)
    , FDialog(dialog)
{
}

void TSampleMaskDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    // The colours of a selected or unselected line are set before the line draws itself.
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Paired with restore() below, so one row's font and colours don't carry over to the next.
    painter->save();
    painter->setFont(option.font);
    painter->setBackground(option.palette.brush(group, selected ? QPalette::Highlight
                                                                : QPalette::Base));
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText
                                                         : QPalette::Text));
    // The base class's paint isn't called, so the row's background has to be filled here, before
    // the content goes on top.
    painter->fillRect(option.rect, painter->background());
    FDialog.ListDrawItem(*painter, index.row(), option.rect);
    painter->restore();
}

QSize TSampleMaskDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
}

} // namespace korvex
