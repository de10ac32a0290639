#pragma once

// A MariaDB server of a test program's own: a fresh data directory in a temporary directory,
// a server that listens on a Unix socket there and on no TCP port, and accounts that
// authenticate by the socket's peer. It is stopped when the object goes, and by a watchdog
// should the test program die first.
//
//   static std::unique_ptr<MariaDbServer> server;          // in a suite fixture
//   if (const QString why = MariaDbServer::Unavailable(); !why.isEmpty()) GTEST_SKIP() << why;
//   server = std::make_unique<MariaDbServer>();
//   ASSERT_TRUE(server->Running()) << server->Error();
//
// The server never runs as root: as root it runs as the system user "mysql", and root
// connects as the database's root account.

#include "db/DatabaseAlias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace korvex::test {

class MariaDbServer
{
public:
    // Why no server can be run here (to skip with), or empty.
    static QString Unavailable()
    {
        if (!QFile::exists(QString::fromLatin1(kServer))
            || !QFile::exists(QString::fromLatin1(kInstall)))
            return QStringLiteral("the MariaDB server programs (mariadbd, mariadb-install-db) are "
                                  "not installed; install the package mariadb-server");
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
            return QStringLiteral("Qt's MySQL driver QMYSQL is not installed; install the package "
                                  "libqt6sql6-mysql");
        if (geteuid() == 0 && !getpwnam("mysql"))
            return QStringLiteral("running as root, but there is no system user \"mysql\" to run "
                                  "the server as");
        return {};
    }

    MariaDbServer()
        : FDir(QDir::tempPath() + QStringLiteral("/korvex-my-XXXXXX"))
    {
        if (!FDir.isValid()) {
            FError = QStringLiteral("cannot create a temporary directory");
            return;
        }
        if (geteuid() == 0) {
            const passwd *user = getpwnam("mysql");
            FRunAs = QStringLiteral("mysql");
            FUser = QStringLiteral("root");
            if (!user || chown(QFile::encodeName(FDir.path()).constData(), user->pw_uid,
                               user->pw_gid) != 0) {
                FError = QStringLiteral("cannot hand the directory to the user mysql");
                return;
            }
        } else {
            const passwd *user = getpwuid(geteuid());
            FRunAs = QString::fromLocal8Bit(user ? user->pw_name : "nobody");
            FUser = FRunAs;
        }
        StartWatchdog();
        if (!Install() || !Start())
            return;
        FRunning = true;
    }

    ~MariaDbServer() { Stop(); }

    MariaDbServer(const MariaDbServer &) = delete;
    MariaDbServer &operator=(const MariaDbServer &) = delete;

    bool Running() const { return FRunning; }
    const QString &Error() const { return FError; }
    QString Socket() const { return FDir.filePath(QStringLiteral("mysqld.sock")); }
    // The account that the socket's peer (this process's user) is.
    QString User() const { return FUser; }

    // Runs SQL (several statements) in `database`, or outside any when it is empty; the error
    // text, or empty on success.
    QString Execute(const QString &database, const QString &sql) const
    {
        QStringList arguments = {QStringLiteral("--no-defaults"), QStringLiteral("-S"), Socket(),
                                 QStringLiteral("-u"), FUser,
                                 QStringLiteral("--default-character-set=utf8mb4")};
        if (!database.isEmpty())
            arguments << QStringLiteral("-D") << database;
        QProcess client;
        client.start(QStringLiteral("mariadb"), arguments);
        client.write(sql.toUtf8());
        client.closeWriteChannel();
        if (!client.waitForFinished(60000))
            return QStringLiteral("mariadb did not finish");
        if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
            return QString::fromLocal8Bit(client.readAllStandardError()).trimmed();
        return {};
    }

    // An alias that reaches `database` of this server through its socket.
    platform::TDatabaseAlias Alias(const QString &name, const QString &database) const
    {
        platform::TDatabaseAlias alias;
        alias.Name = name;
        alias.Driver = QStringLiteral("QMYSQL");
        alias.DatabaseName = database;
        alias.UserName = FUser;
        alias.ConnectOptions = QStringLiteral("UNIX_SOCKET=") + Socket();
        return alias;
    }

private:
    static constexpr const char *kServer = "/usr/sbin/mariadbd";
    static constexpr const char *kInstall = "/usr/bin/mariadb-install-db";

