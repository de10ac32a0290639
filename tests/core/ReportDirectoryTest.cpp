// One report directory, several users: other programs in processes of their own save, save
// over and delete reports at the same time as this one, take the lock and end at any
// instant. Nothing that one of them saved or did not delete may go missing or be doubled.

#include "core/Korvex.h"
#include "core/ReportDirectoryLock_p.h"
#include "core/ReportDirectory_p.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "rtl/IniFile.h"

#include "CoreApplication.h"
#include "CustomerOrders.h"
#include "ReportUsers.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace korvex;
using namespace korvex::test;

namespace {

const QString kName = QStringLiteral("Korvex1");

QString ReportPath(const QString &dir, int number)
{
    return dir + kName + QString::number(number) + QStringLiteral(".KXR");
}

// The report files of the component beyond the hidden lock: number -> bytes. Fails the test
// for anything else the component left behind (a journal, a half-saved report).
std::map<int, QByteArray> NumberedFiles(const QString &dir)
{
    static const QRegularExpression numbered(QStringLiteral("^Korvex1([0-9]+)\\.KXR$"));
    std::map<int, QByteArray> files;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = numbered.match(entry);
        if (match.hasMatch())
            files[match.captured(1).toInt()] = ReadBytes(dir + entry);
        else if (entry != QStringLiteral(".Korvex1.lock"))
            ADD_FAILURE() << "left in the directory: " << entry.toStdString();
    }
    return files;
}

// The numbers are 1..N without a gap.
void ExpectDense(const std::map<int, QByteArray> &files)
{
    int expected = 1;
    for (const auto &[number, bytes] : files) {
        EXPECT_EQ(number, expected) << "the numbering has a gap before " << number;
        expected = number + 1;
    }
}

QString NameIn(const QByteArray &bytes)
{
    const qsizetype start = bytes.indexOf("Name=");
    if (start < 0)
        return {};
    const qsizetype end = bytes.indexOf("\r\n", start);
    return QString::fromLatin1(bytes.mid(start + 5, end - start - 5));
}

class ReportDirectoryTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        K.SetName(kName);
        AddCustomerOrderFields(K);
        AddOverviewType(K);
        K.SetFileDir(Dir.Path());
    }

    // Reports R1..Rcount, written directly as numbered files.
    void PutReports(int count)
    {
        for (int n = 1; n <= count; ++n) {
            WriteBytes(ReportPath(Dir.Path(), n),
                       ReportUserBytes(QStringLiteral("R%1").arg(n), QStringLiteral("v%1").arg(n)));
        }
    }
    TReportDirectory::TFileAction Writer(const QString &name, const QString &value) const
    {
        return [this, bytes = ReportUserBytes(name, value)](const QString &fileName) {
            WriteBytes(Dir.Path() + fileName, bytes);
        };
    }

    TempDir Dir;
    TKorvex K;
};

// ---------------------------------------------------------------------------------------
// Several users at once

