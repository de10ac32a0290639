/*
 * Lays out the two lists with their buttons and carries items from one to the other. Include,
 * Exclude and a double click go through MoveSelected, while the two move-all commands empty a list
 * from the top. All of them end in SetItem, which selects an item near the old place and calls
 * SetButtons, where the enabled states are worked out afresh from the lists. Derived dialogs
 * follow the moves through virtual hooks that run before an item leaves its place.
 */
#include "dialog/TwoListChooser.h"

#include "dialog/DialogLook_p.h"
#include "gui/Bitmaps.h"
#include "gui/Guard.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace korvex {

namespace {

constexpr int ButtonSize = 24;
// From the top of one button to the top of the next, which leaves 8 pixels between them.
constexpr int ButtonStep = 32;
constexpr int ItemHeight = 13;

// A flat button that never takes the keyboard focus, so the lists keep it.
QToolButton *FlatButton(QWidget *parent, const QString &name, const QPoint &place)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place.x(), place.y(), ButtonSize, ButtonSize);
    return button;
}

QToolButton *MoveButton(QWidget *parent, const QString &name, const QString &arrows,
                        const QPoint &place)
{
    QToolButton *button = FlatButton(parent, name, place);
    button->setText(arrows);
    // Thin angle brackets are hard to make out at the dialog's small size.
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

platform::TListBox *ChooserList(QWidget *parent, const QString &name, const QRect &place)
{
    auto *list = new platform::TListBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->SetMultiSelect(true);
    list->SetItemHeight(ItemHeight);
    return list;
}

QLabel *ListLabel(QWidget *parent, const QString &name, const QRect &place, QWidget *list)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // A shortcut letter in the label's caption moves the focus to this list.
    label->setBuddy(list);
    return label;
}

} // namespace

struct TTwoListChooser::Private
{
    QWidget *ChooserPanel = nullptr;
    QLabel *SrcLbl = nullptr;
    QLabel *DstLbl = nullptr;
    platform::TListBox *SrcList = nullptr;
    platform::TListBox *DstList = nullptr;
    QToolButton *IncludeBtn = nullptr;
    QToolButton *IncAllBtn = nullptr;
    QToolButton *ExcludeBtn = nullptr;
    QToolButton *ExAllBtn = nullptr;
    QToolButton *UpBtn = nullptr;
    QToolButton *DownBtn = nullptr;
    TWalkOrder FWalk;
};

TTwoListChooser::TTwoListChooser(const TChooserSetup &setup, QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    d->FWalk = setup.Walk;
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    // A default QSize is invalid, so a setup that names no size skips this.
    if (setup.ClientSize.isValid())
        SetSizeableClientSize(setup.ClientSize.width(), setup.ClientSize.height());
    // With a panel, the places in the setup are relative to it; without one, to the form.
    QWidget *host = this;
    if (!setup.PanelName.isEmpty()) {
        d->ChooserPanel = BevelPanel(this, setup.PanelName, setup.Panel);
        platform::SetGrowth(d->ChooserPanel, setup.PanelGrowth);
        host = d->ChooserPanel;
    }

    d->SrcList = ChooserList(host, QStringLiteral("SrcList"), setup.SrcList);
    d->SrcList->SetSorted(true);
    d->DstList = ChooserList(host, QStringLiteral("DstList"), setup.DstList);
    d->SrcLbl = ListLabel(host, setup.SrcLabelName, setup.SrcLabel, d->SrcList);
    d->DstLbl = ListLabel(host, setup.DstLabelName, setup.DstLabel, d->DstList);

    // In the sort dialog IncludeBtn is at height 42, so the other three come to 74, 106 and 138.
    const QPoint step(0, ButtonStep);
    const QPoint first = setup.IncludeBtn;
    d->IncludeBtn = MoveButton(host, QStringLiteral("IncludeBtn"), QStringLiteral(">"), first);
    d->IncAllBtn = MoveButton(host, QStringLiteral("IncAllBtn"), QStringLiteral(">>"), first + step);
    d->ExcludeBtn = MoveButton(host, QStringLiteral("ExcludeBtn"), QStringLiteral("<"),
                            first + 2 * step);
    d->ExAllBtn = MoveButton(host, QStringLiteral("ExAllBtn"), QStringLiteral("<<"),
                          first + 3 * step);
    d->ExcludeBtn->setEnabled(setup.ExcludeEnabledAtStart);
    d->ExAllBtn->setEnabled(setup.ExcludeEnabledAtStart);

    using platform::GuardedSlot;
    connect(d->IncludeBtn, &QToolButton::clicked, this, GuardedSlot([this] { IncludeBtnClick(); }));
    connect(d->IncAllBtn, &QToolButton::clicked, this, GuardedSlot([this] { IncAllBtnClick(); }));
    connect(d->ExcludeBtn, &QToolButton::clicked, this, GuardedSlot([this] { ExcludeBtnClick(); }));
    connect(d->ExAllBtn, &QToolButton::clicked, this,
            GuardedSlot([this] { ExcAllBtnClick(d->ExAllBtn); }));

    if (setup.UpBtn) {
        d->UpBtn = FlatButton(host, QStringLiteral("UpBtn"), *setup.UpBtn);
        d->DownBtn = FlatButton(host, QStringLiteral("DownBtn"), *setup.UpBtn + step);
        LoadGlyph(d->UpBtn, QStringLiteral("KXUP"));
        LoadGlyph(d->DownBtn, QStringLiteral("KXDOWN"));
        connect(d->UpBtn, &QToolButton::clicked, this, GuardedSlot([this] { UpBtnClick(); }));
        connect(d->DownBtn, &QToolButton::clicked, this, GuardedSlot([this] { DownBtnClick(); }));
    }
    // Without this connection a new selection in DstList does not by itself update Up and Down,
    // which depend on it.
    if (setup.DstListClicks)
        connect(d->DstList, &platform::TListBox::Click, this,
                GuardedSlot([this] { DstListClick(); }));
    for (platform::TListBox *list : {d->SrcList, d->DstList}) {
        // The list is captured by value, as the loop variable is gone when the signal arrives.
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list](QListWidgetItem *item) {
                    platform::Guarded([&] { ListDblClick(list, item); });
                });
    }

    // The lists share the room the host gains; the buttons between them stay in the middle.
    using platform::SetGrowth;
    // The numbers are the shares of the host's growth by which the left, top, right and bottom
    // edges move. If the host gets 100 pixels wider, SrcList's right edge moves by 50, DstList's
    // left edge by 50 and its right edge by 100: both lists gain 50 and the gap keeps its width.
    SetGrowth(d->SrcList, {0, 0, 0.5, 1});
    SetGrowth(d->DstList, {0.5, 0, 1, 1});
    SetGrowth(d->DstLbl, {0.5, 0, 0.5, 0});
    for (QToolButton *button : {d->IncludeBtn, d->IncAllBtn, d->ExcludeBtn, d->ExAllBtn})
        SetGrowth(button, {0.5, 0.5, 0.5, 0.5});
    for (QToolButton *button : {d->UpBtn, d->DownBtn}) {
        if (button)
            SetGrowth(button, {1, 0.5, 1, 0.5});
    }
}

