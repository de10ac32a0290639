#pragma once

#include "korvexcore_export.h"

#include <QString>

// File-name and file helpers with the platform's rules.
namespace korvex::platform {

// The text from the last "." of the file name on ("CUSTOMER.DB" -> ".DB"), or empty.
// A "." inside a directory part does not count.
KORVEXCORE_EXPORT QString ExtractFileExt(const QString &fileName);
// The directory part including its final "/", or empty.
KORVEXCORE_EXPORT QString ExtractFilePath(const QString &fileName);

KORVEXCORE_EXPORT bool FileExists(const QString &fileName);
KORVEXCORE_EXPORT bool DeleteFile(const QString &fileName);
KORVEXCORE_EXPORT bool RenameFile(const QString &oldName, const QString &newName);

// The directory of the running executable, ending in "/".
KORVEXCORE_EXPORT QString ExeDir();

} // namespace korvex::platform