TEST_F(ReportDirectoryTest, SeveralUsersSavingAndDeletingAtOnceLoseNothing)
{
    // GIVEN five reports and four other programs that, for a few seconds, save new reports,
    // save over listed ones and delete listed ones at random
    const QString dir = Dir.Path();
    std::map<QString, QString> created; // name -> the value it was created with
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("seed%1").arg(n);
        WriteBytes(ReportPath(dir, n), ReportUserBytes(name, QStringLiteral("v") + name));
        created[name] = QStringLiteral("v") + name;
    }
    std::vector<std::unique_ptr<QProcess>> users;
    TempDir logs;
    for (int user = 1; user <= 4; ++user) {
        users.push_back(StartUser(dir, {QStringLiteral("stress"), QStringLiteral("3"),
                                        QString::number(user),
                                        logs.File(QStringLiteral("user%1").arg(user))}));
    }
    for (auto &user : users) {
        const UserRun run = Finish(*user);
        ASSERT_FALSE(run.Killed) << run.Err.toStdString();
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    }

    // WHEN their logs are put together: what each save and delete reported as done
    std::map<QString, std::map<QString, QString>> overs; // name -> value loaded -> value saved
    std::map<QString, QString> deleted;                   // name -> value when deleted
    int counts[3] = {};
    for (int user = 1; user <= 4; ++user) {
        const QStringList lines =
            QString::fromLatin1(ReadBytes(logs.File(QStringLiteral("user%1").arg(user))))
                .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList f = line.split(u' ');
            SCOPED_TRACE(line.toStdString());
            if (f.at(0) == QLatin1String("new")) {
                ASSERT_EQ(f.at(3), QStringLiteral("done")) << "names are never taken here";
                created[f.at(1)] = f.at(2);
                ++counts[0];
            } else if (f.at(0) == QLatin1String("over") && f.at(4) == QLatin1String("done")) {
                // Two saves of what the users loaded as one version: one overwrote the other.
                EXPECT_TRUE(overs[f.at(1)].emplace(f.at(2), f.at(3)).second)
                    << "two saves over the same version of " << f.at(1).toStdString();
                ++counts[1];
            } else if (f.at(0) == QLatin1String("delete") && f.at(3) == QLatin1String("done")) {
                EXPECT_TRUE(deleted.emplace(f.at(1), f.at(2)).second)
                    << f.at(1).toStdString() << " deleted twice";
                ++counts[2];
            }
        }
    }
    // (the run did each kind of command many times)
    EXPECT_GT(counts[0], 20);
    EXPECT_GT(counts[1], 20);
    EXPECT_GT(counts[2], 20);

    // THEN the numbering has no gap and nothing but reports is left
    const std::map<int, QByteArray> files = NumberedFiles(dir);
    ExpectDense(files);
    std::map<QString, QString> onDisk; // name -> value
    for (const auto &[number, bytes] : files) {
        const QString name = NameIn(bytes);
        EXPECT_TRUE(onDisk.emplace(name, ReportUserValue(bytes)).second)
            << name.toStdString() << " is saved twice";
    }
    // AND every report holds the last save reported as done over the version it loaded,
    // every deleted one is gone, having been deleted in the version its user saw, and no
    // other report went
    for (const auto &[name, value] : created) {
        SCOPED_TRACE(name.toStdString());
        QString current = value;
        std::map<QString, QString> chain = overs[name];
        while (chain.count(current)) {
            const QString next = chain[current];
            chain.erase(current);
            current = next;
        }
        EXPECT_TRUE(chain.empty()) << "a save over a version that was no longer there";
        if (deleted.count(name)) {
            EXPECT_EQ(deleted[name], current);
            EXPECT_EQ(onDisk.count(name), 0u);
        } else {
            ASSERT_EQ(onDisk.count(name), 1u) << "missing";
            EXPECT_EQ(onDisk[name], current);
        }
    }
    for (const auto &[name, value] : onDisk)
        EXPECT_EQ(created.count(name), 1u) << name.toStdString() << " came from nowhere";
    // AND a reader lists exactly what is on disk, in number order
    QStringList names;
    for (const auto &[number, bytes] : files)
        names << NameIn(bytes);
    EXPECT_EQ(K.GetReportNames(), names);
}

// ---------------------------------------------------------------------------------------
// A delete killed at any instant

struct KillCase
{
    const char *Title;
    int Reports;
    int Deleted;
    // The kill points (after the n-th change of the file system); empty: every one.
    std::vector<int> Points;
};

class KillDuringDeleteTest : public ReportDirectoryTest,
                             public ::testing::WithParamInterface<KillCase>
{
};

