// Every input kept from fuzzing (tests/data/fuzz/<target>/) and every seed, checked with the
// invariant of its fuzz target.

#include "EditMaskCheck.h"
#include "FormFileCheck.h"
#include "IniFileCheck.h"
#include "ReportFileCheck.h"
#include "ReportSqlCheck.h"
#include "ReportTypesCheck.h"

#include "TestSupport.h"

#include <QDirIterator>

#include <functional>

namespace {

using korvex::fuzz::Harness;
using korvex::fuzz::Verdict;

// The build must define both macros as string literals, since QStringLiteral takes nothing else.
// The paths below are appended with a leading slash.
const QString Data = QStringLiteral(KORVEX_TEST_DATA);
const QString Examples = QStringLiteral(KORVEX_EXAMPLES);

// The files of the kept findings of target and of the seed directories.
QStringList Inputs(const QString &target, const QStringList &seedDirs)
{
    QStringList files;
    // A directory that does not exist yields no files and no error, so a target without kept
    // findings still runs on its seeds.
    for (const QString &dir : QStringList{Data + QStringLiteral("/fuzz/") + target} + seedDirs) {
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // QDirIterator promises no order; sorting makes the files run in the same sequence on each
    // machine.
    files.sort();
    return files;
}

// An empty Verdict means the invariant held; otherwise it holds the text to report.
void CheckAll(const QString &target, const QStringList &seedDirs,
              const std::function<Verdict(const QByteArray &)> &check)
{
    const QStringList files = Inputs(target, seedDirs);
    // Without this a wrong path would let the test pass with nothing checked.
    ASSERT_FALSE(files.isEmpty()) << "no input for " << target.toStdString();
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const Verdict verdict = check(korvex::test::ReadBytes(file));
        // EXPECT rather than ASSERT, so one bad file does not hide the rest. The verdict is
        // dereferenced only on failure, when it has a value.
        EXPECT_FALSE(verdict.has_value()) << *verdict;
    }
}

TEST(FuzzRegressionTest, ReportFile)
{
    // One harness serves all inputs of this test, captured by reference, so state it keeps carries
    // over from file to file.
    Harness h;
    CheckAll(QStringLiteral("ReportFileFuzz"),
             {Data + QStringLiteral("/reports"), Examples + QStringLiteral("/reports")},
             [&](const QByteArray &input) { return korvex::fuzz::CheckReportFile(h, input); });
}

TEST(FuzzRegressionTest, ReportSql)
{
    Harness h;
    korvex::fuzz::SqliteTables tables;
    CheckAll(QStringLiteral("ReportSqlFuzz"),
             {Data + QStringLiteral("/reports"), Examples + QStringLiteral("/reports")},
             [&](const QByteArray &input) {
                 return korvex::fuzz::CheckReportSql(h, tables, input);
             });
}

TEST(FuzzRegressionTest, FormFile)
{
    CheckAll(QStringLiteral("FormFileFuzz"),
             {Data + QStringLiteral("/forms"), Examples + QStringLiteral("/forms")},
             [](const QByteArray &input) { return korvex::fuzz::CheckFormFile(input); });
}

TEST(FuzzRegressionTest, IniFile)
{
    Harness h;
    CheckAll(QStringLiteral("IniFileFuzz"),
             {Data + QStringLiteral("/reports"), Data + QStringLiteral("/rty")},
             [&](const QByteArray &input) { return korvex::fuzz::CheckIniFile(h, input); });
}

TEST(FuzzRegressionTest, ReportTypes)
{
    Harness h;
    CheckAll(QStringLiteral("ReportTypesFuzz"), {Data + QStringLiteral("/rty")},
             [&](const QByteArray &input) { return korvex::fuzz::CheckReportTypes(h, input); });
}

TEST(FuzzRegressionTest, EditMask)
{
    // With no seed directories, this test fails unless fuzz/EditMaskFuzz holds at least one file.
    CheckAll(QStringLiteral("EditMaskFuzz"), {},
             [](const QByteArray &input) { return korvex::fuzz::CheckEditMask(input); });
}

// The SQL check relies on SQLite refusing a text of two statements.
TEST(FuzzRegressionTest, SqliteTakesExactlyOneStatement)
{
    korvex::fuzz::SqliteTables tables;
    // Prepare returns an empty text on success, so a non-empty one is the refusal expected here.
    EXPECT_FALSE(
        tables
            .Prepare(QStringLiteral(R"(SELECT "CUSTOMER.DB"."NAME" FROM "CUSTOMER.DB"; SELECT 2)"))
            .isEmpty());
    // The same SELECT alone is accepted, which shows that the refusal above comes from the second
    // statement and not from the quoted names.
    EXPECT_TRUE(tables.Prepare(QStringLiteral(R"(SELECT "CUSTOMER.DB"."NAME" FROM "CUSTOMER.DB")"))
                    .isEmpty());
}

} // namespace
