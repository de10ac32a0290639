#pragma once

// The databases a test runs its statements on, one row of its parameter table each, and what
// a statement selects on one of them:
//
//   INSTANTIATE_TEST_SUITE_P(Databases, MyTest,
//       ::testing::Values(DatabaseCase{"SQLite", TDatabase::SQLite, sdStandard}, ...),
//       korvex::test::RowName());

#include "core/SQLDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

namespace korvex::test {

enum class TDatabase { SQLite, PostgreSQL, PostgreSQLNonStandardStrings, MariaDB };

struct DatabaseCase
{
    const char *name;
    TDatabase database;
    TSQLDialect dialect;
};

// What a statement selects: its columns and each row's values joined by "|" (NULL for a
// null), in order; or why it failed.
struct Selected
{
    QStringList Columns;
    QStringList Rows;
    QString Error;
};

// Runs sql on db, with params bound when given, else as literal text.
inline Selected RunStatement(const QSqlDatabase &db, const QStringList &sql,
                             const QVariantList *params)
{
    Selected selected;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (params) {
        ok = q.prepare(sql.join(u'\n'));
        for (const QVariant &value : *params)
            q.addBindValue(value);
        ok = ok && q.exec();
    } else {
        // The literal text as an application runs it, without preparing.
        ok = q.exec(sql.join(u'\n'));
    }
    if (!ok) {
        selected.Error = q.lastError().text();
        return selected;
    }
    for (int i = 0; i < q.record().count(); ++i)
        selected.Columns << q.record().fieldName(i);
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        selected.Rows << values.join(u'|');
    }
    return selected;
}

} // namespace korvex::test
