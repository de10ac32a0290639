#pragma once

#include "korvexcore_export.h"

#include <QObject>

namespace korvex::platform {
Q_NAMESPACE_EXPORT(KORVEXCORE_EXPORT)

/// Which table files a selection accepts, by extension.
enum TTableType : int {
    ttDefault = 0, ///< any of .DB, .DBF, .TXT, .FOX
    ttParadox = 1, ///< .DB
    ttDBase = 2,   ///< .DBF
    ttASCII = 3,   ///< .TXT
    ttFoxPro = 4,  ///< .FOX
};
Q_ENUM_NS(TTableType)

} // namespace korvex::platform