TTwoListChooser::~TTwoListChooser() = default;

QWidget *TTwoListChooser::ChooserPanel() const
{
    return d->ChooserPanel;
}

QLabel *TTwoListChooser::SrcLbl() const
{
    return d->SrcLbl;
}

QLabel *TTwoListChooser::DstLbl() const
{
    return d->DstLbl;
}

platform::TListBox *TTwoListChooser::SrcList() const
{
    return d->SrcList;
}

platform::TListBox *TTwoListChooser::DstList() const
{
    return d->DstList;
}

QToolButton *TTwoListChooser::IncludeBtn() const
{
    return d->IncludeBtn;
}

QToolButton *TTwoListChooser::IncAllBtn() const
{
    return d->IncAllBtn;
}

QToolButton *TTwoListChooser::ExcludeBtn() const
{
    return d->ExcludeBtn;
}

QToolButton *TTwoListChooser::ExAllBtn() const
{
    return d->ExAllBtn;
}

QToolButton *TTwoListChooser::UpBtn() const
{
    return d->UpBtn;
}

QToolButton *TTwoListChooser::DownBtn() const
{
    return d->DownBtn;
}

int TTwoListChooser::GetFirstSelection(const platform::TListBox *list) const
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->Selected(i))
            return i;
    }
    return -1;
}

// The hooks get the index at the moment of the move, not the one before the whole operation. With
// rows 1 and 3 selected, TopDown reports 1 and then 2, because the first move has shifted the
// rest; BottomUp reports 3 and then 1.
void TTwoListChooser::MoveSelected(platform::TListBox *list, platform::TListBox *items)
{
    // The hook must run before takeItem, while the item is still found at index.
    const auto move = [&](int index) {
        if (list == d->SrcList)
            MovingToDst(*list->item(index), index);
        else
            MovingToSrc(*list->item(index), index);
        // The same item object changes lists, so its text and data go with it.
        items->AddItem(list->takeItem(index));
    };
    if (d->FWalk == TWalkOrder::TopDown) {
        // The next item moves up into the place of a moved one.
        int index = 0;
        while (index < list->count()) {
            if (list->Selected(index))
                move(index);
            else
                ++index;
        }
    } else {
        // Going upwards, a removed item does not shift the rows still to be visited. In an
        // unsorted target the moved items end up in reverse order.
        for (int index = list->count() - 1; index >= 0; --index) {
            if (list->Selected(index))
                move(index);
        }
    }
}

