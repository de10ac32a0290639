// Reads of the component change nothing: finding, listing and converting reports leave the
// report directory as the application set it and emit no change of it; what a caller holds
// of a read stays as it was; and a failed activation leaves name and statement agreeing.

#include "core/Korvex.h"
#include "core/KorvexExceptions.h"
#include "rtl/FileUtils.h"

#include "ReportFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace korvex;
using namespace korvex::test;

namespace {

// The collections hand out items a caller may change only through a collection it may change.
static_assert(std::is_same_v<decltype(std::declval<const TKXFields &>().Items(0)), const TKXField *>);
// The calls sit in unevaluated operands, so nothing runs: the constness of the collection picks
// the overload, and a wrong return type stops the build instead of failing a test.
static_assert(std::is_same_v<decltype(std::declval<TKXFields &>().Items(0)), TKXField *>);
static_assert(
    std::is_same_v<decltype(std::declval<const TKXReportTypes &>().Items(0)), const TKXReportType *>);
static_assert(std::is_same_v<decltype(std::declval<const TKXJoins &>().Items(0)), const TKXJoin *>);

// A component whose report directory is relative, so resolved against the program's folder:
// the case in which a read used to store the resolved directory.
class QuietReadsTest : public ::testing::Test
{
protected:
    // QTemporaryDir replaces the XXXXXX with random characters, so runs side by side get
    // directories of their own. It is created below the program's folder so that a short relative
    // path leads to it.
    QuietReadsTest()
        : Dir(platform::ExeDir() + QStringLiteral("quiet-reads-XXXXXX"))
    {
        K.setObjectName(QStringLiteral("Korvex1"));
        K.SetTables({QStringLiteral("CUSTOMER.DB")});
        for (const char *name : {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY"}) {
            TKXField *field = K.Fields()->Add();
            field->SetName(QLatin1String(name));
            // "CUSTOMER.DB->" is 13 characters long, so mid(13) turns "CUSTOMER.DB->NAME" into the
            // label "NAME".
            field->SetDisplayLabel(QLatin1String(name).mid(13));
        }
        Relative = QDir(platform::ExeDir()).relativeFilePath(Dir.path());
        K.SetFileDir(Relative);
        // Read back from the component instead of copied from Relative, so the tests compare with
        // the form the setter keeps, whatever that is.
        Stored = K.FileDir();
    }

    // The files are made here and not in the constructor because the ASSERT macros return from the
    // function, which a constructor does not allow. Reports 1 to 3 are numbered files; the fourth
    // is the unsaved one.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // With an absolute path the tests would pass without touching the case they are for.
        ASSERT_FALSE(Relative.startsWith(u'/'));
        ASSERT_TRUE(ReportFile(QStringLiteral("Smiths"))
                        .Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("Smith"))
                        .Save(K, 1));
        ASSERT_TRUE(ReportFile(QStringLiteral("Oslo"))
                        .Criterion(1, QStringLiteral("CUSTOMER.DB->CITY"), 0, QStringLiteral("Oslo"))
                        .Save(K, 2));
        // Names a field the component does not have.
        ASSERT_TRUE(ReportFile(QStringLiteral("Gone"))
                        .Criterion(1, QStringLiteral("CUSTOMER.DB->GONE"), 0, QStringLiteral("x"))
                        .Save(K, 3));
        // The name is appended without a separator, so the resolved directory has to end in one.
        // The file is closed, and its bytes flushed, when SetUp returns.
        QFile unsaved(K.ResolvedFileDir() + K.NewReportFileName());
        ASSERT_TRUE(unsaved.open(QIODevice::WriteOnly));
        unsaved.write(ReportFile(QStringLiteral("[NEW REPORT]"))
                          .Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("Jones"))
                          .Bytes());
    }

    // Declared before K, so it is destroyed after it: the directory is still there while the
    // component is torn down.
    QTemporaryDir Dir;
    QString Relative;
    QString Stored;
    TKorvex K;
};

// One read and its own expectations. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ReadRow
{
    const char *name;
    std::function<void(TKorvex &)> read;
};

// GoogleTest finds this by argument lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const ReadRow &row, std::ostream *os) { *os << row.name; }

class EveryRead : public QuietReadsTest, public ::testing::WithParamInterface<ReadRow>
{
};

