#include "db/AliasFile_p.h"

#include "db/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace korvex::platform {

namespace {

const QString kPasswordRefused = QStringLiteral(
    "%1: a password is never kept with an alias; PostgreSQL reads it from its password file "
    "(PGPASSFILE) or authenticates by peer over its Unix socket");

// Qt reports the offset just past the character it stumbled on.
QString Place(const QByteArray &text, qsizetype offset)
{
    offset = qMax<qsizetype>(offset - 1, 0);
    const QByteArray before = text.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

QString Text(const QJsonObject &settings, const QString &key, const QString &where)
{
    const QJsonValue value = settings.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isString())
        throw EDatabaseError(QStringLiteral("%1: \"%2\" must be a string").arg(where, key));
    return value.toString();
}

int PortOf(const QJsonObject &settings, const QString &where)
{
    const QJsonValue value = settings.value(QStringLiteral("port"));
    if (value.isUndefined())
        return -1;
    const double port = value.toDouble(-1);
    if (!value.isDouble() || port != int(port) || port < 1 || port > 65535)
        throw EDatabaseError(
            QStringLiteral("%1: \"port\" must be a whole number from 1 to 65535").arg(where));
    return int(port);
}

TDatabaseAlias AliasOf(const QString &name, const QJsonValue &value, const QString &file)
{
    const QString where = QStringLiteral("Alias file %1, alias \"%2\"").arg(file, name);
    if (!value.isObject())
        throw EDatabaseError(QStringLiteral("%1: the settings must be a JSON object").arg(where));
    const QJsonObject settings = value.toObject();
    static const QStringList known = {QStringLiteral("driver"), QStringLiteral("database"),
                                      QStringLiteral("host"),   QStringLiteral("port"),
                                      QStringLiteral("user"),   QStringLiteral("options")};
    for (const QString &key : settings.keys()) {
        if (key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            throw EDatabaseError(kPasswordRefused.arg(where));
        if (!known.contains(key))
            throw EDatabaseError(QStringLiteral("%1: unknown key \"%2\" (known keys: %3)")
                                     .arg(where, key, known.join(QLatin1String(", "))));
    }
    TDatabaseAlias alias;
    alias.Name = name;
    alias.Driver = Text(settings, QStringLiteral("driver"), where);
    alias.DatabaseName = Text(settings, QStringLiteral("database"), where);
    alias.HostName = Text(settings, QStringLiteral("host"), where);
    alias.Port = PortOf(settings, where);
    alias.UserName = Text(settings, QStringLiteral("user"), where);
    alias.ConnectOptions = Text(settings, QStringLiteral("options"), where);
    CheckAlias(alias, where);
    if (alias.Driver == QLatin1String("QSQLITE") && !alias.DatabaseName.isEmpty()
        && alias.DatabaseName != QLatin1String(":memory:"))
        alias.DatabaseName = QFileInfo(file).absoluteDir().absoluteFilePath(alias.DatabaseName);
    return alias;
}

} // namespace

void CheckAlias(const TDatabaseAlias &alias, const QString &where)
{
    if (alias.Name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("%1: an alias needs a name").arg(where));
    if (alias.Driver.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: \"driver\" is missing; name a Qt SQL driver such "
                                            "as QSQLITE or QPSQL").arg(where));
    const QStringList options = alias.ConnectOptions.split(u';', Qt::SkipEmptyParts);
    for (const QString &option : options) {
        if (option.section(u'=', 0, 0).trimmed().compare(QLatin1String("password"),
                                                        Qt::CaseInsensitive) == 0)
            throw EDatabaseError(kPasswordRefused.arg(where));
    }
}

QList<TDatabaseAlias> ReadAliasFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(
            QStringLiteral("Cannot read the alias file %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw EDatabaseError(QStringLiteral("Alias file %1, %2: %3")
                                 .arg(path, Place(text, error.offset), error.errorString()));
    if (!document.isObject())
        throw EDatabaseError(QStringLiteral("Alias file %1: the file must hold one JSON object "
                                            "with the alias names as its keys").arg(path));
    const QJsonObject aliases = document.object();
    QList<TDatabaseAlias> result;
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        for (const TDatabaseAlias &earlier : std::as_const(result)) {
            if (earlier.Name.compare(it.key(), Qt::CaseInsensitive) == 0)
                throw EDatabaseError(QStringLiteral("Alias file %1: the alias \"%2\" is defined "
                                                    "twice (as \"%3\")")
                                         .arg(path, it.key(), earlier.Name));
        }
        result << AliasOf(it.key(), it.value(), path);
    }
    return result;
}

} // namespace korvex::platform
