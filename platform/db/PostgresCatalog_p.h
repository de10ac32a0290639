#pragma once

#include "db/Catalog_p.h"

namespace korvex::platform {

// PostgreSQL: the tables and views that the search path finds by their names alone, columns by
// their (base) type and modifier. A table that only its schema's name would reach is left out:
// the statement names a table by one identifier, and "schema.table" would be another table.
// Quoted names compare exactly, so they are kept as they are.
class TPostgresCatalog : public TCatalog
{
public:
    explicit TPostgresCatalog(QSqlDatabase database) : TCatalog(std::move(database)) {}

    QList<TCatalogTable> Tables() const override;
    TFieldDefs Fields(const TCatalogTable &table) const override;
    bool CaseSensitiveNames() const override { return true; }

    // The field a type of pg_type ("varchar", "int4", ...) with its modifier stands for.
    static TFieldDef FieldOf(const QString &name, const QString &typeName, int typeModifier);
};

} // namespace korvex::platform
