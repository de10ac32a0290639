#pragma once

#include "db/FieldType.h"

#include <QList>
#include <QString>

namespace korvex::platform {

/// What the database reports of one field of a table.
struct TFieldDef
{
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0; // the length in characters for ftString, else 0

    friend bool operator==(const TFieldDef &, const TFieldDef &) = default;
};

/// The fields of a table in table order.
using TFieldDefs = QList<TFieldDef>;

} // namespace korvex::platform
