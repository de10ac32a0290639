/*
 * Turns a JSON file of named connections into a list of aliases and keeps that list until the file
 * changes. TAliasFile::Read opens the file and compares its stamp with the kept one; if they
 * differ, the bytes go through ReadAll and ParseAliasFile, and AliasOf builds each entry and has
 * CheckAlias examine it. Whatever is refused on the way raises EDatabaseError. The kept list is
 * replaced only once the whole file has parsed, so a single bad entry never leaves half of the new
 * content in place.
 */
#include "db/AliasFile_p.h"

#include "db/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QHash>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The texts of this file, translated in the context "AliasFile".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(AliasFile)
};

} // namespace

namespace korvex::platform {

namespace {

// The %1 stays open for the caller to fill with the place; a "password" key and a password inside
// the options share this text.
QString PasswordRefused()
{
    return TTexts::tr("%1: a password is never kept with an alias; PostgreSQL reads it from its "
                      "password file (PGPASSFILE) or authenticates by peer over its Unix socket");
}

// Qt reports the offset just past the character it stumbled on.
QString Place(const QByteArray &text, qsizetype offset)
{
    offset = qMax<qsizetype>(offset - 1, 0);
    const QByteArray before = text.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return TTexts::tr("line %1, column %2").arg(line).arg(column);
}

// An absent key gives an empty string, which later stands for "not set"; a key that is present
// with null or a number is refused.
QString Text(const QJsonObject &settings, const QString &key, const QString &where)
{
    const QJsonValue value = settings.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isString())
        throw EDatabaseError(TTexts::tr("%1: \"%2\" must be a string").arg(where, key));
    return value.toString();
}

int PortOf(const QJsonObject &settings, const QString &where)
{
    const QJsonValue value = settings.value(QStringLiteral("port"));
    if (value.isUndefined())
        return -1;
    // A value that is not a number fails on isDouble, and a fraction on the comparison: 5432.5
    // truncates to 5432 and differs. An absent port has already returned -1, the driver's default.
    const double port = value.toDouble(-1);
    if (!value.isDouble() || port != int(port) || port < 1 || port > 65535)
        throw EDatabaseError(
            TTexts::tr("%1: \"port\" must be a whole number from 1 to 65535").arg(where));
    return int(port);
}

TDatabaseAlias AliasOf(const QString &name, const QJsonValue &value, const QString &file)
{
    const QString where = TTexts::tr("Alias file %1, alias \"%2\"").arg(file, name);
    if (!value.isObject())
        throw EDatabaseError(TTexts::tr("%1: the settings must be a JSON object").arg(where));
    const QJsonObject settings = value.toObject();
    static const QStringList known = {QStringLiteral("driver"), QStringLiteral("database"),
                                      QStringLiteral("host"),   QStringLiteral("port"),
                                      QStringLiteral("user"),   QStringLiteral("options")};
    // The password test comes before the test for known keys, so "Password" in whatever letter
    // case gets the message that explains where passwords belong, not the one about an unknown
    // key.
    for (const QString &key : settings.keys()) {
        if (key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            throw EDatabaseError(PasswordRefused().arg(where));
        if (!known.contains(key))
            throw EDatabaseError(TTexts::tr("%1: unknown key \"%2\" (known keys: %3)")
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
    // A relative database would otherwise depend on the process's working directory:
    // "data/sales.db" in /srv/app/aliases.json becomes /srv/app/data/sales.db, while an absolute
    // path stays as it is. An empty name and ":memory:" are left alone because they name no file.
    if (alias.Driver == QLatin1String("QSQLITE") && !alias.DatabaseName.isEmpty()
        && alias.DatabaseName != QLatin1String(":memory:"))
        alias.DatabaseName = QFileInfo(file).absoluteDir().absoluteFilePath(alias.DatabaseName);
    return alias;
}

} // namespace

void CheckAlias(const TDatabaseAlias &alias, const QString &where)
{
    if (alias.Name.trimmed().isEmpty())
        throw EDatabaseError(TTexts::tr("%1: an alias needs a name").arg(where));
    if (alias.Driver.isEmpty())
        throw EDatabaseError(TTexts::tr("%1: \"driver\" is missing; name a Qt SQL driver such "
                                            "as QSQLITE or QPSQL").arg(where));
    // Parsing the whole text also refuses options that cannot be read, whichever driver the alias
    // names.
    for (const auto &[keyword, value] : ParseConnectOptions(alias.ConnectOptions, where)) {
        Q_UNUSED(value);
        if (keyword.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0)
            throw EDatabaseError(PasswordRefused().arg(where));
    }
}

QList<QPair<QString, QString>> ParseConnectOptions(const QString &options, const QString &where)
{
    // Qt's PostgreSQL driver hands the options to libpq with every ";" made a blank.
    QString text = options;
    text.replace(u';', u' ');
    const auto refuse = [&](const QString &why) {
        return EDatabaseError(TTexts::tr("%1: the options \"%2\" cannot be read: %3")
                                  .arg(where, options, why));
    };
    // Pairs stay in the order written and a repeated keyword is kept twice, so a caller that looks
    // for one keyword has to go through the entire list. Empty or blank options give an empty
    // list.
    QList<QPair<QString, QString>> pairs;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        QString keyword;
        while (i < n && !text.at(i).isSpace() && text.at(i) != u'=')
            keyword += text.at(i++);
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i >= n || text.at(i) != u'=')
            throw refuse(TTexts::tr("\"%1\" is not followed by \"=\"").arg(keyword));
        ++i;
        // Blanks after "=" are skipped before the value is read, so "host= port=5432" is one pair,
        // host with the value "port=5432", and not an empty host followed by a port.
        while (i < n && text.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && text.at(i) == u'\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i++);
                // The character after a backslash is taken as it is, so \' adds a quote without
                // ending the value.
                if (c == u'\\' && i < n) {
                    value += text.at(i++);
                } else if (c == u'\'') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed)
                throw refuse(TTexts::tr("the quoted value of \"%1\" does not end").arg(keyword));
        } else {
            // An unquoted value ends at the first blank, and a ";" has become one by now:
            // "a=1;b=2" gives a = 1 and b = 2.
            while (i < n && !text.at(i).isSpace()) {
                const QChar c = text.at(i++);
                if (c == u'\\' && i < n)
                    value += text.at(i++);
                else
                    value += c;
            }
        }
        pairs.append({keyword, value});
    }
    return pairs;
}