TEST_P(KillDuringDeleteTest, EveryRemainingReportIsListedWithItsContent)
{
    const KillCase &c = GetParam();
    const QString deletedName = QStringLiteral("R%1").arg(c.Deleted);
    // How many changes the whole delete makes.
    PutReports(c.Reports);
    const UserRun whole = RunUser(Dir.Path(), {QStringLiteral("delete"), deletedName});
    ASSERT_EQ(whole.Out, QStringLiteral("done 0")) << whole.Err.toStdString();
    ASSERT_GT(whole.Calls, 2);
    std::vector<int> points = c.Points;
    if (points.empty()) {
        for (int k = 1; k <= whole.Calls; ++k)
            points.push_back(k);
    }
    points.push_back(whole.Calls);

    for (const int point : points) {
        SCOPED_TRACE("killed after change " + std::to_string(point) + " of "
                     + std::to_string(whole.Calls));
        TempDir caseDir;
        const QString dir = caseDir.Path();
        K.SetFileDir(dir);
        std::map<QString, QByteArray> before;
        QStringList remaining;
        QStringList all;
        for (int n = 1; n <= c.Reports; ++n) {
            const QString name = QStringLiteral("R%1").arg(n);
            all << name;
            before[name] = ReportUserBytes(name, QStringLiteral("v%1").arg(n));
            WriteBytes(ReportPath(dir, n), before[name]);
            if (n != c.Deleted)
                remaining << name;
        }
        // GIVEN a delete of report Deleted killed at that point
        const UserRun killed = RunUser(dir, {QStringLiteral("delete"), deletedName}, point);
        ASSERT_TRUE(killed.Killed) << killed.Out.toStdString();

        // THEN a reader at once lists every report that was not deleted, in order
        QStringList listed = K.GetReportNames();
        EXPECT_LE(listed.removeAll(deletedName), 1);
        EXPECT_EQ(listed, remaining);

        // AND after the next command that takes the lock the numbering is whole again, the
        // delete done, and every other report there with its content
        const TReportDirectory reports(K, dir);
        reports.Locked([](const TReportDirectoryLock &) {});
        const std::map<int, QByteArray> files = NumberedFiles(dir);
        ExpectDense(files);
        QStringList after;
        for (const auto &[number, bytes] : files) {
            after << NameIn(bytes);
            EXPECT_EQ(bytes, before[NameIn(bytes)]) << "report " << number;
        }
        // (only a kill before the first change on disk leaves the report there)
        EXPECT_EQ(after.removeAll(deletedName), point <= 1 ? 1 : 0);
        EXPECT_EQ(after, remaining);
        EXPECT_EQ(K.GetReportNames(), point <= 1 ? all : remaining) << "listed after the lock";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, KillDuringDeleteTest,
    ::testing::Values(KillCase{"Report2Of5", 5, 2, {}}, KillCase{"Report1Of5", 5, 1, {}},
                      KillCase{"TheLastOf5", 5, 5, {}}, KillCase{"TheOnlyOne", 1, 1, {}},
                      KillCase{"Report2Of5000", 5000, 2, {1, 2, 3, 4, 2500, 4999, 5001}}),
    [](const auto &info) { return std::string(info.param.Title); });

// ---------------------------------------------------------------------------------------
// The lock

TEST_F(ReportDirectoryTest, ALockKeptTooLongGivesAClearErrorAndChangesNothing)
{
    // GIVEN another program that holds the directory's lock
    PutReports(2);
    const std::map<int, QByteArray> before = NumberedFiles(Dir.Path());
    const std::unique_ptr<QProcess> holder = StartUser(Dir.Path(), {QStringLiteral("hold-lock")});
    ASSERT_TRUE(holder->waitForReadyRead(30000));
    ASSERT_EQ(holder->readLine().trimmed(), QByteArray("held"));

    // WHEN this one saves a new report, waiting at most 0.2 seconds
    TReportDirectory reports(K, Dir.Path());
    reports.SetLockTimeout(200);
    try {
        reports.SaveNew(QStringLiteral("Mine"), Writer(QStringLiteral("Mine"), QStringLiteral("m")));
        ADD_FAILURE() << "saved while another program held the lock";
    } catch (const platform::EFileError &e) {
        // THEN the error says which directory and lock, and that nothing changed
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The saved reports in '%1' are being changed by another "
                                 "program, which has held their lock '%1.Korvex1.lock' for "
                                 "over 0.2 seconds. Nothing was changed; please try again.")
                      .arg(Dir.Path()));
    }
    EXPECT_EQ(NumberedFiles(Dir.Path()), before);

    // AND once the other program lets go, the save goes through
    holder->closeWriteChannel();
    EXPECT_EQ(Finish(*holder).ExitCode, 0);
    EXPECT_EQ(reports.SaveNew(QStringLiteral("Mine"), Writer(QStringLiteral("Mine"), QStringLiteral("m")))
                  .Saved.Number,
              3);
}