TEST_P(EveryRead, LeavesTheReportDirectoryAsSetAndSaysNothingOfIt)
{
    // The spy starts after the constructor has set the directory, so only a signal emitted by the
    // read itself is counted.
    QSignalSpy changed(&K, &TKorvex::FileDirChanged);
    GetParam().read(K);
    EXPECT_EQ(K.FileDir(), Stored);
    EXPECT_EQ(changed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, EveryRead,
    ::testing::Values(
        ReadRow{"find_a_saved_report",
                [](TKorvex &k) { EXPECT_EQ(k.FindReportFile(QStringLiteral("oslo")), k.ReportFileName(2)); }},
        ReadRow{"find_the_unsaved_report",
                [](TKorvex &k) {
                    // The lower-case name has to match "[NEW REPORT]", and the result is the
                    // unsaved report's own file name, not a numbered one.
                    EXPECT_EQ(k.FindReportFile(QStringLiteral("[new report]")), k.NewReportFileName());
                }},
        ReadRow{"find_a_missing_report",
                [](TKorvex &k) {
                    EXPECT_THROW(k.FindReportFile(QStringLiteral("nowhere")), EReportNotFound);
                }},
        ReadRow{"list_the_reports",
                [](TKorvex &k) {
                    // The names come in number order. "Gone" is listed although its field is
                    // unknown, and the unsaved report is left out.
                    EXPECT_EQ(k.GetReportNames(), QStringList({"Smiths", "Oslo", "Gone"}));
                }},
        ReadRow{"convert_a_file",
                [](TKorvex &k) {
                    QStringList sql;
                    k.GetReport(k.ReportFileName(1), sql);
                    // Without a parameter list the value stands in the statement itself, in
                    // quotes; with one, as in the next row, it is handed over separately and
                    // unquoted.
                    EXPECT_TRUE(sql.join(u'\n').contains(QLatin1String("'Smith'")));
                }},
        ReadRow{"convert_a_file_with_bound_values",
                [](TKorvex &k) {
                    QStringList sql;
                    QVariantList params;
                    k.GetReport(k.ReportFileName(2), sql, params);
                    EXPECT_EQ(params, QVariantList{QStringLiteral("Oslo")});
                }},
        ReadRow{"activate_by_name",
                [](TKorvex &k) {
                    k.SetActiveReport(QStringLiteral("Smiths"));
                    EXPECT_EQ(k.ActiveReport(), QStringLiteral("Smiths"));
                }},
        ReadRow{"activate_the_unsaved_report",
                [](TKorvex &k) {
                    k.SetActiveReport(QStringLiteral("[NEW REPORT]"));
                    // "Jones" occurs only in the unsaved file, so finding it shows which file the
                    // statement was made from.
                    EXPECT_TRUE(k.SQL().join(u'\n').contains(QLatin1String("'Jones'")));
                }},
        ReadRow{"fail_to_convert",
                [](TKorvex &k) {
                    // The exception is caught inside the row, so the checks of the directory after
                    // it still run.
                    EXPECT_THROW(k.SetActiveReport(QStringLiteral("Gone")), EInvalidReport);
                }}),
    [](const ::testing::TestParamInfo<ReadRow> &info) { return std::string(info.param.name); });

TEST_F(QuietReadsTest, AListOfNamesIsTheCallersAndLaterReadsLeaveItAsItWas)
{
    const TKorvex &reader = K;
    const QStringList before = reader.GetReportNames();
    // WHEN another report is saved and the component finds and lists again
    ASSERT_TRUE(ReportFile(QStringLiteral("Later"))
                    .Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("x"))
                    .Save(K, 4));
    // Makes the component search the directory again between the two listings; a list shared with
    // the caller would now show "Later" in the first one too.
    K.FindReportFile(QStringLiteral("Later"));
    const QStringList after = reader.GetReportNames();
    // THEN the list read before is unchanged, and a new read sees the new report
    EXPECT_EQ(before, QStringList({"Smiths", "Oslo", "Gone"}));
    EXPECT_EQ(after, QStringList({"Smiths", "Oslo", "Gone", "Later"}));
}

TEST_F(QuietReadsTest, AReportThatCannotBeConvertedLeavesNoActiveReport)
{
    // A report with a statement has to be active first, or the empty results below would prove
    // nothing.
    K.SetActiveReport(QStringLiteral("Smiths"));
    ASSERT_FALSE(K.SQL().isEmpty());
    QSignalSpy names(&K, &TKorvex::activeReportChanged);
    QSignalSpy statements(&K, &TKorvex::sqlChanged);

    EXPECT_THROW(K.SetActiveReport(QStringLiteral("Gone")), EInvalidReport);

    // Name and statement agree: neither is left of the report active before.
    EXPECT_EQ(K.ActiveReport(), QString());
    EXPECT_TRUE(K.SQL().isEmpty());
    EXPECT_TRUE(K.ParameterizedSQL().isEmpty());
    EXPECT_TRUE(K.SQLParameters().isEmpty());
    // Fatal on a mismatch, because at(0) on the next line needs a recorded signal.
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QString());
    EXPECT_EQ(statements.count(), 1);
}

// Unlike a report that is found but cannot be converted, a name that is not found fails before
// anything of the active report is given up.
TEST_F(QuietReadsTest, AReportThatIsNotThereLeavesTheActiveOneAsItWas)
{
    K.SetActiveReport(QStringLiteral("Smiths"));
    const QStringList sql = K.SQL();
    QSignalSpy names(&K, &TKorvex::activeReportChanged);
    QSignalSpy statements(&K, &TKorvex::sqlChanged);

    EXPECT_THROW(K.SetActiveReport(QStringLiteral("nowhere")), EReportNotFound);

    EXPECT_EQ(K.ActiveReport(), QStringLiteral("Smiths"));
    EXPECT_EQ(K.SQL(), sql);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(statements.count(), 0);
}

} // namespace
