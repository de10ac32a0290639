// Activating a saved report by name in a program that keeps running while other programs
// change the report directory: after every kind of change, FindReportFile and SetActiveReport
// must give what a fresh listing of the directory gives, for every name, and the program must
// not read every report file again to give it.

#include "core/Korvex.h"
#include "core/ReportDirectory_p.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"

#include "CoreApplication.h"
#include "CustomerOrders.h"
#include "ReportUsers.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>

#include <atomic>
#include <cstdarg>
#include <functional>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvex;
using namespace korvex::test;

namespace {

// The report files this program opened as the listing opens them (never following a link).
std::atomic<int> gReportOpens{0};
// Runs once right before this program opens the file of that name.
std::string gBeforeOpening;
std::function<void()> gBeforeOpen;

template<class Open>
int CountedOpen(const char *symbol, int dir, const char *path, int flags, va_list args)
{
    static const auto next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, symbol));
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    const std::string_view name(path);
    if ((flags & O_NOFOLLOW) && name.size() > 4 && name.substr(name.size() - 4) == ".KXR")
        ++gReportOpens;
    if (gBeforeOpen && name.size() >= gBeforeOpening.size()
        && name.substr(name.size() - gBeforeOpening.size()) == gBeforeOpening)
        std::exchange(gBeforeOpen, {})();
    return next(dir, path, flags, mode);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = CountedOpen<int (*)(int, const char *, int, ...)>("openat", dir, path, flags,
                                                                     args);
    va_end(args);
    return fd;
}

__attribute__((visibility("default"))) int openat64(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = CountedOpen<int (*)(int, const char *, int, ...)>("openat64", dir, path,
                                                                     flags, args);
    va_end(args);
    return fd;
}

} // extern "C"

namespace {

const QString kName = QStringLiteral("Korvex1");
const QString kNotFound = QStringLiteral("(not found)");
const QString kError = QStringLiteral("(error) ");

void Configure(TKorvex &k, const QString &dir)
{
    k.SetName(kName);
    AddCustomerOrderFields(k);
    AddOverviewType(k);
    k.SetFileDir(dir);
}

QString Answer(TKorvex &k, const QString &name)
{
    try {
        return k.FindReportFile(name);
    } catch (const EReportNotFound &) {
        return kNotFound;
    } catch (const platform::Exception &e) {
        return kError + e.Message();
    }
}

// What a fresh listing of the directory gives for name: the first listed report of that
// name, letter case aside, else the unsaved report for "[NEW REPORT]".
QString WalkAnswer(const TKorvex &k, const QString &name, QStringList *names = nullptr)
{
    const QString dir = k.ResolvedFileDir();
    QList<TSavedReport> listed;
    try {
        listed = TReportDirectory(k, dir).List();
    } catch (const platform::Exception &e) {
        return kError + e.Message();
    }
    QStringList listedNames;
    for (const TSavedReport &report : listed)
        listedNames << report.Name;
    if (names)
        *names = listedNames;
    const qsizetype index = platform::IndexOfText(listedNames, name);
    if (index >= 0)
        return k.ReportFileName(listed.at(index).Number);
    if (platform::AnsiUpperCase(name) == QStringLiteral("[NEW REPORT]")
        && QFileInfo::exists(dir + k.NewReportFileName()))
        return k.NewReportFileName();
    return kNotFound;
}

class ActivationByNameTest;

struct ChangeRow
{
    const char *name;
    // What other programs do between two activations.
    std::function<void(ActivationByNameTest &)> change;
    // False where the directory is left so that every activation lists it afresh.
    bool fromIndex = true;
};

void PrintTo(const ChangeRow &row, std::ostream *os)
{
    *os << row.name;
}

class ActivationByNameTest : public ::testing::TestWithParam<ChangeRow>
{
public:
    void SetUp() override
    {
        Dir = Base.File(QStringLiteral("reports/"));
        ASSERT_TRUE(QDir().mkpath(Dir));
        Configure(K, Dir);
        // R1 to R12, then report 13 called r5: two reports of one name, letter case aside.
        for (int n = 1; n <= 12; ++n)
            Put(n, QStringLiteral("R%1").arg(n));
        Put(13, QStringLiteral("r5"));
    }
    void TearDown() override { ::chmod(QFile::encodeName(Dir).constData(), 0755); }

