#pragma once

#include "rtl/FileUtils.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace korvex {

// The changes of the entries of one directory as the system reports them (inotify): every
// entry made, removed, renamed, written to or given other attributes, by any program on this
// machine. All watches of the process share one notification queue, which whoever asks
// first reads for all of them.
//
// What the system does not report: changes made by another machine to a directory on a
// network file system, and writes to a file through a link in another directory. The caller
// decides where the reports can be trusted.
class TDirectoryWatch
{
public:
    struct TChange
    {
        quint32 Mask = 0;   // IN_CREATE, IN_MOVED_FROM, ...
        quint32 Cookie = 0; // pairs the two halves of a renaming
        // The entry's name within the directory: where it lies in TChanges::Names.
        qsizetype NameAt = 0;
        qsizetype NameSize = 0;
    };
    struct TChanges
    {
        std::vector<TChange> List;
        QByteArray Names;

        QByteArrayView NameOf(const TChange &change) const
        {
            return QByteArrayView(Names).sliced(change.NameAt, change.NameSize);
        }
        void Clear()
        {
            List.clear();
            Names.clear();
        }
    };

    // Starts watching the directory dir. Active() is false when the system offers no watch
    // (none left, no notification support) or dir did not stay the same directory meanwhile.
    explicit TDirectoryWatch(const QString &dir);
    ~TDirectoryWatch();
    TDirectoryWatch(const TDirectoryWatch &) = delete;
    TDirectoryWatch &operator=(const TDirectoryWatch &) = delete;

    bool Active() const { return FWatch >= 0; }
    // The directory watched, as stat(2) gave it when the watch began.
    const platform::TFileIdentity &Directory() const { return FDirectory; }

    // The changes reported since the last call, in the order they happened, in place of
    // what changes held. False when some were lost (the system's queue overflowed) or the
    // watch has ended (the directory was removed, moved or unmounted): the changes then
    // tell nothing.
    bool TakeChanges(TChanges &changes);

private:
    friend class TWatchRegistry;

    int FWatch = -1;
    platform::TFileIdentity FDirectory;
    TChanges FQueued;
    bool FLost = false;
    bool FEnded = false;
};

} // namespace korvex
