/*
 * Lists the tables and views of an SQLite database and derives a field definition from each
 * column's declared type. Fields() looks a table up by the relation name that Tables() stored and
 * passes each column to FieldOf(). That mapping is a chain of substring tests on the upper-cased
 * type, so the order of the tests decides the result.
 */
#include "db/SqliteCatalog_p.h"

#include <QRegularExpression>

namespace korvex::platform {

namespace {

bool ContainsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// The first number between parentheses: 30 for "VARCHAR(30)", 0 when there is none.
int DeclaredLength(const QString &type)
{
    // Only the first number is captured, so "DECIMAL(10,2)" gives 10; one too large for an int
    // gives 0, like no length at all.
    static const QRegularExpression length(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch match = length.match(type);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QList<TCatalogTable> TSqliteCatalog::Tables() const
{
    QList<TCatalogTable> tables;
    QSqlQuery query = Run(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name"));
    while (query.next()) {
        const QString name = query.value(0).toString();
        tables << TCatalogTable{name, {}, name, name.startsWith(QLatin1String("sqlite_"),
                                                                Qt::CaseInsensitive)};
    }
    // The schema table has no row about itself, so it is added by hand, after the sorted names.
    const QString master = QStringLiteral("sqlite_master");
    tables << TCatalogTable{master, {}, master, true};
    return tables;
}

TFieldDefs TSqliteCatalog::Fields(const TCatalogTable &table) const
{
    TFieldDefs fields;
    const QString columns =
        QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    QSqlQuery query = Run(columns, {table.Relation});
    while (query.next())
        fields << FieldOf(query.value(0).toString(), query.value(1).toString());
    return fields;
}

TFieldDef TSqliteCatalog::FieldOf(const QString &name, const QString &declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    TFieldDef field{name, ftUnknown, 0};
    // INT is tested first and wins inside any word, as in SQLite's affinity rules: even "POINT"
    // becomes ftInteger.
    if (type.contains(QLatin1String("INT"))) {
        const bool small = ContainsAny(type, {"SMALLINT", "TINYINT", "INT2"});
        field.DataType = small ? ftSmallint : ftInteger;
    } else if (ContainsAny(type, {"CHAR", "CLOB", "TEXT"})) {
        field.Size = DeclaredLength(type);
        // "VARCHAR(30)" gives ftString of size 30, while "TEXT" has no length and gives ftMemo.
        field.DataType = field.Size > 0 ? ftString : ftMemo;
    } else if (type.contains(QLatin1String("BLOB"))) {
        field.DataType = ftBlob;
    } else if (ContainsAny(type, {"REAL", "FLOA", "DOUB"})) {
        field.DataType = ftFloat;
    } else if (type.isEmpty()) {
        field.DataType = ftUnknown; // no declared type: SQLite keeps whatever is stored
    } else if (type.contains(QLatin1String("BOOL"))) {
        field.DataType = ftBoolean;
    } else if (ContainsAny(type, {"DATETIME", "TIMESTAMP"})) {
        // Tested before DATE and TIME, since "DATETIME" contains both words and "TIMESTAMP"
        // contains "TIME".
        field.DataType = ftDateTime;
    } else if (type.contains(QLatin1String("DATE"))) {
        field.DataType = ftDate;
    } else if (type.contains(QLatin1String("TIME"))) {
        field.DataType = ftTime;
    } else if (ContainsAny(type, {"MONEY", "CURRENCY"})) {
        field.DataType = ftCurrency;
    } else {
        field.DataType = ftBCD; // NUMERIC, DECIMAL and any other word: numeric affinity
    }
    return field;
}

} // namespace korvex::platform
