#pragma once

// Other users of a report directory: korvex-report-user in processes of their own.

#include "ReportUserBytes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace korvex::test {

struct UserRun
{
    bool Killed = false;  // ended by a signal
    int ExitCode = -1;
    QString Out;          // standard output without its last line break
    QString Err;
    // The changes of the file system its command made ("calls N" on standard error).
    int Calls = -1;
};

// Starts a user of the saved reports of component name in dir (not waiting for it).
inline std::unique_ptr<QProcess> StartUser(const QString &dir, const QStringList &command,
                                           int killAfter = -1,
                                           const QString &name = QStringLiteral("Korvex1"))
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KORVEX_KILL_AFTER"));
    if (killAfter >= 0)
        env.insert(QStringLiteral("KORVEX_KILL_AFTER"), QString::number(killAfter));
    process->setProcessEnvironment(env);
    process->start(QStringLiteral(KORVEX_REPORT_USER), QStringList{dir, name} + command);
    EXPECT_TRUE(process->waitForStarted(30000)) << process->errorString().toStdString();
    return process;
}

inline UserRun Finish(QProcess &process)
{
    UserRun run;
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "korvex-report-user did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Killed = process.exitStatus() == QProcess::CrashExit;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.Err = QString::fromUtf8(process.readAllStandardError());
    const QRegularExpressionMatch calls =
        QRegularExpression(QStringLiteral("calls (\\d+)")).match(run.Err);
    if (calls.hasMatch())
        run.Calls = calls.captured(1).toInt();
    return run;
}

// Runs one command of another user to its end.
inline UserRun RunUser(const QString &dir, const QStringList &command, int killAfter = -1)
{
    const std::unique_ptr<QProcess> process = StartUser(dir, command, killAfter);
    return Finish(*process);
}

// As RunUser, for a command that must succeed; returns what it printed.
inline QString UserDoes(const QString &dir, const QStringList &command)
{
    const UserRun run = RunUser(dir, command);
    EXPECT_FALSE(run.Killed);
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    return run.Out;
}

} // namespace korvex::test
