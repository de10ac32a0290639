#include "dialog/NameDlg.h"

#include "core/ReportDirectory_p.h"
#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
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
    SetFitsDesignToTexts(true);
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
    QString name = Edit->text();
    if (name.isEmpty())
        return false;
    if (!FUnsavedCaption.isEmpty()) {
        name = name.trimmed();
        if (name.isEmpty())
            return Refuse(LoadStr(sBlankName));
        if (name.compare(FUnsavedCaption, Qt::CaseInsensitive) == 0)
            return Refuse(FmtLoadStr(sUnsavedReportName, {name}));
    }
    if (platform::IndexOfText(FTakenNames, name) >= 0)
        return Refuse(TReportDirectory::NameTakenMessage(name));
    Edit->setText(name);
    return true;
}

bool TNameDlg::Refuse(const QString &message)
{
    platform::MessageDlg(message, platform::TMsgDlgType::Warning, platform::mbOK);
    Edit->setFocus();
    Edit->selectAll();
    return false;
}

} // namespace korvex
