// The report services of TKorvex: report names, conversion and the active report.

#include "core/Korvex.h"
#include "report/CustomReportTypes.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "rtl/FileUtils.h"
#include "support/KXStrings.h"

#include "CustomerOrders.h"
#include "TestSupport.h"

#include <QDir>
#include <QIODevice>

using namespace korvex;
using korvex::test::MessageCapture;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

void Configure(TKorvex &k, const QString &name, const QString &dir)
{
    k.SetName(name);
    test::AddCustomerOrderFields(k);
    test::AddOverviewType(k);
    k.SetDisplayLabels(false);
    k.SetFileDir(dir);
}

// A report file with one criterion "<field> is equal to <city>".
QByteArray ReportFile(const QString &name, const QString &reportType, const QString &city,
                      const QString &field = QStringLiteral("CUSTOMER.DB->CITY"),
                      const QString &comparison = QStringLiteral("0"))
{
    const auto slot = [](char digit, const QString &value) {
        return u'#' + QString(QLatin1Char(digit)) + u':' + value + QChar(0x00A4) + QLatin1Char(digit) + u';';
    };
    QString text = QStringLiteral("[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\n");
    if (!name.isNull())
        text += QStringLiteral("Name=") + name + QStringLiteral("\r\n");
    text += QStringLiteral("ReportType=") + reportType + QStringLiteral("\r\nTop=0\r\n[WHERE]\r\n0=");
    text += slot('0', QStringLiteral("1")) + slot('1', city) + slot('2', field) + slot('3', comparison)
        + slot('4', QStringLiteral("__")) + slot('5', QStringLiteral("1")) + QStringLiteral("\r\n");
    return text.toLatin1();
}

// The statement of ReportFile(.., "Overview" or "", city).
QStringList Sql(const QString &city, bool overview = true)
{
    QStringList sql{QStringLiteral("SELECT")};
    if (overview) {
        sql << QStringLiteral("  \"CUSTOMER.DB\".\"NAME\", ") << QStringLiteral("  \"CUSTOMER.DB\".\"CITY\"")
            << QStringLiteral("FROM") << QStringLiteral("  \"CUSTOMER.DB\"");
    } else {
        sql << QStringLiteral("  *") << QStringLiteral("FROM") << QStringLiteral("  \"CUSTOMER.DB\",")
            << QStringLiteral("  \"ORDERS.DB\"");
    }
    sql << QStringLiteral("WHERE") << QStringLiteral("  ((\"CUSTOMER.DB\".\"CITY\" = '%1'))").arg(city);
    return sql;
}

QStringList DirEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(ReportServicesTest, FileNames)
{
    TKorvex k;
    k.SetName(QStringLiteral("Korvex1"));
    EXPECT_EQ(k.ReportFileName(3), QStringLiteral("Korvex13.KXR"));
    EXPECT_EQ(k.ReportFileName(12), QStringLiteral("Korvex112.KXR"));
    EXPECT_EQ(k.NewReportFileName(), QStringLiteral("Korvex1 [NEW REPORT].TMP"));
}

TEST(ReportServicesTest, ReportDirectoryResolvesAgainstTheExecutable)
{
    const QString exe = platform::ExeDir();
    ASSERT_TRUE(exe.startsWith(u'/') && exe.endsWith(u'/'));
    const struct
    {
        QString fileDir;
        QString resolved;
    } cases[] = {
        {QString(), exe},
        {QStringLiteral("Reports/"), exe + QStringLiteral("Reports/")},
        {QStringLiteral("a/b"), exe + QStringLiteral("a/b/")},
        {QStringLiteral("//server/share/"), QStringLiteral("//server/share/")},
        {QStringLiteral("/srv/reports"), QStringLiteral("/srv/reports/")},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.fileDir.toStdString());
        TKorvex k;
        k.SetFileDir(tc.fileDir);
        EXPECT_EQ(k.ResolvedFileDir(), tc.resolved);
    }
}

