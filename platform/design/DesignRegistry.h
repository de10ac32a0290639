#pragma once

#include "korvexdesigner_export.h"

#include "design/PropertyEditor.h"

#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What a design-time package registers: components on palette pages and the property editors
// the designer uses for their properties.
namespace korvex::platform {

using TPropertyEditorClass = std::unique_ptr<TPropertyEditor> (*)(
    TDesigner *designer, QList<QObject *> components, QMetaProperty property);

template<class Editor>
TPropertyEditorClass EditorClassOf()
{
    return [](TDesigner *designer, QList<QObject *> components,
              QMetaProperty property) -> std::unique_ptr<TPropertyEditor> {
        return std::make_unique<Editor>(designer, std::move(components), property);
    };
}

struct TPalettePage
{
    QString Name;
    std::vector<const QMetaObject *> Classes;
};

/// Puts the classes on the palette page (created at the end when new), in the given order.
KORVEXDESIGNER_EXPORT void RegisterComponents(const QString &page,
                                        const std::vector<const QMetaObject *> &classes);

/// The designer uses editorClass for the property propertyName (empty: every property) of
/// propertyType on componentClass and its descendants (nullptr: every class).
KORVEXDESIGNER_EXPORT void RegisterPropertyEditor(QMetaType propertyType,
                                            const QMetaObject *componentClass,
                                            const QString &propertyName,
                                            TPropertyEditorClass editorClass);

class KORVEXDESIGNER_EXPORT TDesignRegistry
{
public:
    static const std::vector<TPalettePage> &Pages();
    /// The registered editor class for the property of a component of class componentClass;
    /// the most specific registration wins (name before class before type alone), and among
    /// equals the last one. nullptr when none matches.
    static TPropertyEditorClass FindEditor(const QMetaObject *componentClass,
                                           const QMetaProperty &property);
    /// The name under which a palette picture is found: the class name in capitals
    /// ("korvex::TKorvex" -> "TKORVEX").
    static QString PalettePictureName(const QMetaObject *componentClass);
    /// Forgets every registration (a designer that unloads its packages; tests).
    static void Clear();
};

} // namespace korvex::platform
