#pragma once

#include <QStyledItemDelegate>

namespace korvex {

class TEditMaskDlg;

// Paints the sample lines of the input mask editor in two columns, at a fixed row height.
class TSampleMaskDelegate : public QStyledItemDelegate
{
public:
    static constexpr int ItemHeight = 16;

    explicit TSampleMaskDelegate(const TEditMaskDlg &dialog, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const TEditMaskDlg &FDialog;
};

} // namespace korvex
