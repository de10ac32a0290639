#pragma once

#include "db/Catalog_p.h"

namespace korvex::platform {

// PostgreSQL: tables and views from pg_class, columns by their (base) type and modifier. A
// table outside the search path is listed as "schema.table".
class TPostgresCatalog : public TCatalog
{
public:
    explicit TPostgresCatalog(QSqlDatabase database) : TCatalog(std::move(database)) {}

    QList<TCatalogTable> Tables() const override;
    TFieldDefs Fields(const TCatalogTable &table) const override;

    // The field a type of pg_type ("varchar", "int4", ...) with its modifier stands for.
    static TFieldDef FieldOf(const QString &name, const QString &typeName, int typeModifier);
};

} // namespace korvex::platform