    QString DataDir() const { return FDir.filePath(QStringLiteral("data")); }
    QString PidFile() const { return FDir.filePath(QStringLiteral("mysqld.pid")); }

    // Small, unsynchronised and byte-compared by default, as a test database may be: the
    // texts compare as SQLite's do.
    QStringList ServerOptions() const
    {
        // Temporary tables too in our directory: servers that share /tmp clash there.
        return {QStringLiteral("--no-defaults"),
                QStringLiteral("--datadir=") + DataDir(),
                QStringLiteral("--tmpdir=") + FDir.path(),
                QStringLiteral("--user=") + FRunAs,
                QStringLiteral("--skip-name-resolve"),
                QStringLiteral("--innodb-log-file-size=4M"),
                QStringLiteral("--innodb-buffer-pool-size=16M"),
                QStringLiteral("--innodb-flush-method=nosync"),
                QStringLiteral("--innodb-doublewrite=0"),
                QStringLiteral("--character-set-server=utf8mb4"),
                QStringLiteral("--collation-server=utf8mb4_bin")};
    }

    QByteArray ReadLog() const
    {
        QFile log(FDir.filePath(QStringLiteral("server.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    bool Install()
    {
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QString::fromLatin1(kInstall),
                      ServerOptions()
                          + QStringList{QStringLiteral("--auth-root-authentication-method=socket"),
                                        QStringLiteral("--skip-test-db")});
        if (install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit
            && install.exitCode() == 0)
            return true;
        FError = QStringLiteral("mariadb-install-db failed: %1")
                     .arg(QString::fromLocal8Bit(install.readAll()));
        return false;
    }

    bool Start()
    {
        const QStringList options =
            ServerOptions()
            + QStringList{QStringLiteral("--skip-networking"), QStringLiteral("--socket=") + Socket(),
                          QStringLiteral("--pid-file=") + PidFile(),
                          QStringLiteral("--log-error=") + FDir.filePath(QStringLiteral("server.log"))};
        QProcess server;
        server.setProgram(QString::fromLatin1(kServer));
        server.setArguments(options);
        server.setStandardInputFile(QProcess::nullDevice());
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        if (!server.startDetached(&pid)) {
            FError = QStringLiteral("cannot start mariadbd");
            return false;
        }
        FPid = pid_t(pid);
        // Ready once it answers on its socket.
        for (int i = 0; i < 600; ++i) {
            if (QFile::exists(Socket()) && Execute({}, QStringLiteral("SELECT 1")).isEmpty())
                return true;
            if (kill(FPid, 0) != 0)
                break;
            QThread::msleep(100);
        }
        FError = QStringLiteral("mariadbd did not start: %1").arg(QString::fromLocal8Bit(ReadLog()));
        Stop();
        return false;
    }

    // Asks the server to shut down and waits for it, then kills what is left.
    void Stop()
    {
        if (FPid <= 0)
            return;
        kill(FPid, SIGTERM);
        for (int i = 0; i < 300 && kill(FPid, 0) == 0; ++i)
            QThread::msleep(100);
        if (kill(FPid, 0) == 0)
            kill(FPid, SIGKILL);
        FPid = 0;
        FRunning = false;
    }

    // Kills the server and removes its directory once this process is gone, however it ended.
    void StartWatchdog()
    {
        const QString script =
            QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; "
                           "p=$(cat '%2' 2>/dev/null) && kill -9 \"$p\" 2>/dev/null; "
                           "sleep 1; rm -rf '%3'")
                .arg(QCoreApplication::applicationPid())
                .arg(PidFile(), FDir.path());
        QProcess watchdog;
        watchdog.setProgram(QStringLiteral("/bin/sh"));
        watchdog.setArguments({QStringLiteral("-c"), script});
        watchdog.setStandardInputFile(QProcess::nullDevice());
        watchdog.setStandardOutputFile(QProcess::nullDevice());
        watchdog.setStandardErrorFile(QProcess::nullDevice());
        watchdog.startDetached();
    }

    QTemporaryDir FDir;
    QString FRunAs; // the system user the server runs as
    QString FUser;  // the database account of this process
    QString FError;
    pid_t FPid = 0;
    bool FRunning = false;
};

} // namespace korvex::test
