#include "TablesDlg.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"

#include <QLabel>
#include <QPushButton>

namespace korvex {

namespace {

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

TTablesDlg::TTablesDlg(QWidget *parent)
    : TTwoListChooser(TablesChooser(), parent)
{
    setObjectName(QStringLiteral("TablesDlg"));
    setWindowTitle(QStringLiteral("Select tables"));
    SrcLbl->setText(QStringLiteral("&Available tables:"));
    DstLbl->setText(QStringLiteral("&Selected tables:"));
    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {192, 219, 75, 25});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                             {273, 219, 75, 25});
    SetOkCancelButtons(OKBtn, CancelBtn);
    for (QPushButton *button : {OKBtn, CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);
}

} // namespace korvex