TEST(ReportServicesTest, ReportNamesStopAtTheFirstMissingNumber)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("First"), {}, QStringLiteral("A")));
    // No name key: listed under its full path; the key is found in any letter case.
    WriteBytes(dir.File("Korvex12.KXR"), ReportFile(QString(), {}, QStringLiteral("B")));
    WriteBytes(dir.File("Korvex13.KXR"), QByteArray("[misc]\r\nname=Third\r\n"));
    WriteBytes(dir.File("Korvex15.KXR"), ReportFile(QStringLiteral("Fifth"), {}, QStringLiteral("E")));
    EXPECT_EQ(k.GetReportNames(),
              QStringList({QStringLiteral("First"), dir.File("Korvex12.KXR"), QStringLiteral("Third")}));

    QFile::remove(dir.File("Korvex13.KXR"));
    EXPECT_EQ(k.GetReportNames(), QStringList({QStringLiteral("First"), dir.File("Korvex12.KXR")}));
    EXPECT_EQ(k.FileDir(), dir.Path());
}

TEST(ReportServicesTest, NoReportFileGivesAnEmptyListAndTouchesNothing)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    WriteBytes(dir.File("Korvex1.RTY"), QByteArray("[MISC]\r\n"));
    WriteBytes(dir.File("Korvex1 [NEW REPORT].TMP"), ReportFile(QStringLiteral("T"), {}, QStringLiteral("T")));
    const QStringList before = DirEntries(dir.Path());
    EXPECT_TRUE(k.GetReportNames().isEmpty());
    EXPECT_EQ(DirEntries(dir.Path()), before);
    EXPECT_EQ(k.FileDir(), dir.Path());

    TKorvex missing;
    Configure(missing, QStringLiteral("Korvex1"), dir.File("no such dir/"));
    EXPECT_TRUE(missing.GetReportNames().isEmpty());
}

