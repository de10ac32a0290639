#pragma once

#include <QString>

namespace korvex::platform {

/// A named connection: which Qt SQL driver to use and how to reach the database with it.
/// There is deliberately no password: PostgreSQL takes it from libpq's password file (PGPASSFILE)
/// or authenticates by peer over its Unix socket.
struct TDatabaseAlias
{
    QString Name;           ///< compared without regard to letter case
    QString Driver;         ///< a Qt SQL driver: "QSQLITE", "QPSQL", ...
    QString DatabaseName;   ///< the database file for SQLite, the database for a server
    QString HostName;       ///< a host or a socket directory; empty = the driver's default
    int Port = -1;          ///< -1 = the driver's default
    QString UserName;       ///< empty = the driver's default (for PostgreSQL: the login name)
    QString ConnectOptions; ///< driver options, "key=value;key=value"

    friend bool operator==(const TDatabaseAlias &, const TDatabaseAlias &) = default;
};

} // namespace korvex::platform
