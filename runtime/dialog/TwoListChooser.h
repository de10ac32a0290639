#pragma once

#include "korvexrt_export.h"

#include "gui/Anchors.h"
#include "gui/Form.h"
#include "gui/ListBox.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QListWidgetItem;
class QToolButton;

namespace korvex {

// The two-list chooser that the sort, report types, tables and fields dialogs are built on:
// a sorted list of available items (SrcList), the unsorted list of chosen items (DstList)
// whose order is the result, four flat buttons that move items across and, where present,
// Up and Down to reorder the chosen list. Items carry their caller's object. A double click on
// an item moves it to the other list. The form opens with its designed size and can be made
// larger: the two lists share the room, the buttons between them stay in the middle. A dialog
// states its differences through TChooserSetup and the protected hooks.
class KORVEXRT_EXPORT TTwoListChooser : public platform::TForm
{
    Q_OBJECT

public:
    enum class TWalkOrder { TopDown, BottomUp };

    // Where the chooser's controls lie, what they are called, and how it moves items.
    struct TChooserSetup
    {
        // The designed size of the form's client area; none leaves the size to the dialog.
        QSize ClientSize;
        // The panel holding the controls (a bevelled frame); no name: they lie on the form.
        QString PanelName;
        QRect Panel;
        // How the panel follows the form's growth.
        platform::TGrowth PanelGrowth = {0, 0, 1, 1};
        QString SrcLabelName = QStringLiteral("SrcLbl");
        QString DstLabelName = QStringLiteral("DstLbl");
        QRect SrcLabel;
        QRect DstLabel;
        QRect SrcList;
        QRect DstList;
        // Top left of IncludeBtn; IncAllBtn, ExcludeBtn and ExAllBtn follow 32 pixels apart.
        QPoint IncludeBtn;
        // Top left of UpBtn, with DownBtn 32 pixels below; none: the chosen order is fixed.
        std::optional<QPoint> UpBtn;
        // The order in which MoveSelected walks the selected items of a list.
        TWalkOrder Walk = TWalkOrder::TopDown;
        // Exclude and exclude-all start enabled (the caller's SetButtons sets them anyway).
        bool ExcludeEnabledAtStart = false;
        // Selection changes in DstList run DstListClick.
        bool DstListClicks = true;
    };

    explicit TTwoListChooser(const TChooserSetup &setup, QWidget *parent = nullptr);
    ~TTwoListChooser() override;

    // Index of the first selected item of list from the top; -1 when none is.
    int GetFirstSelection(const platform::TListBox *list) const;
    // Moves every selected item of list, text and object, to the end (or the sorted place)
    // of items, in the walk order.
    void MoveSelected(platform::TListBox *list, platform::TListBox *items);
    // Focuses list, selects the one item at index clamped into the list, updates the buttons.
    void SetItem(platform::TListBox *list, int index);
    // The enabled states of the buttons from the two lists.
    void SetButtons();

    void IncludeBtnClick();
    virtual void ExcludeBtnClick();
    void IncAllBtnClick();
    // sender: ExAllBtn when the user asked for it, else the control whose command uses it.
    virtual void ExcAllBtnClick(QObject *sender);
    void UpBtnClick();
    void DownBtnClick();
    virtual void DstListClick();
    // A double click on item of list: the item alone moves to the other list, as Include or
    // Exclude would move it.
    void ListDblClick(platform::TListBox *list, QListWidgetItem *item);

    // The chooser's controls, named as in the setup; UpBtn and DownBtn are null without them.
    QWidget *ChooserPanel() const;
    QLabel *SrcLbl() const;
    QLabel *DstLbl() const;
    platform::TListBox *SrcList() const;
    platform::TListBox *DstList() const;
    QToolButton *IncludeBtn() const;
    QToolButton *IncAllBtn() const;
    QToolButton *ExcludeBtn() const;
    QToolButton *ExAllBtn() const;
    QToolButton *UpBtn() const;
    QToolButton *DownBtn() const;

protected:
    // An extra condition for the four move buttons.
    virtual bool MayMoveItems() const { return true; }
    // Whether SetItem moves the keyboard focus to its list.
    virtual bool MayFocusLists() const { return true; }
    // item, at index of SrcList, is about to move to DstList (by Include or Include all).
    virtual void MovingToDst(const QListWidgetItem &item, int index);
    // item, at index of DstList, is about to move to SrcList by Exclude.
    virtual void MovingToSrc(const QListWidgetItem &item, int index);
    // The current item of DstList is about to move from index to newIndex by Up or Down.
    virtual void ExchangingItems(int index, int newIndex);

private:
    void MoveCurrentItem(int step);

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
