#pragma once

#include <QAbstractItemDelegate>
#include <QPointer>

namespace korvex {

// Gives every entry of a list the height asked for and leaves the rest, the drawing above
// all, to the delegate the style chose for the list.
class TItemHeightDelegate : public QAbstractItemDelegate
{
public:
    TItemHeightDelegate(QAbstractItemDelegate *styled, QObject *parent);

    QAbstractItemDelegate *Styled() const { return FStyled; }
    void SetHeight(int height) { FHeight = height; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    QPointer<QAbstractItemDelegate> FStyled;
    int FHeight = 0;
};

} // namespace korvex
