#pragma once

#include <QListWidget>

namespace korvex {

// A pop-up list of the selection dialog: fixed item height, a choice is a click on an item
// or Enter on the current item (arrow keys only move the current item), and it tells when
// it loses the focus to another control of the dialog.
class TKXListBox : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int kItemHeight = 13;

    explicit TKXListBox(QWidget *parent = nullptr);

    int ItemHeight() const { return kItemHeight; }
    QStringList Items() const;
    // Items with their texts; each item's data is its row, or the matching entry of data.
    void SetItems(const QStringList &items, const QVariantList &data = {});
    // The text of the selected item; empty when none is selected.
    QString SelectedText() const;
    // The data of the selected item; invalid when none is selected.
    QVariant SelectedData() const;
    // Makes the item at row current and selected; none for a row outside the list.
    void SelectRow(int row);
    // A disabled item is shown grey and cannot be chosen.
    void SetItemEnabled(int row, bool enabled);
    // A list of commands reads to screen readers as a pop-up menu.
    bool IsMenu() const { return FMenu; }
    void SetMenu(bool menu) { FMenu = menu; }

Q_SIGNALS:
    void Chosen();
    void Exited();
    // Escape closes the list without a choice.
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool FMenu = false;
};

} // namespace korvex
