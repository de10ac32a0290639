/*
 * Lets the user put together a list of values, either by checking items of a field's pick list or
 * by typing values one at a time. Setup comes first: it sets FPicking, fills the list and lays the
 * controls out for that mode. FPicking then decides what FormShow focuses and which items Values
 * returns. The list widget itself holds the values, so Values has to be read while the dialog
 * still exists.
 */
#include "dialog/ValueListDlg.h"

#include "core/KXFields.h"
#include "dialog/DialogLook_p.h"
#include "gui/Guard.h"
#include "gui/ListBox.h"
#include "mask/MaskEdit.h"
#include "support/KXStrings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace korvex {

namespace {

constexpr int ItemHeight = 13;
// Room for a check box.
constexpr int CheckItemHeight = 17;

// The buddy must exist already, so the constructor creates the edit and the list before their
// labels. Qt moves the focus to the buddy when the label's shortcut key is pressed.
QLabel *Label(QWidget *parent, const char *name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The edit, the list and the labels are children of the dialog, which deletes them; these pointers
// own nothing.
struct TValueListDlg::Private
{
    QLabel *ValueLbl = nullptr;
    platform::TMaskEdit *ValueEdit = nullptr;
    QPushButton *AddValueBtn = nullptr;
    QLabel *ValuesLbl = nullptr;
    platform::TListBox *ValueList = nullptr;
    QPushButton *RemoveValueBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    // False until Setup, so a new dialog starts in the typing layout.
    bool FPicking = false;
};

TValueListDlg::TValueListDlg(QWidget *parent)
    : TForm(parent)
    , d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("ValueListDlg"));
    setFont(DialogFont());
    SetFitsDesignToTexts(true);

    d->ValueEdit = new platform::TMaskEdit(this);
    d->ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    d->ValueEdit->installEventFilter(this);
    d->ValueLbl = Label(this, "ValueLbl", d->ValueEdit);
    d->AddValueBtn = DialogButton(this, QStringLiteral("AddValueBtn"), QString(), {});
    d->ValueList = new platform::TListBox(this);
    d->ValueList->setObjectName(QStringLiteral("ValueList"));
    d->ValueList->SetItemHeight(ItemHeight);
    d->ValuesLbl = Label(this, "ValuesLbl", d->ValueList);
    d->RemoveValueBtn = DialogButton(this, QStringLiteral("RemoveValueBtn"), QString(), {});
    d->OKBtn = DialogButton(this, QStringLiteral("OKBtn"), QString(), {});
    d->CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), QString(), {});
    SetOkCancelButtons(d->OKBtn, d->CancelBtn);

    // The pairs form one chain, each starting where the one before ended; to add a control, split
    // a pair around it.
    setTabOrder(d->ValueEdit, d->AddValueBtn);
    setTabOrder(d->AddValueBtn, d->ValueList);
    setTabOrder(d->ValueList, d->RemoveValueBtn);
    setTabOrder(d->RemoveValueBtn, d->OKBtn);
    setTabOrder(d->OKBtn, d->CancelBtn);

    using platform::GuardedSlot;
    connect(d->AddValueBtn, &QPushButton::clicked, this, GuardedSlot([this] { AddValueBtnClick(); }));
    connect(d->RemoveValueBtn, &QPushButton::clicked, this,
            GuardedSlot([this] { RemoveValueBtnClick(); }));
    connect(d->ValueEdit, &QLineEdit::textChanged, this, [this] { SetButtons(); });
    connect(d->ValueList, &QListWidget::currentRowChanged, this, [this] { SetButtons(); });
    PlaceControls();
}

TValueListDlg::~TValueListDlg() = default;

QLabel *TValueListDlg::ValueLbl() const
{
    return d->ValueLbl;
}

platform::TMaskEdit *TValueListDlg::ValueEdit() const
{
    return d->ValueEdit;
}

QPushButton *TValueListDlg::AddValueBtn() const
{
    return d->AddValueBtn;
}

QLabel *TValueListDlg::ValuesLbl() const
{
    return d->ValuesLbl;
}

platform::TListBox *TValueListDlg::ValueList() const
{
    return d->ValueList;
}

QPushButton *TValueListDlg::RemoveValueBtn() const
{
    return d->RemoveValueBtn;
}

QPushButton *TValueListDlg::OKBtn() const
{
    return d->OKBtn;
}

QPushButton *TValueListDlg::CancelBtn() const
{
    return d->CancelBtn;
}

