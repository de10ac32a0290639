#pragma once

#include "db/FieldDefs.h"
#include "gui/Services.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace korvex {

// "->" separates the table from the field in a field identifier, so no table or field whose
// name holds it can be named by one.
inline const QString kFieldSeparator = QStringLiteral("->");

// The fields of a table whose names an identifier can hold; the others' names go to refused.
inline platform::TFieldDefs IdentifiableFields(const QString &table,
                                               const platform::TFieldDefs &fields,
                                               QStringList &refused)
{
    platform::TFieldDefs usable;
    for (const platform::TFieldDef &field : fields) {
        if (field.Name.contains(kFieldSeparator))
            refused << table + kFieldSeparator + field.Name;
        else
            usable << field;
    }
    return usable;
}

// Tells the developer which fields were left out, and why.
inline void ReportRefusedFields(const QStringList &refused)
{
    if (refused.isEmpty())
        return;
    platform::ShowMessage(nullptr,
        QCoreApplication::translate("CatalogNames",
                                    "These fields are left out because their names contain "
                                    "\"->\", which separates the table from the field in a "
                                    "field's name: %1")
            .arg(refused.join(QStringLiteral(", "))));
}

} // namespace korvex
