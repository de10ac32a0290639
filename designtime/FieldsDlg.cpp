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
constexpr double OneThird = 1.0 / 3;
constexpr double TwoThirds = 2.0 / 3;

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
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString TypeName(const platform::TFieldDef *definition)
{
    const QStringList &names = platform::FieldTypeNames();
    if (!definition || definition->DataType < 0 || definition->DataType >= names.size())
        return names.front();
    return names.at(definition->DataType);
}

} // namespace

TFieldsDlg::TFieldsDlg(QWidget *parent)
    : TTwoListChooser(FieldsChooser(), parent)
{
    setObjectName(QStringLiteral("FieldsDlg"));
    setWindowTitle(TTexts::tr("Select Fieldnames"));
    SrcLbl->setText(TTexts::tr("&Available fields:"));
    DstLbl->setText(TTexts::tr("&Selected fields:"));

    CreatePropertyPanel();

    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), TTexts::tr("OK"), {327, 337, 75, 25});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), TTexts::tr("Cancel"),
                             {414, 337, 75, 25});
    SetOkCancelButtons(OKBtn, CancelBtn);
    for (QPushButton *button : {OKBtn, CancelBtn})
        platform::SetAnchors(button, platform::akRight | platform::akBottom);

    setTabOrder(SrcList, DstList);
    setTabOrder(DstList, EditMaskEdt);
    setTabOrder(EditMaskEdt, DispLabelEdt);
    setTabOrder(DispLabelEdt, EnumChk);
    setTabOrder(EnumChk, EnumMmo);
    setTabOrder(EnumMmo, MaxLengthEdt);
    setTabOrder(MaxLengthEdt, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
}

TFieldsDlg::~TFieldsDlg() = default;

void TFieldsDlg::CreatePropertyPanel()
{
    PropPnl = BevelPanel(this, QStringLiteral("PropPnl"), {5, 185, 484, 141});
    PropPnl->setEnabled(false);

    EditMaskEdt = PanelEdit(PropPnl, QStringLiteral("EditMaskEdt"), {13, 32, 147, 21});
    EditMaskLbl = PanelLabel(PropPnl, QStringLiteral("EditMaskLbl"), TTexts::tr("&Editmask:"),
                             {13, 19}, EditMaskEdt);
    auto *maskButton = new QToolButton(PropPnl);
    maskButton->setObjectName(QStringLiteral("EditMaskSpd"));
    maskButton->setAutoRaise(true);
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
    EditMaskSpd = maskButton;

    DispLabelEdt = PanelEdit(PropPnl, QStringLiteral("DispLabelEdt"), {198, 32, 147, 21});
    DispLabelLbl = PanelLabel(PropPnl, QStringLiteral("DispLabelLbl"),
                              TTexts::tr("&Displaylabel:"), {198, 19}, DispLabelEdt);

    EnumChk = new QCheckBox(TTexts::tr("E&numerated:"), PropPnl);
    EnumChk->setObjectName(QStringLiteral("EnumChk"));
    EnumChk->setGeometry(352, 15, 119, 17);
    // The box after its caption: right of it, and left of it in a dialog laid out right to
    // left.
    EnumChk->setLayoutDirection(QApplication::layoutDirection() == Qt::RightToLeft
                                    ? Qt::LeftToRight
                                    : Qt::RightToLeft);
    EnumMmo = new QPlainTextEdit(PropPnl);
    EnumMmo->setObjectName(QStringLiteral("EnumMmo"));
    EnumMmo->setGeometry(354, 32, 117, 92);
    EnumMmo->setTabChangesFocus(true);
    EnumMmo->hide();

    MaxLengthEdt = PanelEdit(PropPnl, QStringLiteral("MaxLengthEdt"), {13, 103, 147, 21});
    MaxLengthLbl = PanelLabel(PropPnl, QStringLiteral("MaxLengthLbl"),
                              TTexts::tr("&Max length:"), {13, 90}, MaxLengthEdt);

    DataTypeEdt = PanelEdit(PropPnl, QStringLiteral("DataTypeEdt"), {198, 103, 147, 21});
    DataTypeEdt->setReadOnly(true);
    DataTypeEdt->setFocusPolicy(Qt::ClickFocus);
    QPalette silver = DataTypeEdt->palette();
    silver.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    DataTypeEdt->setPalette(silver);
    DataTypeLbl = PanelLabel(PropPnl, QStringLiteral("DataTypeLbl"), TTexts::tr("Datat&ype:"),
                             {198, 90}, DataTypeEdt);

    for (QWidget *box : QList<QWidget *>{EditMaskEdt, DispLabelEdt, EnumChk, EnumMmo, MaxLengthEdt,
                                         DataTypeEdt})
        box->installEventFilter(this);

    using platform::SetGrowth;
    SetGrowth(PropPnl, {0, ChooserShare, 1, 1});
    SetGrowth(EditMaskEdt, {0, 0, OneThird, 0});
    SetGrowth(EditMaskSpd, {OneThird, 0, OneThird, 0});
    SetGrowth(MaxLengthEdt, {0, 0, OneThird, 0});
    for (QWidget *label : QList<QWidget *>{DispLabelLbl, DataTypeLbl})
        SetGrowth(label, {OneThird, 0, OneThird, 0});
    for (QWidget *box : QList<QWidget *>{DispLabelEdt, DataTypeEdt})
        SetGrowth(box, {OneThird, 0, TwoThirds, 0});
    SetGrowth(EnumChk, {TwoThirds, 0, 1, 0});
    SetGrowth(EnumMmo, {TwoThirds, 0, 1, 1});

    using platform::GuardedSlot;
    connect(EnumChk, &QCheckBox::toggled, this, GuardedSlot([this] { EnumChkClick(); }));
    connect(maskButton, &QToolButton::clicked, this, GuardedSlot([this] { EditMaskSpdClick(); }));
}

