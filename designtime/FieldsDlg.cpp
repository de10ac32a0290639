/*
 * Lets the developer choose fields from a list of available ones and edit the properties of the
 * chosen ones in a panel below. The chosen items in DstList and the fields in FWorkFields run in
 * parallel, item i belonging to field i, so whatever moves, removes or swaps one has to do the
 * same to the other. Selecting items fills the panel through DstListClick. What is typed there is
 * written back when the focus leaves a box: eventFilter calls BoxExit, and if that throws,
 * BoxEscape puts the field's value back into the box. Callers add the available fields first and
 * exchange the result through WorkFields.
 */
#include "FieldsDlg.h"

#include "EditMaskDlg.h"

#include "core/KorvexExceptions.h"
#include "db/FieldType.h"
#include "dialog/DialogLook_p.h"
#include "gui/Anchors.h"
#include "gui/Guard.h"
#include "rtl/StringUtils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <vector>

namespace {

// The texts of this file, translated in the context "FieldsDlg".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(FieldsDlg)
};

} // namespace

namespace korvex {

namespace {

// The chooser above and the property panel below share the height a larger dialog gains;
// the panel's three columns share its width.
constexpr double ChooserShare = 0.5;
// The 1.0 matters: 1 / 3 is an integer division and would give 0, leaving the middle column
// without growth.
constexpr double OneThird = 1.0 / 3;
constexpr double TwoThirds = 2.0 / 3;

// A free function, because its result is needed for the base class constructor, before any member
// of TFieldsDlg exists.
TTwoListChooser::TChooserSetup FieldsChooser()
{
    TTwoListChooser::TChooserSetup setup;
    setup.ClientSize = {497, 368};
    setup.PanelName = QStringLiteral("FieldsPnl");
    setup.Panel = {5, 6, 484, 169};
    setup.PanelGrowth = {0, 0, 1, ChooserShare};
    setup.SrcLabelName = QStringLiteral("SrcLabel");
    setup.DstLabelName = QStringLiteral("DstLabel");
    setup.SrcLabel = {13, 10, 145, 16};
    setup.DstLabel = {250, 10, 145, 16};
    setup.SrcList = {13, 24, 190, 133};
    setup.DstList = {250, 24, 190, 133};
    setup.IncludeBtn = {215, 32};
    setup.UpBtn = QPoint(449, 64);
    return setup;
}

// Reads back the pointer AddAvailableField stored. The cast has to name the same pointer type,
// const included, as was put in. An item without one gives null, which SetNewFieldDefaults and
// TypeName both accept.
const platform::TFieldDef *DefinitionOf(const QListWidgetItem &item)
{
    return qvariant_cast<const platform::TFieldDef *>(item.data(platform::TListBox::ObjectRole));
}

QLabel *PanelLabel(QWidget *parent, const QString &name, const QString &caption, QPoint place,
                   QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(place);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

QLineEdit *PanelEdit(QWidget *parent, const QString &name, const QRect &place)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    return edit;
}

// The memo's lines as a string list takes a text: a final line break ends the last line and
// starts no empty one.
QStringList MemoLines(const QPlainTextEdit &memo)
{
    QString text = memo.toPlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Splitting an empty text would give a list with one empty string, hence the separate case.
    // "False\nTrue\n" gives two values, and "A\n\n" gives "A" and an empty one, since a single
    // line break is taken off.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The data type is the index into the list of names. A missing definition or a type outside the
// list shows the first name instead of reading past the end.
QString TypeName(const platform::TFieldDef *definition)
{
    const QStringList &names = platform::FieldTypeNames();
    if (!definition || definition->DataType < 0 || definition->DataType >= names.size())
        return names.front();
    return names.at(definition->DataType);
}

} // namespace

struct TFieldsDlg::Private
{
    QFrame *PropPnl = nullptr;
    QLabel *EditMaskLbl = nullptr;
    QLineEdit *EditMaskEdt = nullptr;
    QAbstractButton *EditMaskSpd = nullptr;
    QLabel *DispLabelLbl = nullptr;
    QLineEdit *DispLabelEdt = nullptr;
    QCheckBox *EnumChk = nullptr;
    QPlainTextEdit *EnumMmo = nullptr;
    QLabel *MaxLengthLbl = nullptr;
    QLineEdit *MaxLengthEdt = nullptr;
    QLabel *DataTypeLbl = nullptr;
    QLineEdit *DataTypeEdt = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    // Holds the edited properties, one field for each item of DstList and in the same order.
    // FieldOfItem relies on that order to find an item's field.
    TKXFields FWorkFields;
    // The list items keep raw pointers to these definitions. Each is allocated by itself so that
    // its address stays the same when the vector grows, and none is removed while the dialog
    // lives.
    std::vector<std::unique_ptr<platform::TFieldDef>> FDefinitions;
    // The items the panel was filled from: the one whose boxes it shows, and those an edit
    // mask goes to. Compared, never dereferenced: they may have left DstList since.
    const QListWidgetItem *FPanelItem = nullptr;
    // Holds the one selected item, or with a multiple selection all of them; EditMaskEdtExit
    // writes the mask to each.
    QList<const QListWidgetItem *> FPanelItems;
};

// The panel is built before the tab order is set, as that needs its boxes. DataTypeEdt is left out
// of the order because it takes the focus by a click and not by the Tab key.
TFieldsDlg::TFieldsDlg(QWidget *parent)
    : TTwoListChooser(FieldsChooser(), parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("FieldsDlg"));
    setWindowTitle(TTexts::tr("Select Fieldnames"));
    SrcLbl()->setText(TTexts::tr("&Available fields:"));
    DstLbl()->setText(TTexts::tr("&Selected fields:"));

