/*
 * Resolves database names to aliases and keeps one open Qt connection per alias. A name goes
 * through FindAlias(), which looks in the merged built-in, file and added aliases, and
 * OpenDatabase() then reuses the connection opened with those same settings or replaces it.
 * Changing an added alias drops its connection, so the next use opens a new one. The table and
 * case queries call OpenDatabase() first and hand the connection to a TCatalog. Handles must be
 * released before their connection leaves Qt's registry, which explains several inner scopes.
 */
#include "db/Session.h"

#include "db/AliasFile_p.h"
#include "db/Catalog_p.h"
#include "db/DatabaseError.h"
#include "rtl/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>

#include <algorithm>
#include <map>

namespace {

// The texts of this file, translated in the context "Session".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Session)
};

} // namespace

namespace korvex::platform {

namespace {

const QString kDemoAlias = QStringLiteral("DBDEMOS");
// How long a server may take to answer before the connection counts as failed.
const QString kConnectTimeout = QStringLiteral("connect_timeout=5");
const QString kMySqlConnectTimeout = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5");

QString Key(const QString &name)
{
    return name.toUpper();
}

bool LessIgnoringCase(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// "*" stands for any text, "?" for one character; everything else is itself.
QRegularExpression Wildcard(const QString &pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += QLatin1String(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole name: "CUST*" becomes CUST.* and matches
    // "customer" but not "OLDCUST".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

QString WithoutExtension(const QString &name)
{
    const QString ext = ExtractFileExt(name);
    return ext.isEmpty() ? name : name.left(name.size() - ext.size());
}

} // namespace

class TSession::Private
{
public:
    struct Connection
    {
        TDatabaseAlias Alias; // the settings it was opened with
        QString Name;         // of the Qt connection
    };

    QString AliasFile;
    QList<TDatabaseAlias> Added;
    mutable TAliasFile File; // the alias file's aliases as last read
    // The merged aliases and what they were merged from; merged again when any of it changes.
    mutable std::map<QString, TDatabaseAlias> Merged;
    // Only its address is compared, to notice that Read() returned another list; it is never
    // dereferenced.
    mutable const QList<TDatabaseAlias> *MergedFrom = nullptr;
    mutable quint64 MergedGeneration = 0;
    mutable QString MergedDemo;
    // Starts true so that the first call merges; afterwards AddAlias() and RemoveAlias() must set
    // it, or their change would stay hidden behind the cache.
    mutable bool AddedChanged = true;
    std::map<QString, Connection> Connections; // by Key(alias name)

    // The built-in alias, then the alias file, then the application's, by Key(name).
    const std::map<QString, TDatabaseAlias> &Aliases(const QString &file) const
    {
        const QList<TDatabaseAlias> &fromFile = File.Read(file);
        const QString demoFile = DemoDatabaseFile();
        if (!AddedChanged && MergedFrom == &fromFile && MergedGeneration == File.Generation()
            && MergedDemo == demoFile)
            return Merged;
        std::map<QString, TDatabaseAlias> aliases;
        TDatabaseAlias demo;
        demo.Name = kDemoAlias;
        demo.Driver = QStringLiteral("QSQLITE");
        demo.DatabaseName = demoFile;
        aliases[Key(demo.Name)] = demo;
        // Assignment replaces an entry with the same key, so a file alias called "dbdemos" takes
        // the place of the built-in one, and an added alias takes the place of both.
        for (const TDatabaseAlias &alias : fromFile)
            aliases[Key(alias.Name)] = alias;
        for (const TDatabaseAlias &alias : Added)
            aliases[Key(alias.Name)] = alias;
        Merged.swap(aliases);
        MergedFrom = &fromFile;
        MergedGeneration = File.Generation();
        MergedDemo = demoFile;
        AddedChanged = false;
        return Merged;
    }

    void Drop(const QString &key)
    {
        const auto it = Connections.find(key);
        if (it == Connections.end())
            return;
        // Copied because erase() destroys the entry. The same goes for key, which CloseDatabases()
        // passes as a reference into the map: it must not be read after the erase.
        const QString name = it->second.Name;
        Connections.erase(it);
        {
            // The handle must be gone before removeDatabase(), which otherwise warns that the
            // connection is still in use; hence the inner scope. The false keeps Qt from reopening
            // a closed connection.
            QSqlDatabase database = QSqlDatabase::database(name, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Qt's connection names are shared by the whole process, so the session's address keeps two
    // sessions with the same alias apart.
    QString ConnectionName(const QString &key) const
    {
        return QStringLiteral("korvex.session.%1.%2")
            .arg(quintptr(this), 0, 16)
            .arg(key);
    }

    // Opens a connection and records it under the alias's key, or throws and leaves nothing
    // registered. An earlier connection for the key must be dropped first, as OpenDatabase() does.
    QSqlDatabase Connect(const TDatabaseAlias &alias)
    {
        const QString key = Key(alias.Name);
        if (!QSqlDatabase::isDriverAvailable(alias.Driver))
            throw EDatabaseError(
                TTexts::tr("Cannot open database \"%1\": the Qt SQL driver %2 is not "
                               "installed (installed: %3)")
                    .arg(alias.Name, alias.Driver,
                         QSqlDatabase::drivers().join(QLatin1String(", "))));
        QString options = alias.ConnectOptions;
        if (alias.Driver == QLatin1String("QSQLITE")) {
            // Opening a missing file would create an empty database.
            if (!QFileInfo(alias.DatabaseName).isFile())
                throw EDatabaseError(
                    TTexts::tr("Cannot open database \"%1\": the database file \"%2\" does "
                                   "not exist")
                        .arg(alias.Name, alias.DatabaseName));
            options = QStringLiteral("QSQLITE_OPEN_READONLY;") + options;
        } else if (alias.Driver == QLatin1String("QPSQL")
                   && !options.contains(QLatin1String("connect_timeout"))) {
            // An alias that sets its own connect_timeout keeps it; otherwise "sslmode=require"
            // becomes "sslmode=require;connect_timeout=5".
            options = options.isEmpty() ? kConnectTimeout : options + u';' + kConnectTimeout;
        } else if (alias.Driver == QLatin1String("QMYSQL")
                   && !options.contains(QLatin1String("MYSQL_OPT_CONNECT_TIMEOUT"))) {
            options = options.isEmpty() ? kMySqlConnectTimeout
                                        : options + u';' + kMySqlConnectTimeout;
        }
        const QString name = ConnectionName(key);
        QString failure;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(alias.Driver, name);
            database.setDatabaseName(alias.DatabaseName);
            database.setHostName(alias.HostName);
            database.setPort(alias.Port);
            database.setUserName(alias.UserName);
            database.setConnectOptions(options);
            if (database.open()) {
                // Recorded only after open() succeeds, so a failed attempt leaves no entry behind
                // and the next use tries again.
                Connections[key] = Connection{alias, name};
                return database;
            }
            // Taken out as text because the handle has to go before the connection is removed, and
            // the throw comes after that.
            failure = database.lastError().text().trimmed();
        }
        QSqlDatabase::removeDatabase(name);
        throw EDatabaseError(TTexts::tr("Cannot open database \"%1\" (%2): %3")
                                 .arg(alias.Name, alias.Driver, failure));
    }
};

TSession::TSession(QString aliasFile)
    : d(std::make_unique<Private>())
{
    d->AliasFile = std::move(aliasFile);
}

TSession::~TSession()
{
    CloseDatabases();
}

void TSession::CloseDatabases()
{
    // Drop() erases the first entry each time, so the loop ends when the map is empty; an iterator
    // kept across the call would be invalid.
    while (!d->Connections.empty())
        d->Drop(d->Connections.begin()->first);
}

QString TSession::DefaultAliasFile()
{
    const QString file = qEnvironmentVariable("KORVEX_ALIASES");
    if (!file.isEmpty())
        return file;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korvex/aliases.json");
}

QString TSession::DemoDatabaseFile()
{
    const QString file = qEnvironmentVariable("KORVEX_DBDEMOS");
    if (!file.isEmpty())
        return file;
#ifdef KORVEX_DBDEMOS_DEFAULT
    const QString built = QStringLiteral(KORVEX_DBDEMOS_DEFAULT);
    // The path fixed at build time counts only if the file is there. The environment's path is
    // returned unchecked, and a missing file shows up when Connect() tests it.
    if (QFileInfo(built).isFile())
        return built;
#endif
    return ExeDir() + QStringLiteral("demo.sqlite");
}

QString TSession::AliasFile() const
{
    return d->AliasFile.isEmpty() ? DefaultAliasFile() : d->AliasFile;
}

void TSession::AddAlias(const TDatabaseAlias &alias)
{
    // Runs before any change, so if it throws, the session's aliases and connections stay as they
    // were.
    CheckAlias(alias, TTexts::tr("Alias \"%1\"").arg(alias.Name));
    const QString key = Key(alias.Name);
    d->Added.removeIf([&](const TDatabaseAlias &a) { return Key(a.Name) == key; });
    d->Added << alias;
    d->AddedChanged = true;
    // Closes a connection opened with the earlier settings; handles already given out for it stop
    // working.
    d->Drop(key);
}

void TSession::RemoveAlias(const QString &name)
{
    const QString key = Key(name);
    // Only added aliases can go: for a built-in or file alias removeIf() returns 0 and the call
    // throws. If the added one had replaced a file alias, that one applies again.
    if (d->Added.removeIf([&](const TDatabaseAlias &a) { return Key(a.Name) == key; }) == 0)
        throw EDatabaseError(
            TTexts::tr("The application has not added an alias \"%1\"").arg(name));
    d->AddedChanged = true;
    d->Drop(key);
}

TDatabaseAlias TSession::FindAlias(const QString &name) const
{
    const auto &aliases = d->Aliases(AliasFile());
    const auto it = aliases.find(Key(name));
    if (it != aliases.end())
        return it->second;
    QStringList names;
    for (const auto &[key, alias] : aliases)
        names << alias.Name;
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    throw EDatabaseError(TTexts::tr("Unknown database \"%1\" (the aliases are: %2)")
                             .arg(name, names.join(QLatin1String(", "))));
}

void TSession::GetDatabaseNames(QStringList &list) const
{
    list.clear();
    for (const auto &[key, alias] : d->Aliases(AliasFile()))
        list << alias.Name;
    std::sort(list.begin(), list.end(), LessIgnoringCase);
}

void TSession::GetTableNames(const QString &databaseName, const QString &pattern, bool extensions,
                             bool systemTables, QStringList &list)
{
    const QSqlDatabase database = OpenDatabase(databaseName);
    QList<TCatalogTable> tables;
    try {
        tables = TCatalog::For(database)->Tables();
    } catch (const EDatabaseError &e) {
        throw EDatabaseError(TTexts::tr("Cannot list the tables of database \"%1\": %2")
                                 .arg(databaseName, e.Message()));
    }
    const QRegularExpression match = Wildcard(pattern);
    QStringList names;
    for (const TCatalogTable &table : std::as_const(tables)) {
        if (table.System && !systemTables)
            continue;
        // Tested on the full name before any extension is cut, so "*.DB" still selects files when
        // extensions is false.
        if (!pattern.isEmpty() && !match.match(table.Name).hasMatch())
            continue;
        names << (extensions ? table.Name : WithoutExtension(table.Name));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    // Assigned last, so the caller's list is unchanged when anything above throws.
    list = names;
}

bool TSession::CaseSensitiveNames(const QString &databaseName)
{
    const QSqlDatabase database = OpenDatabase(databaseName);
    try {
        return TCatalog::For(database)->CaseSensitiveNames();
    } catch (const EDatabaseError &e) {
        throw EDatabaseError(TTexts::tr("Cannot read the settings of database \"%1\": %2")
                                 .arg(databaseName, e.Message()));
    }
}

QSqlDatabase TSession::OpenDatabase(const QString &databaseName)
{
    // Looked up on every call, so a replaced alias takes effect the next time the database is
    // used.
    const TDatabaseAlias alias = FindAlias(databaseName);
    const QString key = Key(alias.Name);
    const auto it = d->Connections.find(key);
    if (it != d->Connections.end()) {
        QSqlDatabase database = QSqlDatabase::database(it->second.Name, false);
        if (it->second.Alias == alias && database.isOpen())
            return database;
        // Releases this handle so that Drop() can remove the connection without Qt finding it in
        // use. A connection that was found closed takes this path too.
        database = {};
        d->Drop(key); // the alias has changed since it was opened
    }
    return d->Connect(alias);
}

TSession &Session()
{
    // Qt's registry of connections and its driver plugins must outlive the default session,
    // which removes its connections when the program ends: so they are set up before it.
    static TSession session = [] {
        (void)QSqlDatabase::drivers();
        (void)QSqlDatabase::connectionNames();
        // Returned as a temporary and so built directly in the static; TSession can be neither
        // copied nor moved.
        return TSession();
    }();
    // The driver plugins are unloaded with the application object, so the connections go first.
    static const bool closesWithApplication = [] {
        qAddPostRoutine([] { Session().CloseDatabases(); });
        return true;
    }();
    (void)closesWithApplication;
    return session;
}

} // namespace korvex::platform
