#pragma once

// Prints a field definition in GoogleTest's messages as {name, type name, size}.

#include "db/FieldDefs.h"

#include <ostream>

namespace korvex::platform {

inline void PrintTo(const TFieldDef &f, std::ostream *os)
{
    *os << '{' << f.Name.toStdString() << ", " << FieldTypeNames().value(f.DataType).toStdString()
        << ", " << f.Size << '}';
}

} // namespace korvex::platform
