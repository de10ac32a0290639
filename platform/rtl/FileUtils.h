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

// A directory entry as it stands, a symbolic link taken as the link itself: which file it
// is (device and inode), its kind, its last modification and its size. A file replaced by
// a save, or moved onto another name, no longer has the identity that was taken of it.
struct KORVEXCORE_EXPORT TFileIdentity
{
    bool Exists = false;
    unsigned Kind = 0; // the file-type bits of the mode
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Modified = 0; // nanoseconds
    qint64 Size = 0;

    bool IsRegular() const;
    bool IsDirectory() const;
    bool IsSymLink() const;
    friend bool operator==(const TFileIdentity &, const TFileIdentity &) = default;
};

// The identity of the entry fileName; one that is not there (also below a part of the path
// that is no directory) does not exist. Raises EFileError "Cannot examine the file
// '<name>': <reason>" when the system cannot tell.
KORVEXCORE_EXPORT TFileIdentity FileIdentityOf(const QString &fileName);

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

// A regular file opened for reading, refused as ReadRegularFile refuses it, and read from its
// start a piece at a time as often as needed: every reading reads the same file, also when
// another one has been renamed over its name since it was opened.
class KORVEXCORE_EXPORT TRegularFile
{
public:
    // Raises EFileError as ReadRegularFile does.
    explicit TRegularFile(const QString &fileName);
    ~TRegularFile();
    TRegularFile(const TRegularFile &) = delete;
    TRegularFile &operator=(const TRegularFile &) = delete;

    // The size when the file was opened.
    qsizetype Size() const { return FSize; }
    // consume gets each piece in file order and returns false to stop reading.
    void Read(const std::function<bool(QByteArrayView chunk)> &consume);

private:
    QString FFileName;
    int FFd = -1;
    qsizetype FSize = 0;
};

// Replaces the file with bytes, or leaves it as it was: the bytes go to a new file beside
// it, every write, the flush to disk and the close are checked, and only then is the new
// file renamed over the old one; the file keeps its permissions. A symbolic link is never
// written through, and bytes beyond the process's file-size limit are refused before a
// byte is written. Raises EFileError "Cannot save the file '<name>': <the reason>".
KORVEXCORE_EXPORT void WriteFileAtomically(const QString &fileName, const QByteArray &bytes);
// WriteFileAtomically without the exception: false on failure, with the system's error
// number in error (ELOOP for a symbolic link).
KORVEXCORE_EXPORT bool ReplaceFileContent(const QString &fileName, const QByteArray &bytes,
                                          int *error = nullptr);

} // namespace korvex::platform
