/*
 * Ties one property editor to the widgets of its value cell. The editor's attributes decide
 * whether the cell is a combo box or a line edit and whether it has a dialog button. User input
 * arrives in Commit or OpenDialog, and both finish with Refresh, which the components' change
 * signals also call. FShown, the text last taken from the editor, tells Commit whether the user
 * changed anything, and FCommitting keeps the two from running inside each other.
 */
#include "PropertyRow_p.h"

#include "gui/Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>

namespace korvex::designer {

using platform::paDialog;
using platform::paReadOnly;
using platform::paSortList;
using platform::paValueList;

TPropertyRow::TPropertyRow(std::unique_ptr<platform::TPropertyEditor> editor, QObject *parent)
    : QObject(parent)
    , FEditor(std::move(editor))
    , FAttributes(FEditor->GetAttributes())
{
    FEditor->Initialize();
    ListenToChanges();
}

TPropertyRow::~TPropertyRow() = default;

QWidget *TPropertyRow::CreateCell(QWidget *parent)
{
    auto *cell = new QWidget(parent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString name = FEditor->GetName();
    const bool typable = !(FAttributes & paReadOnly);

    if (FAttributes & paValueList) {
        FBox = new QComboBox(cell);
        FBox->setObjectName(name);
        FBox->setEditable(typable);
        FBox->setFrame(false);
        QStringList values;
        platform::Guarded([&] {
            FEditor->GetValues([&values](const QString &value) { values << value; });
        });
        if (FAttributes & paSortList) {
            std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) {
                return QString::localeAwareCompare(a.toUpper(), b.toUpper()) < 0;
            });
        }
        FBox->addItems(values);
        // By default Enter in an editable box would append the typed text to the list.
        FBox->setInsertPolicy(QComboBox::NoInsert);
        // activated is emitted for the user's choice only, so the setCurrentIndex in Refresh does
        // not come back as a commit.
        connect(FBox, &QComboBox::activated, this,
                [this](int index) { Commit(FBox->itemText(index)); });
        if (typable) {
            connect(FBox->lineEdit(), &QLineEdit::editingFinished, this,
                    [this] { Commit(FBox->lineEdit()->text()); });
        }
        layout->addWidget(FBox, 1);
    } else {
        FEdit = new QLineEdit(cell);
        FEdit->setObjectName(name);
        FEdit->setFrame(false);
        FEdit->setReadOnly(!typable);
        // editingFinished comes on Enter and again when focus leaves; Commit drops the second one
        // because the text then equals FShown.
        if (typable)
            connect(FEdit, &QLineEdit::editingFinished, this, [this] { Commit(FEdit->text()); });
        layout->addWidget(FEdit, 1);
    }
    if (FAttributes & paDialog) {
        FDialogButton = new QToolButton(cell);
        FDialogButton->setObjectName(name + QStringLiteral("Button"));
        FDialogButton->setText(QStringLiteral("..."));
        FDialogButton->setToolTip(QStringLiteral("Edit %1").arg(name));
        FDialogButton->setAutoRaise(false);
        connect(FDialogButton, &QToolButton::clicked, this, &TPropertyRow::OpenDialog);
        layout->addWidget(FDialogButton);
    }
    Refresh();
    return cell;
}

void TPropertyRow::Refresh()
{
    FShown = ShownValue();
    // Text that is already right is left alone, which keeps the cursor in place. Before CreateCell
    // has run both widget pointers are null and only FShown is updated.
    if (FEdit && FEdit->text() != FShown) {
        FEdit->setText(FShown);
        FEdit->setCursorPosition(0);
    }
    if (FBox) {
        if (FBox->isEditable()) {
            if (FBox->lineEdit()->text() != FShown)
                FBox->setEditText(FShown);
        } else {
            // A text that is not in the list gives index -1, which leaves the box blank; differing
            // values of several components show up this way.
            FBox->setCurrentIndex(FBox->findText(FShown));
        }
    }
}

QString TPropertyRow::ShownValue() const
{
    // Several components that hold different values show none.
    QString value;
    platform::Guarded([&] {
        if (FEditor->PropCount() < 2 || FEditor->AllEqual())
            value = FEditor->GetValue();
    });
    return value;
}

void TPropertyRow::Commit(const QString &text)
{
    // Components with differing values show an empty text, so passing through the untouched field
    // equals FShown and does not overwrite them.
    if (FCommitting || text == FShown)
        return;
    // Should a dialog open during SetValue, the field loses focus and emits editingFinished again;
    // the flag drops that nested call and is reset on every way out.
    QScopedValueRollback<bool> committing(FCommitting, true);
    platform::Guarded([&] { FEditor->SetValue(text); });
    Refresh();
}

void TPropertyRow::OpenDialog()
{
    if (FCommitting)
        return;
    // Shares Commit's flag, so the cell cannot commit its text while the editor's dialog is open.
    QScopedValueRollback<bool> committing(FCommitting, true);
    platform::Guarded([&] { FEditor->Edit(); });
    Refresh();
}

void TPropertyRow::ListenToChanges()
{
    // notifySignal() is a QMetaMethod, and connecting it needs the slot in the same form. Refresh
    // must therefore stay a declared slot without parameters, or the lookup by this text fails.
    const QMetaMethod refresh =
        staticMetaObject.method(staticMetaObject.indexOfSlot("Refresh()"));
    const QByteArray name = FEditor->GetName().toLatin1();
    // The components may be of different classes that share the property.
    for (int i = 0; i < FEditor->PropCount(); ++i) {
        QObject *component = FEditor->GetComponent(i);
        if (!component)
            continue;
        const QMetaObject *meta = component->metaObject();
        // Looked up by name in each class, as the index may differ. An unknown name gives an
        // invalid property, which has no notify signal and is skipped.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
        if (property.hasNotifySignal())
            connect(component, property.notifySignal(), this, refresh);
    }
}

} // namespace korvex::designer
