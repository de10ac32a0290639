#pragma once

#include "db/Catalog_p.h"

namespace korvex::platform {

// Any other driver: what Qt's driver reports of tables and records.
class TGenericCatalog : public TCatalog
{
public:
    explicit TGenericCatalog(QSqlDatabase database) : TCatalog(std::move(database)) {}

    QList<TCatalogTable> Tables() const override;
    TFieldDefs Fields(const TCatalogTable &table) const override;
};

} // namespace korvex::platform
