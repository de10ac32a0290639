// The selection dialog's report commands: Save, Delete, Sorting and Fields.

#include "dialog/KorvexDlg.h"
#include "dialog/KorvexDlg_p.h"

#include "dialog/DialogLook_p.h"
#include "dialog/KXListBox_p.h"
#include "dialog/NameDlg.h"
#include "dialog/SaveQuestionDlg.h"
#include "dialog/ReportTypesOpener.h"
#include "core/ReportDirectoryLock_p.h"
#include "dialog/SavedReportFiles_p.h"
#include "dialog/SortDlg.h"
#include "gui/Guard.h"
#include "report/CustomReportTypes.h"
#include "report/KXFileFormat_p.h"
#include "rtl/FileUtils.h"
#include "rtl/Exception.h"
#include "gui/Services.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The texts of this file, translated in the context "KorvexDlgCommands".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KorvexDlgCommands)
};

} // namespace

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
    const QSignalBlocker blocker(d->ReportNameCmb);
    d->ReportNameCmb->setCurrentIndex(index);
    d->FReportIndexBefore = d->FReportIndexNow = index;
    d->FReportIndexChanged = false;
}

void TKorvexDlg::SaveBtnClick()
{
    if (!d->FReport)
        return;
    ClosePopups();
    TNameDlg NameDlg;
    const int selected = d->ReportNameCmb->currentIndex();
    // A report that could not be read is not saved over: the rows go to a new report.
    const bool corrupt = CorruptReportChosen();
    NameDlg.Edit()->setText(selected >= 1 && !corrupt ? d->ReportNameCmb->itemText(selected)
                                                    : QString());
    // Activation finds a report by its name without regard to letter case: a second report
    // of that name could never be activated.
    QStringList taken = d->FSaved->Names();
    if (selected >= 1 && !corrupt)
        taken.removeAt(selected - 1);
    NameDlg.SetTakenNames(taken);
    NameDlg.SetUnsavedReportCaption(LoadStr(sNewReportEntry));
    if (d->FKorvex->Glyphs())
        LoadOkCancelGlyphs(NameDlg.OKBtn(), NameDlg.CancelBtn());
    if (NameDlg.ShowModal() != platform::mrOk)
        return;

    const QString name = NameDlg.Edit()->text();
    bool asNew = selected == 0 || corrupt;
    // Another name for a saved report: renamed, or a new report beside it.
    if (!asNew && name != d->ReportNameCmb->itemText(selected)) {
        TSaveQuestionDlg question(name, d->ReportNameCmb->itemText(selected));
        if (d->FKorvex->Glyphs())
            LoadGlyph(question.CancelBtn(), QStringLiteral("KXABORT"));
        switch (question.Ask()) {
        case TSaveQuestionDlg::TChoice::Rename:
            break;
        case TSaveQuestionDlg::TChoice::SaveAsNew:
            asNew = true;
            break;
        case TSaveQuestionDlg::TChoice::Cancel:
            return;
        }
    }

    if (!asNew && !d->FSaved->Loaded)
        ShowChangedReports();
    const auto write = [this](const QString &fileName) { WriteReport(fileName); };
    const QString nameBefore = d->FReport->ReportName();
    d->FReport->SetReportName(name);
    TReportDirectory::TResult result;
    if (asNew) {
        result = d->FSaved->Directory().SaveNew(name, write);
    } else {
        d->ReportNameCmb->setItemText(selected, name);
        SelectReportEntry(selected);
        result = d->FSaved->Directory().SaveOver(*d->FSaved->Loaded, name, write);
    }
    // Nothing was saved: OK must not write the refused name later.
    if (result.Outcome != TReportDirectory::TOutcome::Done)
        d->FReport->SetReportName(nameBefore);
    if (result.Outcome == TReportDirectory::TOutcome::Changed)
        ShowChangedReports();
    if (result.Outcome == TReportDirectory::TOutcome::NameTaken) {
        // Another user has just saved a report of that name.
        GetReportNames();
        SelectReportEntry(d->FSaved->Loaded ? d->FSaved->EntryOfNumber(d->FSaved->Loaded->Number) : 0);
        throw platform::Exception(TReportDirectory::NameTakenMessage(name));
    }

    // The list as it is now, other users' saves included, with this report chosen.
    d->FSaved->Loaded = result.Saved;
    GetReportNames();
    SelectReportEntry(d->FSaved->EntryOfNumber(result.Saved.Number));
    d->DeleteBtn->setEnabled(true);
    if (!result.Notes.isEmpty())
        platform::ShowMessage(this, result.Notes.join(QChar(13)));
}

void TKorvexDlg::DeleteBtnClick()
{
    const int selected = d->ReportNameCmb->currentIndex();
    if (selected < 1 || !d->FReport)
        return;
    ClosePopups();
    const QString question = LoadStr(sConfirmDeleteReport) + QChar(13) + u'"'
        + d->ReportNameCmb->itemText(selected) + u'"';
    if (platform::MessageDlg(this, question, platform::TMsgDlgType::Confirmation,
                             platform::mbYes | platform::mbNo)
        != platform::mrYes)
        return;

    // Only the report the user saw goes: the one loaded, or the one that could not be, if it
    // is still the file there.
    const std::optional<TSavedReport> corrupt =
        CorruptReportChosen() ? d->FSaved->Corrupt : std::nullopt;
    if (!d->FSaved->Loaded && !corrupt)
        ShowChangedReports();
    const TReportDirectory::TResult result =
        d->FSaved->Directory().Delete(corrupt ? *corrupt : *d->FSaved->Loaded);
    if (result.Outcome != TReportDirectory::TOutcome::Done)
        ShowChangedReports();

    GetReportNames();
    SelectReportEntry(0);
    if (corrupt) {
        // The rows shown were never the deleted report's: they stay, as the new report.
        d->DeleteBtn->setEnabled(false);
        d->FSaved->Loaded.reset();
        if (!result.Notes.isEmpty())
            throw platform::EFileError(result.Notes.join(QChar(13)));
        return;
    }
    if (result.Notes.isEmpty()) {
        ReportNameCmbClick();
        return;
    }
    // The report is gone either way: the dialog shows what is on disk now, then says why
    // the numbers after it did not all move.
    platform::Guarded([this] { ReportNameCmbClick(); });
    throw platform::EFileError(result.Notes.join(QChar(13)));
}

