#pragma once

// A PostgreSQL server of a test program's own: a fresh cluster in a temporary directory that
// listens on a Unix socket there and on no TCP port, with peer authentication. It is stopped
// when the object goes, and by a watchdog should the test program die first.
//
//   static std::unique_ptr<PgServer> server;               // in a suite fixture
//   if (const QString why = PgServer::Unavailable(); !why.isEmpty()) GTEST_SKIP() << why;
//   server = std::make_unique<PgServer>();
//   ASSERT_TRUE(server->Running()) << server->Error();
//
// initdb refuses to run as root, so as root the server runs as the system user "postgres" and
// connections from root are mapped to that database user.

#include "db/DatabaseAlias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace korvex::test {

class PgServer
{
public:
    // The directory of initdb, pg_ctl and psql, or empty.
    static QString BinDir()
    {
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList entries = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(entries.begin(), entries.end(),
                  [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &version : entries) {
            const QString bin = versions.filePath(version + QStringLiteral("/bin"));
            if (QFile::exists(bin + QStringLiteral("/initdb"))
                && QFile::exists(bin + QStringLiteral("/pg_ctl")))
                return bin;
        }
        return {};
    }

    // Why no server can be run here (to skip with), or empty.
    static QString Unavailable()
    {
        if (BinDir().isEmpty())
            return QStringLiteral("the PostgreSQL server programs (initdb, pg_ctl) are not "
                                  "installed; install the package postgresql");
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return QStringLiteral("Qt's PostgreSQL driver QPSQL is not installed; install the "
                                  "package libqt6sql6-psql");
        if (geteuid() == 0 && !getpwnam("postgres"))
            return QStringLiteral("running as root, but there is no system user \"postgres\" "
                                  "to run the server as");
        return {};
    }

    PgServer()
        : FDir(QDir::tempPath() + QStringLiteral("/korvex-pg-XXXXXX"))
    {
        if (!FDir.isValid()) {
            FError = QStringLiteral("cannot create a temporary directory");
            return;
        }
        FBin = BinDir();
        if (geteuid() == 0) {
            const passwd *user = getpwnam("postgres");
            FRunAs = QStringLiteral("postgres");
            FSuperuser = FRunAs;
            if (!user || chown(QFile::encodeName(FDir.path()).constData(), user->pw_uid,
                               user->pw_gid) != 0) {
                FError = QStringLiteral("cannot hand the directory to the user postgres");
                return;
            }
        } else {
            const passwd *user = getpwuid(geteuid());
            FSuperuser = QString::fromLocal8Bit(user ? user->pw_name : "postgres");
        }
        StartWatchdog();
        if (!Run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), DataDir(), QStringLiteral("-U"), FSuperuser,
                  QStringLiteral("-A"), QStringLiteral("peer"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("-N")}))
            return;
        if (!Configure())
            return;
        if (!Run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), DataDir(), QStringLiteral("-l"),
                  FDir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                  QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")})) {
            FError += u'\n' + QString::fromLocal8Bit(ReadLog());
            return;
        }
        FRunning = true;
    }

    ~PgServer()
    {
        if (FRunning)
            Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), DataDir(), QStringLiteral("-m"),
                                           QStringLiteral("immediate"), QStringLiteral("-w"),
                                           QStringLiteral("stop")});
    }

    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    bool Running() const { return FRunning; }
    const QString &Error() const { return FError; }
    // The directory of the server's socket: the host name for libpq.
    QString SocketDir() const { return FDir.path(); }
    QString Superuser() const { return FSuperuser; }

    // Runs SQL as the superuser in `database`; the error text, or empty on success. Each call is
    // one transaction, so CREATE DATABASE goes in a call of its own.
    QString Execute(const QString &database, const QString &sql) const
    {
        QProcess psql;
        psql.start(FBin + QStringLiteral("/psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                    QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), SocketDir(),
                    QStringLiteral("-U"), FSuperuser, QStringLiteral("-d"), database,
                    QStringLiteral("-c"), sql});
        if (!psql.waitForFinished(60000))
            return QStringLiteral("psql did not finish");
        if (psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0)
            return QString::fromLocal8Bit(psql.readAllStandardError()).trimmed();
        return {};
    }

    // An alias that reaches `database` of this server as its superuser.
    platform::TDatabaseAlias Alias(const QString &name, const QString &database) const
    {
        platform::TDatabaseAlias alias;
        alias.Name = name;
        alias.Driver = QStringLiteral("QPSQL");
        alias.DatabaseName = database;
        alias.HostName = SocketDir();
        alias.UserName = FSuperuser;
        return alias;
    }

private:
    QString DataDir() const { return FDir.filePath(QStringLiteral("data")); }

    QByteArray ReadLog() const
    {
        QFile log(FDir.filePath(QStringLiteral("server.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Runs a server program, as the user postgres when we are root.
    bool Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (FRunAs.isEmpty())
            process.start(FBin + u'/' + program, arguments);
        else
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), FRunAs, QStringLiteral("--"),
                                      FBin + u'/' + program} + arguments);
        const bool done = process.waitForFinished(120000);
        if (done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        FError = QStringLiteral("%1 failed: %2").arg(program,
                                                     QString::fromLocal8Bit(process.readAll()));
        return false;
    }

    // Socket only, in our directory; peer authentication, root mapped to the superuser.
    bool Configure()
    {
        const QByteArray settings = "\nlisten_addresses = ''\nunix_socket_directories = '"
                                    + QFile::encodeName(SocketDir())
                                    + "'\nfsync = off\nshared_buffers = 16MB"
                                      "\nmax_connections = 20\n";
        const QByteArray hba = "local all all peer map=korvex\n";
        const QByteArray ident = "korvex root " + FSuperuser.toLocal8Bit()
                                 + "\nkorvex /^(.*)$ \\1\n";
        return Write(QStringLiteral("postgresql.conf"), settings, QIODevice::Append)
               && Write(QStringLiteral("pg_hba.conf"), hba, QIODevice::Truncate)
               && Write(QStringLiteral("pg_ident.conf"), ident, QIODevice::Truncate);
    }

    bool Write(const QString &name, const QByteArray &text, QIODevice::OpenModeFlag mode)
    {
        QFile file(QDir(DataDir()).filePath(name));
        if (!file.open(QIODevice::WriteOnly | mode) || file.write(text) != text.size()) {
            FError = QStringLiteral("cannot write %1: %2").arg(name, file.errorString());
            return false;
        }
        return true;
    }

    // Stops the server and removes its directory once this process is gone, however it ended.
    void StartWatchdog()
    {
        const QString runAs =
            FRunAs.isEmpty() ? QString() : QStringLiteral("runuser -u %1 -- ").arg(FRunAs);
        const QString stop = QStringLiteral("%1'%2/pg_ctl' -D '%3' -m immediate stop")
                                 .arg(runAs, FBin, DataDir());
        QProcess watchdog;
        watchdog.setProgram(QStringLiteral("/bin/sh"));
        const QString script =
            QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2; rm -rf '%3'")
                .arg(QCoreApplication::applicationPid())
                .arg(stop, FDir.path());
        watchdog.setArguments({QStringLiteral("-c"), script});
        watchdog.setStandardInputFile(QProcess::nullDevice());
        watchdog.setStandardOutputFile(QProcess::nullDevice());
        watchdog.setStandardErrorFile(QProcess::nullDevice());
        watchdog.startDetached();
    }

    QTemporaryDir FDir;
    QString FBin;
    QString FRunAs;     // the user the server runs as, when not ourselves
    QString FSuperuser; // the database superuser
    QString FError;
    bool FRunning = false;
};

} // namespace korvex::test
