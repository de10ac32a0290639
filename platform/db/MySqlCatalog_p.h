#pragma once

#include "db/Catalog_p.h"

namespace korvex::platform {

// MySQL and MariaDB: the tables and views of the connection's database and their columns,
// from information_schema. Table names compare exactly unless the server folds them
// (lower_case_table_names); column names never differ in letter case alone.
class TMySqlCatalog : public TCatalog
{
public:
    explicit TMySqlCatalog(QSqlDatabase database) : TCatalog(std::move(database)) {}

    QList<TCatalogTable> Tables() const override;
    TFieldDefs Fields(const TCatalogTable &table) const override;
    bool CaseSensitiveNames() const override;

    // The field a column of information_schema.columns stands for: its data type ("varchar"),
    // its full type ("tinyint(1) unsigned") and its length in characters, or null.
    static TFieldDef FieldOf(const QString &name, const QString &dataType,
                             const QString &columnType, const QVariant &length);
};

} // namespace korvex::platform
