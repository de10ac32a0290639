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

QLabel *Label(QWidget *parent, const char *name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

TValueListDlg::TValueListDlg(QWidget *parent)
    : TForm(parent)
{
    setObjectName(QStringLiteral("ValueListDlg"));
    setFont(DialogFont());

    ValueEdit = new platform::TMaskEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueEdit->installEventFilter(this);
    ValueLbl = Label(this, "ValueLbl", ValueEdit);
    AddValueBtn = DialogButton(this, QStringLiteral("AddValueBtn"), QString(), {});
    ValueList = new platform::TListBox(this);
    ValueList->setObjectName(QStringLiteral("ValueList"));
    ValueList->SetItemHeight(ItemHeight);
    ValuesLbl = Label(this, "ValuesLbl", ValueList);
    RemoveValueBtn = DialogButton(this, QStringLiteral("RemoveValueBtn"), QString(), {});
    OKBtn = DialogButton(this, QStringLiteral("OKBtn"), QString(), {});
    CancelBtn = DialogButton(this, QStringLiteral("CancelBtn"), QString(), {});
    SetOkCancelButtons(OKBtn, CancelBtn);

    setTabOrder(ValueEdit, AddValueBtn);
    setTabOrder(AddValueBtn, ValueList);
    setTabOrder(ValueList, RemoveValueBtn);
    setTabOrder(RemoveValueBtn, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    using platform::GuardedSlot;
    connect(AddValueBtn, &QPushButton::clicked, this, GuardedSlot([this] { AddValueBtnClick(); }));
    connect(RemoveValueBtn, &QPushButton::clicked, this,
            GuardedSlot([this] { RemoveValueBtnClick(); }));
    connect(ValueEdit, &QLineEdit::textChanged, this, [this] { SetButtons(); });
    connect(ValueList, &QListWidget::currentRowChanged, this, [this] { SetButtons(); });
    PlaceControls();
}

void TValueListDlg::Setup(const TKXField &field, const QStringList &values)
{
    FPicking = field.Enumerated();
    ValueList->clear();
    ValueList->SetItemHeight(FPicking ? CheckItemHeight : ItemHeight);
    if (FPicking) {
        QStringList items = field.Values();
        for (const QString &value : values) {
            if (!items.contains(value))
                items << value;
        }
        for (const QString &item : items) {
            auto *listItem = new QListWidgetItem(item);
            listItem->setFlags(listItem->flags() | Qt::ItemIsUserCheckable);
            listItem->setCheckState(values.contains(item) ? Qt::Checked : Qt::Unchecked);
            ValueList->AddItem(listItem);
        }
    } else {
        ValueEdit->SetEditMask(field.EditMask());
        ValueEdit->SetMaxLength(field.MaxLength());
        for (const QString &value : values)
            ValueList->AddItem(value);
    }
    PlaceControls();
    SetButtons();
}

QStringList TValueListDlg::Values() const
{
    QStringList values;
    for (int i = 0; i < ValueList->count(); ++i) {
        const QListWidgetItem *item = ValueList->item(i);
        if (!FPicking || item->checkState() == Qt::Checked)
            values << item->text();
    }
    return values;
}

void TValueListDlg::AddValueBtnClick()
{
    const QString value = ValueEdit->Text();
    if (value.isEmpty())
        return;
    // A value is in the list once.
    int row = int(ValueList->Texts().indexOf(value));
    if (row < 0)
        row = ValueList->AddItem(value);
    ValueList->SetItemIndex(row);
    ValueEdit->SetText(QString());
    ValueEdit->setFocus();
    SetButtons();
}

void TValueListDlg::RemoveValueBtnClick()
{
    const int row = ValueList->ItemIndex();
    if (row < 0)
        return;
    delete ValueList->takeItem(row);
    if (ValueList->count() > 0)
        ValueList->SetItemIndex(std::min(row, ValueList->count() - 1));
    SetButtons();
}

void TValueListDlg::FormShow()
{
    setWindowTitle(LoadStr(sValuesCaption));
    ValueLbl->setText(LoadStr(sValueLabel));
    ValuesLbl->setText(LoadStr(sValuesLabel));
    AddValueBtn->setText(LoadStr(sAddValue));
    RemoveValueBtn->setText(LoadStr(sRemoveValue));
    OKBtn->setText(LoadStr(sOK));
    CancelBtn->setText(LoadStr(sCancel));
    if (FPicking)
        ValueList->setFocus();
    else
        ValueEdit->setFocus();
}

bool TValueListDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the edit adds its value instead of closing the dialog.
    if (watched == ValueEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guarded([this] { AddValueBtnClick(); });
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TValueListDlg::SetButtons()
{
    AddValueBtn->setEnabled(!ValueEdit->Text().isEmpty());
    RemoveValueBtn->setEnabled(ValueList->ItemIndex() >= 0);
}

void TValueListDlg::PlaceControls()
{
    // Picking needs no edit: the list takes its place.
    const int listTop = FPicking ? 24 : 68;
    ValueLbl->setVisible(!FPicking);
    ValueEdit->setVisible(!FPicking);
    AddValueBtn->setVisible(!FPicking);
    RemoveValueBtn->setVisible(!FPicking);
    ValueLbl->setGeometry(8, 8, 201, 13);
    ValueEdit->setGeometry(8, 24, 201, 21);
    AddValueBtn->setGeometry(216, 22, 75, 25);
    ValuesLbl->setGeometry(8, listTop - 16, 201, 13);
    ValueList->setGeometry(8, listTop, 201, 208 - listTop);
    RemoveValueBtn->setGeometry(216, listTop, 75, 25);
    OKBtn->setGeometry(135, 216, 75, 25);
    CancelBtn->setGeometry(216, 216, 75, 25);
    SetClientSize(299, 249);
}

} // namespace korvex