    void Put(int number, const QString &name)
    {
        WriteBytes(Path(number), ReportUserBytes(name, QStringLiteral("v") + name));
    }
    QString Path(int number) const { return Dir + K.ReportFileName(number); }
    // Another program's command, which must succeed.
    void Other(const QStringList &command)
    {
        const QString out = UserDoes(Dir, command);
        EXPECT_TRUE(out.startsWith(QStringLiteral("done"))) << out.toStdString();
    }
    QString Elsewhere(const QString &name, const QString &reportName)
    {
        const QString path = Base.File(name);
        WriteBytes(path, ReportUserBytes(reportName, QStringLiteral("e") + reportName));
        return path;
    }

    // Every name a user might ask for: the listed ones before and after, in other letter
    // cases, and names that no report has.
    QStringList Probes(const QStringList &before) const
    {
        QStringList names = before;
        QStringList after;
        WalkAnswer(K, QString(), &after);
        names << after << QStringLiteral("nowhere") << QStringLiteral("[new report]");
        QStringList probes;
        for (const QString &name : std::as_const(names))
            probes << name << name.toUpper() << name.toLower();
        probes.removeDuplicates();
        return probes;
    }

    // Every probe gives the fresh listing's answer, and the names the component lists after
    // it found one are the fresh listing's.
    void ExpectFreshAnswers(const QStringList &probes)
    {
        for (const QString &probe : probes) {
            SCOPED_TRACE(probe.toStdString());
            QStringList names;
            const QString expected = WalkAnswer(K, probe, &names);
            EXPECT_EQ(Answer(K, probe), expected);
            if (!expected.startsWith(kError)) {
                EXPECT_EQ(K.GetReportNames(), names);
            }
        }
    }