void TFieldsDlg::AddAvailableField(const QString &identifier, const platform::TFieldDef &definition)
{
    FDefinitions.push_back(std::make_unique<platform::TFieldDef>(definition));
    SrcList->AddItem(identifier,
                     QVariant::fromValue<const platform::TFieldDef *>(FDefinitions.back().get()));
}

bool TFieldsDlg::ChooseAvailableField(const QString &name)
{
    // Exactly first: a server that tells letter cases apart may have both "a" and "A".
    for (int i = 0; i < SrcList->count(); ++i) {
        if (SrcList->item(i)->text() == name) {
            DstList->AddItem(SrcList->takeItem(i));
            return true;
        }
    }
    for (int i = 0; i < SrcList->count(); ++i) {
        if (SrcList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            DstList->AddItem(SrcList->takeItem(i));
            return true;
        }
    }
    return false;
}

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

void TFieldsDlg::MovingToDst(const QListWidgetItem &item, int)
{
    SetNewFieldDefaults(*FWorkFields.Add(), item.text(), DefinitionOf(item));
}

void TFieldsDlg::MovingToSrc(const QListWidgetItem &, int index)
{
    FWorkFields.Delete(index);
}

void TFieldsDlg::ExchangingItems(int index, int newIndex)
{
    FWorkFields.Exchange(index, newIndex);
}

void TFieldsDlg::ExcludeBtnClick()
{
    TTwoListChooser::ExcludeBtnClick();
    DstListClick();
}

void TFieldsDlg::ExcAllBtnClick(QObject *sender)
{
    FWorkFields.Clear();
    TTwoListChooser::ExcAllBtnClick(sender);
    DisableProperties(TPanelMode::All);
}

void TFieldsDlg::DstListClick()
{
    const int selected = DstList->SelCount();
    if (selected == 0) {
        DisableProperties(TPanelMode::All);
    } else if (selected == 1) {
        EnableProperties();
        ShowPropertyData(TPanelMode::All);
    } else {
        EnableProperties();
        DisableProperties(TPanelMode::Some);
        ShowPropertyData(TPanelMode::Some);
    }
    SetButtons();
}

void TFieldsDlg::DisableProperties(TPanelMode mode)
{
    if (mode == TPanelMode::All) {
        // Disabling the panel takes the focus from its box, which writes back first.
        PropPnl->setEnabled(false);
        FPanelItem = nullptr;
        FPanelItems.clear();
        ClearPropertyData();
        return;
    }
    for (QWidget *control : DetailControls())
        control->setEnabled(false);
}

QList<QWidget *> TFieldsDlg::DetailControls() const
{
    return {DispLabelLbl, DispLabelEdt, EnumChk, EnumMmo,
            MaxLengthLbl, MaxLengthEdt, DataTypeLbl, DataTypeEdt};
}

void TFieldsDlg::EnableProperties()
{
    for (QWidget *control : DetailControls())
        control->setEnabled(true);
    PropPnl->setEnabled(true);
}

void TFieldsDlg::ClearPropertyData()
{
    for (QLineEdit *box : {EditMaskEdt, DispLabelEdt, MaxLengthEdt, DataTypeEdt})
        box->clear();
    EnumChk->setChecked(false);
    EnumMmo->clear();
    EnumChkClick();
}

