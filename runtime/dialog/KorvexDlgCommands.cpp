// The selection dialog's report commands: Save, Delete, Sorting and Fields.

#include "dialog/KorvexDlg.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/NameDlg.h"
#include "dialog/ReportTypesOpener.h"
#include "dialog/SavedReportFiles_p.h"
#include "dialog/SortDlg.h"
#include "gui/Guard.h"
#include "report/CustomReportTypes.h"
#include "rtl/Exception.h"
#include "rtl/MessageHook.h"
#include "support/KXStrings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace korvex {

namespace {

// The item of list that carries field; -1 when none does.
int IndexOfFieldObject(const platform::TListBox &list, const TKXField *field)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.ObjectAs<const TKXField>(i) == field)
            return i;
    }
    return -1;
}

} // namespace

void TKorvexDlg::SelectReportEntry(int index)
{
    const QSignalBlocker blocker(ReportNameCmb);
    ReportNameCmb->setCurrentIndex(index);
    FReportIndexBefore = FReportIndexNow = index;
    FReportIndexChanged = false;
}

void TKorvexDlg::SaveBtnClick()
{
    ClosePopups();
    TNameDlg NameDlg;
    const int selected = ReportNameCmb->currentIndex();
    NameDlg.Edit->setText(selected >= 1 ? ReportNameCmb->itemText(selected) : QString());
    if (FKorvex->Glyphs())
        LoadOkCancelGlyphs(NameDlg.OKBtn, NameDlg.CancelBtn);
    if (NameDlg.ShowModal() != platform::mrOk)
        return;

    const QString name = NameDlg.Edit->text();
    int number = selected;
    if (selected == 0) {
        // The next free number: one past the saved reports.
        ReportNameCmb->addItem(name);
        number = ReportNameCmb->count() - 1;
    } else {
        ReportNameCmb->setItemText(selected, name);
    }
    SelectReportEntry(number);
    FReport->ReportName = name;
    try {
        FReport->SaveToFile(SavedReportFile(number), TopKind(), ListCriteriaBox->Items(),
                            CompareBox->Items(), *FKorvex);
    } catch (...) {
        // An entry without its file would make the next new report's number leave a gap,
        // and a report beyond a gap is no longer listed.
        if (selected == 0) {
            ReportNameCmb->removeItem(number);
            SelectReportEntry(0);
        }
        throw;
    }
    DeleteBtn->setEnabled(true);
}

void TKorvexDlg::DeleteBtnClick()
{
    const int selected = ReportNameCmb->currentIndex();
    if (selected < 1)
        return;
    ClosePopups();
    const QString question = LoadStr(sConfirmDeleteReport) + QChar(13) + u'"'
        + ReportNameCmb->itemText(selected) + u'"';
    if (platform::MessageDlg(question, platform::TMsgDlgType::Confirmation,
                             platform::mbYes | platform::mbNo)
        != platform::mrYes)
        return;

    const TSavedReportFiles files(*FKorvex, FFileDir);
    files.Delete(selected);
    const QString renumberingProblem = files.CloseGap(selected);

    GetReportNames();
    SelectReportEntry(0);
    if (renumberingProblem.isEmpty()) {
        ReportNameCmbClick();
        return;
    }
    // The report is gone either way: the dialog shows what is on disk now, then says why
    // the numbers after it did not all move.
    platform::Guarded([this] { ReportNameCmbClick(); });
    throw platform::EFileError(renumberingProblem);
}

void TKorvexDlg::SortBtnClick()
{
    ClosePopups();
    TSortDlg SortDlg;
    SortDlg.SetRunTimeTexts();
    if (FKorvex->Glyphs())
        LoadOkCancelGlyphs(SortDlg.OKBtn, SortDlg.CancelBtn);

    // The fields of the report type that the component has, by display label.
    if (const TKXReportType *reportType = SelectedReportType()) {
        for (const QString &name : reportType->Fields()) {
            const int index = FFields->IndexOfName(name);
            if (index >= 0) {
                const TKXField *field = FFields->Items(index);
                SortDlg.SrcList->AddItem(field->DisplayLabel(), QVariant::fromValue(field));
            }
        }
    }
    // The present sort order, as far as the report type offers its fields. A field is found
    // by its object, so that two fields of one display label stay apart.
    for (const QString &name : FReport->SortFields) {
        const int fieldIndex = FFields->IndexOfName(name);
        if (fieldIndex < 0)
            continue;
        const int item = IndexOfFieldObject(*SortDlg.SrcList, FFields->Items(fieldIndex));
        if (item >= 0)
            SortDlg.DstList->AddItem(SortDlg.SrcList->takeItem(item));
    }
    SortDlg.SetButtons();
    if (SortDlg.ShowModal() != platform::mrOk)
        return;

    FReport->SortFields.clear();
    for (int i = 0; i < SortDlg.DstList->count(); ++i)
        FReport->SortFields << SortDlg.DstList->ObjectAs<const TKXField>(i)->Name();
    if (PageControl->currentWidget() == SQLTab)
        RefreshSQLOrShowVisual();
}

void TKorvexDlg::FieldsBtnClick()
{
    ClosePopups();
    // Sorting needs a report type, whatever happens below.
    const auto sortBtnState =
        qScopeGuard([this] { SortBtn->setEnabled(ReportTypeCmb->count() > 0); });

    TKXReportTypes edited;
    if (!EditCustomReportTypes(*FKorvex, edited))
        return;
    SaveCustomReportTypes(edited, *FKorvex);

    // The report type in use points into the old collection until the new one is in place.
    auto merged = std::make_unique<TKXReportTypes>();
    MergeReportTypes(*merged, *FKorvex);
    FReport->RepType = nullptr;
    FReportTypes = std::move(merged);
    {
        const QSignalBlocker blocker(ReportTypeCmb);
        ReportTypeCmb->clear();
        for (int i = 0; i < FReportTypes->Count(); ++i)
            ReportTypeCmb->addItem(FReportTypes->Items(i)->Name());
        ReportTypeCmb->setCurrentIndex(ReportTypeCmb->count() > 0 ? 0 : -1);
    }
    FReport->RepType = ReportTypeAt(0);
}

} // namespace korvex