void TKorvexDlg::SortBtnClick()
{
    ClosePopups();
    TSortDlg SortDlg;
    SortDlg.SetRunTimeTexts();
    if (d->FKorvex->Glyphs())
        LoadOkCancelGlyphs(SortDlg.OKBtn(), SortDlg.CancelBtn());

    // The fields of the report type that the component has, by display label.
    if (const TKXReportType *reportType = SelectedReportType()) {
        for (const QString &name : reportType->Fields()) {
            const int index = d->FFields->IndexOfName(name);
            if (index >= 0) {
                const TKXField *field = d->FFields->Items(index);
                SortDlg.SrcList()->AddItem(field->DisplayLabel(), QVariant::fromValue(field));
            }
        }
    }
    // The present sort order, as far as the report type offers its fields. A field is found
    // by its object, so that two fields of one display label stay apart.
    for (const QString &name : d->FReport->SortFields()) {
        const int fieldIndex = d->FFields->IndexOfName(name);
        if (fieldIndex < 0)
            continue;
        const int item = IndexOfFieldObject(*SortDlg.SrcList(), d->FFields->Items(fieldIndex));
        if (item >= 0) {
            const int row = SortDlg.DstList()->AddItem(SortDlg.SrcList()->takeItem(item));
            SortDlg.SetDescending(row, d->FReport->SortsDescending(name));
        }
    }
    SortDlg.SetButtons();
    if (SortDlg.ShowModal() != platform::mrOk)
        return;

    QStringList sortFields;
    QStringList descending;
    for (int i = 0; i < SortDlg.DstList()->count(); ++i) {
        const QString &name = SortDlg.DstList()->ObjectAs<const TKXField>(i)->Name();
        sortFields << name;
        if (SortDlg.Descending(i))
            descending << name;
    }
    d->FReport->SetSortFields(sortFields);
    d->FReport->SetDescendingSortFields(descending);
    if (d->PageControl->currentWidget() == d->SQLTab)
        RefreshSQLOrShowVisual();
}

void TKorvexDlg::FieldsBtnClick()
{
    ClosePopups();
    // Sorting needs a report type, whatever happens below.
    const auto sortBtnState =
        qScopeGuard([this] { d->SortBtn->setEnabled(d->ReportTypeCmb->count() > 0); });

    // The custom report types are saved only over the file they were read from.
    const QString typesFile = d->FFileDir + d->FKorvex->Name() + fileformat::kReportTypesExtension;
    const platform::TFileIdentity read = platform::FileIdentityOf(typesFile);
    TKXReportTypes edited;
    if (!EditCustomReportTypes(*d->FKorvex, edited))
        return;
    bool changed = false;
    d->FSaved->Directory().Locked([&](const TReportDirectoryLock &) {
        changed = platform::FileIdentityOf(typesFile) != read;
        if (!changed)
            SaveCustomReportTypes(edited, *d->FKorvex);
    });

    // The report keeps its type, by name, when the new types still have it.
    const QString typeName = d->FReport && d->FReport->RepType() ? d->FReport->RepType()->Name() : QString();
    // The report type in use points into the old collection until the new one is in place.
    auto merged = std::make_unique<TKXReportTypes>();
    MergeReportTypes(*merged, *d->FKorvex);
    if (d->FReport)
        d->FReport->SetRepType(nullptr);
    d->FReportTypes = std::move(merged);
    {
        const QSignalBlocker blocker(d->ReportTypeCmb);
        d->ReportTypeCmb->clear();
        for (int i = 0; i < d->FReportTypes->Count(); ++i)
            d->ReportTypeCmb->addItem(d->FReportTypes->Items(i)->Name());
    }
    SelectReportTypeByName(typeName);
    if (changed) {
        throw platform::Exception(TTexts::tr("Another user has changed the custom report "
                                                 "types; the list is brought up to date"));
    }
}

} // namespace korvex

namespace korvex {

void TKorvexDlg::SelectReportTypeByName(const QString &name)
{
    const int index = name.isEmpty() ? -1 : d->ReportTypeCmb->findText(name, Qt::MatchExactly);
    {
        const QSignalBlocker blocker(d->ReportTypeCmb);
        d->ReportTypeCmb->setCurrentIndex(index >= 0 ? index : d->ReportTypeCmb->count() > 0 ? 0 : -1);
    }
    if (d->FReport)
        d->FReport->SetRepType(ReportTypeAt(index >= 0 ? d->FReportTypes->IndexOfName(name) : 0));
}

bool TKorvexDlg::CorruptReportChosen() const
{
    return d->FSaved && d->FSaved->Corrupt && d->ReportNameCmb->currentIndex() >= 1;
}

} // namespace korvex
