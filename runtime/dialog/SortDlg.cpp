#include "dialog/SortDlg.h"

#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts of this file, translated in the context "SortDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(SortDlg)
};

} // namespace

namespace korvex {

namespace {

TTwoListChooser::TChooserSetup SortChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {525, 262};
    setup.PanelName = QStringLiteral("Panel1");
    setup.Panel = {8, 7, 509, 217};
    // The labels grow with their captions, up to the width of their lists.
    setup.SrcLabel = {9, 8, 208, 13};
    setup.DstLabel = {261, 8, 208, 13};
    setup.SrcList = {9, 24, 208, 185};
    setup.DstList = {261, 24, 208, 185};
    setup.IncludeBtn = {227, 42};
    setup.UpBtn = QPoint(476, 74);
    return setup;
}

} // namespace

TSortDlg::TSortDlg(QWidget *parent)
    : TTwoListChooser(SortChooser(), parent)
{
    setObjectName(QStringLiteral("SortDlg"));
    setWindowTitle(TTexts::tr("Choices Dialog"));
    SrcLbl->setText(TTexts::tr("Source List:"));
    DstLbl->setText(TTexts::tr("Destination List:"));
    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {359, 231, 75, 25});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {442, 231, 75, 25});
    SetOkCancelButtons(OKBtn, CancelBtn);
    for (QPushButton *button : {OKBtn, CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);
}

void TSortDlg::SetRunTimeTexts()
{
    setWindowTitle(LoadStr(sSortCaption));
    SrcLbl->setText(LoadStr(sAvailableFields));
    DstLbl->setText(LoadStr(sSelectedFields));
    OKBtn->setText(LoadStr(sOK));
    CancelBtn->setText(LoadStr(sCancel));
}

} // namespace korvex
