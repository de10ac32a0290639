/*
 * Edits a set of report types, each a name, a list of field names and a flag for distinct rows.
 * Fill copies the caller's types into a working copy and lists them, and each list entry carries a
 * pointer to its type in that copy. Selecting an entry distributes the offered fields over the two
 * lists of the base chooser; from then on moves between the lists, renaming and the check box
 * change the selected type at once. OK removes types without fields after a question, and the
 * caller then takes the result from ReportTypes. Entry and type must keep the same index, because
 * deletion uses one index for both.
 */
#include "dialog/ReportTypesDlg.h"

#include "core/KXFields.h"
#include "core/KorvexExceptions.h"
#include "dialog/DialogLook_p.h"
#include "gui/Guard.h"
#include "gui/Services.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The texts of this file, translated in the context "ReportTypesDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(ReportTypesDlg)
};

} // namespace

namespace korvex {

namespace {

constexpr int ItemHeight = 13;
// The part of the room a larger dialog gains in height that goes to the report types; the
// fields below take the rest.
constexpr double TypesShare = 1.0 / 3;

// A free function, because the base class constructor needs the layout before any member of the
// dialog exists.
TTwoListChooser::TChooserSetup ReportTypesChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {516, 410};
    setup.PanelName = QStringLiteral("FieldsPnl");
    setup.Panel = {8, 201, 501, 169};
    // The shares are for left, top, right and bottom. If the dialog grows 90 in height, the top
    // edge moves down 30 and the bottom edge 90, so this panel gains 60 and the panel of the
    // report types above it gains 30.
    setup.PanelGrowth = {0, TypesShare, 1, 1};
    setup.SrcLabel = {11, 10, 145, 16};
    setup.DstLabel = {255, 10, 145, 16};
    setup.SrcList = {11, 24, 208, 133};
    setup.DstList = {255, 24, 208, 133};
    setup.IncludeBtn = {225, 31};
    setup.UpBtn = QPoint(469, 63);
    return setup;
}

const TKXField *FieldOf(const QListWidgetItem &item)
{
    return qvariant_cast<const TKXField *>(item.data(platform::TListBox::ObjectRole));
}

// Gives an empty string for a null item, such as a list returns for a row out of range, and for an
// item that carries no field.
QString FieldNameOf(const QListWidgetItem *item)
{
    const TKXField *field = item ? FieldOf(*item) : nullptr;
    return field ? field->Name() : QString();
}

} // namespace

struct TReportTypesDlg::Private
{
    QFrame *ReportNamePnl = nullptr;
    QLabel *ReportTypesLbl = nullptr;
    platform::TListBox *ReportTypesLbx = nullptr;
    QLabel *ReportNameLbl = nullptr;
    QLineEdit *ReportNameEdt = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QCheckBox *DistinctChk = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    // True from construction until FormShow; meanwhile MayFocusLists keeps the focus away from the
    // field lists.
    bool FCreating = true;
    // The working copy. The entries of ReportTypesLbx point to its types, so a type must be added
    // or deleted together with its entry.
    TKXReportTypes FReportTypes;
    // Names a new report type and also replaces a name the user has emptied.
    QString FUntitledText;
    QString FEmptyTypesText;
};