TEST(ReportServicesTest, ActivatesByNameInAnyLetterCase)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("Alpha"), QStringLiteral("Overview"), QStringLiteral("Oslo")));
    WriteBytes(dir.File("Korvex12.KXR"), ReportFile(QStringLiteral("Beta"), QStringLiteral("Overview"), QStringLiteral("Bergen")));
    WriteBytes(dir.File("Korvex13.KXR"), ReportFile(QStringLiteral("ALPHA"), QStringLiteral("Overview"), QStringLiteral("Paris")));

    k.SetActiveReport(QStringLiteral("aLpHa"));
    EXPECT_EQ(k.ActiveReport(), QStringLiteral("aLpHa"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Oslo")));

    k.SetActiveReport(QStringLiteral("beta"));
    EXPECT_EQ(k.ActiveReport(), QStringLiteral("beta"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Bergen")));

    // The SQL is a snapshot; activating again refreshes it.
    WriteBytes(dir.File("Korvex12.KXR"), ReportFile(QStringLiteral("Beta"), QStringLiteral("Overview"), QStringLiteral("Bodø")));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Bergen")));
    k.SetActiveReport(QStringLiteral("Beta"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Bodø")));

    // An empty name clears both without looking at any file.
    k.SetFileDir(dir.File("no such dir/"));
    k.SetActiveReport(QString());
    EXPECT_TRUE(k.SQL().isEmpty());
    EXPECT_TRUE(k.ActiveReport().isEmpty());
    EXPECT_EQ(k.FileDir(), dir.File("no such dir/"));
}

TEST(ReportServicesTest, NewReportInAnyLetterCaseLoadsTheTemporaryFile)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("Saved"), QStringLiteral("Overview"), QStringLiteral("Oslo")));
    WriteBytes(dir.File("Korvex1 [NEW REPORT].TMP"), ReportFile(QStringLiteral("Unsaved"), QString(), QStringLiteral("Tmp")));
    k.SetActiveReport(QStringLiteral("[new report]"));
    EXPECT_EQ(k.ActiveReport(), QStringLiteral("[new report]"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Tmp"), false));

    // A saved report of that name comes first.
    WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("[New Report]"), QStringLiteral("Overview"), QStringLiteral("Oslo")));
    k.SetActiveReport(QStringLiteral("[NEW REPORT]"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Oslo")));
}

// A report saved without a report type selects every column.
TEST(ReportServicesTest, ReportWithoutReportTypeSelectsEverything)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    {
        TKXReport report(nullptr);
        report.SetReportName(QStringLiteral("Plain"));
        report.NewLine(TKXCriterion(QStringLiteral("CUSTOMER.DB->CITY"), cmpEqual, QStringLiteral("Oslo")), 0);
        report.SaveToFile(k.ReportFileName(1), 0, ListKindTexts(), ComparisonTexts(), k);
    }
    k.SetActiveReport(QStringLiteral("Plain"));
    EXPECT_EQ(k.SQL(), Sql(QStringLiteral("Oslo"), false));
}

TEST(ReportServicesTest, CustomReportTypesAreOfferedWhateverTheSwitchSays)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    ASSERT_FALSE(k.CustomReportTypes());
    TKXReportTypes custom;
    TKXReportType *cities = custom.Add();
    cities->SetName(QStringLiteral("Cities"));
    cities->SetFields({QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("GONE.DB->X")});
    SaveCustomReportTypes(custom, k);
    WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("R"), QStringLiteral("Cities"), QStringLiteral("Oslo")));

    QStringList sql{QStringLiteral("old")};
    k.GetReport(QStringLiteral("Korvex11.KXR"), sql);
    EXPECT_EQ(sql, QStringList({QStringLiteral("SELECT"), QStringLiteral("  \"CUSTOMER.DB\".\"CITY\""),
                                QStringLiteral("FROM"), QStringLiteral("  \"CUSTOMER.DB\""), QStringLiteral("WHERE"),
                                QStringLiteral("  ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo'))")}));
}

// Components named Korvex1 and Korvex in one directory: report 3 of the first is
// report 13 of the second.
TEST(ReportServicesTest, SimilarComponentNamesShareFiles)
{
    TempDir dir;
    TKorvex korvex1;
    TKorvex korvex;
    Configure(korvex1, QStringLiteral("Korvex1"), dir.Path());
    Configure(korvex, QStringLiteral("Korvex"), dir.Path());
    for (int n = 1; n <= 13; ++n)
        WriteBytes(dir.File(QStringLiteral("Korvex%1.KXR").arg(n)),
                   ReportFile(QStringLiteral("R%1").arg(n), QStringLiteral("Overview"), QStringLiteral("C%1").arg(n)));
    EXPECT_EQ(korvex.GetReportNames().size(), 13);
    EXPECT_EQ(korvex1.GetReportNames(),
              QStringList({QStringLiteral("R11"), QStringLiteral("R12"), QStringLiteral("R13")}));
    korvex1.SetActiveReport(QStringLiteral("R13"));
    korvex.SetActiveReport(QStringLiteral("R13"));
    EXPECT_EQ(korvex1.SQL(), Sql(QStringLiteral("C13")));
    EXPECT_EQ(korvex.SQL(), korvex1.SQL());
}