TEST_F(ReportDirectoryTest, TheLockOfAProgramThatWasKilledIsFreeAtOnce)
{
    PutReports(1);
    const std::unique_ptr<QProcess> holder = StartUser(Dir.Path(), {QStringLiteral("hold-lock")});
    ASSERT_TRUE(holder->waitForReadyRead(30000));
    ASSERT_TRUE(TReportDirectoryLock::IsHeld(Dir.Path(), kName));
    holder->kill();
    ASSERT_TRUE(Finish(*holder).Killed);

    // Not a moment of waiting: the system released the lock with the process.
    EXPECT_FALSE(TReportDirectoryLock::IsHeld(Dir.Path(), kName));
    TReportDirectory reports(K, Dir.Path());
    reports.SetLockTimeout(0);
    const TReportDirectory::TResult result =
        reports.SaveNew(QStringLiteral("Mine"), Writer(QStringLiteral("Mine"), QStringLiteral("m")));
    EXPECT_EQ(result.Outcome, TReportDirectory::TOutcome::Done);
    EXPECT_EQ(result.Saved.Number, 2);
}

// ---------------------------------------------------------------------------------------
// Files that are no readable report

TEST_F(ReportDirectoryTest, AFileThatCannotBeReadIsListedUnderItsPathAndFailsOnlyWhenActivated)
{
    struct Case
    {
        const char *Title;
        std::function<void(const QString &path)> Make;
        const char *ClassName;
        QString Message; // "<path>": the file's path
        bool NeedsUser;  // the superuser reads every file
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         "EFileError", QStringLiteral("Cannot read the file '<path>': it is not a regular file"),
         false},
        {"a UTF-8 byte order mark before text that is not UTF-8",
         [](const QString &path) { WriteBytes(path, "\xEF\xBB\xBF[MISC]\r\nName=Caf\xE9\r\n"); },
         "EInvalidReport",
         QStringLiteral("Cannot read the file '<path>': it starts with a UTF-8 byte order mark, "
                        "but the rest is not UTF-8"),
         false},
        {"a link to nowhere",
         [this](const QString &path) { ASSERT_TRUE(QFile::link(Dir.File("nowhere.KXR"), path)); },
         "EReportNotFound", QStringLiteral("The reportfile '<path>' was not found"), false},
        {"a file without read permission",
         [](const QString &path) {
             WriteBytes(path, ReportUserBytes(QStringLiteral("Secret"), QStringLiteral("s")));
             ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
         },
         "EFileError", QStringLiteral("Cannot read the file '<path>': Permission denied"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Title);
        if (c.NeedsUser && ::geteuid() == 0)
            continue;
        TempDir caseDir;
        K.SetFileDir(caseDir.Path());
        WriteBytes(ReportPath(caseDir.Path(), 1), ReportUserBytes(QStringLiteral("R1"), QStringLiteral("v1")));
        const QString path = ReportPath(caseDir.Path(), 2);
        c.Make(path);
        WriteBytes(ReportPath(caseDir.Path(), 3), ReportUserBytes(QStringLiteral("R3"), QStringLiteral("v3")));

        // GIVEN report 2 that cannot be read WHEN the reports are listed THEN it stands
        // under its path and the reports after it are listed too
        EXPECT_EQ(K.GetReportNames(), (QStringList{QStringLiteral("R1"), path, QStringLiteral("R3")}));
        // AND activating it raises its own error, naming the file; the others activate
        K.SetActiveReport(QStringLiteral("R3"));
        try {
            K.SetActiveReport(path);
            ADD_FAILURE() << "activated";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), c.ClassName);
            EXPECT_EQ(e.Message(), QString(c.Message).replace(QStringLiteral("<path>"), path));
        }
        EXPECT_EQ(K.ActiveReport(), QStringLiteral("R3"));
    }
}

