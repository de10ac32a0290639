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
    label->setBuddy(list);
    return label;
}

} // namespace

TTwoListChooser::TTwoListChooser(const TChooserSetup &setup, QWidget *parent)
    : TForm(parent)
    , FWalk(setup.Walk)
{
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    if (setup.ClientSize.isValid())
        SetSizeableClientSize(setup.ClientSize.width(), setup.ClientSize.height());
    QWidget *host = this;
    if (!setup.PanelName.isEmpty()) {
        ChooserPanel = BevelPanel(this, setup.PanelName, setup.Panel);
        platform::SetGrowth(ChooserPanel, setup.PanelGrowth);
        host = ChooserPanel;
    }

    SrcList = ChooserList(host, QStringLiteral("SrcList"), setup.SrcList);
    SrcList->SetSorted(true);
    DstList = ChooserList(host, QStringLiteral("DstList"), setup.DstList);
    SrcLbl = ListLabel(host, setup.SrcLabelName, setup.SrcLabel, SrcList);
    DstLbl = ListLabel(host, setup.DstLabelName, setup.DstLabel, DstList);

    const QPoint step(0, ButtonStep);
    const QPoint first = setup.IncludeBtn;
    IncludeBtn = MoveButton(host, QStringLiteral("IncludeBtn"), QStringLiteral(">"), first);
    IncAllBtn = MoveButton(host, QStringLiteral("IncAllBtn"), QStringLiteral(">>"), first + step);
    ExcludeBtn = MoveButton(host, QStringLiteral("ExcludeBtn"), QStringLiteral("<"),
                            first + 2 * step);
    ExAllBtn = MoveButton(host, QStringLiteral("ExAllBtn"), QStringLiteral("<<"),
                          first + 3 * step);
    ExcludeBtn->setEnabled(setup.ExcludeEnabledAtStart);
    ExAllBtn->setEnabled(setup.ExcludeEnabledAtStart);

    using platform::GuardedSlot;
    connect(IncludeBtn, &QToolButton::clicked, this, GuardedSlot([this] { IncludeBtnClick(); }));
    connect(IncAllBtn, &QToolButton::clicked, this, GuardedSlot([this] { IncAllBtnClick(); }));
    connect(ExcludeBtn, &QToolButton::clicked, this, GuardedSlot([this] { ExcludeBtnClick(); }));
    connect(ExAllBtn, &QToolButton::clicked, this,
            GuardedSlot([this] { ExcAllBtnClick(ExAllBtn); }));

    if (setup.UpBtn) {
        UpBtn = FlatButton(host, QStringLiteral("UpBtn"), *setup.UpBtn);
        DownBtn = FlatButton(host, QStringLiteral("DownBtn"), *setup.UpBtn + step);
        LoadGlyph(UpBtn, QStringLiteral("KXUP"));
        LoadGlyph(DownBtn, QStringLiteral("KXDOWN"));
        connect(UpBtn, &QToolButton::clicked, this, GuardedSlot([this] { UpBtnClick(); }));
        connect(DownBtn, &QToolButton::clicked, this, GuardedSlot([this] { DownBtnClick(); }));
    }
    if (setup.DstListClicks)
        connect(DstList, &platform::TListBox::Click, this,
                GuardedSlot([this] { DstListClick(); }));
    for (platform::TListBox *list : {SrcList, DstList}) {
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list](QListWidgetItem *item) {
                    platform::Guarded([&] { ListDblClick(list, item); });
                });
    }

    // The lists share the room the host gains; the buttons between them stay in the middle.
    using platform::SetGrowth;
    SetGrowth(SrcList, {0, 0, 0.5, 1});
    SetGrowth(DstList, {0.5, 0, 1, 1});
    SetGrowth(DstLbl, {0.5, 0, 0.5, 0});
    for (QToolButton *button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        SetGrowth(button, {0.5, 0.5, 0.5, 0.5});
    for (QToolButton *button : {UpBtn, DownBtn}) {
        if (button)
            SetGrowth(button, {1, 0.5, 1, 0.5});
    }
}

int TTwoListChooser::GetFirstSelection(const platform::TListBox *list) const
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->Selected(i))
            return i;
    }
    return -1;
}

void TTwoListChooser::MoveSelected(platform::TListBox *list, platform::TListBox *items)
{
    const auto move = [&](int index) {
        if (list == SrcList)
            MovingToDst(*list->item(index), index);
        else
            MovingToSrc(*list->item(index), index);
        items->AddItem(list->takeItem(index));
    };
    if (FWalk == TWalkOrder::TopDown) {
        // The next item moves up into the place of a moved one.
        int index = 0;
        while (index < list->count()) {
            if (list->Selected(index))
                move(index);
            else
                ++index;
        }
    } else {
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
    if (list->count() == 0) {
        list->SetItemIndex(-1);
    } else {
        list->SetItemIndex(std::clamp(index, 0, list->count() - 1));
    }
    SetButtons();
}

void TTwoListChooser::SetButtons()
{
    const bool mayMove = MayMoveItems();
    const bool srcEmpty = SrcList->count() == 0;
    const bool dstEmpty = DstList->count() == 0;
    IncludeBtn->setEnabled(mayMove && !srcEmpty);
    IncAllBtn->setEnabled(mayMove && !srcEmpty);
    ExcludeBtn->setEnabled(mayMove && !dstEmpty);
    ExAllBtn->setEnabled(mayMove && !dstEmpty);
    if (!UpBtn)
        return;
    const int current = DstList->ItemIndex();
    const bool single = DstList->count() > 1 && DstList->SelCount() == 1 && current >= 0;
    UpBtn->setEnabled(single && current > 0);
    DownBtn->setEnabled(single && current < DstList->count() - 1);
}

void TTwoListChooser::IncludeBtnClick()
{
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, index);
}

void TTwoListChooser::ExcludeBtnClick()
{
    const int index = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, index);
}

void TTwoListChooser::IncAllBtnClick()
{
    while (SrcList->count() > 0) {
        MovingToDst(*SrcList->item(0), 0);
        DstList->AddItem(SrcList->takeItem(0));
    }
    SetItem(SrcList, 0);
}

void TTwoListChooser::ExcAllBtnClick(QObject *)
{
    while (DstList->count() > 0)
        SrcList->AddItem(DstList->takeItem(0));
    SetItem(DstList, 0);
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
    const int index = DstList->ItemIndex();
    const int newIndex = index + step;
    if (index < 0 || newIndex < 0 || newIndex >= DstList->count())
        return;
    ExchangingItems(index, newIndex);
    DstList->insertItem(newIndex, DstList->takeItem(index));
    DstList->SetItemIndex(newIndex);
    SetButtons();
}

void TTwoListChooser::DstListClick()
{
    SetButtons();
}

void TTwoListChooser::ListDblClick(platform::TListBox *list, QListWidgetItem *item)
{
    QToolButton *move = list == SrcList ? IncludeBtn : ExcludeBtn;
    const int index = item ? list->row(item) : -1;
    if (index < 0 || !move->isEnabled())
        return;
    list->SetItemIndex(index);
    if (list == SrcList)
        IncludeBtnClick();
    else
        ExcludeBtnClick();
}

void TTwoListChooser::MovingToDst(const QListWidgetItem &, int) {}

void TTwoListChooser::MovingToSrc(const QListWidgetItem &, int) {}

void TTwoListChooser::ExchangingItems(int, int) {}

} // namespace korvex
