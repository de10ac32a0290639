// The database session on SQLite: aliases from the alias file and from the application, table
// names with patterns, field definitions, and the errors of each.

#include "db/DatabaseError.h"
#include "db/Session.h"
#include "db/Table.h"

#include "FieldDefPrinter.h"
#include "TestSupport.h"

#include <QDir>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

using namespace korvex::platform;
using korvex::test::TempDir;
using korvex::test::WriteBytes;
using ::testing::HasSubstr;

namespace {

// Sets an environment variable for one scope and restores what it was.
class ScopedEnv
{
public:
    // A value of nullopt unsets the variable, which differs from setting it to an empty string.
    ScopedEnv(const char *name, const std::optional<QString> &value)
        : FName(name)
    {
        // FOld stays empty when the variable was not set, so the destructor can tell "was unset"
        // from "was set to an empty string" and put back the right one.
        if (qEnvironmentVariableIsSet(name))
            FOld = qEnvironmentVariable(name);
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (FOld)
            qputenv(FName, FOld->toLocal8Bit());
        else
            qunsetenv(FName);
    }
    // A copy would restore the variable a second time, at the end of a different scope, so copying
    // is ruled out.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
    // object. String literals do.
    const char *FName;
    std::optional<QString> FOld;
};

// Creates an SQLite database file with the given statements.
void MakeSqlite(const QString &path, const QStringList &statements)
{
    // Each call registers the same connection name and removes it at the end, which frees the name
    // for the next call. Some tests call this helper more than once.
    const QString connection = QStringLiteral("SessionTest.make");
    {
        // The inner block destroys the query and the database handle before removeDatabase runs.
        // Qt expects no handle or query to be using a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // The ASSERT macros return from the function they stand in, so this helper has to return
        // void. A failure here ends the helper but not the test that called it.
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// The names contain a dot, so SQL needs them in quotes. The mix is deliberate input for the
// pattern tests: .DB beside .DBF shows whether a pattern must match to the end, Notes.txt has
// lower-case letters, and BIG.DB is a view that must be listed like a table.
const QStringList kShop = {
    QStringLiteral("CREATE TABLE \"CUSTOMER.DB\" (CUSTNO INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "NAME VARCHAR(30), CITY CHAR(20), VIP BOOLEAN)"),
    QStringLiteral("CREATE TABLE \"ORDERS.DB\" (ORDERNO INTEGER, CUSTNO INTEGER, AMOUNT "
                   "NUMERIC(10,2))"),
    QStringLiteral("CREATE TABLE \"ITEMS.DBF\" (ITEMNO INTEGER)"),
    QStringLiteral("CREATE TABLE \"Notes.txt\" (LINE TEXT)"),
    QStringLiteral("CREATE VIEW \"BIG.DB\" AS SELECT * FROM \"ORDERS.DB\" WHERE AMOUNT > 1000"),
    QStringLiteral("INSERT INTO \"CUSTOMER.DB\" (NAME) VALUES ('Smith')"), // fills sqlite_sequence
};

// Qt keeps connection names for the whole process, so this counts the connections of all living
// sessions, not just the fixture's. The filter is a substring match, and the "SessionTest.make"
// connection does not pass it.
QStringList KorvexConnections()
{
    return QSqlDatabase::connectionNames().filter(QStringLiteral("korvex.session"));
}

// A shop database and an alias file naming it, with a session that reads that file.
class SqliteSessionTest : public ::testing::Test
{
protected:
    // The fixture's members are built before SetUp runs, so Session receives the path of an alias
    // file that has not been written yet. The tests therefore depend on the session reading the
    // file when it is used, not only when it is constructed.
    void SetUp() override
    {
        MakeSqlite(Dir.File(QStringLiteral("shop.sqlite")), kShop);
        // The alias is spelled "Shop" while most tests ask for "SHOP", so nearly every lookup also
        // exercises the case-insensitive match. The database path is relative and must resolve to
        // the directory of the alias file.
        WriteAliases(R"({ "Shop": { "driver": "QSQLITE", "database": "shop.sqlite" } })");
    }

    void WriteAliases(const QByteArray &json) { WriteBytes(AliasFile, json); }

    QStringList Tables(const QString &pattern, bool extensions = true, bool systemTables = false)
    {
        // The list starts with a stale entry, so a GetTableNames that appended instead of
        // replacing the contents would fail every comparison made through this helper.
        QStringList list{QStringLiteral("left over")};
        Session.GetTableNames(QStringLiteral("SHOP"), pattern, extensions, systemTables, list);
        return list;
    }

    // The order of these three members matters: AliasFile is computed from Dir, and Session is
    // built from AliasFile. Destruction runs in reverse, so the session ends before the directory
    // object does.
    TempDir Dir;
    QString AliasFile = Dir.File(QStringLiteral("aliases.json"));
    TSession Session{AliasFile};
};

TEST_F(SqliteSessionTest, DatabaseNamesAreTheBuiltInTheFileAndTheApplicationAliasesSorted)
{
    TDatabaseAlias archive;
    archive.Name = QStringLiteral("archive");
    archive.Driver = QStringLiteral("QSQLITE");
    archive.DatabaseName = Dir.File(QStringLiteral("shop.sqlite"));
    Session.AddAlias(archive);

    QStringList names{QStringLiteral("left over")};
    Session.GetDatabaseNames(names);
    // The sort ignores letter case: by character code the lower-case "archive" would come after
    // "DBDEMOS" and "Shop". The names keep the spelling they were defined with.
    EXPECT_EQ(names, QStringList({"archive", "DBDEMOS", "Shop"}));

    // Removal ignores letter case too: the alias was added as "archive". The list passed next
    // still holds three names, so the result also shows that it is replaced.
    Session.RemoveAlias(QStringLiteral("ARCHIVE"));
    Session.GetDatabaseNames(names);
    EXPECT_EQ(names, QStringList({"DBDEMOS", "Shop"}));
}

TEST_F(SqliteSessionTest, AliasNamesIgnoreLetterCaseAndARelativeFileIsBesideTheAliasFile)
{
    // The returned alias carries the spelling from the file, "Shop", not the one asked for, and
    // its database path is already absolute.
    const TDatabaseAlias alias = Session.FindAlias(QStringLiteral("sHoP"));
    EXPECT_EQ(alias.Name, "Shop");
    EXPECT_EQ(alias.Driver, "QSQLITE");
    EXPECT_EQ(alias.DatabaseName, Dir.File(QStringLiteral("shop.sqlite")));
}

TEST_F(SqliteSessionTest, AnApplicationAliasReplacesTheFilesAndItsOpenConnection)
{
    // This first listing opens a connection for the file's alias. Without it the test would not
    // show that AddAlias also drops a connection that is already open.
    EXPECT_EQ(Tables(QStringLiteral("*.DBF")), QStringList({"ITEMS.DBF"}));
    MakeSqlite(Dir.File(QStringLiteral("other.sqlite")),
               {QStringLiteral("CREATE TABLE \"STOCK.DBF\" (N INTEGER)")});
    TDatabaseAlias other;
    other.Name = QStringLiteral("SHOP");
    other.Driver = QStringLiteral("QSQLITE");
    other.DatabaseName = Dir.File(QStringLiteral("other.sqlite"));
    Session.AddAlias(other);

    // A session still using the old connection would return ITEMS.DBF here, since both databases
    // are reached through the same alias name.
    EXPECT_EQ(Tables(QStringLiteral("*.DBF")), QStringList({"STOCK.DBF"}));
    // One connection means that the replaced alias's connection was removed when the new one took
    // over, not left beside it.
    EXPECT_EQ(KorvexConnections().size(), 1);

    // Removing the application's alias brings back the file's.
    Session.RemoveAlias(QStringLiteral("Shop"));
    EXPECT_EQ(Tables(QStringLiteral("*.DBF")), QStringList({"ITEMS.DBF"}));
}

TEST_F(SqliteSessionTest, TheAliasFileIsReadAgainWhenItChanges)
{
    // The session has now read the alias file and opened shop.sqlite, so the second listing can
    // succeed only if it gives up both.
    EXPECT_EQ(Tables(QStringLiteral("*.DBF")), QStringList({"ITEMS.DBF"}));
    MakeSqlite(Dir.File(QStringLiteral("other.sqlite")),
               {QStringLiteral("CREATE TABLE \"STOCK.DBF\" (N INTEGER)")});
    // No reload call follows: the next lookup has to notice the change by itself. The new spelling
    // "SHOP" still stands for the same alias.
    WriteAliases(R"({ "SHOP": { "driver": "QSQLITE", "database": "other.sqlite" } })");
    EXPECT_EQ(Tables(QStringLiteral("*.DBF")), QStringList({"STOCK.DBF"}));
}

TEST_F(SqliteSessionTest, ConnectionsAreRemovedWithTheirAliasAndTheSession)
{
    // Counts are compared with this baseline because the connection names are shared by the whole
    // process.
    const QStringList before = KorvexConnections();
    {
        TSession session(AliasFile);
        TDatabaseAlias copy = session.FindAlias(QStringLiteral("SHOP"));
        copy.Name = QStringLiteral("COPY");
        session.AddAlias(copy);
        QStringList list;
        // The table names do not matter here. The two calls make the session open its connections,
        // one for each alias, although SHOP and COPY point to the same database file.
        session.GetTableNames(QStringLiteral("SHOP"), {}, true, false, list);
        session.GetTableNames(QStringLiteral("COPY"), {}, true, false, list);
        EXPECT_EQ(KorvexConnections().size(), before.size() + 2);
        session.RemoveAlias(QStringLiteral("COPY"));
        EXPECT_EQ(KorvexConnections().size(), before.size() + 1);
    }
    // The session's destructor must remove the SHOP connection, which was still open when the
    // block ended.
    EXPECT_EQ(KorvexConnections(), before);
}

// RemoveAlias works only on aliases given to AddAlias; one that comes from the file stays. The
// message repeats the caller's spelling "SHOP", not the file's "Shop".
TEST_F(SqliteSessionTest, RemovingAnAliasTheApplicationDidNotAddIsRefused)
{
    try {
        Session.RemoveAlias(QStringLiteral("SHOP"));
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_STREQ(e.ClassName(), "EDatabaseError");
        EXPECT_EQ(e.Message(), "The application has not added an alias \"SHOP\"");
    }
}

struct PatternCase
{
    const char *pattern;
    // When false, the extension is cut from the returned names, but the pattern is still matched
    // against the full name: "*.DB" finds BIG.DB and returns "BIG".
    bool extensions;
    // When true, SQLite's own tables are listed as well. When false they stay hidden even from a
    // pattern such as "sqlite*" that would match them.
    bool systemTables;
    QStringList expected;
};

TEST_F(SqliteSessionTest, TableNamesMatchThePatternWithoutRegardToCase)
{
    const PatternCase cases[] = {
        {"", true, false, {"BIG.DB", "CUSTOMER.DB", "ITEMS.DBF", "Notes.txt", "ORDERS.DB"}},
        {"*.DB", true, false, {"BIG.DB", "CUSTOMER.DB", "ORDERS.DB"}},
        {"*.db", true, false, {"BIG.DB", "CUSTOMER.DB", "ORDERS.DB"}},
        {"*.DBF", true, false, {"ITEMS.DBF"}},
        {"*.TXT", true, false, {"Notes.txt"}},
        {"*.FOX", true, false, {}},
        {"cust*", true, false, {"CUSTOMER.DB"}},
        {"?????.DB", true, false, {}},
        {"??????.DB", true, false, {"ORDERS.DB"}},
        {"ORDERS.DB", true, false, {"ORDERS.DB"}},
        {"ORDERS.D", true, false, {}},   // the whole name must match
        {"ORDERS+DB", true, false, {}},  // no character but * and ? is special
        {"*.DB", false, false, {"BIG", "CUSTOMER", "ORDERS"}},
        {"", true, true, {"BIG.DB", "CUSTOMER.DB", "ITEMS.DBF", "Notes.txt", "ORDERS.DB",
                          "sqlite_master", "sqlite_sequence"}},
        {"sqlite*", true, false, {}},
    };
    for (const PatternCase &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Tables(QString::fromLatin1(c.pattern), c.extensions, c.systemTables), c.expected);
    }
}

TEST_F(SqliteSessionTest, DeclaredTypesGiveTypeCodesAndStringLengths)
{
    struct TypeCase
    {
        const char *declared;
        TFieldType type;
        int size;
    };
    // Only a character type with a length becomes ftString, with that length as its size:
    // VARCHAR(30) gives 30, while plain VARCHAR gives ftMemo and 0. Other types report size 0, so
    // NUMERIC(10,2) loses its precision here. SQLite accepts a column without a type, which gives
    // ftUnknown.
    const TypeCase cases[] = {
        {"INTEGER", ftInteger, 0},       {"INT", ftInteger, 0},
        {"BIGINT", ftInteger, 0},        {"SMALLINT", ftSmallint, 0},
        {"TINYINT", ftSmallint, 0},      {"INT2", ftSmallint, 0},
        {"VARCHAR(30)", ftString, 30},   {"CHARACTER(20)", ftString, 20},
        {"nvarchar( 12 )", ftString, 12}, {"VARCHAR", ftMemo, 0},
        {"TEXT", ftMemo, 0},             {"CLOB", ftMemo, 0},
        {"BLOB", ftBlob, 0},             {"", ftUnknown, 0},
        {"REAL", ftFloat, 0},            {"DOUBLE PRECISION", ftFloat, 0},
        {"FLOAT", ftFloat, 0},           {"NUMERIC(10,2)", ftBCD, 0},
        {"DECIMAL", ftBCD, 0},           {"BOOLEAN", ftBoolean, 0},
        {"DATE", ftDate, 0},             {"TIME", ftTime, 0},
        {"DATETIME", ftDateTime, 0},     {"TIMESTAMP", ftDateTime, 0},
        {"MONEY", ftCurrency, 0},
    };
    QStringList columns;
    TFieldDefs expected;
    int i = 0;
    // One table holds all the cases, one column each, named C0, C1 and so on. Building the column
    // list and the expected definitions in the same loop keeps both in the order of the cases, so
    // one index serves all three later.
    for (const TypeCase &c : cases) {
        const QString name = QStringLiteral("C%1").arg(i++);
        columns << name + u' ' + QString::fromLatin1(c.declared);
        expected << TFieldDef{name, c.type, c.size};
    }
    MakeSqlite(Dir.File(QStringLiteral("types.sqlite")),
               {QStringLiteral("CREATE TABLE \"TYPES.DB\" (%1)").arg(columns.join(u','))});
    TDatabaseAlias alias;
    alias.Name = QStringLiteral("TYPES");
    alias.Driver = QStringLiteral("QSQLITE");
    alias.DatabaseName = Dir.File(QStringLiteral("types.sqlite"));
    Session.AddAlias(alias);

    TTable table(Session);
    table.SetDatabaseName(QStringLiteral("TYPES"));
    table.SetTableName(QStringLiteral("TYPES.DB"));
    table.Open();
    const TFieldDefs fields = table.FieldDefs();
    // This has to be fatal: the loop below indexes expected and cases by the position in fields.
    ASSERT_EQ(fields.size(), expected.size());
    for (qsizetype f = 0; f < fields.size(); ++f) {
        SCOPED_TRACE(cases[f].declared);
        EXPECT_EQ(fields.at(f), expected.at(f));
    }
}

TEST_F(SqliteSessionTest, ATableOpensByItsNameOrItsUpperCasedNameAndClosesEmpty)
{
    TTable table(Session);
    table.SetDatabaseName(QStringLiteral("SHOP"));
    // The table is stored as "Notes.txt", so this name is found only by comparing it with the
    // upper-cased stored name.
    table.SetTableName(QStringLiteral("NOTES.TXT")); // stored upper-cased by the tables editor
    table.Open();
    EXPECT_TRUE(table.Active());
    EXPECT_EQ(table.FieldDefs(), TFieldDefs({{QStringLiteral("LINE"), ftMemo, 0}}));
    table.Close();
    EXPECT_FALSE(table.Active());
    // Closing discards the field definitions, so a closed table does not show those of the table
    // it had open.
    EXPECT_TRUE(table.FieldDefs().isEmpty());

    // The name can be changed here only because the table was closed first; an open table throws.
    table.SetTableName(QStringLiteral("CUSTOMER.DB"));
    table.Open();
    EXPECT_EQ(table.FieldDefs(), TFieldDefs({{QStringLiteral("CUSTNO"), ftInteger, 0},
                                             {QStringLiteral("NAME"), ftString, 30},
                                             {QStringLiteral("CITY"), ftString, 20},
                                             {QStringLiteral("VIP"), ftBoolean, 0}}));
}

TEST_F(SqliteSessionTest, AnOpenTableRefusesAnotherNameOrDatabase)
{
    TTable table(Session);
    table.SetDatabaseName(QStringLiteral("SHOP"));
    table.SetTableName(QStringLiteral("ORDERS.DB"));
    table.Open();
    EXPECT_THROW(table.SetTableName(QStringLiteral("CUSTOMER.DB")), EDatabaseError);
    EXPECT_THROW(table.SetDatabaseName(QStringLiteral("DBDEMOS")), EDatabaseError);
    // A refused change must leave the table as it was: the old name is kept and the three fields
    // of ORDERS.DB are still there.
    EXPECT_EQ(table.TableName(), "ORDERS.DB");
    EXPECT_EQ(table.FieldDefs().size(), 3);
}

TEST_F(SqliteSessionTest, ATableWithAParentDiesWithIt)
{
    auto *owner = new QObject;
    // QPointer turns null when the object it watches is destroyed, so the test can check for the
    // deletion without touching the freed table.
    QPointer<TTable> table = new TTable(Session, owner);
    delete owner;
    EXPECT_TRUE(table.isNull());
}

struct ErrorCase
{
    const char *what;
    std::function<void(TSession &, const TempDir &)> action;
    QString message; // %1 = the test's directory
};

TEST_F(SqliteSessionTest, ErrorsNameTheDatabaseAndTheTable)
{
    // The table is local, so it is destroyed while the exception from Open passes through, and no
    // case leaves an open table behind for the next.
    const auto open = [](TSession &session, const char *database, const char *name) {
        TTable table(session);
        table.SetDatabaseName(QString::fromLatin1(database));
        table.SetTableName(QString::fromLatin1(name));
        table.Open();
    };
    // The cases share one session and their order matters. "Unknown alias" must come before the
    // cases that add GONE and JUNK, because its message lists the aliases and expects only DBDEMOS
    // and Shop.
    const ErrorCase cases[] = {
        {"unknown alias",
         [](TSession &s, const TempDir &) {
             QStringList list;
             s.GetTableNames(QStringLiteral("NOPE"), {}, true, false, list);
         },
         QStringLiteral("Unknown database \"NOPE\" (the aliases are: DBDEMOS, Shop)")},
        {"missing table",
         [&](TSession &s, const TempDir &) { open(s, "SHOP", "MISSING.DB"); },
         QStringLiteral("Table \"MISSING.DB\" not found in database \"SHOP\"")},
        {"a table name without its extension",
         [&](TSession &s, const TempDir &) { open(s, "SHOP", "ORDERS"); },
         QStringLiteral("Table \"ORDERS\" not found in database \"SHOP\"")},
        {"no table name", [&](TSession &s, const TempDir &) { open(s, "SHOP", ""); },
         QStringLiteral("No table name given for database \"SHOP\"")},
        {"missing database file",
         [](TSession &s, const TempDir &dir) {
             // SQLite would normally create a missing file when opening it, so the session has to
             // check for the file itself. The check after the loop confirms that none appeared.
             TDatabaseAlias gone;
             gone.Name = QStringLiteral("GONE");
             gone.Driver = QStringLiteral("QSQLITE");
             gone.DatabaseName = dir.File(QStringLiteral("gone.sqlite"));
             s.AddAlias(gone);
             QStringList list;
             s.GetTableNames(QStringLiteral("GONE"), {}, true, false, list);
         },
         QStringLiteral("Cannot open database \"GONE\": the database file \"%1gone.sqlite\" does "
                        "not exist")},
        {"a file that is no database",
         [](TSession &s, const TempDir &dir) {
             // SQLite does not look at the file's header until the first statement runs. Opening
             // this file therefore succeeds, and the error is reported as a failure to list the
             // tables.
             WriteBytes(dir.File(QStringLiteral("junk.sqlite")), QByteArray(4096, 'x'));
             TDatabaseAlias junk;
             junk.Name = QStringLiteral("JUNK");
             junk.Driver = QStringLiteral("QSQLITE");
             junk.DatabaseName = dir.File(QStringLiteral("junk.sqlite"));
             s.AddAlias(junk);
             QStringList list;
             s.GetTableNames(QStringLiteral("JUNK"), {}, true, false, list);
         },
         QStringLiteral("Cannot list the tables of database \"JUNK\": file is not a database "
                        "Unable to execute statement")},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.action(Session, Dir);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would return from the test.
            ADD_FAILURE() << "no exception";
        } catch (const EDatabaseError &e) {
            // Only a message with a placeholder goes through arg, because Qt prints a warning when
            // there is nothing to replace. The directory path ends with a slash, so
            // "%1gone.sqlite" needs none.
            EXPECT_EQ(e.Message(), c.message.contains(QLatin1String("%1"))
                                       ? c.message.arg(Dir.Path())
                                       : c.message);
        }
    }
    EXPECT_FALSE(QFile::exists(Dir.File(QStringLiteral("gone.sqlite"))))
        << "opening a missing database must not create it";
}

TEST_F(SqliteSessionTest, AMissingDriverIsNamed)
{
    TDatabaseAlias alias;
    alias.Name = QStringLiteral("ODD");
    alias.Driver = QStringLiteral("QNOSUCHDRIVER");
    // AddAlias accepts a driver that is not installed; the error comes only when the database is
    // opened.
    Session.AddAlias(alias);
    try {
        Session.OpenDatabase(QStringLiteral("ODD"));
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        // The rest of the message lists the drivers installed on the machine, which differ, so
        // only the fixed beginning and QSQLITE, which these tests need anyway, are checked.
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("Cannot open database \"ODD\": the Qt SQL driver QNOSUCHDRIVER is "
                              "not installed (installed: "));
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("QSQLITE"));
    }
}

