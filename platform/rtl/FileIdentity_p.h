#pragma once

#include "rtl/FileUtils.h"

#include <sys/stat.h>

namespace korvex::platform {

// The identity that stat(2), lstat(2) or fstat(2) gave of an entry that is there.
inline TFileIdentity FileIdentityOfStat(const struct stat &info)
{
    TFileIdentity identity;
    identity.Exists = true;
    identity.Kind = info.st_mode & S_IFMT;
    identity.Device = quint64(info.st_dev);
    identity.Inode = quint64(info.st_ino);
    identity.Modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.Size = qint64(info.st_size);
    return identity;
}

} // namespace korvex::platform