    CreatePropertyPanel();

    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {327, 337, 75, 25});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {414, 337, 75, 25});
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);
    for (QPushButton *button : {d->OKBtn, d->CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);

    setTabOrder(SrcList(), DstList());
    setTabOrder(DstList(), d->EditMaskEdt);
    setTabOrder(d->EditMaskEdt, d->DispLabelEdt);
    setTabOrder(d->DispLabelEdt, d->EnumChk);
    setTabOrder(d->EnumChk, d->EnumMmo);
    setTabOrder(d->EnumMmo, d->MaxLengthEdt);
    setTabOrder(d->MaxLengthEdt, d->OKBtn);
    setTabOrder(d->OKBtn, d->CancelBtn);
}

QFrame *TFieldsDlg::PropPnl() const
{
    return d->PropPnl;
}

QLabel *TFieldsDlg::EditMaskLbl() const
{
    return d->EditMaskLbl;
}

QLineEdit *TFieldsDlg::EditMaskEdt() const
{
    return d->EditMaskEdt;
}

QAbstractButton *TFieldsDlg::EditMaskSpd() const
{
    return d->EditMaskSpd;
}

QLabel *TFieldsDlg::DispLabelLbl() const
{
    return d->DispLabelLbl;
}

QLineEdit *TFieldsDlg::DispLabelEdt() const
{
    return d->DispLabelEdt;
}

QCheckBox *TFieldsDlg::EnumChk() const
{
    return d->EnumChk;
}

QPlainTextEdit *TFieldsDlg::EnumMmo() const
{
    return d->EnumMmo;
}

QLabel *TFieldsDlg::MaxLengthLbl() const
{
    return d->MaxLengthLbl;
}

QLineEdit *TFieldsDlg::MaxLengthEdt() const
{
    return d->MaxLengthEdt;
}

QLabel *TFieldsDlg::DataTypeLbl() const
{
    return d->DataTypeLbl;
}

QLineEdit *TFieldsDlg::DataTypeEdt() const
{
    return d->DataTypeEdt;
}

QPushButton *TFieldsDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TFieldsDlg::CancelBtn() const
{
    return d->CancelBtn;
}

// Defined here, where Private is complete, as the unique_ptr needs the full type to delete it.
TFieldsDlg::~TFieldsDlg() = default;