TEST_F(SqliteSessionTest, MalformedAliasFilesAreRefusedWithTheFileAndThePlace)
{
    const struct
    {
        const char *json;
        const char *message; // after "Alias file <path>"
    } cases[] = {
        {"{ \"SHOP\": { \"driver\": \"QSQLITE\", }\n}",
         ", line 1, column 34: object is missing after a comma"},
        {"{\n  \"SHOP\": {\n    \"driver\" \"QSQLITE\"\n  }\n}",
         ", line 3, column 14: missing name separator"},
        {"[1, 2]", ": the file must hold one JSON object with the alias names as its keys"},
        {"{ \"SHOP\": 3 }", ", alias \"SHOP\": the settings must be a JSON object"},
        {"{ \"SHOP\": { \"database\": \"x\" } }",
         ", alias \"SHOP\": \"driver\" is missing; name a Qt SQL driver such as QSQLITE or QPSQL"},
        {"{ \"SHOP\": { \"driver\": 7 } }", ", alias \"SHOP\": \"driver\" must be a string"},
        {"{ \"SHOP\": { \"driver\": \"QPSQL\", \"port\": \"5432\" } }",
         ", alias \"SHOP\": \"port\" must be a whole number from 1 to 65535"},
        {"{ \"SHOP\": { \"driver\": \"QPSQL\", \"port\": 70000 } }",
         ", alias \"SHOP\": \"port\" must be a whole number from 1 to 65535"},
        {"{ \"SHOP\": { \"driver\": \"QPSQL\", \"hots\": \"db\" } }",
         ", alias \"SHOP\": unknown key \"hots\" (known keys: driver, database, host, port, user, "
         "options)"},
        {"{ \"SHOP\": { \"driver\": \"QSQLITE\" }, \"shop\": { \"driver\": \"QSQLITE\" } }",
         ": the alias \"shop\" is defined twice (as \"SHOP\")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        // The same session is used for every case, so each round also depends on it noticing the
        // rewritten file. Asking for the names is enough to have the file checked, and no database
        // is opened.
        WriteAliases(c.json);
        try {
            QStringList names;
            Session.GetDatabaseNames(names);
            ADD_FAILURE() << "no exception";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Alias file ") + AliasFile + QString::fromUtf8(c.message));
        }
    }
}

TEST_F(SqliteSessionTest, AnAliasFileThatCannotBeReadIsNamed)
{
    ASSERT_TRUE(QFile::remove(AliasFile));
    // A directory in the file's place exists but cannot be read as a file, whatever rights the
    // test runs with. This differs from a missing file, which is no error and leaves only DBDEMOS.
    ASSERT_TRUE(QDir().mkdir(AliasFile));
    try {
        QStringList names;
        Session.GetDatabaseNames(names);
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        const QString expected = QStringLiteral("Cannot read the alias file %1: ").arg(AliasFile);
        // The text after the colon is the reason for the failed read, which is not fixed here, so
        // only the beginning is compared.
        EXPECT_THAT(e.Message().toStdString(), HasSubstr(expected.toStdString()));
    }
}

TEST_F(SqliteSessionTest, APasswordIsNeverKeptWithAnAlias)
{
    const QString refused = QStringLiteral(
        ": a password is never kept with an alias; PostgreSQL reads it from its password file "
        "(PGPASSFILE) or authenticates by peer over its Unix socket");
    // The password is refused as a key, as a key in other letter case, and inside the connection
    // options, where spaces around the name and the equals sign must not hide it. FindAlias alone
    // triggers the refusal, so no PostgreSQL server or driver is needed.
    for (const char *json :
         {"{ \"SALES\": { \"driver\": \"QPSQL\", \"password\": \"secret\" } }",
          "{ \"SALES\": { \"driver\": \"QPSQL\", \"Password\": \"secret\" } }",
          "{ \"SALES\": { \"driver\": \"QPSQL\", \"options\": \"sslmode=prefer; password = x\" "
          "} }"}) {
        SCOPED_TRACE(json);
        WriteAliases(json);
        try {
            Session.FindAlias(QStringLiteral("SALES"));
            ADD_FAILURE() << "no exception";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Alias file %1, alias \"SALES\"").arg(AliasFile) + refused);
        }
    }

    TDatabaseAlias alias;
    alias.Name = QStringLiteral("SALES");
    alias.Driver = QStringLiteral("QPSQL");
    // An alias from the application goes through the same rule, but its message starts with the
    // alias name because no file is involved.
    alias.ConnectOptions = QStringLiteral("password=secret");
    try {
        Session.AddAlias(alias);
        FAIL() << "no exception";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Alias \"SALES\"") + refused);
    }
}

