#pragma once

#include "korvexrt_export.h"

#include <QString>

// File-name and file helpers with the platform's rules.
namespace korvex::platform {

// The text from the last "." of the file name on ("CUSTOMER.DB" -> ".DB"), or empty.
// A "." inside a directory part does not count.
KORVEXRT_EXPORT QString ExtractFileExt(const QString &fileName);
// The directory part including its final "/", or empty.
KORVEXRT_EXPORT QString ExtractFilePath(const QString &fileName);

KORVEXRT_EXPORT bool FileExists(const QString &fileName);
KORVEXRT_EXPORT bool DeleteFile(const QString &fileName);
KORVEXRT_EXPORT bool RenameFile(const QString &oldName, const QString &newName);

// The directory of the running executable, ending in "/".
KORVEXRT_EXPORT QString ExeDir();

} // namespace korvex::platform