    TempDir Base;
    QString Dir;
    TKorvex K;
};

TEST_P(ActivationByNameTest, GivesWhatAFreshListingGives)
{
    // GIVEN a program that has activated reports by name
    const QStringList before = K.GetReportNames();
    K.SetActiveReport(QStringLiteral("R12"));
    ASSERT_EQ(Answer(K, QStringLiteral("R5")), kName + QStringLiteral("5.KXR"));
    ASSERT_EQ(Answer(K, QStringLiteral("R3")), kName + QStringLiteral("3.KXR"));

    // WHEN other programs change the report directory
    GetParam().change(*this);
    if (IsSkipped())
        return;

    // THEN every name gives what a fresh listing gives, at once and again later
    const QStringList probes = Probes(before);
    ExpectFreshAnswers(probes);
    ExpectFreshAnswers(probes);

    // AND activating gives each found report's own statement
    for (const QString &probe : probes) {
        const QString file = WalkAnswer(K, probe);
        if (file == kNotFound || file.startsWith(kError))
            continue;
        SCOPED_TRACE(probe.toStdString());
        TKorvex fresh;
        Configure(fresh, Dir);
        QStringList expected;
        bool converts = true;
        try {
            fresh.GetReport(file, expected);
        } catch (const platform::Exception &) {
            converts = false;
        }
        if (!converts) {
            EXPECT_THROW(K.SetActiveReport(probe), platform::Exception);
            continue;
        }
        K.SetActiveReport(probe);
        EXPECT_EQ(K.ActiveReport(), probe);
        EXPECT_EQ(K.SQL(), expected);
    }

    // AND once the change is known, an activation opens the file it answers with (and a
    // link, which may point anywhere), not every report file
    if (GetParam().fromIndex) {
        gReportOpens = 0;
        for (const QString &probe : probes)
            Answer(K, probe);
        EXPECT_LE(gReportOpens, 2 * probes.size());
    }
}

const ChangeRow ChangeRows[] = {
    {"nothing changed", [](ActivationByNameTest &) {}},
    {"a new report saved after the last",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("save-new"), QStringLiteral("Added"), QStringLiteral("a")});
     }},
    {"a report deleted and the ones after it renumbered",
     [](ActivationByNameTest &t) { t.Other({QStringLiteral("delete"), QStringLiteral("R2")}); }},
    {"the first report of a doubled name deleted",
     [](ActivationByNameTest &t) { t.Other({QStringLiteral("delete"), QStringLiteral("R5")}); }},
    {"a report saved over under another name",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("rename-report"), QStringLiteral("R7"), QStringLiteral("Q7")});
     }},
    {"a report rewritten in place under another name of the same size and time",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("write-in-place"), QStringLiteral("9"), QStringLiteral("Q9"),
                  QStringLiteral("vR9")});
     }},
    {"an earlier report rewritten in place under a later one's name",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("write-in-place"), QStringLiteral("2"), QStringLiteral("r12"),
                  QStringLiteral("vR2")});
     }},
    {"a report replaced by a new file of the same size and time",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("replace"), QStringLiteral("4"), QStringLiteral("Q4"),
                  QStringLiteral("vR4")});
     }},
    {"a report replaced by a link to a report elsewhere",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("link-over"), QStringLiteral("6"),
                  t.Elsewhere(QStringLiteral("linked.KXR"), QStringLiteral("Linked"))});
     }},
    {"a report replaced by a link to nowhere",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("link-over"), QStringLiteral("6"),
                  t.Base.File(QStringLiteral("nowhere.KXR"))});
     }},
    {"two reports exchanged in one step",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("exchange"), QStringLiteral("3"), QStringLiteral("11")});
     }},
    {"a report deleted without renumbering",
     [](ActivationByNameTest &t) { t.Other({QStringLiteral("unlink"), QStringLiteral("8")}); }},
    {"a report deleted and a directory made in its place",
     [](ActivationByNameTest &t) {
         t.Other({QStringLiteral("unlink"), QStringLiteral("8")});
         t.Other({QStringLiteral("mkdir"), QStringLiteral("8")});
     }},
    {"the gap after the last report filled",
     [](ActivationByNameTest &t) {
         t.Put(15, QStringLiteral("Beyond"));
         t.Other({QStringLiteral("save-new"), QStringLiteral("Added"), QStringLiteral("a")});
     }},
    {"a renumbering interrupted by the end of its program",
     [](ActivationByNameTest &t) {
         const UserRun killed =
             RunUser(t.Dir, {QStringLiteral("delete"), QStringLiteral("R4")}, 6);
         EXPECT_TRUE(killed.Killed) << killed.Out.toStdString();
     },
     false},
    {"an interrupted renumbering finished by another program",
     [](ActivationByNameTest &t) {
         const UserRun killed =
             RunUser(t.Dir, {QStringLiteral("delete"), QStringLiteral("R4")}, 6);
         EXPECT_TRUE(killed.Killed) << killed.Out.toStdString();
         t.Other({QStringLiteral("save-new"), QStringLiteral("Added"), QStringLiteral("a")});
     }},
    {"the report directory made unreadable, its files still reachable",
     [](ActivationByNameTest &t) {
         if (::geteuid() == 0)
             GTEST_SKIP() << "the superuser reads every directory";
         ASSERT_EQ(::chmod(QFile::encodeName(t.Dir).constData(), 0300), 0);
     },
     false},
    {"the unsaved report written",
     [](ActivationByNameTest &t) { t.Other({QStringLiteral("write-unsaved"), QStringLiteral("u")}); }},
    {"the report directory replaced by another",
     [](ActivationByNameTest &t) {
         const QString other = t.Base.File(QStringLiteral("other/"));
         ASSERT_TRUE(QDir().mkpath(other));
         WriteBytes(other + t.K.ReportFileName(1), ReportUserBytes(QStringLiteral("R3"), QStringLiteral("o")));
         WriteBytes(other + t.K.ReportFileName(2), ReportUserBytes(QStringLiteral("Other"), QStringLiteral("o")));
         t.Other({QStringLiteral("move-directory"), other});
     }},
    {"several programs saving and deleting at random",
     [](ActivationByNameTest &t) {
         TempDir logs;
         std::vector<std::unique_ptr<QProcess>> users;
         for (int user = 1; user <= 3; ++user) {
             users.push_back(StartUser(t.Dir, {QStringLiteral("stress"), QStringLiteral("1"),
                                               QString::number(user),
                                               logs.File(QString::number(user))}));
         }
         for (auto &user : users)
             EXPECT_EQ(Finish(*user).ExitCode, 0);
     }},
    {"several programs saving and deleting while this one activates",
     [](ActivationByNameTest &t) {
         TempDir logs;
         std::vector<std::unique_ptr<QProcess>> users;
         for (int user = 1; user <= 3; ++user) {
             users.push_back(StartUser(t.Dir, {QStringLiteral("stress"), QStringLiteral("2"),
                                               QString::number(user),
                                               logs.File(QString::number(user))}));
         }
         // (what is found meanwhile may be gone a moment later; afterwards it must be right)
         int activations = 0;
         for (const QDeadlineTimer running(2000); !running.hasExpired(); ++activations) {
             const QStringList &names = t.K.GetReportNames();
             if (!names.isEmpty())
                 Answer(t.K, names.at(activations % names.size()));
             Answer(t.K, QStringLiteral("u%1s%2").arg(activations % 3 + 1).arg(activations % 40));
         }
         for (auto &user : users)
             EXPECT_EQ(Finish(*user).ExitCode, 0);
         EXPECT_GT(activations, 20);
     }},
};
INSTANTIATE_TEST_SUITE_P(Changes, ActivationByNameTest, ::testing::ValuesIn(ChangeRows),
                         korvex::test::RowName());

