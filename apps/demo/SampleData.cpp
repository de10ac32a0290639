/*
 * Copies a fixed list of tables from the SQLite sample file into another database. For each table
 * it reads the column declarations, translates them to the target's types, creates the table and
 * inserts the rows one at a time. Column order ties these steps together: definitions,
 * placeholders and bound values all follow it. Errors are raised as exceptions, which
 * CopySampleData catches to roll back before passing them on.
 */
#include "SampleData.h"

#include "db/DatabaseError.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The texts of this file, translated in the context "SampleData".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(SampleData)
};

} // namespace

namespace korvex::demo {

namespace {

using platform::EDatabaseError;

// The suffix is part of each table's name, so these names have to be quoted in SQL.
const QStringList kTables = {QStringLiteral("CUSTOMER.DB"), QStringLiteral("PARTS.DB"),
                             QStringLiteral("ORDERS.DB"), QStringLiteral("ITEMS.DB")};

struct TColumn
{
    QString Name;
    QString Type; // as the target writes it
};

// The target's type for a column declared `declared` in the sample database.
QString TargetType(const QString &declared, bool mysql)
{
    // Upper case makes the comparison independent of how the type was declared; "varchar(30)"
    // comes out as "VARCHAR(30)" with its length kept.
    const QString type = declared.toUpper();
    if (type.startsWith(QLatin1String("VARCHAR")))
        return type;
    if (type == QLatin1String("INTEGER"))
        return QStringLiteral("INTEGER");
    // SQLite stores REAL in 8 bytes, whereas PostgreSQL's own REAL has only 4 and would lose
    // digits.
    if (type == QLatin1String("REAL"))
        return QStringLiteral("DOUBLE PRECISION");
    if (type == QLatin1String("DATE"))
        return QStringLiteral("DATE");
    // The Booleans are the texts 'True' and 'False'.
    if (type == QLatin1String("BOOLEAN"))
        return QStringLiteral("VARCHAR(5)");
    // Any declaration not listed above, an empty one included, becomes unlimited or very long
    // text.
    return mysql ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT");
}

QList<TColumn> ColumnsOf(const QSqlDatabase &source, const QString &table, bool mysql)
{
    QSqlQuery query(source);
    if (!query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid")))
        throw EDatabaseError(query.lastError().text());
    query.addBindValue(table);
    if (!query.exec())
        throw EDatabaseError(query.lastError().text());
    QList<TColumn> columns;
    while (query.next())
        columns << TColumn{query.value(0).toString(), TargetType(query.value(1).toString(), mysql)};
    if (columns.isEmpty())
        throw EDatabaseError(
            TTexts::tr("The sample database has no table %1").arg(table));
    return columns;
}

void Exec(QSqlQuery &query, const QString &sql)
{
    // The statement is added to the message because the database's text alone may not show which
    // one failed.
    if (!query.exec(sql))
        throw EDatabaseError(QStringLiteral("%1\n%2").arg(query.lastError().text(), sql));
}

void CopyTable(const QSqlDatabase &source, QSqlDatabase &target, const QString &table)
{
    const bool mysql = target.driver()->dbmsType() == QSqlDriver::MySqlServer;
    // One identifier each: a table name's "." is part of the name, not a schema's end
    // (the drivers' own quoting would split it).
    const auto name = [mysql](const QString &identifier, QSqlDriver::IdentifierType) {
        const QString quote = mysql ? QStringLiteral("`") : QStringLiteral("\"");
        // A quote character inside the name is doubled: with double quotes, a"b becomes "a""b".
        // The second parameter is not used.
        return quote + QString(identifier).replace(quote, quote + quote) + quote;
    };
    const QList<TColumn> columns = ColumnsOf(source, table, mysql);
    QStringList definitions;
    QStringList names;
    QStringList placeholders;
    for (const TColumn &column : columns) {
        definitions << name(column.Name, QSqlDriver::FieldName) + u' ' + column.Type;
        names << name(column.Name, QSqlDriver::FieldName);
        placeholders << QStringLiteral("?");
    }
    QString create = QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(name(table, QSqlDriver::TableName),
                              definitions.join(QStringLiteral(", ")));
    if (mysql)
        create += QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    QSqlQuery write(target);
    Exec(write, create);

    QSqlQuery read(source);
    // Each row is read once and in order, so the driver need not keep earlier rows.
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
        throw EDatabaseError(read.lastError().text());
    // Prepared once and executed for each row. The table must exist by now, which is why creation
    // comes first.
    if (!write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(name(table, QSqlDriver::TableName),
                                names.join(QStringLiteral(", ")),
                                placeholders.join(QStringLiteral(", ")))))
        throw EDatabaseError(write.lastError().text());
    while (read.next()) {
        // Column c of SELECT * belongs to placeholder c, since both follow the declared order.
        for (int c = 0; c < columns.size(); ++c)
            write.addBindValue(read.value(c));
        if (!write.exec())
            throw EDatabaseError(TTexts::tr("Cannot copy a row of %1: %2")
                                     .arg(table, write.lastError().text()));
    }
}

} // namespace

void CopySampleData(const QString &sqliteFile, QSqlDatabase target)
{
    const QString connection = QStringLiteral("korvex-demo.sample");
    // Declared first, so it runs after the handle below has gone.
    const auto remove = qScopeGuard([&connection] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    source.setDatabaseName(sqliteFile);
    source.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!source.open())
        throw EDatabaseError(TTexts::tr("Cannot open the sample database %1: %2")
                                 .arg(sqliteFile, source.lastError().text()));
    // A driver without transactions returns false here; the copy then goes ahead, and neither
    // commit nor rollback is called.
    const bool transaction = target.transaction();
    try {
        for (const QString &table : kTables)
            CopyTable(source, target, table);
        // A failed commit throws inside the try block, so it takes the same rollback path as a
        // failed table.
        if (transaction && !target.commit())
            throw EDatabaseError(target.lastError().text());
    } catch (...) {
        // MySQL and MariaDB commit implicitly at each CREATE TABLE, so tables created before the
        // failure remain there.
        if (transaction)
            target.rollback();
        // Rethrows the original exception, so the caller sees the first error and not one from the
        // rollback.
        throw;
    }
}

} // namespace korvex::demo
