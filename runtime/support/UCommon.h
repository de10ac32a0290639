#pragma once

#include "korvexcore_export.h"

#include <QString>

class QObject;

// Helpers shared by the runtime and the design-time library.
namespace korvex {

// "Owner.Component.PropName - Title"; an owner-less component gives an empty owner name.
KORVEXCORE_EXPORT QString GetPropDlgCaption(const QObject *component, const QString &propName,
                                          const QString &title);

// Makes a display label usable inside a double-quoted SQL alias: the leading run of
// spaces and every double quote become "_".
KORVEXCORE_EXPORT QString ReplaceInvalidChars(const QString &s);

} // namespace korvex
