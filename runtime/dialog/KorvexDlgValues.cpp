// The value editors of the selection dialog beyond the masked edit and the pick list: the
// list of values of "is one of" and "is not one of", and the field of "is equal to the
// field".

#include "dialog/KorvexDlg.h"
#include "dialog/KorvexDlg_p.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/ValueListDlg.h"
#include "report/ValueList.h"
#include "support/KXStrings.h"

namespace korvex {

QStringList TKorvexDlg::ComparisonsOf(TSQLDialect dialect)
{
    const QStringList comparisons = ComparisonTexts();
    // Only the standard dialects compare two fields; the word comes last for that reason.
    return dialect == sdLegacy ? comparisons.mid(0, kLegacyComparisonCount) : comparisons;
}

bool TKorvexDlg::OpenOtherValueEditor(const TKXCriterion &criterion, const TKXField &field)
{
    switch (criterion.Operand()) {
    case TOperand::Values: {
        TValueListDlg dialog;
        dialog.Setup(field, SplitValueList(criterion.Value1));
        if (d->FKorvex->Glyphs())
            LoadOkCancelGlyphs(dialog.OKBtn(), dialog.CancelBtn());
        if (dialog.ShowModal() == platform::mrOk && CurrentCriterion())
            d->FEditor->SetValueList(dialog.Values());
        return true;
    }
    case TOperand::Field:
        InitListBox(d->FieldBox, d->FFields->IndexOfName(criterion.Value1));
        return true;
    default:
        return false;
    }
}

} // namespace korvex