// A listed name is what reading the whole file as INI text gives, wherever in the file the
// name stands and however the file is written.
struct NameRow
{
    const char *name;
    QByteArray bytes;
};

void PrintTo(const NameRow &row, std::ostream *os)
{
    *os << row.name;
}

class ListedNameTest : public ReportDirectoryTest, public ::testing::WithParamInterface<NameRow>
{
};

TEST_P(ListedNameTest, IsTheNameTheWholeFileHolds)
{
    // GIVEN report 2 of these bytes between two ordinary reports
    PutReports(3);
    const QString path = ReportPath(Dir.Path(), 2);
    WriteBytes(path, GetParam().bytes);
    const QString whole = platform::TIniFile(path).ReadString(QStringLiteral("MISC"),
                                                              QStringLiteral("NAME"), path);
    // WHEN the reports are listed THEN report 2 has the name the whole file gives, or its path
    EXPECT_EQ(K.GetReportNames(), (QStringList{QStringLiteral("R1"), whole, QStringLiteral("R3")}));
    // AND it is found by that name
    EXPECT_EQ(K.FindReportFile(whole), kName + QStringLiteral("2.KXR"));
}

QByteArray Padded(const QByteArray &head, qsizetype size, const QByteArray &tail)
{
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

const NameRow NameRows[] = {
    {"CRLF", "[MISC]\r\nName=Plain\r\n[WHERE]\r\n"},
    {"LF", "[MISC]\nName=Lf\n"},
    {"CR", "[MISC]\rName=Cr\r"},
    {"no final line end", "[MISC]\r\nInfo=x\r\nName=Last line"},
    {"blanks and another letter case", " [ misc ]\t\r\n\t nAmE  =  spaced  \r\n"},
    {"Windows-1252 name", "[MISC]\r\nName=Troms\xF8 \x80\r\n"},
    {"Windows-1252 around the name",
     "\xE9t\xE9\r\n[MISC]\xA0\r\nInfo=\xC6\r\n;Name=\xFF\r\nName=\xC5se\r\n"},
    {"UTF-8 after a byte order mark", "\xEF\xBB\xBF[MISC]\r\nName=Troms\xC3\xB8\r\n"},
    {"the name beyond the first 4 KiB",
     Padded("[WHERE]\r\n0=", 9000, "\r\n[MISC]\r\nName=Far\r\n")},
    {"the name across the end of the first 4 KiB",
     Padded("[MISC]\r\nInfo=", 4093, "\r\n") + "Name=Straddling\r\n"},
    {"a line end across the end of the first 4 KiB",
     Padded("[MISC]\r\nName=", 4095, "\r") + "\nInfo=x\r\n"},
    {"a name only in a second MISC section", "[MISC]\r\nInfo=x\r\n[MISC]\r\nName=second\r\n"},
    {"a key before any section", "Name=outside\r\n[MISC]\r\nTop=0\r\n"},
    {"no name", "[MISC]\r\nInfo=x\r\n"},
    {"two bytes", "[M"},
    {"empty", ""},
};
INSTANTIATE_TEST_SUITE_P(Files, ListedNameTest, ::testing::ValuesIn(NameRows),
                         korvex::test::RowName());

TEST_F(ReportDirectoryTest, AReportReachedByAnotherLinkIsListedWithItsName)
{
    // GIVEN report 2 a hard link to a file elsewhere, report 3 a link to a report elsewhere
    PutReports(1);
    TempDir elsewhere;
    WriteBytes(elsewhere.File(QStringLiteral("hard.KXR")),
               ReportUserBytes(QStringLiteral("Hard"), QStringLiteral("h")));
    ASSERT_EQ(::link(QFile::encodeName(elsewhere.File(QStringLiteral("hard.KXR"))).constData(),
                     QFile::encodeName(ReportPath(Dir.Path(), 2)).constData()),
              0);
    WriteBytes(elsewhere.File(QStringLiteral("soft.KXR")),
               ReportUserBytes(QStringLiteral("Soft"), QStringLiteral("s")));
    ASSERT_TRUE(QFile::link(elsewhere.File(QStringLiteral("soft.KXR")), ReportPath(Dir.Path(), 3)));
    // THEN both are listed with their names, and the entries are the links themselves
    EXPECT_EQ(K.GetReportNames(), (QStringList{"R1", "Hard", "Soft"}));
    const QList<TSavedReport> listed = TReportDirectory(K, Dir.Path()).List();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.at(1).File, platform::FileIdentityOf(ReportPath(Dir.Path(), 2)));
    EXPECT_EQ(listed.at(2).File, platform::FileIdentityOf(ReportPath(Dir.Path(), 3)));
    EXPECT_TRUE(listed.at(2).File.IsSymLink());
}

