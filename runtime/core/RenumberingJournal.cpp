/*
 * Keeps a planned renumbering in a small text file, so that a delete cut short can be finished
 * later. Write puts down a heading and seven numbers in the order in which Read takes them, so the
 * two must change together. Read gives no renumbering at all when a part does not fit.
 */
#include "core/RenumberingJournal_p.h"

#include "rtl/Exception.h"

#include <QByteArrayList>

#include <cerrno>
#include <limits>

namespace korvex {

namespace {

const QByteArray kFirstLine = "Korvex renumbering";

} // namespace

// dir must end in "/": "/r/" and Sales give "/r/.Sales.renumbering".
TRenumberingJournal::TRenumberingJournal(const QString &dir, const QString &componentName)
    : FPath(dir + u'.' + componentName + QStringLiteral(".renumbering"))
{
}

std::optional<TRenumbering> TRenumberingJournal::Read() const
{
    if (!platform::FileIdentityOf(FPath).IsRegular())
        return std::nullopt;
    QByteArray bytes;
    try {
        bytes = platform::ReadRegularFile(FPath);
    } catch (const platform::EFileError &) {
        // Gone between the look and the read: the renumbering has just ended.
        return std::nullopt;
    }
    // The heading, then one number a line: Deleted, Last and the deleted file's identity.
    const QByteArrayList lines = bytes.split('\n');
    // A heading and seven numbers make eight lines; the final line feed adds an empty ninth piece,
    // hence no test for equality.
    if (lines.size() < 8 || lines.at(0) != kFirstLine)
        return std::nullopt;
    qint64 numbers[7] = {};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        numbers[i] = lines.at(i + 1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Deleted equal to Last is valid: the last report goes and none moves. The upper bound keeps
    // both casts to int exact.
    if (numbers[0] < 1 || numbers[1] < numbers[0] || numbers[1] > std::numeric_limits<int>::max())
        return std::nullopt;
    TRenumbering renumbering;
    renumbering.Deleted = int(numbers[0]);
    renumbering.Last = int(numbers[1]);
    platform::TFileIdentity &file = renumbering.DeletedFile;
    file.Exists = true;
    file.Device = quint64(numbers[2]);
    file.Inode = quint64(numbers[3]);
    file.Modified = numbers[4];
    file.Size = numbers[5];
    file.Kind = unsigned(numbers[6]);
    return renumbering;
}

bool TRenumberingJournal::Write(const TRenumbering &renumbering, int &error) const
{
    const platform::TFileIdentity &file = renumbering.DeletedFile;
    QByteArray bytes = kFirstLine + '\n';
    // Unsigned values pass through qint64: one of 2^63 or more is written as a negative number,
    // and the cast in Read restores it.
    for (const qint64 n : {qint64(renumbering.Deleted), qint64(renumbering.Last),
                           qint64(file.Device), qint64(file.Inode), file.Modified, file.Size,
                           qint64(file.Kind)})
        bytes += QByteArray::number(n) + '\n';
    return platform::ReplaceFileContent(FPath, bytes, &error);
}

bool TRenumberingJournal::Remove(int &error) const
{
    // A journal that is already gone counts as removed.
    return platform::DeleteFile(FPath, &error) || error == ENOENT;
}

} // namespace korvex
