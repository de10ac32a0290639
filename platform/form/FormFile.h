#pragma once

#include "korvexcore_export.h"

#include "rtl/Exception.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Component streaming: a form and the components it owns, as a JSON form file.
//
// A component stores the properties its own class declares (Q_PROPERTY, in declaration
// order) after "Class" and "Name". A property is stored when its value differs from the
// class's default: strings and string lists when not empty, numbers, Booleans and enums
// when not equal to the default named by Q_CLASSINFO("korvex.default.<Property>", "<value>")
// (0 or false when none is named), values of other types that Qt converts to and from text
// (a colour as "#rrggbb") as that text when they are not the type's empty value. A gadget
// value (a font) is stored as an object of its own properties under the same rules, and
// left out when none of them is stored. A component may add a rule of its own: a
// Q_INVOKABLE bool Is<Property>Stored() const that returns false keeps the property out.
// Collections (properties convertible to TCollection*) are stored as arrays of their items'
// gadget properties under the same rule and are filled in place when loading; QObject
// pointers are stored as the referenced component's name. Loading creates every component
// with the form as owner, then applies the stored properties in declaration order: plain
// values through the property's writer, collections filled in place; references are
// resolved last, once every component has its other properties, so a component may refer
// to one before or after it in the file. A collection filled in place is checked by the
// method that Q_CLASSINFO("korvex.check.<Property>", "<method>") names, if any: an
// invokable method returning the problem as a text, empty when there is none; a problem
// fails the loading. While it runs, IsLoading() is true for every component of the form.
// Items are gadgets reached through TCollectionItem::MetaObject(); an item class must derive
// from TCollectionItem by single inheritance (the gadget shares its address).
namespace korvex::platform {

KORVEX_DECLARE_EXCEPTION(EFormFileError, Exception, KORVEXCORE_EXPORT)

/// The classes a form file may hold, by the name stored in "Class".
class KORVEXCORE_EXPORT TFormClasses
{
public:
    /// Creates a component owned by owner; raises Exception when owner cannot own one.
    using Factory = QObject *(*)(QObject *owner);
    static void Register(const QString &className, Factory factory);
    static Factory Find(const QString &className);
    /// The name a form file stores for a class ("korvex::TKorvex" -> "TKorvex").
    static QString ClassName(const QMetaObject &meta);
};

/// Registers class T under its unqualified class name.
template<class T>
void RegisterFormClass()
{
    TFormClasses::Register(TFormClasses::ClassName(T::staticMetaObject),
                           [](QObject *owner) -> QObject * { return new T(owner); });
}

class KORVEXCORE_EXPORT TFormFile
{
public:
    /// Makes the empty form object that a form file is read into; without one the form is a
    /// plain QObject. A widget form comes from the widget library (gui/WidgetForm.h).
    using FormFactory = std::function<std::unique_ptr<QObject>()>;

    /// The form: an object named after the form that owns its components. Raises
    /// EFormFileError naming the file, the component and the property; nothing is kept then.
    /// Components of the classes in passOver are not read at all (a program without widgets
    /// reads the non-visual components of a form that also holds widgets).
    static std::unique_ptr<QObject> Load(const QString &fileName, const FormFactory &makeForm = {},
                                         const QStringList &passOver = {});
    static std::unique_ptr<QObject> Read(const QByteArray &json, const QString &sourceName,
                                         const FormFactory &makeForm = {},
                                         const QStringList &passOver = {});

    /// UTF-8, 2-space indentation, final newline. Raises EFormFileError (naming the form)
    /// for what a form file cannot hold: an unregistered class, duplicate component names,
    /// an enum value without a name, a reference to an object outside the form.
    static QByteArray Write(const QObject &form);
    /// Writes atomically: a failed save leaves the old file as it was.
    static void Save(const QObject &form, const QString &fileName);
};

/// True while the form file reader applies the stored properties of component.
KORVEXCORE_EXPORT bool IsLoading(const QObject *component);

} // namespace korvex::platform
