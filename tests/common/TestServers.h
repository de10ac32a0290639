#pragma once

// The database servers of a test program: a PostgreSQL and a MariaDB server of its own, each
// started when a test first asks for one of its databases, and Qt SQL connections to those
// databases. Close() removes the connections and stops the servers.
//
//   QSqlDatabase db;
//   if (const QString why = TestServers::Get().Postgres("my.pg", "shop", {}, db); !why.isEmpty())
//       GTEST_SKIP() << why.toStdString();

#include "MariaDbServer.h"
#include "PgServer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

#include <memory>

namespace korvex::test {

class TestServers
{
public:
    static TestServers &Get()
    {
        static TestServers servers;
        return servers;
    }

    // Why the database cannot be had here (to skip with), or an error; empty when db is
    // open. A new database gets the settings of `settings` ("standard_conforming_strings =
    // off") before the connection opens.
    QString Postgres(const QString &connection, const QString &database,
                     const QStringList &settings, QSqlDatabase &db)
    {
        if (QSqlDatabase::contains(connection))
            return Opened(connection, db);
        if (const QString why = PgServer::Unavailable(); !why.isEmpty())
            return why;
        if (!FPg)
            FPg = std::make_unique<PgServer>();
        if (!FPg->Running())
            return FPg->Error();
        QStringList setup{QStringLiteral("CREATE DATABASE ") + database};
        for (const QString &setting : settings)
            setup << QStringLiteral("ALTER DATABASE %1 SET %2").arg(database, setting);
        for (const QString &sql : setup) {
            if (const QString error = FPg->Execute(QStringLiteral("postgres"), sql);
                !error.isEmpty())
                return error;
        }
        QSqlDatabase created = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        created.setHostName(FPg->SocketDir());
        created.setUserName(FPg->Superuser());
        created.setDatabaseName(database);
        created.open();
        return Opened(connection, db);
    }

    QString MariaDb(const QString &connection, const QString &database, QSqlDatabase &db)
    {
        if (QSqlDatabase::contains(connection))
            return Opened(connection, db);
        if (const QString why = MariaDbServer::Unavailable(); !why.isEmpty())
            return why;
        if (!FMy)
            FMy = std::make_unique<MariaDbServer>();
        if (!FMy->Running())
            return FMy->Error();
        if (const QString error = FMy->Execute({}, QStringLiteral("CREATE DATABASE ") + database);
            !error.isEmpty())
            return error;
        QSqlDatabase created = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
        created.setUserName(FMy->User());
        created.setDatabaseName(database);
        created.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + FMy->Socket());
        created.open();
        return Opened(connection, db);
    }

    void Close()
    {
        for (const QString &name : std::as_const(FConnections))
            QSqlDatabase::removeDatabase(name);
        FConnections.clear();
        FPg.reset();
        FMy.reset();
    }

private:
    QString Opened(const QString &connection, QSqlDatabase &db)
    {
        if (!FConnections.contains(connection))
            FConnections << connection;
        db = QSqlDatabase::database(connection);
        return db.isOpen() ? QString() : QStringLiteral("cannot connect: ") + db.lastError().text();
    }

    std::unique_ptr<PgServer> FPg;
    std::unique_ptr<MariaDbServer> FMy;
    QStringList FConnections;
};

} // namespace korvex::test
