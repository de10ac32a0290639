/*
 * Opens a table just far enough to know its fields. Open() gets the connection from the session,
 * lists the catalog's tables, resolves the given name to one of them and reads its columns. The
 * database and table names can change only while the table is closed, so the loaded fields belong
 * to the names shown.
 */
#include "db/Table.h"

#include "db/Catalog_p.h"
#include "db/DatabaseError.h"
#include "db/Session.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "Table".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Table)
};

} // namespace

namespace korvex::platform {

namespace {

// The table `name` exactly, else the only one that differs from it in letter case alone.
TCatalogTable Resolve(const QList<TCatalogTable> &tables, const QString &name,
                      const QString &databaseName)
{
    // An exact match returns at once, even after other spellings were collected. With "Orders" and
    // "ORDERS" present, "ORDERS" finds the second, while "orders" is ambiguous and throws.
    QList<TCatalogTable> candidates;
    for (const TCatalogTable &table : tables) {
        if (table.Name == name)
            return table;
        if (table.Name.compare(name, Qt::CaseInsensitive) == 0)
            candidates << table;
    }
    if (candidates.size() == 1)
        return candidates.first();
    if (candidates.isEmpty())
        throw EDatabaseError(TTexts::tr("Table \"%1\" not found in database \"%2\"")
                                 .arg(name, databaseName));
    QStringList names;
    for (const TCatalogTable &table : std::as_const(candidates))
        names << table.Name;
    throw EDatabaseError(TTexts::tr("Table \"%1\" of database \"%2\" is ambiguous: it could be "
                                        "any of %3")
                             .arg(name, databaseName, names.join(QLatin1String(", "))));
}

} // namespace

TTable::TTable(QObject *owner)
    : TTable(Session(), owner)
{
}

// Only a reference to the session is kept, so the session must still exist whenever Open() is
// called.
TTable::TTable(TSession &session, QObject *owner)
    : QObject(owner)
    , FSession(session)
{
}

TTable::~TTable() = default;

void TTable::CheckInactive(const char *what) const
{
    // The callers mark their word with QT_TRANSLATE_NOOP, so it arrives untranslated and is
    // translated here.
    if (FActive)
        throw EDatabaseError(TTexts::tr("Cannot change the %1 of table \"%2\" while it is open")
                                 .arg(TTexts::tr(what), FTableName));
}

void TTable::SetDatabaseName(const QString &value)
{
    CheckInactive(QT_TRANSLATE_NOOP("Table", "database"));
    FDatabaseName = value;
}

void TTable::SetTableName(const QString &value)
{
    CheckInactive(QT_TRANSLATE_NOOP("Table", "name"));
    FTableName = value;
}

void TTable::Open()
{
    if (FActive)
        return;
    if (FTableName.isEmpty())
        throw EDatabaseError(
            TTexts::tr("No table name given for database \"%1\"").arg(FDatabaseName));
    const QSqlDatabase database = FSession.OpenDatabase(FDatabaseName);
    const std::unique_ptr<TCatalog> catalog = TCatalog::For(database);
    const auto failed = [this](const EDatabaseError &e) {
        return EDatabaseError(TTexts::tr("Cannot open table \"%1\" of database \"%2\": %3")
                                  .arg(FTableName, FDatabaseName, e.Message()));
    };
    QList<TCatalogTable> tables;
    try {
        tables = catalog->Tables();
    } catch (const EDatabaseError &e) {
        throw failed(e);
    }
    // Outside the try blocks because its errors already name the table and the database.
    const TCatalogTable table = Resolve(tables, FTableName, FDatabaseName);
    try {
        FFieldDefs = catalog->Fields(table);
    } catch (const EDatabaseError &e) {
        throw failed(e);
    }
    // Set last, so a throw on the way leaves the table closed with no fields, and Open() can be
    // tried again.
    FActive = true;
}

void TTable::Close()
{
    // The connection stays open, since it belongs to the session and other tables may use it.
    FActive = false;
    FFieldDefs.clear();
}

} // namespace korvex::platform
