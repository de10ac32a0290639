#include "dialog/NameDlg.h"

#include "core/ReportDirectory_p.h"
#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "gui/Services.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvex {

TNameDlg::TNameDlg(QWidget *parent)
    : TForm(parent)
{
    setObjectName(QStringLiteral("NameDlg"));
    setFont(DialogFont());
    // Wider for a long name; a single line needs no more height.
    SetSizeableClientSize(236, 93);
    setMaximumHeight(93);

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setGeometry(8, 28, 220, 21);
    // The label grows with its caption; it may take the width of the edit below it.
    ReportNameLbl = new QLabel(this);
    ReportNameLbl->setObjectName(QStringLiteral("ReportNameLbl"));
    ReportNameLbl->setGeometry(8, 9, 220, 13);
    ReportNameLbl->setBuddy(Edit);
    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), QString(), {66, 59, 75, 25});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), QString(), {152, 59, 75, 25});
    SetOkCancelButtons(OKBtn, CancelBtn);

    using namespace platform;
    SetAnchors(Edit, akLeft | akTop | akRight);
    SetAnchors(ReportNameLbl, akLeft | akTop | akRight);
    SetAnchors(OKBtn, akRight | akBottom);
    SetAnchors(CancelBtn, akRight | akBottom);
}

void TNameDlg::FormShow()
{
    ReportNameLbl->setText(LoadStr(sNameDlgLabel));
    OKBtn->setText(LoadStr(sOK));
    CancelBtn->setText(LoadStr(sCancel));
    setWindowTitle(LoadStr(sReportNameCaption));
    Edit->setFocus();
}

bool TNameDlg::FormCloseQuery()
{
    if (ModalResult() != platform::mrOk)
        return true;
    const QString name = Edit->text();
    if (name.isEmpty())
        return false;
    if (platform::IndexOfText(FTakenNames, name) < 0)
        return true;
    platform::MessageDlg(this, TReportDirectory::NameTakenMessage(name),
                         platform::TMsgDlgType::Warning, platform::mbOK);
    Edit->setFocus();
    Edit->selectAll();
    return false;
}

} // namespace korvex