// Builds the panel disabled, since no field is chosen yet, and ties its boxes to the dialog in two
// ways: the event filter writes values back and restores them, while the connected signals just
// show the memo or open the mask editor.
void TFieldsDlg::CreatePropertyPanel()
{
    d->PropPnl = BevelPanel(this, QStringLiteral("PropPnl"), {5, 185, 484, 141});
    d->PropPnl->setEnabled(false);

    d->EditMaskEdt = PanelEdit(d->PropPnl, QStringLiteral("EditMaskEdt"), {13, 32, 147, 21});
    d->EditMaskLbl = PanelLabel(d->PropPnl, QStringLiteral("EditMaskLbl"), TTexts::tr("&Editmask:"),
                             {13, 19}, d->EditMaskEdt);
    auto *maskButton = new QToolButton(d->PropPnl);
    maskButton->setObjectName(QStringLiteral("EditMaskSpd"));
    maskButton->setAutoRaise(true);
    // A click on the button leaves the focus in the current box, so it causes no write-back by
    // itself. EditMaskSpdClick stores the new mask on its own for that reason.
    maskButton->setFocusPolicy(Qt::NoFocus);
    maskButton->setGeometry(165, 32, 20, 21);
    maskButton->setText(QStringLiteral("\u00b7\u00b7\u00b7"));
    QFont system(QStringLiteral("System"));
    system.setBold(true);
    maskButton->setFont(system);
    QPalette black = maskButton->palette();
    // Black while it can be clicked; greyed with the panel.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        black.setColor(group, QPalette::ButtonText, Qt::black);
    maskButton->setPalette(black);
    d->EditMaskSpd = maskButton;

    d->DispLabelEdt = PanelEdit(d->PropPnl, QStringLiteral("DispLabelEdt"), {198, 32, 147, 21});
    d->DispLabelLbl = PanelLabel(d->PropPnl, QStringLiteral("DispLabelLbl"),
                              TTexts::tr("&Displaylabel:"), {198, 19}, d->DispLabelEdt);

    d->EnumChk = new QCheckBox(TTexts::tr("E&numerated:"), d->PropPnl);
    d->EnumChk->setObjectName(QStringLiteral("EnumChk"));
    d->EnumChk->setGeometry(352, 15, 119, 17);
    // The box after its caption: right of it, and left of it in a dialog laid out right to
    // left.
    d->EnumChk->setLayoutDirection(QApplication::layoutDirection() == Qt::RightToLeft
                                       ? Qt::LeftToRight
                                       : Qt::RightToLeft);
    d->EnumMmo = new QPlainTextEdit(d->PropPnl);
    d->EnumMmo->setObjectName(QStringLiteral("EnumMmo"));
    d->EnumMmo->setGeometry(354, 32, 117, 92);
    // Tab goes on to the next box, which also writes the values back, instead of putting a tab
    // character into one of them.
    d->EnumMmo->setTabChangesFocus(true);
    d->EnumMmo->hide();

    d->MaxLengthEdt = PanelEdit(d->PropPnl, QStringLiteral("MaxLengthEdt"), {13, 103, 147, 21});
    d->MaxLengthLbl = PanelLabel(d->PropPnl, QStringLiteral("MaxLengthLbl"),
                              TTexts::tr("&Max length:"), {13, 90}, d->MaxLengthEdt);

    d->DataTypeEdt = PanelEdit(d->PropPnl, QStringLiteral("DataTypeEdt"), {198, 103, 147, 21});
    // The data type comes from the field's definition and is shown for information; read-only
    // still lets the user select and copy it.
    d->DataTypeEdt->setReadOnly(true);
    d->DataTypeEdt->setFocusPolicy(Qt::ClickFocus);
    QPalette silver = d->DataTypeEdt->palette();
    silver.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    d->DataTypeEdt->setPalette(silver);
    d->DataTypeLbl = PanelLabel(d->PropPnl, QStringLiteral("DataTypeLbl"), TTexts::tr("Datat&ype:"),
                             {198, 90}, d->DataTypeEdt);

    for (QWidget *box : QList<QWidget *>{d->EditMaskEdt, d->DispLabelEdt, d->EnumChk, d->EnumMmo, d->MaxLengthEdt,
                                         d->DataTypeEdt})
        box->installEventFilter(this);

    using platform::SetGrowth;
    // The four numbers are the shares of the gained size that the left, top, right and bottom
    // edges take. If the dialog grows by 100 in height, the panel's top moves by 50 and its bottom
    // by 100, so it gains 50 and the chooser above gains the other 50. If the panel grows by 90 in
    // width, the right edges of its three columns move by 30, 60 and 90.
    SetGrowth(d->PropPnl, {0, ChooserShare, 1, 1});
    SetGrowth(d->EditMaskEdt, {0, 0, OneThird, 0});
    SetGrowth(d->EditMaskSpd, {OneThird, 0, OneThird, 0});
    SetGrowth(d->MaxLengthEdt, {0, 0, OneThird, 0});
    for (QWidget *label : QList<QWidget *>{d->DispLabelLbl, d->DataTypeLbl})
        SetGrowth(label, {OneThird, 0, OneThird, 0});
    for (QWidget *box : QList<QWidget *>{d->DispLabelEdt, d->DataTypeEdt})
        SetGrowth(box, {OneThird, 0, TwoThirds, 0});
    SetGrowth(d->EnumChk, {TwoThirds, 0, 1, 0});
    SetGrowth(d->EnumMmo, {TwoThirds, 0, 1, 1});

    using platform::GuardedSlot;
    // Toggling just shows or hides the memo. The field gets the new state in EnumChkExit, when the
    // focus leaves the check box.
    connect(d->EnumChk, &QCheckBox::toggled, this, GuardedSlot([this] { EnumChkClick(); }));
    connect(maskButton, &QToolButton::clicked, this, GuardedSlot([this] { EditMaskSpdClick(); }));
}

