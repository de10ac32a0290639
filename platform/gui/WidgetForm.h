#pragma once

#include "korvexrt_export.h"

#include "form/FormFile.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <type_traits>

// Widget forms: a form file read into a QWidget, so that widget components become child
// widgets of the form while the non-visual ones stay QObject children of the same form.
// A widget form is saved with TFormFile::Save like any other form.
namespace korvex::platform {

/// The form of fileName as a widget named after the form. Raises EFormFileError naming the
/// file, the component and the property; nothing is kept then.
KORVEXRT_EXPORT std::unique_ptr<QWidget> LoadWidgetForm(const QString &fileName);
KORVEXRT_EXPORT std::unique_ptr<QWidget> ReadWidgetForm(const QByteArray &json,
                                                        const QString &sourceName);

/// The widget that owner is, for a component of class className; raises EFormFileError
/// when owner is not a widget (a widget component needs a widget form).
KORVEXRT_EXPORT QWidget *WidgetOwner(QObject *owner, const QString &className);

/// Registers the widget class T for form files: it can be read into widget forms only.
template<class T>
void RegisterWidgetFormClass()
{
    static_assert(std::is_base_of_v<QWidget, T>, "a widget form class is a QWidget");
    TFormClasses::Register(
        TFormClasses::ClassName(T::staticMetaObject), [](QObject *owner) -> QObject * {
            return new T(WidgetOwner(owner, TFormClasses::ClassName(T::staticMetaObject)));
        });
}

} // namespace korvex::platform