using ActivationWhileReadingTest = ActivationByNameTest;

TEST_F(ActivationWhileReadingTest, AChildProcessFindsReportsOfItsOwnAndLeavesItsParentsAlone)
{
    // GIVEN a program that has activated reports by name
    const QStringList before = K.GetReportNames();
    ASSERT_EQ(Answer(K, QStringLiteral("R9")), kName + QStringLiteral("9.KXR"));
    // WHEN it forks a child that changes a report and activates by name
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteBytes(Path(9), ReportUserBytes(QStringLiteral("Child"), QStringLiteral("c")));
        const bool right = Answer(K, QStringLiteral("Child")) == kName + QStringLiteral("9.KXR")
            && Answer(K, QStringLiteral("R9")) == kNotFound;
        ::_exit(right ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // THEN the child found what it changed
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // AND the parent sees the child's change and the changes after it
    EXPECT_EQ(Answer(K, QStringLiteral("Child")), kName + QStringLiteral("9.KXR"));
    Other({QStringLiteral("delete"), QStringLiteral("R2")});
    ExpectFreshAnswers(Probes(before));
}

TEST_F(ActivationWhileReadingTest, AFileRenumberedJustBeforeItIsReadIsNotTakenForWhatItHeld)
{
    // GIVEN a program that has activated reports, and report 6 written to since
    const QStringList before = K.GetReportNames();
    K.SetActiveReport(QStringLiteral("R12"));
    WriteBytes(Path(6), ReportUserBytes(QStringLiteral("R6"), QStringLiteral("vR6")));
    // WHEN another program deletes report 5 and renumbers the ones after it just before
    // this one reads report 6 again: it reads what was report 7
    gBeforeOpening = (kName + QStringLiteral("6.KXR")).toStdString();
    gBeforeOpen = [this] { Other({QStringLiteral("delete"), QStringLiteral("R5")}); };
    const QString found = Answer(K, QStringLiteral("R6"));
    EXPECT_FALSE(gBeforeOpen) << "report 6 was not read again";
    gBeforeOpen = {};
    // THEN it answers as a fresh listing does, then and afterwards, for every name
    EXPECT_EQ(found, WalkAnswer(K, QStringLiteral("R6")));
    ExpectFreshAnswers(Probes(before));
}

} // namespace