// Keeps its own copy of the definition, so the caller's may go away after the call.
void TFieldsDlg::AddAvailableField(const QString &identifier, const platform::TFieldDef &definition)
{
    d->FDefinitions.push_back(std::make_unique<platform::TFieldDef>(definition));
    SrcList()->AddItem(identifier,
                     QVariant::fromValue<const platform::TFieldDef *>(d->FDefinitions.back().get()));
}

// Moves the named item to the chosen list and returns false if there is none. It adds nothing to
// FWorkFields, so the caller has to supply the matching field at the same index there. With "a"
// and "A" both available, asking for "A" takes "A" even if "a" comes first; with just "Name"
// available, "NAME" finds it in the second pass.
bool TFieldsDlg::ChooseAvailableField(const QString &name)
{
    // Exactly first: a server that tells letter cases apart may have both "a" and "A".
    for (int i = 0; i < SrcList()->count(); ++i) {
        if (SrcList()->item(i)->text() == name) {
            DstList()->AddItem(SrcList()->takeItem(i));
            return true;
        }
    }
    for (int i = 0; i < SrcList()->count(); ++i) {
        if (SrcList()->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            DstList()->AddItem(SrcList()->takeItem(i));
            return true;
        }
    }
    return false;
}

// Gives a newly chosen field its starting values: a string field of size 40 gets the maximum
// length 40, an integer field 0, and a Boolean field is enumerated with the values False and True.
// A null definition counts as an unknown type, so definition->Size is read for string fields
// alone, where the definition is known to exist.
void TFieldsDlg::SetNewFieldDefaults(TKXField &field, const QString &identifier,
                                     const platform::TFieldDef *definition)
{
    const platform::TFieldType type = definition ? definition->DataType : platform::ftUnknown;
    field.SetName(identifier);
    field.SetDisplayLabel(identifier);
    field.SetEditMask(QString());
    field.SetEnumerated(type == platform::ftBoolean);
    field.SetValues(type == platform::ftBoolean
                        ? QStringList{QStringLiteral("False"), QStringLiteral("True")}
                        : QStringList());
    field.SetMaxLength(type == platform::ftString ? definition->Size : 0);
}