TReportTypesDlg::TReportTypesDlg(QWidget *parent)
    : TTwoListChooser(ReportTypesChooser(), parent)
    , d(std::make_unique<Private>())
{
    // These two texts and the captions below are defaults, which SetRunTimeTexts replaces from the
    // string table.
    d->FUntitledText = QStringLiteral("[Untitled]");
    d->FEmptyTypesText = TTexts::tr("All empty report types will be deleted!");
    setObjectName(QStringLiteral("ReportTypesDlg"));
    setWindowTitle(TTexts::tr("Choices Dialog"));

    d->ReportNamePnl = BevelPanel(this, QStringLiteral("ReportNamePnl"), {8, 7, 501, 152});
    d->ReportTypesLbx = new platform::TListBox(d->ReportNamePnl);
    d->ReportTypesLbx->setObjectName(QStringLiteral("ReportTypesLbx"));
    d->ReportTypesLbx->setGeometry(11, 22, 479, 79);
    d->ReportTypesLbx->SetItemHeight(ItemHeight);
    d->ReportNameEdt = new QLineEdit(d->ReportNamePnl);
    d->ReportNameEdt->setObjectName(QStringLiteral("ReportNameEdt"));
    d->ReportNameEdt->setGeometry(11, 121, 479, 21);
    // Both labels grow with their captions, up to the width of the control below them.
    d->ReportTypesLbl = new QLabel(TTexts::tr("Report &types:"), d->ReportNamePnl);
    d->ReportTypesLbl->setObjectName(QStringLiteral("ReportTypesLbl"));
    d->ReportTypesLbl->setGeometry(11, 8, 479, 13);
    d->ReportTypesLbl->setBuddy(d->ReportTypesLbx);
    d->ReportNameLbl = new QLabel(TTexts::tr("&Report type name:"), d->ReportNamePnl);
    d->ReportNameLbl->setObjectName(QStringLiteral("ReportNameLbl"));
    d->ReportNameLbl->setGeometry(11, 107, 479, 13);
    d->ReportNameLbl->setBuddy(d->ReportNameEdt);

    d->AddBtn = DialogButton(this, QStringLiteral("AddBtn"), TTexts::tr("&Add"),
                          {351, 168, 75, 25});
    d->DeleteBtn = DialogButton(this, QStringLiteral("DeleteBtn"), TTexts::tr("&Delete"),
                             {434, 168, 75, 25});
    // Beside Add and Delete, which act on the report type too.
    d->DistinctChk = new QCheckBox(TTexts::tr("Show &identical rows only once"), this);
    d->DistinctChk->setObjectName(QStringLiteral("DistinctChk"));
    d->DistinctChk->setGeometry(11, 172, 332, 17);
    // Without a selected report type there is nothing to set; ShowDistinct enables the box once
    // there is one.
    d->DistinctChk->setEnabled(false);
    SrcLbl()->setText(TTexts::tr("A&vailable fields:"));
    DstLbl()->setText(TTexts::tr("&Selected fields:"));
    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {351, 380, 75, 25});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {434, 380, 75, 25});
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);

    using platform::SetGrowth;
    SetGrowth(d->ReportNamePnl, {0, 0, 1, TypesShare});
    SetGrowth(d->ReportTypesLbl, {0, 0, 1, 0});
    // Inside the panel the shares refer to the panel's own gain: the list takes all of the height,
    // and the name label and edit below it only move down.
    SetGrowth(d->ReportTypesLbx, {0, 0, 1, 1});
    SetGrowth(d->ReportNameLbl, {0, 1, 1, 1});
    SetGrowth(d->ReportNameEdt, {0, 1, 1, 1});
    for (QPushButton *button : {d->AddBtn, d->DeleteBtn})
        SetGrowth(button, {1, TypesShare, 1, TypesShare});
    SetGrowth(d->DistinctChk, {0, TypesShare, 0, TypesShare});
    for (QPushButton *button : {d->OKBtn, d->CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);

    // The tab order follows the places: the type list and name, Add and Delete, the chooser.
    setTabOrder(d->ReportTypesLbx, d->ReportNameEdt);
    setTabOrder(d->ReportNameEdt, d->AddBtn);
    setTabOrder(d->AddBtn, d->DeleteBtn);
    setTabOrder(d->DeleteBtn, SrcList());
    setTabOrder(SrcList(), DstList());
    setTabOrder(DstList(), d->OKBtn);
    setTabOrder(d->OKBtn, d->CancelBtn);
    // These two calls put the check box between the name and Add in the chain built above; the
    // rest of the order stays.
    setTabOrder(d->ReportNameEdt, d->DistinctChk);
    setTabOrder(d->DistinctChk, d->AddBtn);

    using platform::GuardedSlot;
    connect(d->ReportTypesLbx, &platform::TListBox::Click, this,
            GuardedSlot([this] { ReportTypesLbxClick(); }));
    connect(d->AddBtn, &QPushButton::clicked, this, GuardedSlot([this] { AddBtnClick(); }));
    connect(d->DeleteBtn, &QPushButton::clicked, this, GuardedSlot([this] { DeleteBtnClick(); }));
    // textChanged also fires when code sets the text, so ReportTypesLbxClick and DeleteBtnClick
    // run ReportNameEdtChange too.
    connect(d->ReportNameEdt, &QLineEdit::textChanged, this,
            GuardedSlot([this] { ReportNameEdtChange(); }));
    // clicked, unlike toggled, does not fire on setChecked, so ShowDistinct can update the box
    // without writing to the report type.
    connect(d->DistinctChk, &QCheckBox::clicked, this, GuardedSlot([this](bool checked) {
                if (TKXReportType *type = CurrentReportType())
                    type->SetDistinct(checked);
            }));

    d->ReportTypesLbx->setFocus();
}

