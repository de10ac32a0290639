/*
 * Picks the catalog class for a connection by the database system its driver reports, and gives
 * those classes one way to run a query and raise its failure.
 */
#include "db/Catalog_p.h"

#include "db/DatabaseError.h"
#include "db/GenericCatalog_p.h"
#include "db/MySqlCatalog_p.h"
#include "db/PostgresCatalog_p.h"
#include "db/SqliteCatalog_p.h"

#include <QSqlDriver>
#include <QSqlError>

namespace korvex::platform {

std::unique_ptr<TCatalog> TCatalog::For(const QSqlDatabase &database)
{
    switch (database.driver()->dbmsType()) {
    case QSqlDriver::SQLite:
        return std::make_unique<TSqliteCatalog>(database);
    case QSqlDriver::PostgreSQL:
        return std::make_unique<TPostgresCatalog>(database);
    case QSqlDriver::MySqlServer:
        return std::make_unique<TMySqlCatalog>(database);
    // Systems without a catalog of their own get by with what Qt's driver reports.
    default:
        return std::make_unique<TGenericCatalog>(database);
    }
}

QSqlQuery TCatalog::Run(const QString &sql, const QVariantList &arguments) const
{
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    for (const QVariant &argument : arguments)
        query.addBindValue(argument);
    // After a failed prepare, exec is skipped, so lastError still holds the reason for that
    // failure.
    ok = ok && query.exec();
    if (!ok)
        throw EDatabaseError(query.lastError().text());
    return query;
}

} // namespace korvex::platform
