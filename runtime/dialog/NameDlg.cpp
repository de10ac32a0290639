/*
 * Builds a small modal form around one line edit and decides whether the name typed there may be
 * accepted. The constructor lays out the controls without captions, and FormShow fills those in
 * from the string table. Closing with OK runs the checks in FormCloseQuery, which use the names
 * and caption stored by the two setters, so both must be set before the user presses OK. An
 * accepted name stays in Edit for the caller to read.
 */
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

struct TNameDlg::Private
{
    QLabel *ReportNameLbl = nullptr;
    QLineEdit *Edit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QStringList FTakenNames;
    QString FUnsavedCaption;
};

TNameDlg::TNameDlg(QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("NameDlg"));
    setFont(DialogFont());
    SetFitsDesignToTexts(true);
    // Wider for a long name; a single line needs no more height.
    SetSizeableClientSize(236, 93);
    setMaximumHeight(93);

    d->Edit = new QLineEdit(this);
    d->Edit->setObjectName(QStringLiteral("Edit"));
    d->Edit->setGeometry(8, 28, 220, 21);
    // The label grows with its caption; it may take the width of the edit below it.
    d->ReportNameLbl = new QLabel(this);
    d->ReportNameLbl->setObjectName(QStringLiteral("ReportNameLbl"));
    d->ReportNameLbl->setGeometry(8, 9, 220, 13);
    d->ReportNameLbl->setBuddy(d->Edit);
    // Both buttons start without text; FormShow gives them their captions.
    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), QString(), {66, 59, 75, 25});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), QString(), {152, 59, 75, 25});
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);

    using namespace platform;
    SetAnchors(d->Edit, akLeft | akTop | akRight);
    SetAnchors(d->ReportNameLbl, akLeft | akTop | akRight);
    SetAnchors(d->OKBtn, akRight | akBottom);
    SetAnchors(d->CancelBtn, akRight | akBottom);
}

TNameDlg::~TNameDlg() = default;

QLabel *TNameDlg::ReportNameLbl() const
{
    return d->ReportNameLbl;
}

QLineEdit *TNameDlg::Edit() const
{
    return d->Edit;
}

QPushButton *TNameDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TNameDlg::CancelBtn() const
{
    return d->CancelBtn;
}

void TNameDlg::FormShow()
{
    d->ReportNameLbl->setText(LoadStr(sNameDlgLabel));
    d->OKBtn->setText(LoadStr(sOK));
    d->CancelBtn->setText(LoadStr(sCancel));
    setWindowTitle(LoadStr(sReportNameCaption));
    d->Edit->setFocus();
}

bool TNameDlg::FormCloseQuery()
{
    // Cancel, or any other result than OK, closes the dialog without checking the name.
    if (ModalResult() != platform::mrOk)
        return true;
    QString name = d->Edit->text();
    if (name.isEmpty())
        return false;
    // Trimming comes before the comparison with the taken names, so " Sales " is refused when
    // "Sales" is taken.
    if (!d->FUnsavedCaption.isEmpty()) {
        name = name.trimmed();
        if (name.isEmpty())
            return Refuse(LoadStr(sBlankName));
        if (name.compare(d->FUnsavedCaption, Qt::CaseInsensitive) == 0)
            return Refuse(FmtLoadStr(sUnsavedReportName, {name}));
    }
    if (platform::IndexOfText(d->FTakenNames, name) >= 0)
        return Refuse(TReportDirectory::NameTakenMessage(name));
    // The caller reads Edit, so the name goes back there in the form that passed the checks.
    d->Edit->setText(name);
    return true;
}

// The result is always false, so FormCloseQuery can return it directly to keep the dialog open.
// The text is left selected so that typing replaces it.
bool TNameDlg::Refuse(const QString &message)
{
    platform::MessageDlg(this, message, platform::TMsgDlgType::Warning, platform::mbOK);
    d->Edit->setFocus();
    d->Edit->selectAll();
    return false;
}

void TNameDlg::SetTakenNames(const QStringList &names)
{
    d->FTakenNames = names;
}

void TNameDlg::SetUnsavedReportCaption(const QString &caption)
{
    d->FUnsavedCaption = caption;
}

} // namespace korvex
