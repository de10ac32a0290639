/*
 * Builds an SQLite database from a script of SQL statements, going through a temporary file. The
 * script is read, decoded and split before anything is created; the statements then run in order
 * on a connection that lives just for that run. Once that connection is closed, the finished file
 * is renamed onto the target name. A failure found on the way raises EFileError, and a temporary
 * file not yet renamed is deleted as the stack unwinds.
 */
#include "DemoDatabase.h"

#include "SqlScript.h"

#include "rtl/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace korvex {

using platform::EFileError;

namespace {

const QString Driver = QStringLiteral("QSQLITE");

QString ReadScript(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(
            QStringLiteral("Cannot read the file '%1': %2").arg(script, file.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    if (utf8.hasError())
        throw EFileError(
            QStringLiteral("Cannot read the file '%1': it is not UTF-8 text").arg(script));
    return text;
}

QString ErrorText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// One connection of its own, removed again however the work ends.
class ScriptConnection
{
public:
    explicit ScriptConnection(const QString &fileName)
        : FName(QStringLiteral("korvex-demodb-")
                + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, FName);
        db.setDatabaseName(fileName);
    }
    ~ScriptConnection()
    {
        // The QSqlDatabase returned here is a temporary that dies with this statement, because
        // removeDatabase() expects that no copy of the connection is in use any more.
        QSqlDatabase::database(FName, false).close();
        QSqlDatabase::removeDatabase(FName);
    }
    ScriptConnection(const ScriptConnection &) = delete;
    ScriptConnection &operator=(const ScriptConnection &) = delete;

    QSqlDatabase Database() const { return QSqlDatabase::database(FName, false); }

private:
    QString FName;
};

void RunStatements(const QList<TSqlStatement> &statements, const QString &fileName,
                   const QString &script, const QString &path)
{
    // Declared first so that it is destroyed last: query and db must be gone before the destructor
    // removes the connection by its name.
    ScriptConnection connection(fileName);
    QSqlDatabase db = connection.Database();
    if (!db.open())
        throw EFileError(QStringLiteral("Cannot create the database '%1': %2")
                             .arg(path, ErrorText(db.lastError())));
    QSqlQuery query(db);
    for (const TSqlStatement &statement : statements) {
        if (!query.exec(statement.Text))
            throw EFileError(
                QStringLiteral("Cannot create the database '%1': %2 (statement at line %3 of '%4')")
                    .arg(path, ErrorText(query.lastError()))
                    .arg(statement.Line)
                    .arg(script));
        // A statement that returned rows stays active until it is finished and could make a later
        // one, such as DROP TABLE, fail on a lock.
        query.finish();
    }
}

// Removes what SQLite may have left beside a database that is not kept.
void RemoveSideFiles(const QString &fileName)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(fileName + QLatin1String(suffix));
}

} // namespace

void CreateDemoDatabase(const QString &script, const QString &path)
{
    const QList<TSqlStatement> statements = SplitSqlScript(ReadScript(script));
    if (statements.isEmpty())
        throw EFileError(
            QStringLiteral("Cannot create the database '%1': the file '%2' holds no SQL statement")
                .arg(path, script));
    if (!QSqlDatabase::isDriverAvailable(Driver))
        throw EFileError(
            QStringLiteral(
                "Cannot create the database '%1': the SQLite driver of Qt is not installed")
                .arg(path));

    const QFileInfo target(path);
    // The temporary name extends the target's, say /data/demo.db.aB3xYz for /data/demo.db. Being
    // in the same directory keeps the rename within one file system.
    QTemporaryFile temp(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw EFileError(
            QStringLiteral("Cannot create the database '%1': %2").arg(path, temp.errorString()));
    const QString tempName = temp.fileName();
    temp.close();

    try {
        RunStatements(statements, tempName, script, path);
    } catch (...) {
        // The destructor of temp deletes the database file alone, so the files named after it are
        // removed here.
        RemoveSideFiles(tempName);
        throw;
    }
    RemoveSideFiles(tempName);

    // An ordinary file, readable like any other, not the private mode of a temporary one.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    std::error_code error;
    // This rename replaces an existing target, which QFile::rename() refuses to do.
    std::filesystem::rename(QFile::encodeName(tempName).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        throw EFileError(QStringLiteral("Cannot create the database '%1': %2")
                             .arg(path, QString::fromStdString(error.message())));
    // Up to this point a throw lets temp delete its file; now the file lives on under the target
    // name.
    temp.setAutoRemove(false);
}

} // namespace korvex
