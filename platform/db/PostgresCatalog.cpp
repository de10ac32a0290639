/*
 * Lists the relations of a PostgreSQL database and describes their columns, reading both from
 * pg_catalog. Tables() records the schema and relation name that Fields() later binds into its own
 * query to find the same relation again. Fields() passes each row to FieldOf(), which maps type
 * name and modifier to a field without using the connection.
 */
#include "db/PostgresCatalog_p.h"

#include <QHash>

namespace korvex::platform {

QList<TCatalogTable> TPostgresCatalog::Tables() const
{
    QList<TCatalogTable> tables;
    // A visible relation is the first of its name on the search path, so no two share a name.
    QSqlQuery query = Run(QStringLiteral(
        "SELECT n.nspname, c.relname "
        "FROM pg_catalog.pg_class c "
        "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
        "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND pg_catalog.pg_table_is_visible(c.oid) "
        "ORDER BY n.nspname, c.relname"));
    while (query.next()) {
        const QString schema = query.value(0).toString();
        const QString relation = query.value(1).toString();
        // Decided by the schema alone, so a relation in pg_catalog or in a pg_temp_3 schema counts
        // as system whatever its own name is.
        const bool system = schema.startsWith(QLatin1String("pg_"))
                            || schema == QLatin1String("information_schema");
        tables << TCatalogTable{relation, schema, relation, system};
    }
    return tables;
}

// attnum > 0 leaves out system columns such as ctid. Dropped columns keep their row in
// pg_attribute, so they have to be filtered by attisdropped.
TFieldDefs TPostgresCatalog::Fields(const TCatalogTable &table) const
{
    // A column of a domain type is described by the domain's base type and modifier.
    QSqlQuery query = Run(QStringLiteral(
        "SELECT a.attname, b.typname, "
        "       CASE WHEN t.typtype = 'd' THEN t.typtypmod ELSE a.atttypmod END "
        "FROM pg_catalog.pg_attribute a "
        "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
        "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
        "JOIN pg_catalog.pg_type b "
        "  ON b.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END "
        "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
        "ORDER BY a.attnum"),
        {table.Schema, table.Relation});
    TFieldDefs fields;
    while (query.next())
        fields << FieldOf(query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toInt());
    return fields;
}

TFieldDef TPostgresCatalog::FieldOf(const QString &name, const QString &typeName, int typeModifier)
{
    static const QHash<QString, TFieldType> kTypes = {
        {QStringLiteral("int2"), ftSmallint},     {QStringLiteral("int4"), ftInteger},
        {QStringLiteral("int8"), ftInteger},      {QStringLiteral("float4"), ftFloat},
        {QStringLiteral("float8"), ftFloat},      {QStringLiteral("numeric"), ftBCD},
        {QStringLiteral("money"), ftCurrency},    {QStringLiteral("bool"), ftBoolean},
        {QStringLiteral("date"), ftDate},         {QStringLiteral("time"), ftTime},
        {QStringLiteral("timetz"), ftTime},       {QStringLiteral("timestamp"), ftDateTime},
        {QStringLiteral("timestamptz"), ftDateTime}, {QStringLiteral("bytea"), ftBlob},
        {QStringLiteral("text"), ftMemo},         {QStringLiteral("json"), ftMemo},
        {QStringLiteral("jsonb"), ftMemo},        {QStringLiteral("xml"), ftMemo},
    };
    // varchar(30) arrives with modifier 34 and gives ftString of size 30; plain varchar gives
    // ftMemo of size 0.
    if (typeName == QLatin1String("varchar") || typeName == QLatin1String("bpchar")) {
        // The modifier of a character type is its length plus 4; -1 means no length.
        if (typeModifier > 4)
            return {name, ftString, typeModifier - 4};
        return {name, ftMemo, 0};
    }
    // The one-byte internal type "char"; a column declared char(n) arrives as bpchar and is
    // handled above.
    if (typeName == QLatin1String("char"))
        return {name, ftString, 1};
    // An identifier holds 64 bytes including its terminator, which leaves 63.
    if (typeName == QLatin1String("name"))
        return {name, ftString, 63};
    // A type the table lacks, such as uuid or an array type, becomes ftUnknown rather than an
    // error.
    return {name, kTypes.value(typeName, ftUnknown), 0};
}

} // namespace korvex::platform
