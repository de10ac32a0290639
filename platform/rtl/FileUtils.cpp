#include "rtl/FileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace korvex::platform {

QString ExtractFileExt(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || fileName.indexOf(u'/', dot) >= 0)
        return {};
    return fileName.mid(dot);
}

QString ExtractFilePath(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

bool FileExists(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

bool DeleteFile(const QString &fileName)
{
    return QFile::remove(fileName);
}

bool RenameFile(const QString &oldName, const QString &newName)
{
    return QFile::rename(oldName, newName);
}

QString ExeDir()
{
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

} // namespace korvex::platform