QFrame *TReportTypesDlg::ReportNamePnl() const
{
    return d->ReportNamePnl;
}

QLabel *TReportTypesDlg::ReportTypesLbl() const
{
    return d->ReportTypesLbl;
}

platform::TListBox *TReportTypesDlg::ReportTypesLbx() const
{
    return d->ReportTypesLbx;
}

QLabel *TReportTypesDlg::ReportNameLbl() const
{
    return d->ReportNameLbl;
}

QLineEdit *TReportTypesDlg::ReportNameEdt() const
{
    return d->ReportNameEdt;
}

QPushButton *TReportTypesDlg::AddBtn() const
{
    return d->AddBtn;
}

QPushButton *TReportTypesDlg::DeleteBtn() const
{
    return d->DeleteBtn;
}

QCheckBox *TReportTypesDlg::DistinctChk() const
{
    return d->DistinctChk;
}

QPushButton *TReportTypesDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TReportTypesDlg::CancelBtn() const
{
    return d->CancelBtn;
}

TReportTypesDlg::~TReportTypesDlg() = default;

// The items keep pointers to the fields, so the fields passed in must outlive their use in the
// dialog. With no fields it throws before anything is changed.
void TReportTypesDlg::Fill(const TKXFields &fields, TFieldText text, const TKXReportTypes &types)
{
    if (fields.Count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found!"));
    SrcList()->clear();
    DstList()->clear();
    for (int i = 0; i < fields.Count(); ++i) {
        const TKXField *field = fields.Items(i);
        // The shown text may be the name or the display label, so later lookups go through the
        // field pointer and not through the text.
        SrcList()->AddItem(text == TFieldText::Name ? field->Name() : field->DisplayLabel(),
                         QVariant::fromValue(field));
    }
    d->FReportTypes.Assign(types);
    d->ReportTypesLbx->clear();
    for (int i = 0; i < d->FReportTypes.Count(); ++i) {
        // The pointer is to the type in the working copy, not to the caller's, so edits do not
        // touch the types passed in.
        TKXReportType *type = d->FReportTypes.Items(i);
        d->ReportTypesLbx->AddItem(type->Name(), QVariant::fromValue(type));
    }
    if (d->ReportTypesLbx->count() > 0) {
        d->ReportTypesLbx->SetItemIndex(0);
        ReportTypesLbxClick();
    }
    SetButtons();
}

// Call this before the user adds types: the untitled text set here does not rename types that
// already exist.
void TReportTypesDlg::SetRunTimeTexts()
{
    setWindowTitle(LoadStr(sMakeReportTypes));
    d->ReportTypesLbl->setText(LoadStr(sReportTypesLabel));
    d->ReportNameLbl->setText(LoadStr(sNameLabel));
    d->AddBtn->setText(LoadStr(sAdd));
    d->DeleteBtn->setText(LoadStr(sDeleteBtn));
    SrcLbl()->setText(LoadStr(sAvailableFields));
    DstLbl()->setText(LoadStr(sSelectedFields));
    d->DistinctChk->setText(LoadStr(sDistinctRows));
    d->OKBtn->setText(LoadStr(sOK));
    d->CancelBtn->setText(LoadStr(sCancel));
    d->FUntitledText = LoadStr(sUntitled);
    d->FEmptyTypesText = LoadStr(sEmptyReportTypesWarning);
}

void TReportTypesDlg::FormShow()
{
    d->FCreating = false;
}

// Gives the first selected entry, or -1 when none is selected, which the callers treat as nothing
// to do.
int TReportTypesDlg::SelectedEntry() const
{
    for (int i = 0; i < d->ReportTypesLbx->count(); ++i) {
        if (d->ReportTypesLbx->Selected(i))
            return i;
    }
    return -1;
}

TKXReportType *TReportTypesDlg::CurrentReportType() const
{
    const int entry = SelectedEntry();
    return entry < 0 ? nullptr : d->ReportTypesLbx->ObjectAs<TKXReportType>(entry);
}

void TReportTypesDlg::ReportTypesLbxClick()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    // If the text changes, this sets off ReportNameEdtChange, which writes the name back to the
    // selected entry. The entry must therefore be selected already, or another type would be
    // renamed.
    d->ReportNameEdt->setText(d->ReportTypesLbx->item(entry)->text());
    TKXReportType *type = CurrentReportType();
    // Empties the list of selected fields. The sender is deliberately not ExAllBtn, as the
    // override would then clear the type's field names before the loop below reads them.
    ExcAllBtnClick(d->ReportTypesLbx);
    if (type) {
        // Fields the dialog does not offer (any more) are dropped from the working copy.
        QStringList &names = type->Fields();
        int i = 0;
        // The index advances only when a field was found. With names A, X, B and X not offered, A
        // moves over, X is removed at index 1, and B, now at index 1, moves next. A repeated name
        // is dropped too, as its item has already left the source list.
        while (i < names.size()) {
            const int index = IndexOfField(names.at(i), SrcList());
            if (index < 0) {
                names.removeAt(i);
            } else {
                // takeItem hands the item over without deleting it, and the other list takes it.
                // The name is already in the type's list, so nothing is appended there.
                DstList()->AddItem(SrcList()->takeItem(index));
                ++i;
            }
        }
    }
    SetButtons();
    ShowDistinct();
    d->ReportTypesLbx->setFocus();
}