TEST_F(SqliteSessionTest, AnApplicationAliasNeedsANameAndADriver)
{
    TDatabaseAlias alias;
    alias.Driver = QStringLiteral("QSQLITE");
    EXPECT_THROW(Session.AddAlias(alias), EDatabaseError);
    alias.Name = QStringLiteral("X");
    alias.Driver.clear();
    EXPECT_THROW(Session.AddAlias(alias), EDatabaseError);
    // Neither refused alias may leave a trace: the list holds only the built-in alias and the one
    // from the file.
    QStringList names;
    Session.GetDatabaseNames(names);
    EXPECT_EQ(names, QStringList({"DBDEMOS", "Shop"}));
}

TEST(SessionPlaces, TheAliasFileComesFromTheEnvironmentOrTheUsersConfiguration)
{
    TempDir dir;
    {
        // KORVEX_ALIASES has to be unset here, or it would decide the path instead of
        // XDG_CONFIG_HOME. Only the path is computed, so the file need not exist.
        ScopedEnv aliases("KORVEX_ALIASES", std::nullopt);
        ScopedEnv config("XDG_CONFIG_HOME", dir.Path() + QStringLiteral("config"));
        EXPECT_EQ(TSession::DefaultAliasFile(),
                  dir.Path() + QStringLiteral("config/korvex/aliases.json"));
    }
    // The variable must be set before the session below is constructed, since that session is
    // given no path and takes the default one.
    ScopedEnv aliases("KORVEX_ALIASES", dir.File(QStringLiteral("mine.json")));
    WriteBytes(dir.File(QStringLiteral("mine.json")),
               R"({ "MINE": { "driver": "QPSQL", "database": "sales", "host": "/run/pg",
                              "port": 5433, "user": "reports", "options": "sslmode=disable" } })");
    TSession session;
    EXPECT_EQ(session.AliasFile(), dir.File(QStringLiteral("mine.json")));
    const TDatabaseAlias mine = session.FindAlias(QStringLiteral("mine"));
    // The values follow the order of the alias's fields: name, driver, database, host, port, user,
    // options. The database stays "sales": unlike a relative SQLite file, a PostgreSQL database
    // name is not placed beside the alias file.
    EXPECT_EQ(mine, (TDatabaseAlias{QStringLiteral("MINE"), QStringLiteral("QPSQL"),
                                    QStringLiteral("sales"), QStringLiteral("/run/pg"), 5433,
                                    QStringLiteral("reports"), QStringLiteral("sslmode=disable")}));
}