TEST(ReportServicesTest, RelativeReportDirectoryLiesBesideTheExecutable)
{
    const QString reports = platform::ExeDir() + QStringLiteral("Reports/");
    QDir(reports).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(reports));
    struct Cleanup
    {
        QString path;
        ~Cleanup() { QDir(path).removeRecursively(); }
    } cleanup{reports};
    WriteBytes(reports + QStringLiteral("Korvex11.KXR"),
               ReportFile(QStringLiteral("Beside"), QStringLiteral("Overview"), QStringLiteral("Oslo")));

    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), QStringLiteral("Reports/"));
    EXPECT_EQ(k.GetReportNames(), QStringList({QStringLiteral("Beside")}));
    EXPECT_EQ(k.FileDir(), QStringLiteral("Reports/"));

    QStringList sql;
    k.GetReport(QStringLiteral("Korvex11.KXR"), sql);
    EXPECT_EQ(sql, Sql(QStringLiteral("Oslo")));
    // Reading resolves the directory without storing it.
    EXPECT_EQ(k.FileDir(), QStringLiteral("Reports/"));
    EXPECT_EQ(k.ResolvedFileDir(), reports);

    // So does looking for a missing unsaved report.
    TKorvex fresh;
    Configure(fresh, QStringLiteral("Korvex1"), QStringLiteral("Reports/"));
    EXPECT_THROW(fresh.SetActiveReport(QStringLiteral("[NEW REPORT]")), EReportNotFound);
    EXPECT_EQ(fresh.FileDir(), QStringLiteral("Reports/"));
    EXPECT_EQ(fresh.ResolvedFileDir(), reports);
}

// The failures of SetActiveReport: class, message and the state left behind.
TEST(ReportServicesTest, FailuresKeepTheActiveReport)
{
    const QString unknownType = QStringLiteral("This report is corrupt and can't be loaded.\r"
                                               "It contains the ReportType \"%1\" which is unknown");
    struct Case
    {
        const char *title;
        QByteArray report2; // empty: no second report
        QString name;
        const char *className;
        QString message;
        bool sqlCleared;
        QStringList shown;
    };
    const Case cases[] = {
        {"unknown name", {}, QStringLiteral("Nope"), "EReportNotFound",
         QStringLiteral("The report 'Nope' was not found"), false, {}},
        {"unsaved report missing", {}, QStringLiteral("[New Report]"), "EReportNotFound",
         QStringLiteral("The report '[New Report]' was not found"), false, {}},
        {"unknown report type", ReportFile(QStringLiteral("Bad"), QStringLiteral("Gone"), QStringLiteral("X")),
         QStringLiteral("Bad"), "EInvalidReport", unknownType.arg(QStringLiteral("Gone")), false, {}},
        {"report type names are exact",
         ReportFile(QStringLiteral("Bad"), QStringLiteral("overview"), QStringLiteral("X")), QStringLiteral("bad"),
         "EInvalidReport", unknownType.arg(QStringLiteral("overview")), false, {}},
        {"field missing from Fields",
         ReportFile(QStringLiteral("Bad"), QStringLiteral("Overview"), QStringLiteral("X"),
                    QStringLiteral("CUSTOMER.DB->GONE")),
         // Core shows nothing: one message says what happened and why.
         QStringLiteral("Bad"), "EInvalidReport",
         QStringLiteral("This report is corrupt and can't be loaded\r")
             + FmtLoadStr(sFieldsNotInFields, {QStringLiteral("\r"), QStringLiteral("\r")}),
         true, {}},
        {"damaged line",
         ReportFile(QStringLiteral("Bad"), QStringLiteral("Overview"), QStringLiteral("X"),
                    QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("x")),
         QStringLiteral("Bad"), "EInvalidReport",
         QStringLiteral("'x' is not a valid integer value (key 0 of [WHERE] in '<dir>Korvex12.KXR')"), false, {}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.title);
        TempDir dir;
        TKorvex k;
        Configure(k, QStringLiteral("Korvex1"), dir.Path());
        WriteBytes(dir.File("Korvex11.KXR"), ReportFile(QStringLiteral("Good"), QStringLiteral("Overview"), QStringLiteral("Oslo")));
        if (!tc.report2.isEmpty())
            WriteBytes(dir.File("Korvex12.KXR"), tc.report2);
        k.SetActiveReport(QStringLiteral("Good"));
        ASSERT_EQ(k.SQL(), Sql(QStringLiteral("Oslo")));
        const QStringList entries = DirEntries(dir.Path());

        MessageCapture messages;
        try {
            k.SetActiveReport(tc.name);
            ADD_FAILURE() << "activated";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), tc.className);
            EXPECT_EQ(e.Message(), QString(tc.message).replace(QStringLiteral("<dir>"), dir.Path()));
        }
        EXPECT_EQ(messages.Messages, tc.shown);
        // A conversion that gives up leaves no active report; any other failure the old one.
        EXPECT_EQ(k.ActiveReport(), tc.sqlCleared ? QString() : QStringLiteral("Good"));
        EXPECT_EQ(k.SQL(), tc.sqlCleared ? QStringList() : Sql(QStringLiteral("Oslo")));
        EXPECT_EQ(k.FileDir(), dir.Path());
        EXPECT_EQ(DirEntries(dir.Path()), entries);
    }
}

