#pragma once

#include "db/DatabaseAlias.h"

#include <QList>
#include <QPair>
#include <QString>

#include <sys/stat.h>

namespace korvex::platform {

// The largest alias file read; a larger one is refused.
inline constexpr qsizetype kAliasFileLimit = 16 * 1024 * 1024;

// The aliases of an alias file: a JSON object whose keys are alias names and whose values hold
// "driver" and optionally "database", "host", "port", "user" and "options". A relative SQLite
// database is taken from the alias file's directory. A missing file holds no aliases; an
// unreadable or malformed one raises EDatabaseError naming the file and the place.
QList<TDatabaseAlias> ReadAliasFile(const QString &path);

// Refuses an alias without name or driver, or one that would carry a password.
// `where` starts the message ("Alias file x, alias \"SALES\"").
void CheckAlias(const TDatabaseAlias &alias, const QString &where);

// The keyword = value pairs of a driver's options as libpq reads a connection string: pairs
// separated by blanks, a value in single quotes with backslash escapes, ";" a blank as Qt's
// drivers take it. A text libpq would not read raises EDatabaseError; `where` starts it.
QList<QPair<QString, QString>> ParseConnectOptions(const QString &options, const QString &where);

// An alias file read once per change of the file: a lookup re-reads it only when its inode,
// size or times differ from those of the last read. Only a regular file of at most
// kAliasFileLimit bytes is read; a FIFO or a device is refused without waiting on it. A file
// that every user may write is read with a warning.
class TAliasFile
{
public:
    const QList<TDatabaseAlias> &Read(const QString &path);
    // Counts the reads that found new content (or no file), so a caller can tell a change.
    quint64 Generation() const { return FGeneration; }

private:
    struct TStamp
    {
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = 0;
        timespec Modified{};
        timespec Changed{};
        bool operator==(const TStamp &other) const;
    };

    QString FPath;
    TStamp FStamp;
    bool FValid = false;
    quint64 FGeneration = 0;
    QList<TDatabaseAlias> FAliases;
};

} // namespace korvex::platform