// Without a current report type the box is both disabled and unchecked.
void TReportTypesDlg::ShowDistinct()
{
    const TKXReportType *type = CurrentReportType();
    d->DistinctChk->setEnabled(type);
    d->DistinctChk->setChecked(type && type->Distinct());
}

void TReportTypesDlg::AddBtnClick()
{
    TKXReportType *type = d->FReportTypes.Add();
    type->SetName(d->FUntitledText);
    const int entry = d->ReportTypesLbx->AddItem(d->FUntitledText, QVariant::fromValue(type));
    d->ReportTypesLbx->SetItemIndex(entry);
    ReportTypesLbxClick();
    // Must follow ReportTypesLbxClick, which ends by focusing the type list; the user can then
    // type the new name straight away.
    d->ReportNameEdt->setFocus();
}

void TReportTypesDlg::DeleteBtnClick()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    if (platform::MessageDlg(this, LoadStr(sConfirmDeleteReportType), platform::TMsgDlgType::Warning,
                             platform::mbYes | platform::mbNo)
        != platform::mrYes)
        return;
    d->FReportTypes.Delete(entry);
    // takeItem releases the entry from the list box, so it has to be deleted here.
    delete d->ReportTypesLbx->takeItem(entry);
    // With the last type gone there is no entry to select, so the fields go back, the name is
    // emptied, and the buttons and check box are brought up to date.
    if (d->ReportTypesLbx->count() == 0) {
        ExcAllBtnClick(d->DeleteBtn);
        d->ReportNameEdt->clear();
        SetButtons();
        ShowDistinct();
        return;
    }
    // Selects the entry that moved into the gap, or the new last one. Of three entries, deleting
    // entry 0 selects 0 again, and deleting entry 2 selects min(2, 1) = 1.
    d->ReportTypesLbx->SetItemIndex(std::min(entry, d->ReportTypesLbx->count() - 1));
    ReportTypesLbxClick();
}

// Runs on every change of the text, so the type and its list entry follow each keystroke.
void TReportTypesDlg::ReportNameEdtChange()
{
    const int entry = SelectedEntry();
    if (entry < 0) {
        // Text cannot stay without a type to name. Clearing fires textChanged once more, but the
        // nested call finds the edit empty already and ends there.
        d->ReportNameEdt->clear();
        return;
    }
    if (d->ReportNameEdt->text().isEmpty())
        d->ReportNameEdt->setText(d->FUntitledText);
    // Read only now, as the text may just have been replaced by the untitled text.
    const QString name = d->ReportNameEdt->text();
    if (TKXReportType *type = CurrentReportType())
        type->SetName(name);
    d->ReportTypesLbx->item(entry)->setText(name);
    d->ReportTypesLbx->SetItemIndex(entry);
}

