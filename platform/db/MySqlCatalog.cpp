/*
 * Reads tables and columns from MySQL's information_schema. Tables fills in the schema and
 * relation that Fields later binds as its arguments, so a TCatalogTable should come from there.
 * FieldOf then turns each column's declared type into a field type, working from the texts the
 * server gives.
 */
#include "db/MySqlCatalog_p.h"

#include <QHash>

namespace korvex::platform {

QList<TCatalogTable> TMySqlCatalog::Tables() const
{
    QList<TCatalogTable> tables;
    // DATABASE() is NULL when the connection has no default database; the comparison then matches
    // nothing and the list is empty.
    QSqlQuery query = Run(QStringLiteral(
        "SELECT table_schema, table_name FROM information_schema.tables "
        "WHERE table_schema = DATABASE() ORDER BY table_name"));
    while (query.next()) {
        const QString relation = query.value(1).toString();
        tables << TCatalogTable{relation, query.value(0).toString(), relation, false};
    }
    return tables;
}

TFieldDefs TMySqlCatalog::Fields(const TCatalogTable &table) const
{
    QSqlQuery query = Run(QStringLiteral(
        "SELECT column_name, data_type, column_type, character_maximum_length "
        "FROM information_schema.columns "
        "WHERE table_schema = ? AND table_name = ? ORDER BY ordinal_position"),
        {table.Schema, table.Relation});
    TFieldDefs fields;
    while (query.next())
        fields << FieldOf(query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toString(), query.value(3));
    return fields;
}

bool TMySqlCatalog::CaseSensitiveNames() const
{
    QSqlQuery query = Run(QStringLiteral("SELECT @@lower_case_table_names"));
    // At 0 the server compares table names by letter case; at 1 and 2 it ignores case. No row
    // counts as ignoring it.
    return query.next() && query.value(0).toInt() == 0;
}

TFieldDef TMySqlCatalog::FieldOf(const QString &name, const QString &dataType,
                                 const QString &columnType, const QVariant &length)
{
    static const QHash<QString, TFieldType> kTypes = {
        {QStringLiteral("tinyint"), ftSmallint},   {QStringLiteral("smallint"), ftSmallint},
        {QStringLiteral("year"), ftSmallint},      {QStringLiteral("mediumint"), ftInteger},
        {QStringLiteral("int"), ftInteger},        {QStringLiteral("bigint"), ftInteger},
        {QStringLiteral("float"), ftFloat},        {QStringLiteral("double"), ftFloat},
        {QStringLiteral("decimal"), ftBCD},        {QStringLiteral("date"), ftDate},
        {QStringLiteral("time"), ftTime},          {QStringLiteral("datetime"), ftDateTime},
        {QStringLiteral("timestamp"), ftDateTime}, {QStringLiteral("tinytext"), ftMemo},
        {QStringLiteral("text"), ftMemo},          {QStringLiteral("mediumtext"), ftMemo},
        {QStringLiteral("longtext"), ftMemo},      {QStringLiteral("json"), ftMemo},
        {QStringLiteral("binary"), ftBytes},       {QStringLiteral("varbinary"), ftVarBytes},
        {QStringLiteral("tinyblob"), ftBlob},      {QStringLiteral("blob"), ftBlob},
        {QStringLiteral("mediumblob"), ftBlob},    {QStringLiteral("longblob"), ftBlob},
    };
    const QString type = dataType.toLower();
    // Both texts are needed: data_type says only "tinyint", while column_type adds the width, as
    // in "tinyint(1)".
    const QString full = columnType.toLower();
    // BOOLEAN is stored as tinyint(1), BIT(1) holds one bit.
    if (full.startsWith(QLatin1String("tinyint(1)")) || full == QLatin1String("bit(1)"))
        return {name, ftBoolean, 0};
    if (type == QLatin1String("char") || type == QLatin1String("varchar")
        || type == QLatin1String("enum") || type == QLatin1String("set")) {
        // varchar(40) becomes ftString with Size 40; a missing or zero length, as in char(0),
        // becomes ftMemo.
        const int size = length.isNull() ? 0 : length.toInt();
        return size > 0 ? TFieldDef{name, ftString, size} : TFieldDef{name, ftMemo, 0};
    }
    // A type not in the table gives ftUnknown and no error: bit(8) arrives here as "bit" and is
    // not listed.
    return {name, kTypes.value(type, ftUnknown), 0};
}

} // namespace korvex::platform
