#include "dialog/ReportTypesDlg.h"

#include "core/KXFields.h"
#include "core/KorvexExceptions.h"
#include "dialog/DialogLook_p.h"
#include "gui/Guard.h"
#include "rtl/MessageHook.h"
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

TTwoListChooser::TChooserSetup ReportTypesChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {516, 410};
    setup.PanelName = QStringLiteral("FieldsPnl");
    setup.Panel = {8, 201, 501, 169};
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

QString FieldNameOf(const QListWidgetItem *item)
{
    const TKXField *field = item ? FieldOf(*item) : nullptr;
    return field ? field->Name() : QString();
}

} // namespace

TReportTypesDlg::TReportTypesDlg(QWidget *parent)
    : TTwoListChooser(ReportTypesChooser(), parent)
    , FUntitledText(QStringLiteral("[Untitled]"))
    , FEmptyTypesText(TTexts::tr("All empty report types will be deleted!"))
{
    setObjectName(QStringLiteral("ReportTypesDlg"));
    setWindowTitle(TTexts::tr("Choices Dialog"));

    ReportNamePnl = BevelPanel(this, QStringLiteral("ReportNamePnl"), {8, 7, 501, 152});
    ReportTypesLbx = new platform::TListBox(ReportNamePnl);
    ReportTypesLbx->setObjectName(QStringLiteral("ReportTypesLbx"));
    ReportTypesLbx->setGeometry(11, 22, 479, 79);
    ReportTypesLbx->SetItemHeight(ItemHeight);
    ReportNameEdt = new QLineEdit(ReportNamePnl);
    ReportNameEdt->setObjectName(QStringLiteral("ReportNameEdt"));
    ReportNameEdt->setGeometry(11, 121, 479, 21);
    // Both labels grow with their captions, up to the width of the control below them.
    ReportTypesLbl = new QLabel(TTexts::tr("Report &types:"), ReportNamePnl);
    ReportTypesLbl->setObjectName(QStringLiteral("ReportTypesLbl"));
    ReportTypesLbl->setGeometry(11, 8, 479, 13);
    ReportTypesLbl->setBuddy(ReportTypesLbx);
    ReportNameLbl = new QLabel(TTexts::tr("&Report type name:"), ReportNamePnl);
    ReportNameLbl->setObjectName(QStringLiteral("ReportNameLbl"));
    ReportNameLbl->setGeometry(11, 107, 479, 13);
    ReportNameLbl->setBuddy(ReportNameEdt);

    AddBtn = DialogButton(this, QStringLiteral("AddBtn"), TTexts::tr("&Add"),
                          {351, 168, 75, 25});
    DeleteBtn = DialogButton(this, QStringLiteral("DeleteBtn"), TTexts::tr("&Delete"),
                             {434, 168, 75, 25});
    // Beside Add and Delete, which act on the report type too.
    DistinctChk = new QCheckBox(QStringLiteral("Show &identical rows only once"), this);
    DistinctChk->setObjectName(QStringLiteral("DistinctChk"));
    DistinctChk->setGeometry(11, 172, 332, 17);
    DistinctChk->setEnabled(false);
    SrcLbl->setText(TTexts::tr("A&vailable fields:"));
    DstLbl->setText(TTexts::tr("&Selected fields:"));
    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {351, 380, 75, 25});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {434, 380, 75, 25});
    SetOkCancelButtons(OKBtn, CancelBtn);

    using platform::SetGrowth;
    SetGrowth(ReportNamePnl, {0, 0, 1, TypesShare});
    SetGrowth(ReportTypesLbl, {0, 0, 1, 0});
    SetGrowth(ReportTypesLbx, {0, 0, 1, 1});
    SetGrowth(ReportNameLbl, {0, 1, 1, 1});
    SetGrowth(ReportNameEdt, {0, 1, 1, 1});
    for (QPushButton *button : {AddBtn, DeleteBtn})
        SetGrowth(button, {1, TypesShare, 1, TypesShare});
    SetGrowth(DistinctChk, {0, TypesShare, 0, TypesShare});
    for (QPushButton *button : {OKBtn, CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);

    // The tab order follows the places: the type list and name, Add and Delete, the chooser.
    setTabOrder(ReportTypesLbx, ReportNameEdt);
    setTabOrder(ReportNameEdt, AddBtn);
    setTabOrder(AddBtn, DeleteBtn);
    setTabOrder(DeleteBtn, SrcList);
    setTabOrder(SrcList, DstList);
    setTabOrder(DstList, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(ReportNameEdt, DistinctChk);
    setTabOrder(DistinctChk, AddBtn);

    using platform::GuardedSlot;
    connect(ReportTypesLbx, &platform::TListBox::Click, this,
            GuardedSlot([this] { ReportTypesLbxClick(); }));
    connect(AddBtn, &QPushButton::clicked, this, GuardedSlot([this] { AddBtnClick(); }));
    connect(DeleteBtn, &QPushButton::clicked, this, GuardedSlot([this] { DeleteBtnClick(); }));
    connect(ReportNameEdt, &QLineEdit::textChanged, this,
            GuardedSlot([this] { ReportNameEdtChange(); }));
    connect(DistinctChk, &QCheckBox::clicked, this, GuardedSlot([this](bool checked) {
                if (TKXReportType *type = CurrentReportType())
                    type->SetDistinct(checked);
            }));

    ReportTypesLbx->setFocus();
}

TReportTypesDlg::~TReportTypesDlg() = default;

void TReportTypesDlg::Fill(const TKXFields &fields, TFieldText text, const TKXReportTypes &types)
{
    if (fields.Count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found!"));
    SrcList->clear();
    DstList->clear();
    for (int i = 0; i < fields.Count(); ++i) {
        const TKXField *field = fields.Items(i);
        SrcList->AddItem(text == TFieldText::Name ? field->Name() : field->DisplayLabel(),
                         QVariant::fromValue(field));
    }
    FReportTypes.Assign(types);
    ReportTypesLbx->clear();
    for (int i = 0; i < FReportTypes.Count(); ++i) {
        TKXReportType *type = FReportTypes.Items(i);
        ReportTypesLbx->AddItem(type->Name(), QVariant::fromValue(type));
    }
    if (ReportTypesLbx->count() > 0) {
        ReportTypesLbx->SetItemIndex(0);
        ReportTypesLbxClick();
    }
    SetButtons();
}

void TReportTypesDlg::SetRunTimeTexts()
{
    setWindowTitle(LoadStr(sMakeReportTypes));
    ReportTypesLbl->setText(LoadStr(sReportTypesLabel));
    ReportNameLbl->setText(LoadStr(sNameLabel));
    AddBtn->setText(LoadStr(sAdd));
    DeleteBtn->setText(LoadStr(sDeleteBtn));
    SrcLbl->setText(LoadStr(sAvailableFields));
    DstLbl->setText(LoadStr(sSelectedFields));
    DistinctChk->setText(LoadStr(sDistinctRows));
    OKBtn->setText(LoadStr(sOK));
    CancelBtn->setText(LoadStr(sCancel));
    FUntitledText = LoadStr(sUntitled);
    FEmptyTypesText = LoadStr(sEmptyReportTypesWarning);
}

void TReportTypesDlg::FormShow()
{
    FCreating = false;
}

int TReportTypesDlg::SelectedEntry() const
{
    for (int i = 0; i < ReportTypesLbx->count(); ++i) {
        if (ReportTypesLbx->Selected(i))
            return i;
    }
    return -1;
}

TKXReportType *TReportTypesDlg::CurrentReportType() const
{
    const int entry = SelectedEntry();
    return entry < 0 ? nullptr : ReportTypesLbx->ObjectAs<TKXReportType>(entry);
}

void TReportTypesDlg::ReportTypesLbxClick()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    ReportNameEdt->setText(ReportTypesLbx->item(entry)->text());
    TKXReportType *type = CurrentReportType();
    ExcAllBtnClick(ReportTypesLbx);
    if (type) {
        // Fields the dialog does not offer (any more) are dropped from the working copy.
        QStringList &names = type->Fields();
        int i = 0;
        while (i < names.size()) {
            const int index = IndexOfField(names.at(i), SrcList);
            if (index < 0) {
                names.removeAt(i);
            } else {
                DstList->AddItem(SrcList->takeItem(index));
                ++i;
            }
        }
    }
    SetButtons();
    ShowDistinct();
    ReportTypesLbx->setFocus();
}

void TReportTypesDlg::ShowDistinct()
{
    const TKXReportType *type = CurrentReportType();
    DistinctChk->setEnabled(type);
    DistinctChk->setChecked(type && type->Distinct());
}

void TReportTypesDlg::AddBtnClick()
{
    TKXReportType *type = FReportTypes.Add();
    type->SetName(FUntitledText);
    const int entry = ReportTypesLbx->AddItem(FUntitledText, QVariant::fromValue(type));
    ReportTypesLbx->SetItemIndex(entry);
    ReportTypesLbxClick();
    ReportNameEdt->setFocus();
}

void TReportTypesDlg::DeleteBtnClick()
{
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    if (platform::MessageDlg(LoadStr(sConfirmDeleteReportType), platform::TMsgDlgType::Warning,
                             platform::mbYes | platform::mbNo)
        != platform::mrYes)
        return;
    FReportTypes.Delete(entry);
    delete ReportTypesLbx->takeItem(entry);
    if (ReportTypesLbx->count() == 0) {
        ExcAllBtnClick(DeleteBtn);
        ReportNameEdt->clear();
        SetButtons();
        ShowDistinct();
        return;
    }
    ReportTypesLbx->SetItemIndex(std::min(entry, ReportTypesLbx->count() - 1));
    ReportTypesLbxClick();
}

void TReportTypesDlg::ReportNameEdtChange()
{
    const int entry = SelectedEntry();
    if (entry < 0) {
        ReportNameEdt->clear();
        return;
    }
    if (ReportNameEdt->text().isEmpty())
        ReportNameEdt->setText(FUntitledText);
    const QString name = ReportNameEdt->text();
    if (TKXReportType *type = CurrentReportType())
        type->SetName(name);
    ReportTypesLbx->item(entry)->setText(name);
    ReportTypesLbx->SetItemIndex(entry);
}

int TReportTypesDlg::IndexOfField(const QString &name, const platform::TListBox *list)
{
    for (int i = 0; i < list->count(); ++i) {
        const TKXField *field = list->ObjectAs<const TKXField>(i);
        if (field && field->Name() == name)
            return i;
    }
    return -1;
}

void TReportTypesDlg::ExcAllBtnClick(QObject *sender)
{
    if (sender == ExAllBtn) {
        if (TKXReportType *type = CurrentReportType())
            type->Fields().clear();
    }
    TTwoListChooser::ExcAllBtnClick(sender);
}

bool TReportTypesDlg::FormCloseQuery()
{
    if (ModalResult() != platform::mrOk)
        return true;
    const auto isEmpty = [this](int i) { return FReportTypes.Items(i)->Fields().isEmpty(); };
    bool anyEmpty = false;
    for (int i = 0; i < FReportTypes.Count() && !anyEmpty; ++i)
        anyEmpty = isEmpty(i);
    if (!anyEmpty)
        return true;
    if (platform::MessageDlg(FEmptyTypesText, platform::TMsgDlgType::Warning,
                             platform::mbOK | platform::mbCancel)
        != platform::mrOk)
        return false;
    for (int i = FReportTypes.Count() - 1; i >= 0; --i) {
        if (isEmpty(i)) {
            FReportTypes.Delete(i);
            delete ReportTypesLbx->takeItem(i);
        }
    }
    return true;
}

bool TReportTypesDlg::MayMoveItems() const
{
    return FReportTypes.Count() > 0;
}

bool TReportTypesDlg::MayFocusLists() const
{
    return !FCreating;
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

void TReportTypesDlg::ExchangingItems(int index, int newIndex)
{
    TKXReportType *type = CurrentReportType();
    if (!type)
        return;
    QStringList &names = type->Fields();
    const qsizetype from = platform::IndexOfText(names, FieldNameOf(DstList->item(index)));
    const qsizetype to = platform::IndexOfText(names, FieldNameOf(DstList->item(newIndex)));
    if (from >= 0 && to >= 0)
        names.swapItemsAt(from, to);
}

} // namespace korvex
