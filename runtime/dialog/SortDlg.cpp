/*
 * Extends the two-list chooser with a sort direction for each chosen field. The direction lives
 * only in the check state of the item: a handler on both lists' models adds the check box when an
 * item enters DstList and removes it when the item arrives in SrcList. The delegate paints the
 * matching word from that state, and Descending and SetDescending read and write it by row.
 */
#include "dialog/SortDlg.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// The texts of this file, translated in the context "SortDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(SortDlg)
};

} // namespace

namespace korvex {

namespace {

// Writes at the right end of every item the direction its check box chooses.
class TDirectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetWords(const QString &ascending, const QString &descending)
    {
        FAscending = ascending;
        FDescending = descending;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The base class draws background, check box and text first; the word goes on top of them.
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid())
            return;
        const bool descending = check.toInt() == Qt::Checked;
        // The view uses one painter for many items, so the pen and the italic font must not carry
        // over to the next one.
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The chosen direction reads as the item does; the default one is quieter.
        const QPalette::ColorGroup group = descending || selected ? QPalette::Active
                                                                  : QPalette::Disabled;
        painter->setPen(option.palette.color(
            group, selected ? QPalette::HighlightedText : QPalette::Text));
        QFont font = option.font;
        font.setItalic(true);
        painter->setFont(font);
        painter->drawText(option.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                          descending ? FDescending : FAscending);
        painter->restore();
    }

private:
    QString FAscending = LoadStr(sAscending);
    QString FDescending = LoadStr(sDescending);
};

// An item takes a check box where it enters DstList and gives it up where it leaves.
void SetCheckable(QListWidgetItem *item, bool checkable)
{
    if (checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Up and Down take an item out of DstList and insert it again, which runs this a second
        // time. A check state already there is kept; otherwise reordering would turn a descending
        // field back to ascending.
        if (!item->data(Qt::CheckStateRole).isValid())
            item->setCheckState(Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // An invalid value removes the check box, where Unchecked would still show one. It also
        // forgets the direction, so a field that is excluded and included again starts ascending.
        item->setData(Qt::CheckStateRole, QVariant());
    }
}

TTwoListChooser::TChooserSetup SortChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {525, 262};
    setup.PanelName = QStringLiteral("Panel1");
    // The panel leaves 8 pixels on either side of the 525 wide form (8 + 509 = 517). The places
    // below are relative to the panel, not to the form.
    setup.Panel = {8, 7, 509, 217};
    // The labels grow with their captions, up to the width of their lists.
    setup.SrcLabel = {9, 8, 208, 13};
    setup.DstLabel = {261, 8, 208, 13};
    setup.SrcList = {9, 24, 208, 185};
    setup.DstList = {261, 24, 208, 185};
    // SrcList ends at 217 and DstList begins at 261, so a button 24 wide at 227 has 10 pixels free
    // on both sides.
    setup.IncludeBtn = {227, 42};
    setup.UpBtn = QPoint(476, 74);
    return setup;
}

} // namespace

struct TSortDlg::Private
{
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

TSortDlg::TSortDlg(QWidget *parent)
    : TTwoListChooser(SortChooser(), parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("SortDlg"));
    setWindowTitle(TTexts::tr("Choices Dialog"));
    SrcLbl()->setText(TTexts::tr("Source List:"));
    DstLbl()->setText(TTexts::tr("Destination List:"));
    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {359, 231, 75, 25});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {442, 231, 75, 25});
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);
    for (QPushButton *button : {d->OKBtn, d->CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);

    // A view does not take ownership of its delegate; the list as parent deletes it.
    DstList()->setItemDelegate(new TDirectionDelegate(DstList()));
    for (platform::TListBox *list : {SrcList(), DstList()}) {
        // Listening to the model catches an item however it gets into a list: by button, by double
        // click or by the caller's own code.
        connect(list->model(), &QAbstractItemModel::rowsInserted, this,
                [this, list](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row)
                        SetCheckable(list->item(row), list == DstList());
                });
    }
}

TSortDlg::~TSortDlg() = default;

QPushButton *TSortDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TSortDlg::CancelBtn() const
{
    return d->CancelBtn;
}

// A row outside the list has no item and counts as ascending; SetDescending ignores such a row.
bool TSortDlg::Descending(int row) const
{
    const QListWidgetItem *item = DstList()->item(row);
    return item && item->checkState() == Qt::Checked;
}

void TSortDlg::SetDescending(int row, bool descending)
{
    if (QListWidgetItem *item = DstList()->item(row))
        item->setCheckState(descending ? Qt::Checked : Qt::Unchecked);
}

void TSortDlg::SetRunTimeTexts()
{
    setWindowTitle(LoadStr(sSortCaption));
    SrcLbl()->setText(LoadStr(sAvailableFields));
    DstLbl()->setText(LoadStr(sSelectedFields));
    d->OKBtn->setText(LoadStr(sOK));
    d->CancelBtn->setText(LoadStr(sCancel));
    // The cast relies on the delegate installed in the constructor; another delegate on DstList
    // would make it invalid.
    static_cast<TDirectionDelegate *>(DstList()->itemDelegate())
        ->SetWords(LoadStr(sAscending), LoadStr(sDescending));
    // New words change no item data, so the view would not repaint by itself.
    DstList()->viewport()->update();
}

} // namespace korvex
