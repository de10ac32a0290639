/*
 * Describes tables and fields using only Qt's own driver calls, for databases that have no catalog
 * class of their own. Tables gathers three listings into one, and Fields takes a table's record
 * and passes each column to FieldOf, which maps Qt's value type to a field type. No schema is
 * known here, so Name and Relation are the same.
 */
#include "db/GenericCatalog_p.h"

#include "db/DatabaseError.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace korvex::platform {

namespace {

TFieldDef FieldOf(const QSqlField &field)
{
    switch (field.metaType().id()) {
    case QMetaType::QString:
        // Only text with a known length counts as a string: length 40 gives ftString with Size 40,
        // while 0 or a negative length gives ftMemo.
        if (field.length() > 0)
            return {field.name(), ftString, field.length()};
        return {field.name(), ftMemo, 0};
    case QMetaType::Short:
    case QMetaType::UShort:
        return {field.name(), ftSmallint, 0};
    case QMetaType::Int:
    case QMetaType::UInt:
    // TFieldType has no wider integer, so 64-bit columns share ftInteger.
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {field.name(), ftInteger, 0};
    case QMetaType::Double:
    case QMetaType::Float:
        return {field.name(), ftFloat, 0};
    case QMetaType::Bool:
        return {field.name(), ftBoolean, 0};
    case QMetaType::QDate:
        return {field.name(), ftDate, 0};
    case QMetaType::QTime:
        return {field.name(), ftTime, 0};
    case QMetaType::QDateTime:
        return {field.name(), ftDateTime, 0};
    case QMetaType::QByteArray:
        return {field.name(), ftBlob, 0};
    default:
        return {field.name(), ftUnknown, 0};
    }
}

} // namespace

QList<TCatalogTable> TGenericCatalog::Tables() const
{
    QList<TCatalogTable> tables;
    for (const QString &name : FDatabase.tables(QSql::Tables))
        tables << TCatalogTable{name, {}, name, false};
    for (const QString &name : FDatabase.tables(QSql::Views))
        tables << TCatalogTable{name, {}, name, false};
    for (const QString &name : FDatabase.tables(QSql::SystemTables))
        tables << TCatalogTable{name, {}, name, true};
    if (FDatabase.lastError().isValid())
        throw EDatabaseError(FDatabase.lastError().text());
    return tables;
}

TFieldDefs TGenericCatalog::Fields(const TCatalogTable &table) const
{
    const QSqlRecord record = FDatabase.record(table.Relation);
    // QSqlDatabase reports failure through lastError and does not throw. An empty record without
    // an error gives an empty field list.
    if (record.isEmpty() && FDatabase.lastError().isValid())
        throw EDatabaseError(FDatabase.lastError().text());
    TFieldDefs fields;
    for (int i = 0; i < record.count(); ++i)
        fields << FieldOf(record.field(i));
    return fields;
}

} // namespace korvex::platform
