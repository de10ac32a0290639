#include "ReportTypesProperty.h"

#include "core/Korvex.h"
#include "dialog/ReportTypesDlg.h"
#include "support/UCommon.h"

namespace korvex {

void TKXReportTypesProperty::Edit()
{
    auto *component = qobject_cast<TKorvex *>(GetComponent(0));
    if (!component)
        throw platform::EInvalidOperation(
            QStringLiteral("The property %1 can only be edited on a TKorvex component")
                .arg(GetName()));
    TReportTypesDlg dialog;
    dialog.setWindowTitle(
        GetPropDlgCaption(component, GetName(), QStringLiteral("Make Report Types")));
    dialog.Fill(*component->Fields(), TReportTypesDlg::TFieldText::Name, *component->ReportTypes());
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(QVariant::fromValue<TKXReportTypes *>(&dialog.ReportTypes()));
}

} // namespace korvex