TEST_F(ReportDirectoryTest, ANewReportNeverReplacesAFileAndSkipsALinkToNowhere)
{
    // GIVEN two reports and a link to nowhere as report 3
    PutReports(2);
    TempDir elsewhere;
    const QString target = elsewhere.File(QStringLiteral("created.KXR"));
    ASSERT_TRUE(QFile::link(target, ReportPath(Dir.Path(), 3)));
    const QByteArray foreign = ReportUserBytes(QStringLiteral("Foreign"), QStringLiteral("f"));
    const TReportDirectory reports(K, Dir.Path());

    // WHEN a program that takes no lock writes report 4 while this one saves its new report
    const TReportDirectory::TResult result =
        reports.SaveNew(QStringLiteral("Mine"), [&](const QString &fileName) {
            WriteBytes(ReportPath(Dir.Path(), 4), foreign);
            WriteBytes(Dir.Path() + fileName, ReportUserBytes(QStringLiteral("Mine"), QStringLiteral("m")));
        });

    // THEN the new report took the next number after both, and the user is told of the link
    ASSERT_EQ(result.Outcome, TReportDirectory::TOutcome::Done);
    EXPECT_EQ(result.Saved.Number, 5);
    EXPECT_EQ(result.Notes,
              QStringList{QStringLiteral("'%1' is a symbolic link to a file that does not exist; "
                                         "it keeps its number, and the new report took a later "
                                         "one.")
                              .arg(ReportPath(Dir.Path(), 3))});
    EXPECT_EQ(ReadBytes(ReportPath(Dir.Path(), 4)), foreign);
    EXPECT_EQ(ReportUserValue(ReadBytes(ReportPath(Dir.Path(), 5))), QStringLiteral("m"));
    // AND nothing was written through the link
    EXPECT_TRUE(QFileInfo(ReportPath(Dir.Path(), 3)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(K.GetReportNames(),
              (QStringList{"R1", "R2", ReportPath(Dir.Path(), 3), "Foreign", "Mine"}));
}

TEST_F(ReportDirectoryTest, ANewReportIsNotSavedBehindADirectoryWhereItWouldNeverBeListed)
{
    // GIVEN two reports, then a directory of report 3's name
    PutReports(2);
    ASSERT_TRUE(QDir().mkdir(ReportPath(Dir.Path(), 3)));
    const TReportDirectory reports(K, Dir.Path());
    try {
        reports.SaveNew(QStringLiteral("Mine"), Writer(QStringLiteral("Mine"), QStringLiteral("m")));
        ADD_FAILURE() << "saved";
    } catch (const platform::EFileError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot save the file '%1': a directory of that name "
                                              "stands where the next report must go. The report "
                                              "was not saved.")
                                   .arg(ReportPath(Dir.Path(), 3)));
    }
    EXPECT_EQ(QDir(Dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".Korvex1.lock", "Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"}));
}