// Adds the field that goes with the item, to keep FWorkFields in step with DstList. The item's
// text becomes both the name and the first display label, without a check for duplicates;
// FormCloseQuery makes that check.
void TFieldsDlg::MovingToDst(const QListWidgetItem &item, int)
{
    SetNewFieldDefaults(*d->FWorkFields.Add(), item.text(), DefinitionOf(item));
}

// The field is deleted with all that was edited in it, so choosing it again starts from the
// defaults.
void TFieldsDlg::MovingToSrc(const QListWidgetItem &, int index)
{
    d->FWorkFields.Delete(index);
}

void TFieldsDlg::ExchangingItems(int index, int newIndex)
{
    d->FWorkFields.Exchange(index, newIndex);
}

// Once the base class has moved the items, the selection is a different one, and DstListClick
// refills or disables the panel to match it.
void TFieldsDlg::ExcludeBtnClick()
{
    TTwoListChooser::ExcludeBtnClick();
    DstListClick();
}

// With FWorkFields emptied first, FieldOfItem finds no field any more, so a box that loses the
// focus during the rest of the call writes nothing.
void TFieldsDlg::ExcAllBtnClick(QObject *sender)
{
    d->FWorkFields.Clear();
    TTwoListChooser::ExcAllBtnClick(sender);
    DisableProperties(TPanelMode::All);
}

// Sets the panel by the number of selected items: none disables it, one shows all properties,
// several leave just the edit mask open.
void TFieldsDlg::DstListClick()
{
    const int selected = DstList()->SelCount();
    if (selected == 0) {
        DisableProperties(TPanelMode::All);
    } else if (selected == 1) {
        EnableProperties();
        ShowPropertyData(TPanelMode::All);
    } else {
        // Enabling comes first because it switches on the panel together with all the details; the
        // next call then takes the details out again. In the other order they would stay open for
        // a multiple selection.
        EnableProperties();
        DisableProperties(TPanelMode::Some);
        // The panel's items change in this call, after the controls have been disabled. A box that
        // loses its focus by being disabled thus still writes to the item it was showing.
        ShowPropertyData(TPanelMode::Some);
    }
    SetButtons();
}

void TFieldsDlg::DisableProperties(TPanelMode mode)
{
    if (mode == TPanelMode::All) {
        // Disabling the panel takes the focus from its box, which writes back first.
        d->PropPnl->setEnabled(false);
        // The items are forgotten before the boxes are emptied, so that the blank boxes belong to
        // no field and cannot be written into one.
        d->FPanelItem = nullptr;
        d->FPanelItems.clear();
        ClearPropertyData();
        return;
    }
    for (QWidget *control : DetailControls())
        control->setEnabled(false);
}

// The controls that make sense for one field at a time. The edit mask's label, box and button are
// missing on purpose, since one mask can go to several fields.
QList<QWidget *> TFieldsDlg::DetailControls() const
{
    return {d->DispLabelLbl, d->DispLabelEdt, d->EnumChk, d->EnumMmo,
            d->MaxLengthLbl, d->MaxLengthEdt, d->DataTypeLbl, d->DataTypeEdt};
}

void TFieldsDlg::EnableProperties()
{
    for (QWidget *control : DetailControls())
        control->setEnabled(true);
    d->PropPnl->setEnabled(true);
}

void TFieldsDlg::ClearPropertyData()
{
    for (QLineEdit *box : {d->EditMaskEdt, d->DispLabelEdt, d->MaxLengthEdt, d->DataTypeEdt})
        box->clear();
    d->EnumChk->setChecked(false);
    d->EnumMmo->clear();
    // Unchecking the box sends toggled just when it was checked, so the memo's visibility is set
    // here in any case.
    EnumChkClick();
}

