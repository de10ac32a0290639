#pragma once

#include <QString>

namespace korvex {

// Creates the SQLite database `path` from the SQL script file `script` (UTF-8), running its
// statements one by one. The database is built in a temporary file beside `path` and renamed
// into place, replacing an older one, only when every statement succeeded. Raises
// platform::EFileError with the database's message and the statement's line when anything
// fails; `path` is then left as it was.
void CreateDemoDatabase(const QString &script, const QString &path);

} // namespace korvex