TEST(ReportServicesTest, GetReportOfAMissingFile)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    QStringList sql{QStringLiteral("untouched")};
    try {
        k.GetReport(QStringLiteral("Korvex19.KXR"), sql);
        ADD_FAILURE() << "converted";
    } catch (const EReportNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The reportfile '%1' was not found").arg(dir.File("Korvex19.KXR")));
    }
    EXPECT_EQ(sql, QStringList({QStringLiteral("untouched")}));
}


// Takes the first Room bytes written to it and refuses the rest.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room)
        : FRoom(room)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray Taken;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (Taken.size() + size > FRoom) {
            setErrorString(QStringLiteral("the device is full"));
            return -1;
        }
        Taken.append(data, size);
        return size;
    }

private:
    qint64 FRoom;
};

// What GetReport gives, written as text: each line in UTF-8 after a line feed; or the error.
QByteArray TextOf(TKorvex &k, const QString &file)
{
    try {
        QStringList sql;
        k.GetReport(file, sql);
        QByteArray text;
        for (const QString &line : sql)
            text += line.toUtf8() + '\n';
        return text;
    } catch (const platform::Exception &e) {
        return QByteArray(e.ClassName()) + ": " + e.Message().toUtf8();
    }
}

TEST(ReportServicesTest, GetReportIntoADeviceWritesTheStatementAsText)
{
    TempDir dir;
    TKorvex k;
    Configure(k, QStringLiteral("Korvex1"), dir.Path());
    WriteBytes(dir.File(QStringLiteral("Korvex11.KXR")),
               ReportFile(QStringLiteral("Oslo"), QStringLiteral("Overview"), QStringLiteral("Oslo")));
    WriteBytes(dir.File(QStringLiteral("Korvex12.KXR")),
               ReportFile(QStringLiteral("Everything"), QString(), QStringLiteral("Troms\u00F8 \u00A4\u00FF")));
    WriteBytes(dir.File(QStringLiteral("Korvex13.KXR")),
               ReportFile(QStringLiteral("Bad"), QStringLiteral("Overview"), QStringLiteral("X"),
                          QStringLiteral("CUSTOMER.DB->GONE")));
    for (const char *file : {"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"}) {
        SCOPED_TRACE(file);
        FillingDevice device(1 << 20);
        QByteArray text;
        try {
            k.GetReport(QString::fromLatin1(file), device);
            text = device.Taken;
        } catch (const platform::Exception &e) {
            // A report that cannot be converted writes nothing.
            EXPECT_TRUE(device.Taken.isEmpty()) << device.Taken.toStdString();
            text = QByteArray(e.ClassName()) + ": " + e.Message().toUtf8();
        }
        EXPECT_EQ(text, TextOf(k, QString::fromLatin1(file)));
    }

    // A device that takes only part of the text: the caller must not take it for the whole.
    FillingDevice full(20);
    try {
        k.GetReport(QStringLiteral("Korvex11.KXR"), full);
        ADD_FAILURE() << "written";
    } catch (const platform::EFileError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot write the SQL text: the device is full"));
    }
}

} // namespace
