#pragma once

#include "korvexcore_export.h"

#include <QObject>

// Published events. A component publishes an event with a string property that holds the
// name of its handler, which the form file stores like any other property, and names the
// Qt signal that fires it: Q_CLASSINFO("korvex.event.OnClick", "clicked()") beside
// Q_PROPERTY(QString OnClick ...). The application binds the names when it loads the form,
// as QMetaObject::connectSlotsByName binds slots to children: the handler is the receiver's
// slot (or Q_INVOKABLE method) of that name.
namespace korvex::platform {

/// Connects every published event of the form's components that names a handler to the
/// receiver's method of that name that takes the signal's arguments, or the first of them.
/// Raises EFormFileError, naming the form, the component, the event and the handler, when
/// the receiver has no such method; nothing is connected then.
KORVEXCORE_EXPORT void ConnectEventHandlers(const QObject &form, QObject &receiver);

} // namespace korvex::platform
