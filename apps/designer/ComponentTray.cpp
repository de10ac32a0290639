/*
 * Keeps a list with one row per component of the document and reports the selection as component
 * pointers. A change of the document's components rebuilds the rows, a newly added component
 * becomes the selection, and names travel both ways: an edited row renames the component, and a
 * renamed component updates its row. FRebuilding marks changes made by the code itself, so that
 * the handlers for the user's edits and clicks ignore them.
 */
#include "ComponentTray.h"

#include "ComponentPalette.h"
#include "FormDocument.h"

#include "gui/Guard.h"

#include <QScopedValueRollback>

namespace korvex::designer {

namespace {

constexpr int kComponentRole = Qt::UserRole + 1;

} // namespace

TComponentTray::TComponentTray(TFormDocument *document, QWidget *parent)
    : QListWidget(parent)
    , FDocument(document)
{
    setObjectName(QStringLiteral("ComponentTray"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(24, 24));
    setSpacing(1);

    connect(document, &TFormDocument::ComponentsChanged, this, &TComponentTray::Rebuild);
    connect(document, &TFormDocument::ComponentAdded, this,
            [this](QObject *component) { Select({component}); });
    connect(this, &QListWidget::itemChanged, this, &TComponentTray::ItemRenamed);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FRebuilding)
            Q_EMIT SelectionChanged(SelectedComponents());
    });
    Rebuild();
}

QList<QObject *> TComponentTray::SelectedComponents() const
{
    QList<QObject *> components;
    // In tray order, not in the order of clicking.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            components << ComponentOf(item(row));
    }
    return components;
}

void TComponentTray::Select(const QList<QObject *> &components)
{
    {
        // Each setSelected() can raise itemSelectionChanged; the flag holds these back so that one
        // SelectionChanged goes out at the end. The block closes before that, so its slots run
        // with the flag restored.
        QScopedValueRollback<bool> rebuilding(FRebuilding, true);
        clearSelection();
        for (QObject *component : components) {
            if (QListWidgetItem *row = ItemOf(component)) {
                row->setSelected(true);
                // The last component found ends up as the current item. The command has no Clear
                // flag, so rows selected earlier in the loop stay selected.
                setCurrentItem(row, QItemSelectionModel::Current);
            }
        }
    }
    Q_EMIT SelectionChanged(SelectedComponents());
}

QListWidgetItem *TComponentTray::ItemOf(const QObject *component) const
{
    for (int row = 0; row < count(); ++row) {
        if (ComponentOf(item(row)) == component)
            return item(row);
    }
    return nullptr;
}

QObject *TComponentTray::ComponentOf(const QListWidgetItem *item) const
{
    return item->data(kComponentRole).value<QObject *>();
}

void TComponentTray::Rebuild()
{
    // Read before clear() deletes the rows. The old pointers are only compared in ItemOf(), so a
    // component that no longer has a row simply drops out of the selection.
    const QList<QObject *> selected = SelectedComponents();
    {
        QScopedValueRollback<bool> rebuilding(FRebuilding, true);
        clear();
        // A component can survive many rebuilds; keeping its old connections would run showName
        // once more for each of them.
        for (const QMetaObject::Connection &connection : std::as_const(FNameConnections))
            disconnect(connection);
        FNameConnections.clear();
        for (QObject *component : FDocument->Components()) {
            auto *row = new QListWidgetItem(
                TComponentPalette::PictureOf(component->metaObject()), component->objectName());
            row->setData(kComponentRole, QVariant::fromValue(component));
            row->setToolTip(QString::fromLatin1(component->metaObject()->className()));
            row->setFlags(row->flags() | Qt::ItemIsEditable);
            addItem(row);
            // A name changed elsewhere (a property editor, the document) shows here too.
            auto showName = [this, component] {
                // The row is looked up each time because a rebuild deletes the old items.
                if (QListWidgetItem *shown = ItemOf(component)) {
                    QScopedValueRollback<bool> rebuilding(FRebuilding, true);
                    QSignalBlocker blocker(this);
                    shown->setText(component->objectName());
                }
            };
            FNameConnections << connect(component, &QObject::objectNameChanged, this, showName);
        }
        for (QObject *component : selected) {
            if (QListWidgetItem *row = ItemOf(component))
                row->setSelected(true);
        }
    }
    Q_EMIT SelectionChanged(SelectedComponents());
}

void TComponentTray::ItemRenamed(QListWidgetItem *item)
{
    if (FRebuilding)
        return;
    QObject *component = ComponentOf(item);
    if (!component)
        return;
    const QString typed = item->text().trimmed();
    const bool renamed = platform::Guarded([&] { FDocument->RenameComponent(component, typed); });
    // If only blanks were added around the name, typed equals the old name while the item still
    // shows the blanks, so the texts are compared as well.
    if (!renamed || item->text() != component->objectName()) {
        // The refused (or trimmed) name gives way to the one the component has.
        QScopedValueRollback<bool> rebuilding(FRebuilding, true);
        // Without the flag this setText() would come back into this method through itemChanged.
        item->setText(component->objectName());
    }
}

} // namespace korvex::designer