TEST(SessionPlaces, AMissingAliasFileLeavesTheBuiltInAlias)
{
    TempDir dir;
    TSession session(dir.File(QStringLiteral("none.json")));
    QStringList names;
    session.GetDatabaseNames(names);
    EXPECT_EQ(names, QStringList({"DBDEMOS"}));
}

TEST(SessionPlaces, DbdemosIsTheSampleDatabaseTheEnvironmentNames)
{
    TempDir dir;
    MakeSqlite(dir.File(QStringLiteral("demo.sqlite")), kShop);
    {
        // With the variable unset the path falls back to a built-in place. Its directory depends
        // on the installation, so only the file name at the end is checked.
        ScopedEnv demo("KORVEX_DBDEMOS", std::nullopt);
        EXPECT_TRUE(TSession::DemoDatabaseFile().endsWith(QLatin1String("/demo.sqlite")))
            << TSession::DemoDatabaseFile().toStdString();
    }
    ScopedEnv demo("KORVEX_DBDEMOS", dir.File(QStringLiteral("demo.sqlite")));
    EXPECT_EQ(TSession::DemoDatabaseFile(), dir.File(QStringLiteral("demo.sqlite")));

    // The default session and a table in it, as the design-time editors use them.
    QStringList tables;
    // This test has no fixture, so Session() is the function that returns the default session; in
    // the fixture's tests the same name means the member. KORVEX_DBDEMOS must already point to the
    // new file when this call opens DBDEMOS.
    Session().GetTableNames(QStringLiteral("DBDEMOS"), QStringLiteral("*.DB"), true, false, tables);
    EXPECT_EQ(tables, QStringList({"BIG.DB", "CUSTOMER.DB", "ORDERS.DB"}));
    TTable orders;
    orders.SetDatabaseName(QStringLiteral("DBDEMOS"));
    orders.SetTableName(QStringLiteral("ORDERS.DB"));
    orders.Open();
    EXPECT_EQ(orders.FieldDefs(), TFieldDefs({{QStringLiteral("ORDERNO"), ftInteger, 0},
                                              {QStringLiteral("CUSTNO"), ftInteger, 0},
                                              {QStringLiteral("AMOUNT"), ftBCD, 0}}));
}

TEST(FieldTypes, NamesFollowTheCodes)
{
    const QStringList &names = FieldTypeNames();
    // The names are looked up by using the type code as an index, so the 22 names cover codes 0 to
    // 21. A name added, dropped or moved would shift the ones after it, which the samples from
    // both ends and the middle would show.
    ASSERT_EQ(names.size(), 22);
    EXPECT_EQ(names.at(ftUnknown), "ftUnknown");
    EXPECT_EQ(names.at(ftString), "ftString");
    EXPECT_EQ(names.at(ftBoolean), "ftBoolean");
    EXPECT_EQ(names.at(ftBCD), "ftBCD");
    EXPECT_EQ(names.at(ftBlob), "ftBlob");
    EXPECT_EQ(names.at(ftMemo), "ftMemo");
    EXPECT_EQ(names.at(ftTypedBinary), "ftTypedBinary");
    // The numeric values are fixed as well, because comparing names alone would not notice codes
    // and names being renumbered together.
    EXPECT_EQ(int(ftString), 1);
    EXPECT_EQ(int(ftBoolean), 5);
    EXPECT_EQ(int(ftTypedBinary), 21);
}

} // namespace