// Fills the panel from the current item and records which items it stands for. With rows 1 and 3
// selected and 3 the current one, the box shows the mask of field 3, and leaving it writes the
// text to both fields. It does nothing when there is no current item.
void TFieldsDlg::ShowPropertyData(TPanelMode mode)
{
    const int current = DstList()->ItemIndex();
    if (current < 0)
        return;
    const QListWidgetItem *item = DstList()->item(current);
    const TKXField *field = d->FWorkFields.Items(current);
    d->FPanelItem = item;
    d->FPanelItems.clear();
    if (mode == TPanelMode::All) {
        d->FPanelItems << item;
    } else {
        for (int i = 0; i < DstList()->count(); ++i) {
            if (DstList()->Selected(i))
                d->FPanelItems << DstList()->item(i);
        }
    }

    d->EditMaskEdt->setText(field->EditMask());
    if (mode == TPanelMode::All) {
        d->DispLabelEdt->setText(field->DisplayLabel());
        d->EnumChk->setChecked(field->Enumerated());
        if (d->EnumChk->isChecked() && !field->Values().isEmpty())
            d->EnumMmo->setPlainText(field->Values().join(u'\n'));
        else
            d->EnumMmo->clear();
        d->DataTypeEdt->setText(TypeName(DefinitionOf(*item)));
        d->MaxLengthEdt->setText(QString::number(field->MaxLength()));
    } else {
        d->DispLabelEdt->clear();
        d->DataTypeEdt->clear();
        d->MaxLengthEdt->clear();
        d->EnumChk->setChecked(false);
    }
    // Called directly because setChecked sends no toggled when the state stays the same. With
    // several items the box is unchecked, so this also hides a memo that still holds the last
    // field's values.
    EnumChkClick();
}

// Looks for the item by its address and returns the field at the same row. An item that has left
// DstList is not found and gives null, so a late write-back for it is dropped and does not reach
// the field that took its row.
TKXField *TFieldsDlg::FieldOfItem(const QListWidgetItem *item)
{
    if (!item)
        return nullptr;
    // Both counts limit the search, because ExcAllBtnClick clears the fields before the base class
    // deals with the list, and for that time the list can be the longer one.
    for (int i = 0; i < DstList()->count() && i < d->FWorkFields.Count(); ++i) {
        if (DstList()->item(i) == item)
            return d->FWorkFields.Items(i);
    }
    return nullptr;
}

TKXField *TFieldsDlg::PanelField()
{
    return FieldOfItem(d->FPanelItem);
}

void TFieldsDlg::EditMaskEdtExit()
{
    for (const QListWidgetItem *item : std::as_const(d->FPanelItems)) {
        if (TKXField *field = FieldOfItem(item))
            field->SetEditMask(d->EditMaskEdt->text());
    }
}

void TFieldsDlg::DispLabelEdtExit()
{
    TKXField *field = PanelField();
    if (!field)
        return;
    // A label another chosen field has is refused: the end user could not tell them apart.
    TKXFields trial;
    // The label is tried out in a copy. If "City" is to be labelled "Name" and another field has
    // that label, the exception leaves FWorkFields unchanged, and BoxEscape can still restore the
    // old label from it.
    trial.Assign(d->FWorkFields);
    trial.Items(field->Index())->SetDisplayLabel(d->DispLabelEdt->text());
    if (const QString problem = trial.DuplicateDisplayLabel(); !problem.isEmpty())
        throw EDuplicateDisplayLabel(problem);
    field->SetDisplayLabel(d->DispLabelEdt->text());
}

void TFieldsDlg::EnumChkClick()
{
    d->EnumMmo->setVisible(d->EnumChk->isChecked());
}

void TFieldsDlg::EnumChkExit()
{
    if (TKXField *field = PanelField())
        field->SetEnumerated(d->EnumChk->isChecked());
}

void TFieldsDlg::EnumMmoExit()
{
    if (TKXField *field = PanelField())
        field->SetValues(MemoLines(*d->EnumMmo));
}

// An exception from the conversion or from the field goes up to eventFilter, which shows the
// field's present length again.
void TFieldsDlg::MaxLengthEdtExit()
{
    if (TKXField *field = PanelField())
        field->SetMaxLength(platform::StrToInt(d->MaxLengthEdt->text()));
}

