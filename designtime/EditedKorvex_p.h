#pragma once

#include "core/Korvex.h"
#include "design/PropertyEditor.h"
#include "rtl/Exception.h"

#include <QCoreApplication>

namespace korvex {

// The component whose property a design-time editor edits: the first selected one, which
// must be a TKorvex.
inline TKorvex &EditedKorvex(const platform::TPropertyEditor &editor)
{
    auto *component = qobject_cast<TKorvex *>(editor.GetComponent(0));
    if (!component)
        throw platform::EInvalidOperation(
            QCoreApplication::translate("EditedKorvex",
                                        "The property %1 can only be edited on a TKorvex component")
                .arg(editor.GetName()));
    return *component;
}

} // namespace korvex