void TFieldsDlg::ShowPropertyData(TPanelMode mode)
{
    const int current = DstList->ItemIndex();
    if (current < 0)
        return;
    const QListWidgetItem *item = DstList->item(current);
    const TKXField *field = FWorkFields.Items(current);
    FPanelItem = item;
    FPanelItems.clear();
    if (mode == TPanelMode::All) {
        FPanelItems << item;
    } else {
        for (int i = 0; i < DstList->count(); ++i) {
            if (DstList->Selected(i))
                FPanelItems << DstList->item(i);
        }
    }

    EditMaskEdt->setText(field->EditMask());
    if (mode == TPanelMode::All) {
        DispLabelEdt->setText(field->DisplayLabel());
        EnumChk->setChecked(field->Enumerated());
        if (EnumChk->isChecked() && !field->Values().isEmpty())
            EnumMmo->setPlainText(field->Values().join(u'\n'));
        else
            EnumMmo->clear();
        DataTypeEdt->setText(TypeName(DefinitionOf(*item)));
        MaxLengthEdt->setText(QString::number(field->MaxLength()));
    } else {
        DispLabelEdt->clear();
        DataTypeEdt->clear();
        MaxLengthEdt->clear();
        EnumChk->setChecked(false);
    }
    EnumChkClick();
}

TKXField *TFieldsDlg::FieldOfItem(const QListWidgetItem *item) const
{
    if (!item)
        return nullptr;
    for (int i = 0; i < DstList->count() && i < FWorkFields.Count(); ++i) {
        if (DstList->item(i) == item)
            return FWorkFields.Items(i);
    }
    return nullptr;
}

TKXField *TFieldsDlg::PanelField() const
{
    return FieldOfItem(FPanelItem);
}

void TFieldsDlg::EditMaskEdtExit()
{
    for (const QListWidgetItem *item : std::as_const(FPanelItems)) {
        if (TKXField *field = FieldOfItem(item))
            field->SetEditMask(EditMaskEdt->text());
    }
}

void TFieldsDlg::DispLabelEdtExit()
{
    TKXField *field = PanelField();
    if (!field)
        return;
    // A label another chosen field has is refused: the end user could not tell them apart.
    TKXFields trial;
    trial.Assign(FWorkFields);
    trial.Items(field->Index())->SetDisplayLabel(DispLabelEdt->text());
    if (const QString problem = trial.DuplicateDisplayLabel(); !problem.isEmpty())
        throw EDuplicateDisplayLabel(problem);
    field->SetDisplayLabel(DispLabelEdt->text());
}

void TFieldsDlg::EnumChkClick()
{
    EnumMmo->setVisible(EnumChk->isChecked());
}

void TFieldsDlg::EnumChkExit()
{
    if (TKXField *field = PanelField())
        field->SetEnumerated(EnumChk->isChecked());
}

void TFieldsDlg::EnumMmoExit()
{
    if (TKXField *field = PanelField())
        field->SetValues(MemoLines(*EnumMmo));
}

void TFieldsDlg::MaxLengthEdtExit()
{
    if (TKXField *field = PanelField())
        field->SetMaxLength(platform::StrToInt(MaxLengthEdt->text()));
}

void TFieldsDlg::EditMaskSpdClick()
{
    TEditMaskDlg editor;
    editor.InputMask()->setText(EditMaskEdt->text());
    if (editor.ShowModal() != platform::mrOk)
        return;
    EditMaskEdt->setText(editor.InputMask()->text());
    EditMaskEdtExit();
}

void TFieldsDlg::BoxExit(QObject *box)
{
    if (box == EditMaskEdt || box == DataTypeEdt)
        EditMaskEdtExit();
    else if (box == DispLabelEdt)
        DispLabelEdtExit();
    else if (box == EnumChk)
        EnumChkExit();
    else if (box == EnumMmo)
        EnumMmoExit();
    else if (box == MaxLengthEdt)
        MaxLengthEdtExit();
}

void TFieldsDlg::BoxEscape(QObject *box)
{
    const TKXField *field = PanelField();
    if (!field)
        return;
    if (box == EditMaskEdt || box == DataTypeEdt)
        EditMaskEdt->setText(field->EditMask());
    else if (box == DispLabelEdt)
        DispLabelEdt->setText(field->DisplayLabel());
    else if (box == EnumMmo)
        EnumMmo->setPlainText(field->Values().join(u'\n'));
    else if (box == MaxLengthEdt)
        MaxLengthEdt->setText(QString::number(field->MaxLength()));
}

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
        platform::Guarded([this, watched] { BoxEscape(watched); });
    }
    return TTwoListChooser::eventFilter(watched, event);
}

void TFieldsDlg::FormShow()
{
    // Centred once; it stays where the user then puts it, whatever its size.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    DisableProperties(TPanelMode::All);
}

bool TFieldsDlg::FormCloseQuery()
{
    const QWidget *focus = focusWidget();
    if (focus == EditMaskEdt || focus == DispLabelEdt || focus == EnumMmo || focus == MaxLengthEdt)
        return false;
    // A field included with its identifier as label may meet another field's label.
    if (ModalResult() == platform::mrOk) {
        if (const QString problem = FWorkFields.DuplicateDisplayLabel(); !problem.isEmpty())
            throw EDuplicateDisplayLabel(problem);
    }
    return true;
}

} // namespace korvex