// Compares the name of the field behind each item, since the list may show display labels. Gives
// -1 if no item carries the field.
int TReportTypesDlg::IndexOfField(const QString &name, const platform::TListBox *list)
{
    for (int i = 0; i < list->count(); ++i) {
        const TKXField *field = list->ObjectAs<const TKXField>(i);
        if (field && field->Name() == name)
            return i;
    }
    return -1;
}

// Only a press of the button itself removes the names from the current type. ReportTypesLbxClick
// and DeleteBtnClick pass other senders to reset the lists alone.
void TReportTypesDlg::ExcAllBtnClick(QObject *sender)
{
    if (sender == ExAllBtn()) {
        if (TKXReportType *type = CurrentReportType())
            type->Fields().clear();
    }
    TTwoListChooser::ExcAllBtnClick(sender);
}

bool TReportTypesDlg::FormCloseQuery()
{
    // Any other result closes without a question; the working copy keeps its edits, so the caller
    // should take it only after OK.
    if (ModalResult() != platform::mrOk)
        return true;
    const auto isEmpty = [this](int i) { return d->FReportTypes.Items(i)->Fields().isEmpty(); };
    bool anyEmpty = false;
    for (int i = 0; i < d->FReportTypes.Count() && !anyEmpty; ++i)
        anyEmpty = isEmpty(i);
    if (!anyEmpty)
        return true;
    // Cancel here returns to the dialog with all types still in place.
    if (platform::MessageDlg(this, d->FEmptyTypesText, platform::TMsgDlgType::Warning,
                             platform::mbOK | platform::mbCancel)
        != platform::mrOk)
        return false;
    // Runs backwards so that a deletion does not shift entries still to be checked. With types 1
    // and 2 empty, going forwards would delete 1, move 2 into its place and skip it.
    for (int i = d->FReportTypes.Count() - 1; i >= 0; --i) {
        if (isEmpty(i)) {
            d->FReportTypes.Delete(i);
            delete d->ReportTypesLbx->takeItem(i);
        }
    }
    return true;
}

// Fields are recorded in a report type, so without one no item may be moved.
bool TReportTypesDlg::MayMoveItems() const
{
    return d->FReportTypes.Count() > 0;
}

bool TReportTypesDlg::MayFocusLists() const
{
    return !d->FCreating;
}

void TReportTypesDlg::MovingToDst(const QListWidgetItem &item, int)
{
    if (TKXReportType *type = CurrentReportType())
        type->Fields().append(FieldNameOf(&item));
}

void TReportTypesDlg::MovingToSrc(const QListWidgetItem &item, int)
{
    TKXReportType *type = CurrentReportType();
    if (!type)
        return;
    // A report type's fields are matched without regard to letter case.
    const qsizetype index = platform::IndexOfText(type->Fields(), FieldNameOf(&item));
    if (index >= 0)
        type->Fields().removeAt(index);
}

// Finds both positions by field name and swaps them. With A, B, C and rows 2 and 1 the result is
// A, C, B. If either name is missing, the type's order stays as it is.
void TReportTypesDlg::ExchangingItems(int index, int newIndex)
{
    TKXReportType *type = CurrentReportType();
    if (!type)
        return;
    QStringList &names = type->Fields();
    const qsizetype from = platform::IndexOfText(names, FieldNameOf(DstList()->item(index)));
    const qsizetype to = platform::IndexOfText(names, FieldNameOf(DstList()->item(newIndex)));
    if (from >= 0 && to >= 0)
        names.swapItemsAt(from, to);
}

// Gives the working copy itself. Adding or deleting types through it while the dialog is in use
// would put the list entries out of step with their types.
TKXReportTypes &TReportTypesDlg::ReportTypes()
{
    return d->FReportTypes;
}

const TKXReportTypes &TReportTypesDlg::ReportTypes() const
{
    return d->FReportTypes;
}

const QString &TReportTypesDlg::UntitledText() const
{
    return d->FUntitledText;
}

// Applies to types added or names emptied from now on; existing names stay.
void TReportTypesDlg::SetUntitledText(const QString &text)
{
    d->FUntitledText = text;
}

const QString &TReportTypesDlg::EmptyTypesText() const
{
    return d->FEmptyTypesText;
}

void TReportTypesDlg::SetEmptyTypesText(const QString &text)
{
    d->FEmptyTypesText = text;
}

} // namespace korvex