namespace {

QList<TDatabaseAlias> ParseAliasFile(const QString &path, const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw EDatabaseError(TTexts::tr("Alias file %1, %2: %3")
                                 .arg(path, Place(text, error.offset), error.errorString()));
    if (!document.isObject())
        throw EDatabaseError(TTexts::tr("Alias file %1: the file must hold one JSON object "
                                            "with the alias names as its keys").arg(path));
    const QJsonObject aliases = document.object();
    QList<TDatabaseAlias> result;
    result.reserve(aliases.size());
    QHash<QString, QString> names; // upper-cased -> as written
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        // A JSON object holds each exact key once, so a clash found here is between names that
        // differ in letter case, such as "SALES" and "Sales". Alias names are compared without
        // regard to case, and a lookup could not tell the two apart.
        const QString key = it.key().toUpper();
        const auto earlier = names.constFind(key);
        if (earlier != names.constEnd())
            throw EDatabaseError(TTexts::tr("Alias file %1: the alias \"%2\" is defined "
                                                "twice (as \"%3\")")
                                     .arg(path, it.key(), *earlier));
        names.insert(key, it.key());
        result << AliasOf(it.key(), it.value(), path);
    }
    return result;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

EDatabaseError Unreadable(const QString &path, const QString &why)
{
    return EDatabaseError(TTexts::tr("Cannot read the alias file %1: %2").arg(path, why));
}

// Closes a descriptor on every way out.
class TDescriptor
{
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    // A copy would close the same descriptor a second time, perhaps after its number had been
    // given to another file.
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

// The open file's bytes, at most kAliasFileLimit of them.
QByteArray ReadAll(int fd, const QString &path)
{
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Unreadable(path, SystemReason(errno));
        }
        if (n == 0)
            return bytes;
        // Read has already checked the size, but the file may grow after that. Testing before the
        // append keeps the buffer within the limit; a file of exactly kAliasFileLimit bytes still
        // passes.
        if (bytes.size() + n > kAliasFileLimit)
            break;
        bytes.append(buffer, n);
    }
    throw Unreadable(path, TTexts::tr("it is larger than %1 bytes").arg(kAliasFileLimit));
}

bool SameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

QList<TDatabaseAlias> ReadAliasFile(const QString &path)
{
    // A fresh reader has no stamp to compare, so each call parses the file; the list is copied out
    // before the reader goes.
    TAliasFile file;
    return file.Read(path);
}

bool TAliasFile::TStamp::operator==(const TStamp &other) const
{
    // The change time is compared too, because a program can set the modification time back after
    // an edit.
    return Device == other.Device && Inode == other.Inode && Size == other.Size
           && SameTime(Modified, other.Modified) && SameTime(Changed, other.Changed);
}

// The result refers to the kept list or to a shared empty one; a caller that needs it beyond the
// next Read must copy it.
const QList<TDatabaseAlias> &TAliasFile::Read(const QString &path)
{
    static const QList<TDatabaseAlias> none;
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    TDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT) {
            // The old stamp must not count if the file comes back. The generation moves at each
            // read that finds no file, not just the first.
            FValid = false;
            ++FGeneration;
            return none;
        }
        throw Unreadable(path, error == EISDIR ? TTexts::tr("it is a directory")
                                               : SystemReason(error));
    }
    struct stat info {};
    // Asking the descriptor and not the path means that the file examined is the one read, even if
    // the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0)
        throw Unreadable(path, SystemReason(errno));
    // Opening a directory for reading succeeds on Linux, so it has to be caught here.
    if (S_ISDIR(info.st_mode))
        throw Unreadable(path, TTexts::tr("it is a directory"));
    if (!S_ISREG(info.st_mode))
        throw Unreadable(path, TTexts::tr("it is not a regular file"));
    if (info.st_size > kAliasFileLimit)
        throw Unreadable(path, TTexts::tr("it is larger than %1 bytes").arg(kAliasFileLimit));
    const TStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    if (FValid && FPath == path && FStamp == stamp)
        return FAliases;

    // If reading or parsing throws, the stamp stays distrusted and the next call tries again; the
    // list and generation keep their earlier values.
    FValid = false;
    QList<TDatabaseAlias> aliases = ParseAliasFile(path, ReadAll(fd.Get(), path));
    if (info.st_mode & S_IWOTH)
        qWarning("The alias file %s may be written by every user: anyone could point its aliases "
                 "at another database. Make it writable by its owner alone (chmod o-w).",
                 qPrintable(path));
    FAliases = std::move(aliases);
    ++FGeneration;
    FPath = path;
    // This stamp was taken before the bytes were read, so a write during the read shows up as a
    // difference next time.
    FStamp = stamp;
    // A file changed again within the clock's tick of this read would keep its stamp: trust
    // the stamp only once the file is older than that.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // With a file modified at second 100, a read at 101 is not trusted and one at 102 is. Until
    // then each call parses again and moves the generation, even for equal content.
    FValid = now.tv_sec - info.st_mtim.tv_sec >= 2;
    return FAliases;
}

} // namespace korvex::platform
