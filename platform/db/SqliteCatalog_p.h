#pragma once

#include "db/Catalog_p.h"

namespace korvex::platform {

// SQLite: tables from sqlite_master, columns by their declared types, read the way SQLite
// chooses a column's affinity.
class TSqliteCatalog : public TCatalog
{
public:
    explicit TSqliteCatalog(QSqlDatabase database) : TCatalog(std::move(database)) {}

    QList<TCatalogTable> Tables() const override;
    TFieldDefs Fields(const TCatalogTable &table) const override;

    // The field a declared type ("VARCHAR(30)", "INTEGER", "", ...) stands for.
    static TFieldDef FieldOf(const QString &name, const QString &declaredType);
};

} // namespace korvex::platform
