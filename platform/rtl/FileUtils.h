#pragma once

#include "korvexcore_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// File-name and file helpers with the platform's rules.
namespace korvex::platform {

// The text from the last "." of the file name on ("CUSTOMER.DB" -> ".DB"), or empty.
// A "." inside a directory part does not count.
KORVEXCORE_EXPORT QString ExtractFileExt(const QString &fileName);
// The directory part including its final "/", or empty.
KORVEXCORE_EXPORT QString ExtractFilePath(const QString &fileName);

KORVEXCORE_EXPORT bool FileExists(const QString &fileName);
// Removes the file (never a directory). On failure, error receives the system's error number.
KORVEXCORE_EXPORT bool DeleteFile(const QString &fileName, int *error = nullptr);
// Renames the file; never replaces another: when newName exists (even as a dangling link),
// the rename fails with EEXIST and both stay as they are. On failure, error receives the
// system's error number.
KORVEXCORE_EXPORT bool RenameFile(const QString &oldName, const QString &newName,
                                  int *error = nullptr);
// The system's text for an error number ("No such file or directory").
KORVEXCORE_EXPORT QString SystemErrorText(int error);

// The directory of the running executable, ending in "/".
KORVEXCORE_EXPORT QString ExeDir();

// The whole content of a regular file. A directory, a device, a FIFO or a socket is refused
// without being read, so a read cannot block or run without end. Raises EFileError
// "Cannot read the file '<name>': <reason>", with the system's reason when it has one.
KORVEXCORE_EXPORT QByteArray ReadRegularFile(const QString &fileName);
// As ReadRegularFile, a piece at a time: consume gets each piece in file order and returns
// false to stop reading. size, when given, receives the file's size before the first piece.
KORVEXCORE_EXPORT void ReadRegularFileInChunks(
    const QString &fileName, const std::function<bool(QByteArrayView chunk)> &consume,
    qsizetype *size = nullptr);

// Replaces the file with bytes, or leaves it as it was: the bytes go to a new file beside
// it, every write, the flush to disk and the close are checked, and only then is the new
// file renamed over the old one. A symbolic link is followed; the file keeps its
// permissions. Raises EFileError "Cannot save the file '<name>': <the system's reason>".
KORVEXCORE_EXPORT void WriteFileAtomically(const QString &fileName, const QByteArray &bytes);

} // namespace korvex::platform
