#include "ReportTypesProperty.h"

#include "core/Korvex.h"
#include "dialog/ReportTypesDlg.h"
#include "support/UCommon.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "ReportTypesProperty".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportTypesProperty)
};

} // namespace

namespace korvex {

void TKXReportTypesProperty::Edit()
{
    auto *component = qobject_cast<TKorvex *>(GetComponent(0));
    if (!component)
        throw platform::EInvalidOperation(
            TTexts::tr("The property %1 can only be edited on a TKorvex component")
                .arg(GetName()));
    TReportTypesDlg dialog;
    dialog.setWindowTitle(
        GetPropDlgCaption(component, GetName(), TTexts::tr("Make Report Types")));
    dialog.Fill(*component->Fields(), TReportTypesDlg::TFieldText::Name, *component->ReportTypes());
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(QVariant::fromValue<TKXReportTypes *>(&dialog.ReportTypes()));
}

} // namespace korvex
