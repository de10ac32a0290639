#pragma once

#include "db/FieldDefs.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>

namespace korvex::platform {

// A table or view as the catalog of a database lists it.
struct TCatalogTable
{
    QString Name;     // as the session lists it
    QString Schema;   // empty where the database has none
    QString Relation; // the name inside its schema
    bool System = false;
};

// What a database tells of its tables and their columns, in its own terms. Failures raise
// EDatabaseError with the driver's text alone; callers add the database and table.
class TCatalog
{
public:
    virtual ~TCatalog() = default;

    virtual QList<TCatalogTable> Tables() const = 0;
    virtual TFieldDefs Fields(const TCatalogTable &table) const = 0;
    // Whether two names that differ in letter case alone name two tables: then a name is
    // kept exactly as the catalog has it. Catalogs that fold names answer false.
    virtual bool CaseSensitiveNames() const { return false; }

    // The catalog that fits the connection's driver.
    static std::unique_ptr<TCatalog> For(const QSqlDatabase &database);

protected:
    explicit TCatalog(QSqlDatabase database) : FDatabase(std::move(database)) {}

    // Runs a query with positional arguments; the result is read forward only.
    QSqlQuery Run(const QString &sql, const QVariantList &arguments = {}) const;

    QSqlDatabase FDatabase;
};

} // namespace korvex::platform
