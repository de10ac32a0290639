#pragma once

#include "db/DatabaseAlias.h"

#include <QList>
#include <QString>

namespace korvex::platform {

// The aliases of an alias file: a JSON object whose keys are alias names and whose values hold
// "driver" and optionally "database", "host", "port", "user" and "options". A relative SQLite
// database is taken from the alias file's directory. A missing file holds no aliases; an
// unreadable or malformed one raises EDatabaseError naming the file and the place.
QList<TDatabaseAlias> ReadAliasFile(const QString &path);

// Refuses an alias without name or driver, or one that would carry a password.
// `where` starts the message ("Alias file x, alias \"SALES\"").
void CheckAlias(const TDatabaseAlias &alias, const QString &where);

} // namespace korvex::platform
