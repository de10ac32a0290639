/*
 * Edits the report types in a modal dialog, filled beforehand from the component's fields and its
 * present types.
 */
#include "ReportTypesProperty.h"

#include "EditedKorvex_p.h"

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
    TKorvex &component = EditedKorvex(*this);
    TReportTypesDlg dialog;
    dialog.setWindowTitle(
        GetPropDlgCaption(&component, GetName(), TTexts::tr("Make Report Types")));
    dialog.Fill(*component.Fields(), TReportTypesDlg::TFieldText::Name, *component.ReportTypes());
    // The value is a pointer obtained from the dialog, so it is passed on while the dialog still
    // exists; any other result sets nothing.
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(QVariant::fromValue<TKXReportTypes *>(&dialog.ReportTypes()));
}

} // namespace korvex