// The editor works on the text in the box, and its result goes back there on OK alone. With
// several items selected, the new mask goes to all of them through EditMaskEdtExit.
void TFieldsDlg::EditMaskSpdClick()
{
    TEditMaskDlg editor;
    editor.InputMask()->setText(d->EditMaskEdt->text());
    if (editor.ShowModal() != platform::mrOk)
        return;
    d->EditMaskEdt->setText(editor.InputMask()->text());
    EditMaskEdtExit();
}

// Picks the write-back for the box that was left. These methods may throw, so the caller has to be
// ready for it, as eventFilter is.
void TFieldsDlg::BoxExit(QObject *box)
{
    if (box == d->EditMaskEdt || box == d->DataTypeEdt)
        EditMaskEdtExit();
    else if (box == d->DispLabelEdt)
        DispLabelEdtExit();
    else if (box == d->EnumChk)
        EnumChkExit();
    else if (box == d->EnumMmo)
        EnumMmoExit();
    else if (box == d->MaxLengthEdt)
        MaxLengthEdtExit();
}

// Refills a box from its field, both for the Escape key and after a refused value. The check box
// has no branch here and keeps its state. Without a panel field, nothing changes.
void TFieldsDlg::BoxEscape(QObject *box)
{
    const TKXField *field = PanelField();
    if (!field)
        return;
    if (box == d->EditMaskEdt || box == d->DataTypeEdt)
        d->EditMaskEdt->setText(field->EditMask());
    else if (box == d->DispLabelEdt)
        d->DispLabelEdt->setText(field->DisplayLabel());
    else if (box == d->EnumMmo)
        d->EnumMmo->setPlainText(field->Values().join(u'\n'));
    else if (box == d->MaxLengthEdt)
        d->MaxLengthEdt->setText(QString::number(field->MaxLength()));
}

// Handles the focus and the Escape key for the six boxes, then passes the event on to the base
// class, so the box itself still gets to see it.
bool TFieldsDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Another window or a pop-up taking the focus leaves it with the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            try {
                BoxExit(watched);
            } catch (...) {
                // A value the field cannot take: the box shows the field's again and, where
                // it still can, keeps the focus, so the dialog does not close over it.
                BoxEscape(watched);
                auto *box = static_cast<QWidget *>(watched);
                if (box->isVisible() && box->isEnabled())
                    box->setFocus(Qt::OtherFocusReason);
                platform::HandleException(std::current_exception());
            }
        }
    } else if (event->type() == QEvent::KeyRelease
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Escape in a box undoes what was typed since the last write-back. For the boxes named in
        // FormCloseQuery it does not close the dialog, as closing is refused while one of them has
        // the focus.
        platform::Guarded([this, watched] { BoxEscape(watched); });
    }
    return TTwoListChooser::eventFilter(watched, event);
}

void TFieldsDlg::FormShow()
{
    // Centred once; it stays where the user then puts it, whatever its size.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        // The frame's size is used, so title bar and borders count: a frame of 500 by 400 on a
        // screen of 1920 by 1080 goes to 710, 340.
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    DisableProperties(TPanelMode::All);
}

// Refuses to close while one of the four text boxes has the focus, whatever the modal result,
// because its text has not been written to the field yet.
bool TFieldsDlg::FormCloseQuery()
{
    const QWidget *focus = focusWidget();
    if (focus == d->EditMaskEdt || focus == d->DispLabelEdt || focus == d->EnumMmo || focus == d->MaxLengthEdt)
        return false;
    // A field included with its identifier as label may meet another field's label.
    if (ModalResult() == platform::mrOk) {
        if (const QString problem = d->FWorkFields.DuplicateDisplayLabel(); !problem.isEmpty())
            throw EDuplicateDisplayLabel(problem);
    }
    return true;
}

// Gives direct access to the fields the dialog works on. Whoever adds or removes fields here has
// to keep DstList in the same order, for instance by calling ChooseAvailableField for each field
// in turn.
TKXFields &TFieldsDlg::WorkFields()
{
    return d->FWorkFields;
}

const TKXFields &TFieldsDlg::WorkFields() const
{
    return d->FWorkFields;
}

} // namespace korvex