TEST_F(ReportDirectoryTest, ARenumberingMovesLinksAndLeavesWhatTheyPointTo)
{
    // GIVEN report 2 a link to a report kept elsewhere, report 3 a link to nowhere
    PutReports(1);
    TempDir elsewhere;
    const QString kept = elsewhere.File(QStringLiteral("kept.KXR"));
    const QByteArray keptBytes = ReportUserBytes(QStringLiteral("Kept"), QStringLiteral("k"));
    WriteBytes(kept, keptBytes);
    ASSERT_TRUE(QFile::link(kept, ReportPath(Dir.Path(), 2)));
    const QString nowhere = elsewhere.File(QStringLiteral("nowhere.KXR"));
    ASSERT_TRUE(QFile::link(nowhere, ReportPath(Dir.Path(), 3)));
    // WHEN report 1 is deleted
    const TReportDirectory reports(K, Dir.Path());
    const TSavedReport first = reports.Load(1, [](const QString &) {});
    EXPECT_EQ(reports.Delete(first).Outcome, TReportDirectory::TOutcome::Done);
    // THEN both links moved down by one, pointing where they pointed
    EXPECT_EQ(QFileInfo(ReportPath(Dir.Path(), 1)).symLinkTarget(), kept);
    EXPECT_EQ(QFileInfo(ReportPath(Dir.Path(), 2)).symLinkTarget(), nowhere);
    EXPECT_FALSE(platform::FileIdentityOf(ReportPath(Dir.Path(), 3)).Exists);
    EXPECT_EQ(ReadBytes(kept), keptBytes);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(K.GetReportNames(), (QStringList{"Kept", ReportPath(Dir.Path(), 2)}));
}

TEST_F(ReportDirectoryTest, ChangesCheckTheReportTheirCallerLoaded)
{
    struct Case
    {
        const char *Title;
        std::function<void(const QString &dir)> Change;
    };
    const Case changes[] = {
        {"saved over by another program",
         [](const QString &dir) {
             EXPECT_EQ(UserDoes(dir, {QStringLiteral("save-over"), QStringLiteral("R3"),
                                      QStringLiteral("x")}),
                       QStringLiteral("done 3"));
         }},
        {"moved down by another program's delete",
         [](const QString &dir) {
             EXPECT_EQ(UserDoes(dir, {QStringLiteral("delete"), QStringLiteral("R1")}),
                       QStringLiteral("done 0"));
         }},
        {"changed in place",
         [](const QString &dir) {
             QFile file(ReportPath(dir, 3));
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("; a comment\r\n");
         }},
    };
    for (const Case &c : changes) {
        SCOPED_TRACE(c.Title);
        // GIVEN reports 1 to 4, report 3 loaded, then changed by someone else
        TempDir caseDir;
        const QString dir = caseDir.Path();
        K.SetFileDir(dir);
        for (int n = 1; n <= 4; ++n)
            WriteBytes(ReportPath(dir, n),
                       ReportUserBytes(QStringLiteral("R%1").arg(n), QStringLiteral("v%1").arg(n)));
        const TReportDirectory reports(K, dir);
        const TSavedReport loaded = reports.Load(3, [](const QString &) {});
        EXPECT_EQ(loaded.Name, QStringLiteral("R3"));
        c.Change(dir);
        const std::map<int, QByteArray> changed = NumberedFiles(dir);

        // WHEN this program saves over it or deletes it THEN nothing is written
        bool written = false;
        EXPECT_EQ(reports.SaveOver(loaded, QStringLiteral("R3"), [&](const QString &) { written = true; })
                      .Outcome,
                  TReportDirectory::TOutcome::Changed);
        EXPECT_FALSE(written);
        EXPECT_EQ(reports.Delete(loaded).Outcome, TReportDirectory::TOutcome::Changed);
        EXPECT_EQ(NumberedFiles(dir), changed);
    }
}

} // namespace
