/*
 * Turns the selected components into rows of property name and value cell. SetComponents stores
 * the selection and Rebuild starts from nothing: it walks the first component's published
 * properties, drops those the others do not share, makes one editor over all the components and
 * hands it to a TPropertyRow. The rows own the editors and live in FRows, while the tree owns the
 * items and cells, so rows and tree have to be cleared together, rows first.
 */
#include "PropertyGrid.h"

#include "PropertyRow_p.h"

#include "design/DesignRegistry.h"

#include <QHeaderView>

#include <optional>

namespace korvex::designer {

using platform::TPropertyEditor;

namespace {

// Values the framework's plain editor can read back from text.
bool IsTypable(const QMetaProperty &property)
{
    // Enums are tested apart because their meta type is their own and matches none of the cases
    // below.
    if (property.isEnumType())
        return true;
    switch (property.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

// The framework's editor for a property no package has an editor for: values it cannot
// read back from text (lists, collections, references) are shown but not typed.
class TPlainProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    platform::TPropertyAttributes GetAttributes() const override
    {
        platform::TPropertyAttributes attributes = TPropertyEditor::GetAttributes();
        if (!IsTypable(Property()))
            attributes |= platform::paReadOnly;
        return attributes;
    }
};

// Any string can be typed, so only a property that cannot be written is made read-only here.
class TPlainStringProperty : public platform::TStringProperty
{
public:
    using TStringProperty::TStringProperty;
    platform::TPropertyAttributes GetAttributes() const override
    {
        platform::TPropertyAttributes attributes = TStringProperty::GetAttributes();
        if (!Property().isWritable())
            attributes |= platform::paReadOnly;
        return attributes;
    }
};

// The published properties a class declares, in declaration order: what its form file holds.
QList<QMetaProperty> PublishedProperties(const QMetaObject *meta)
{
    QList<QMetaProperty> properties;
    // Starting at propertyOffset() leaves out inherited properties: with 3 inherited and 2
    // declared ones, i runs over 3 and 4, and QObject's objectName does not appear.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isDesignable())
            properties << property;
    }
    return properties;
}

std::optional<QMetaProperty> SameProperty(const QObject *component, const QMetaProperty &like)
{
    const QMetaObject *meta = component->metaObject();
    const int index = meta->indexOfProperty(like.name());
    if (index < 0)
        return std::nullopt;
    // The index lookup also covers base classes, so a component derived from the declaring class
    // still matches: the property it inherits has the same enclosing class.
    const QMetaProperty property = meta->property(index);
    // An editor writes through one class's property; a namesake of another class is not it.
    if (property.enclosingMetaObject() != like.enclosingMetaObject())
        return std::nullopt;
    return property;
}

// Asks with the component's own class, so the same inherited property can lead to different
// editors for two components; Rebuild compares the results for that reason.
platform::TPropertyEditorClass EditorClassFor(const QObject *component,
                                              const QMetaProperty &property)
{
    return platform::TDesignRegistry::FindEditor(component->metaObject(), property);
}

std::unique_ptr<TPropertyEditor> MakeEditor(platform::TPropertyEditorClass editorClass,
                                            platform::TDesigner *designer,
                                            const QList<QObject *> &components,
                                            const QMetaProperty &property)
{
    // A registered editor wins; an empty editorClass means none was found, and one of the two
    // plain editors takes over.
    if (editorClass)
        return editorClass(designer, components, property);
    if (property.metaType() == QMetaType::fromType<QString>())
        return std::make_unique<TPlainStringProperty>(designer, components, property);
    return std::make_unique<TPlainProperty>(designer, components, property);
}

} // namespace

TPropertyGrid::TPropertyGrid(platform::TDesigner *designer, QWidget *parent)
    : QTreeWidget(parent)
    , FDesigner(designer)
{
    setObjectName(QStringLiteral("PropertyGrid"));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree itself takes no keyboard focus; the widgets in the value cells do.
    setFocusPolicy(Qt::NoFocus);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->resizeSection(0, 150);
}

TPropertyGrid::~TPropertyGrid()
{
    // The rows' editors go before the cells they fill.
    FRows.clear();
}

void TPropertyGrid::SetComponents(const QList<QObject *> &components)
{
    FComponents.clear();
    // Guarded pointers: an entry that is null, or whose component has been destroyed, is left out
    // by Rebuild.
    for (QObject *component : components)
        FComponents << QPointer<QObject>(component);
    Rebuild();
}

QStringList TPropertyGrid::PropertyNames() const
{
    QStringList names;
    for (int i = 0; i < topLevelItemCount(); ++i)
        names << topLevelItem(i)->text(0);
    return names;
}

QWidget *TPropertyGrid::ValueCell(const QString &propertyName) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(0) == propertyName)
            return itemWidget(topLevelItem(i), 1);
    }
    return nullptr;
}

void TPropertyGrid::Rebuild()
{
    // Destroying a row also ends its connections, so a line edit that loses focus while clear()
    // removes it can no longer commit its text.
    FRows.clear();
    clear();
    QList<QObject *> components;
    for (const QPointer<QObject> &component : std::as_const(FComponents)) {
        if (component)
            components << component.data();
    }
    if (components.isEmpty())
        return;

    const bool several = components.size() > 1;
    for (const QMetaProperty &property : PublishedProperties(components.first()->metaObject())) {
        const platform::TPropertyEditorClass editorClass =
            EditorClassFor(components.first(), property);
        bool shared = true;
        // With a single component mid(1) is empty and the property counts as shared. Otherwise one
        // component without it, or with another editor class, rules it out; two empty classes are
        // equal, and both mean the plain editor.
        for (const QObject *other : components.mid(1)) {
            const std::optional<QMetaProperty> same = SameProperty(other, property);
            if (!same || EditorClassFor(other, *same) != editorClass) {
                shared = false;
                break;
            }
        }
        if (!shared)
            continue;
        std::unique_ptr<TPropertyEditor> editor =
            MakeEditor(editorClass, FDesigner, components, property);
        // The attributes can only be asked of a finished editor, so one is made first and thrown
        // away here if it cannot edit several components. With one component selected the
        // attribute does not matter.
        if (several && !(editor->GetAttributes() & platform::paMultiSelect))
            continue;
        AddRow(std::make_unique<TPropertyRow>(std::move(editor)));
    }
}

void TPropertyGrid::AddRow(std::unique_ptr<TPropertyRow> row)
{
    auto *item = new QTreeWidgetItem(this, {row->Editor().GetName()});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The cell becomes the tree's, but the row stays with FRows, so it is moved there only after
    // its last use here.
    setItemWidget(item, 1, row->CreateCell(this));
    FRows.push_back(std::move(row));
}

} // namespace korvex::designer
