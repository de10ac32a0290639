#pragma once

// An SQLite database of a test's own, made from SQL statements in a temporary directory and
// known to the default session under an alias for as long as the object lives.

#include "db/Session.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvex::test {

class SqliteAlias
{
public:
    SqliteAlias(const QString &alias, const QStringList &statements)
        : FAlias(alias)
    {
        const QString path = FDir.filePath(QStringLiteral("test.sqlite"));
        const QString connection = QStringLiteral("SqliteAlias.make");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            if (!db.open())
                ADD_FAILURE() << db.lastError().text().toStdString();
            for (const QString &statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement))
                    ADD_FAILURE() << statement.toStdString() << ": "
                                  << query.lastError().text().toStdString();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        platform::TDatabaseAlias entry;
        entry.Name = alias;
        entry.Driver = QStringLiteral("QSQLITE");
        entry.DatabaseName = path;
        platform::Session().AddAlias(entry);
    }
    ~SqliteAlias() { platform::Session().RemoveAlias(FAlias); }
    SqliteAlias(const SqliteAlias &) = delete;
    SqliteAlias &operator=(const SqliteAlias &) = delete;

private:
    QTemporaryDir FDir;
    QString FAlias;
};

} // namespace korvex::test