void TValueListDlg::Setup(const TKXField &field, const QStringList &values)
{
    d->FPicking = field.Enumerated();
    d->ValueList->clear();
    d->ValueList->SetItemHeight(d->FPicking ? CheckItemHeight : ItemHeight);
    if (d->FPicking) {
        // Criterion values outside the pick list go at the end, once each. A pick list of A, B
        // with the values C, B gives the items A, B, C with B and C checked; Values then returns
        // B, C, in list order and not in the order passed in.
        QStringList items = field.Values();
        for (const QString &value : values) {
            if (!items.contains(value))
                items << value;
        }
        for (const QString &item : items) {
            auto *listItem = new QListWidgetItem(item);
            listItem->setFlags(listItem->flags() | Qt::ItemIsUserCheckable);
            listItem->setCheckState(values.contains(item) ? Qt::Checked : Qt::Unchecked);
            d->ValueList->AddItem(listItem);
        }
    } else {
        d->ValueEdit->SetEditMask(field.EditMask());
        d->ValueEdit->SetMaxLength(field.MaxLength());
        for (const QString &value : values)
            d->ValueList->AddItem(value);
    }
    PlaceControls();
    SetButtons();
}

QStringList TValueListDlg::Values() const
{
    QStringList values;
    for (int i = 0; i < d->ValueList->count(); ++i) {
        const QListWidgetItem *item = d->ValueList->item(i);
        if (!d->FPicking || item->checkState() == Qt::Checked)
            values << item->text();
    }
    return values;
}

// Runs for the button and for Enter in the edit. Enter can come while the edit is empty and the
// button disabled, hence the check for an empty value.
void TValueListDlg::AddValueBtnClick()
{
    const QString value = d->ValueEdit->Text();
    if (value.isEmpty())
        return;
    // A value is in the list once.
    int row = int(d->ValueList->Texts().indexOf(value));
    if (row < 0)
        row = d->ValueList->AddItem(value);
    d->ValueList->SetItemIndex(row);
    d->ValueEdit->SetText(QString());
    d->ValueEdit->setFocus();
    SetButtons();
}

void TValueListDlg::RemoveValueBtnClick()
{
    const int row = d->ValueList->ItemIndex();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete d->ValueList->takeItem(row);
    // The selection stays at the same row or moves up to the new last one: removing row 2 of three
    // items leaves two, and min(2, 1) selects row 1. An emptied list has no row to select.
    if (d->ValueList->count() > 0)
        d->ValueList->SetItemIndex(std::min(row, d->ValueList->count() - 1));
    SetButtons();
}

// The constructor leaves labels and buttons without text; they get it here. The focus depends on
// the mode because the edit is hidden while picking.
void TValueListDlg::FormShow()
{
    setWindowTitle(LoadStr(sValuesCaption));
    d->ValueLbl->setText(LoadStr(sValueLabel));
    d->ValuesLbl->setText(LoadStr(sValuesLabel));
    d->AddValueBtn->setText(LoadStr(sAddValue));
    d->RemoveValueBtn->setText(LoadStr(sRemoveValue));
    d->OKBtn->setText(LoadStr(sOK));
    d->CancelBtn->setText(LoadStr(sCancel));
    if (d->FPicking)
        d->ValueList->setFocus();
    else
        d->ValueEdit->setFocus();
}

bool TValueListDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the edit adds its value instead of closing the dialog.
    if (watched == d->ValueEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even when there is nothing to add, so Enter in an empty edit
            // does not go on to the dialog either.
            platform::Guarded([this] { AddValueBtnClick(); });
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TValueListDlg::SetButtons()
{
    d->AddValueBtn->setEnabled(!d->ValueEdit->Text().isEmpty());
    d->RemoveValueBtn->setEnabled(d->ValueList->ItemIndex() >= 0);
}

void TValueListDlg::PlaceControls()
{
    // Picking needs no edit: the list takes its place.
    const int listTop = d->FPicking ? 24 : 68;
    d->ValueLbl->setVisible(!d->FPicking);
    d->ValueEdit->setVisible(!d->FPicking);
    d->AddValueBtn->setVisible(!d->FPicking);
    d->RemoveValueBtn->setVisible(!d->FPicking);
    d->ValueLbl->setGeometry(8, 8, 201, 13);
    d->ValueEdit->setGeometry(8, 24, 201, 21);
    d->AddValueBtn->setGeometry(216, 22, 75, 25);
    // The list's bottom stays at 208 in both modes: 68 + 140 when typing, 24 + 184 when picking.
    // Its label sits 16 above it, at 52 or at 8, where the hidden value label would be.
    d->ValuesLbl->setGeometry(8, listTop - 16, 201, 13);
    d->ValueList->setGeometry(8, listTop, 201, 208 - listTop);
    d->RemoveValueBtn->setGeometry(216, listTop, 75, 25);
    d->OKBtn->setGeometry(135, 216, 75, 25);
    d->CancelBtn->setGeometry(216, 216, 75, 25);
    SetClientSize(299, 249);
}

bool TValueListDlg::Picking() const
{
    return d->FPicking;
}

} // namespace korvex
