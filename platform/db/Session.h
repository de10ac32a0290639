#pragma once

#include "db/DatabaseAlias.h"

#include "korvexdb_export.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace korvex::platform {

/// The databases an application can reach by name. An alias names a Qt SQL connection; the
/// aliases are the built-in "DBDEMOS" (the demo's sample SQLite database), those of the alias file
/// and those the application adds, later ones replacing earlier ones of the same name. Names are
/// compared without regard to letter case. The session owns its connections: it opens one when a
/// database is first used and removes it when the alias goes or the session ends.
/// Every failure raises EDatabaseError.
class KORVEXDB_EXPORT TSession
{
public:
    /// Reads its aliases from `aliasFile`, or from DefaultAliasFile() when that is empty.
    explicit TSession(QString aliasFile = {});
    ~TSession();
    TSession(const TSession &) = delete;
    TSession &operator=(const TSession &) = delete;

    /// $KORVEX_ALIASES, else $XDG_CONFIG_HOME/korvex/aliases.json (~/.config/korvex/...).
    static QString DefaultAliasFile();
    /// $KORVEX_DBDEMOS, else the sample database of the build tree, else demo.sqlite beside the
    /// executable.
    static QString DemoDatabaseFile();
    QString AliasFile() const;

    void AddAlias(const TDatabaseAlias &alias);
    /// Removes an alias the application added.
    void RemoveAlias(const QString &name);
    TDatabaseAlias FindAlias(const QString &name) const;

    /// All alias names, sorted without regard to letter case.
    void GetDatabaseNames(QStringList &list) const;
    /// The tables and views of a database whose names match `pattern` ("*.DB", "CUST*"; letter
    /// case ignored; empty = all), sorted. Without `extensions` a name loses its extension; without
    /// `systemTables` the database's own tables (sqlite_..., pg_catalog, information_schema) are
    /// left out.
    void GetTableNames(const QString &databaseName, const QString &pattern, bool extensions,
                       bool systemTables, QStringList &list);

    /// Whether the database tells apart names that differ in letter case alone (PostgreSQL;
    /// MySQL and MariaDB unless they fold table names): then a name must be written exactly as
    /// the database has it. SQLite and file tables fold names.
    bool CaseSensitiveNames(const QString &databaseName);

    /// The session's open connection to a database; opened on first use. SQLite files are opened
    /// read-only. Keep the handle no longer than the session or the alias.
    QSqlDatabase OpenDatabase(const QString &databaseName);
    /// Closes every open connection; each opens again when next used.
    void CloseDatabases();

private:
    class Private;
    std::unique_ptr<Private> d;
};

/// The application's default session.
KORVEXDB_EXPORT TSession &Session();

} // namespace korvex::platform
