/*
 * Runs the report types dialog on a local copy of the custom types and copies its working set out
 * only after OK.
 */
#include "dialog/ReportTypesOpener.h"

#include "core/Korvex.h"
#include "dialog/DialogLook_p.h"
#include "dialog/ReportTypesDlg.h"
#include "report/CustomReportTypes.h"



namespace korvex {

bool EditCustomReportTypes(const TKorvex &component, TKXReportTypes &edited)
{
    TReportTypesDlg dialog;
    TKXReportTypes custom;
    // Without fields no custom types are read; Fill then raises EFieldsNotFound before anything
    // shows.
    if (component.Fields()->Count() > 0)
        GetCustomReportTypes(custom, component);
    dialog.Fill(*component.Fields(), TReportTypesDlg::TFieldText::DisplayLabel, custom);
    dialog.SetRunTimeTexts();
    if (component.Glyphs())
        LoadOkCancelGlyphs(dialog.OKBtn(), dialog.CancelBtn());
    if (dialog.ShowModal() != platform::mrOk)
        return false;
    edited.Assign(dialog.ReportTypes());
    return true;
}

} // namespace korvex
