/*
 * Sets up a two-list chooser for tables: TablesChooser describes the layout and behaviour to the
 * base class, and the constructor then adds the texts and the OK and Cancel buttons.
 */
#include "TablesDlg.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts of this file, translated in the context "TablesDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(TablesDlg)
};

} // namespace

namespace korvex {

namespace {

// Rectangles are x, y, width, height. The right list ends at 195 + 153 = 348, which leaves the
// same margin of 7 in the width of 355 as on the left.
TTwoListChooser::TChooserSetup TablesChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {355, 250};
    setup.SrcLabelName = QStringLiteral("SrcLabel");
    setup.DstLabelName = QStringLiteral("DstLabel");
    setup.SrcLabel = {7, 7, 153, 16};
    setup.DstLabel = {195, 7, 145, 16};
    setup.SrcList = {7, 23, 153, 181};
    setup.DstList = {195, 23, 153, 181};
    setup.IncludeBtn = {166, 31};
    // Include appends the tables from the bottom of the list up.
    setup.Walk = TTwoListChooser::TWalkOrder::BottomUp;
    setup.ExcludeEnabledAtStart = true;
    setup.DstListClicks = false;
    return setup;
}

} // namespace

struct TTablesDlg::Private
{
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

TTablesDlg::TTablesDlg(QWidget *parent)
    : TTwoListChooser(TablesChooser(), parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("TablesDlg"));
    setWindowTitle(TTexts::tr("Select tables"));
    SrcLbl()->setText(TTexts::tr("&Available tables:"));
    DstLbl()->setText(TTexts::tr("&Selected tables:"));
    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {192, 219, 75, 25});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {273, 219, 75, 25});
    // Both buttons must exist by now, because the base class is given their pointers.
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);
    // Keeps the buttons at the lower right corner when the dialog is resized; Cancel ends at 273 +
    // 75 = 348, flush with the right list.
    for (QPushButton *button : {d->OKBtn, d->CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);
}

// Defined here because unique_ptr needs the complete Private to delete it.
TTablesDlg::~TTablesDlg() = default;

QPushButton *TTablesDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TTablesDlg::CancelBtn() const
{
    return d->CancelBtn;
}

} // namespace korvex