void TTwoListChooser::SetItem(platform::TListBox *list, int index)
{
    if (MayFocusLists())
        list->setFocus();
    // An empty list needs its own branch, because std::clamp requires an upper bound not below the
    // lower one and would get -1 here.
    if (list->count() == 0) {
        list->SetItemIndex(-1);
    } else {
        // If the last of five items has moved away, index 4 becomes 3. An index of -1, from a list
        // without a selection, becomes 0.
        list->SetItemIndex(std::clamp(index, 0, list->count() - 1));
    }
    SetButtons();
}

void TTwoListChooser::SetButtons()
{
    const bool mayMove = MayMoveItems();
    const bool srcEmpty = d->SrcList->count() == 0;
    const bool dstEmpty = d->DstList->count() == 0;
    d->IncludeBtn->setEnabled(mayMove && !srcEmpty);
    d->IncAllBtn->setEnabled(mayMove && !srcEmpty);
    d->ExcludeBtn->setEnabled(mayMove && !dstEmpty);
    d->ExAllBtn->setEnabled(mayMove && !dstEmpty);
    if (!d->UpBtn)
        return;
    const int current = d->DstList->ItemIndex();
    // Up and Down move only the current item, so they need exactly one selected item among at
    // least two. With three items and row 0 current, only Down is enabled.
    const bool single = d->DstList->count() > 1 && d->DstList->SelCount() == 1 && current >= 0;
    d->UpBtn->setEnabled(single && current > 0);
    d->DownBtn->setEnabled(single && current < d->DstList->count() - 1);
}

void TTwoListChooser::IncludeBtnClick()
{
    // The index has to be taken before the move, since the selected items are gone afterwards.
    // SetItem then selects what has slid into that place, so repeated clicks work down the list.
    const int index = GetFirstSelection(d->SrcList);
    MoveSelected(d->SrcList, d->DstList);
    SetItem(d->SrcList, index);
}

void TTwoListChooser::ExcludeBtnClick()
{
    const int index = GetFirstSelection(d->DstList);
    MoveSelected(d->DstList, d->SrcList);
    SetItem(d->DstList, index);
}

void TTwoListChooser::IncAllBtnClick()
{
    // Selection and walk order play no part here: the hook gets index 0 each time, and the items
    // arrive in the order SrcList showed them.
    while (d->SrcList->count() > 0) {
        MovingToDst(*d->SrcList->item(0), 0);
        d->DstList->AddItem(d->SrcList->takeItem(0));
    }
    SetItem(d->SrcList, 0);
}

// MovingToSrc is not called on this path. A derived dialog that keeps its own record of the chosen
// items has to override this method to update it.
void TTwoListChooser::ExcAllBtnClick(QObject *)
{
    while (d->DstList->count() > 0)
        d->SrcList->AddItem(d->DstList->takeItem(0));
    SetItem(d->DstList, 0);
}

void TTwoListChooser::UpBtnClick()
{
    MoveCurrentItem(-1);
}

void TTwoListChooser::DownBtnClick()
{
    MoveCurrentItem(+1);
}

void TTwoListChooser::MoveCurrentItem(int step)
{
    const int index = d->DstList->ItemIndex();
    const int newIndex = index + step;
    // Covers a missing current item as well as a step beyond either end.
    if (index < 0 || newIndex < 0 || newIndex >= d->DstList->count())
        return;
    ExchangingItems(index, newIndex);
    // The item is taken out before insertItem runs, so newIndex counts in the shortened list.
    // Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    d->DstList->insertItem(newIndex, d->DstList->takeItem(index));
    // The selection does not come back with the item, and the buttons may change because it can
    // now be at an end.
    d->DstList->SetItemIndex(newIndex);
    SetButtons();
}

void TTwoListChooser::DstListClick()
{
    SetButtons();
}

void TTwoListChooser::ListDblClick(platform::TListBox *list, QListWidgetItem *item)
{
    // The button's enabled state decides for the double click too, so MayMoveItems holds here as
    // of the last SetButtons.
    QToolButton *move = list == d->SrcList ? d->IncludeBtn : d->ExcludeBtn;
    const int index = item ? list->row(item) : -1;
    if (index < 0 || !move->isEnabled())
        return;
    // Narrows the selection to this item; otherwise the other selected items would move with it.
    list->SetItemIndex(index);
    if (list == d->SrcList)
        IncludeBtnClick();
    else
        ExcludeBtnClick();
}

// The hooks do nothing by default, which suits a dialog such as TSortDlg that keeps its result in
// DstList itself.
void TTwoListChooser::MovingToDst(const QListWidgetItem &, int) {}

void TTwoListChooser::MovingToSrc(const QListWidgetItem &, int) {}

void TTwoListChooser::ExchangingItems(int, int) {}

} // namespace korvex
