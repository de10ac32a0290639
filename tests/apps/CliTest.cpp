// The command-line tool, run as a separate process the way a script runs it.

#include "BigCustomers.h"
#include "CoreApplication.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <ostream>
#include <sys/stat.h>

namespace {

using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

const QString Examples = QStringLiteral(KORVEX_EXAMPLES);
const QString SampleForm = Examples + QStringLiteral("/forms/sample.json");
const QString SampleReports = Examples + QStringLiteral("/reports");

struct CliResult
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Every run has no display and a platform plugin that does not exist: a tool that touched
// the GUI would abort instead of answering.
CliResult RunCli(const QStringList &arguments, const QString &workingDir = Examples)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(KORVEX_CLI), arguments);
    CliResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "korvex " << arguments.join(u' ').toStdString()
                      << " did not finish normally: " << process.errorString().toStdString();
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

// What the tool prints for lines: each one followed by a line feed, in UTF-8.
QByteArray Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

const QStringList BigCustomersSql = korvex::test::BigCustomersSql();

const QString LargeOrdersName = QStringLiteral("Large orders outside Oslo and Tromsø");

const QStringList LargeOrdersSql = {
    QStringLiteral("SELECT"),
    QStringLiteral("  \"CUSTOMER.DB\".\"NAME\" AS \"CUSTOMER.DB\".\"Name\", "),
    QStringLiteral("  \"CUSTOMER.DB\".\"CITY\" AS \"CUSTOMER.DB\".\"City\""),
    QStringLiteral("FROM"),
    QStringLiteral("  \"CUSTOMER.DB\","),
    QStringLiteral("  \"ORDERS.DB\""),
    QStringLiteral("WHERE"),
    QStringLiteral("  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND"),
    QStringLiteral("  ((\"ORDERS.DB\".\"AMOUNT\" > '1000') AND"),
    QStringLiteral("   (NOT ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR"),
    QStringLiteral("    (\"CUSTOMER.DB\".\"CITY\" = 'Tromsø'))) AND"),
    QStringLiteral("   (\"CUSTOMER.DB\".\"NAME\" <> 'O''Brien'))"),
    QStringLiteral("ORDER BY"),
    QStringLiteral("  \"CUSTOMER.DB\".\"CITY\","),
    QStringLiteral("  \"CUSTOMER.DB\".\"NAME\""),
};

// A TKorvex like the sample's, reading its reports from fileDir.
QString ComponentJson(const QString &name, const QString &fileDir)
{
    return QStringLiteral(R"({ "Class": "TKorvex", "Name": "%1",
      "Tables": ["CUSTOMER.DB", "ORDERS.DB"],
      "Fields": [ { "Name": "CUSTOMER.DB->NAME", "DisplayLabel": "Name" },
                  { "Name": "ORDERS.DB->AMOUNT", "DisplayLabel": "Amount" } ],
      "ReportTypes": [ { "Name": "Overview", "Fields": ["CUSTOMER.DB->NAME"] } ],
      "FileDir": "%2" })")
        .arg(name, fileDir);
}

QByteArray FormJson(const QStringList &components)
{
    return QStringLiteral(R"({ "Name": "Form1", "Components": [ %1 ] })")
        .arg(components.join(QStringLiteral(", ")))
        .toUtf8();
}

// A report file as the component writes it: CRLF lines, Windows-1252 (here only
// characters that Latin-1 holds at the same bytes), "¤" as the slot marker 0xA4.
QByteArray ReportBytes(const QString &name, const QString &reportType, const QStringList &where)
{
    QStringList lines = {
        QStringLiteral("[MISC]"),
        QStringLiteral("Info=This file is made by TKorvex v1.5. Do not EDIT!!"),
        QStringLiteral("Name=") + name,
        QStringLiteral("ReportType=") + reportType,
        QStringLiteral("Top=0"),
        QStringLiteral("[WHERE]"),
    };
    for (qsizetype i = 0; i < where.size(); ++i)
        lines << QString::number(i) + u'=' + where.at(i);
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

const QString NameIsSmith =
    QStringLiteral("#0:1¤0;#1:Smith¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:1¤5;");

// A form with one component Korvex1 whose reports lie in a fresh directory.
class TempForm
{
public:
    TempForm() { WriteBytes(Form(), FormJson({ComponentJson(QStringLiteral("Korvex1"), Dir())})); }
    QString Dir() const { return FDir.Path(); }
    QString Form() const { return FDir.File(QStringLiteral("form.json")); }
    void AddReport(const QString &file, const QByteArray &bytes) const
    {
        WriteBytes(FDir.File(file), bytes);
    }

private:
    TempDir FDir;
};

TEST(CliTest, ListPrintsTheSavedReportNamesInNumberOrder)
{
    // The form's FileDir is relative; --dir with a relative path is taken from the
    // current directory.
    const CliResult r =
        RunCli({QStringLiteral("list"), QStringLiteral("--form"), QStringLiteral("forms/sample.json"),
                QStringLiteral("--dir"), QStringLiteral("reports")});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, Lines({QStringLiteral("Big customers"), LargeOrdersName}));
    EXPECT_EQ(r.Err, QByteArray());
}

TEST(CliTest, SqlAndConvertPrintTheStatementLineByLine)
{
    struct Case
    {
        QStringList Arguments;
        QStringList Sql;
    };
    const Case cases[] = {
        {{QStringLiteral("sql"), QStringLiteral("Big customers")}, BigCustomersSql},
        {{QStringLiteral("sql"), QStringLiteral("BIG CUSTOMERS")}, BigCustomersSql},
        {{QStringLiteral("convert"), QStringLiteral("Korvex11.KXR")}, BigCustomersSql},
        {{QStringLiteral("sql"), LargeOrdersName}, LargeOrdersSql},
        {{QStringLiteral("convert"), QStringLiteral("Korvex12.KXR")}, LargeOrdersSql},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const CliResult r = RunCli(c.Arguments + QStringList{QStringLiteral("--form"), SampleForm,
                                                             QStringLiteral("--dir"), SampleReports});
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(r.Out, Lines(c.Sql));
        EXPECT_EQ(r.Err, QByteArray());
    }
}

// A script must not take a cut statement for a whole one.
TEST(CliTest, AStatementThatCannotBeWrittenFailsWithStatusOne)
{
    for (const char *command : {"sql", "convert"}) {
        SCOPED_TRACE(command);
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(KORVEX_CLI),
                      {QString::fromLatin1(command),
                       QLatin1String(command) == QLatin1String("sql") ? QStringLiteral("Big customers")
                                                                      : QStringLiteral("Korvex11.KXR"),
                       QStringLiteral("--form"), SampleForm, QStringLiteral("--dir"), SampleReports});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardError(),
                  QByteArray("EFileError: Cannot write the SQL text: No space left on device\n"));
    }
}

TEST(CliTest, UnsavedReportIsFoundInAnyLetterCase)
{
    TempForm form;
    form.AddReport(QStringLiteral("Korvex1 [NEW REPORT].TMP"),
                   ReportBytes(QString(), QStringLiteral("Overview"), {NameIsSmith}));
    const CliResult r = RunCli({QStringLiteral("sql"), QStringLiteral("--form"), form.Form(),
                                QStringLiteral("[new report]")});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, Lines({QStringLiteral("SELECT"),
                            QStringLiteral("  \"CUSTOMER.DB\".\"NAME\" AS \"CUSTOMER.DB\".\"Name\""),
                            QStringLiteral("FROM"), QStringLiteral("  \"CUSTOMER.DB\""),
                            QStringLiteral("WHERE"),
                            QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith'))")}));
    EXPECT_EQ(r.Err, QByteArray());
}

TEST(CliTest, ComponentOptionChoosesAmongTheFormsComponents)
{
    TempDir firstDir;
    TempDir secondDir;
    WriteBytes(firstDir.File(QStringLiteral("First1.KXR")),
               ReportBytes(QStringLiteral("Of the first"), QStringLiteral("Overview"), {}));
    WriteBytes(secondDir.File(QStringLiteral("Second1.KXR")),
               ReportBytes(QStringLiteral("Of the second"), QStringLiteral("Overview"), {}));
    TempDir formDir;
    const QString form = formDir.File(QStringLiteral("two.json"));
    WriteBytes(form, FormJson({ComponentJson(QStringLiteral("First"), firstDir.Path()),
                               ComponentJson(QStringLiteral("Second"), secondDir.Path())}));

    struct Case
    {
        QStringList Extra;
        QString Listed;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Of the first")},
        {{QStringLiteral("--component"), QStringLiteral("Second")}, QStringLiteral("Of the second")},
        {{QStringLiteral("--component"), QStringLiteral("First")}, QStringLiteral("Of the first")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Extra.join(u' ').toStdString());
        const CliResult r =
            RunCli(QStringList{QStringLiteral("list"), QStringLiteral("--form"), form} + c.Extra);
        EXPECT_EQ(r.ExitCode, 0);
        EXPECT_EQ(r.Out, Lines({c.Listed}));
        EXPECT_EQ(r.Err, QByteArray());
    }
}

TEST(CliTest, ReportErrorsMapToTheirExitStatus)
{
    TempForm form;
    form.AddReport(QStringLiteral("Korvex11.KXR"),
                   ReportBytes(QStringLiteral("Unknown type"), QStringLiteral("Gone"), {NameIsSmith}));
    form.AddReport(QStringLiteral("Korvex12.KXR"),
                   ReportBytes(QStringLiteral("Bad level"), QStringLiteral("Overview"),
                               {QStringLiteral("#0:1¤0;#1:Smith¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;"
                                               "#4:__¤4;#5:one¤5;")}));
    struct Case
    {
        QStringList Arguments;
        int ExitCode;
        QByteArray Err;
    };
    const Case cases[] = {
        {{QStringLiteral("sql"), QStringLiteral("X")},
         2, "EReportNotFound: The report 'X' was not found\n"},
        {{QStringLiteral("sql"), QStringLiteral("[NEW REPORT]")},
         2, "EReportNotFound: The report '[NEW REPORT]' was not found\n"},
        {{QStringLiteral("convert"), QStringLiteral("Korvex19.KXR")},
         2, "EReportNotFound: The reportfile '" + form.Dir().toUtf8() + "Korvex19.KXR' was not found\n"},
        {{QStringLiteral("sql"), QStringLiteral("Unknown type")},
         3, "EInvalidReport: This report is corrupt and can't be loaded.\n"
            "It contains the ReportType \"Gone\" which is unknown\n"},
        {{QStringLiteral("convert"), QStringLiteral("Korvex11.KXR")},
         3, "EInvalidReport: This report is corrupt and can't be loaded.\n"
            "It contains the ReportType \"Gone\" which is unknown\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const CliResult r = RunCli(c.Arguments + QStringList{QStringLiteral("--form"), form.Form()});
        EXPECT_EQ(r.ExitCode, c.ExitCode);
        EXPECT_EQ(r.Err, c.Err);
        EXPECT_EQ(r.Out, QByteArray());
    }

    // A level that is no number is a fault of the report's content, too.
    const CliResult r = RunCli({QStringLiteral("sql"), QStringLiteral("Bad level"),
                                QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_EQ(r.Err, "EInvalidReport: 'one' is not a valid integer value (key 0 of [WHERE] in '"
                         + form.Dir().toUtf8() + "Korvex12.KXR')\n");
    EXPECT_EQ(r.Out, QByteArray());
}

// Every fault of a report's content is an invalid report (status 3) that names the file
// and the key; status 1 stays for the form, the usage and the system.
TEST(CliTest, CorruptReportsExitWithStatus3AndNameThePlace)
{
    const QByteArray misc = "[MISC]\r\nName=R\r\nReportType=Overview\r\nTop=0\r\n[WHERE]\r\n";
    struct Case
    {
        const char *title;
        QByteArray bytes;
        QByteArray err; // "<file>": the report's full path
    };
    const Case cases[] = {
        {"Top out of range", "[MISC]\r\nName=R\r\nTop=5\r\n",
         "EInvalidReport: List index out of bounds (5) (key Top of [MISC] in '<file>')\n"},
        {"truncated file", misc + "0=#0:1\xA4" "0;#1:Smi",
         "EInvalidReport: '' is not a valid integer value (key 0 of [WHERE] in '<file>')\n"},
        {"missing slot", misc + "0=#0:1\xA4" "0;#1:Smith\xA4" "1;#2:CUSTOMER.DB->NAME\xA4" "2;#4:__\xA4" "4;#5:1\xA4" "5;\r\n",
         "EInvalidReport: '' is not a valid integer value (key 0 of [WHERE] in '<file>')\n"},
        {"comparison past the end", misc + "0=#0:1\xA4" "0;#1:Smith\xA4" "1;#2:CUSTOMER.DB->NAME\xA4" "2;#3:17\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;\r\n",
         "EInvalidReport: List index out of bounds (17) (key 0 of [WHERE] in '<file>')\n"},
        {"level of the lowest int", misc + "0=#0:0\xA4" "0;#1:1\xA4" "1;#5:-2147483648\xA4" "5;\r\n",
         "EInvalidReport: Level -2147483648 is not possible here; the levels allowed are 1 to 1 "
         "(key 0 of [WHERE] in '<file>')\n"},
        {"no [MISC] section", QByteArray(64, '\0'),
         "EInvalidReport: This report is corrupt and can't be loaded (no [MISC] section in '<file>')\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        TempForm form;
        form.AddReport(QStringLiteral("Korvex11.KXR"), c.bytes);
        const QByteArray file = form.Dir().toUtf8() + "Korvex11.KXR";
        QByteArray err = c.err;
        err.replace("<file>", file);
        const CliResult converted = RunCli({QStringLiteral("convert"), QStringLiteral("Korvex11.KXR"),
                                            QStringLiteral("--form"), form.Form()});
        EXPECT_EQ(converted.ExitCode, 3);
        EXPECT_EQ(converted.Err, err);
        EXPECT_EQ(converted.Out, QByteArray());
    }

    // Not a report's fault: the form file cannot be read.
    TempDir dir;
    const QString missing = dir.File(QStringLiteral("missing.json"));
    const CliResult r = RunCli({QStringLiteral("list"), QStringLiteral("--form"), missing});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, "EFormFileError: " + missing.toUtf8() + ": cannot be read: No such file or directory\n");
}

// One error, which says what happened and why.
TEST(CliTest, ReportWithAnUnknownFieldFailsWithOneErrorThatSaysWhy)
{
    TempForm form;
    form.AddReport(QStringLiteral("Korvex11.KXR"),
                   ReportBytes(QStringLiteral("Old"), QStringLiteral("Overview"),
                               {QStringLiteral("#0:1¤0;#1:555¤1;#2:CUSTOMER.DB->PHONE¤2;#3:0¤3;"
                                               "#4:__¤4;#5:1¤5;")}));
    const CliResult r =
        RunCli({QStringLiteral("sql"), QStringLiteral("Old"), QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_EQ(r.Err, QByteArray("EInvalidReport: This report is corrupt and can't be loaded\n"
                                "This report contains fields which are not in the Fields property. \n"
                                "Can't convert to SQL before this error is corrected. \n"
                                "Please contact the author of the program\n"));
    EXPECT_EQ(r.Out, QByteArray());
}

// CUSTOMER.DB->NAME and ORDERS.DB->NAME labelled alike: the form is refused, as the dialog
// could not show which field a row means; labelled apart, a criterion on ORDERS.DB->NAME
// converts as ORDERS.DB->NAME.
TEST(CliTest, TwoFieldsOfOneDisplayLabelAreRefusedAndNeverConfused)
{
    const auto form = [](const QString &dir, const QString &label1, const QString &label2) {
        return FormJson({QStringLiteral(R"({ "Class": "TKorvex", "Name": "Korvex1",
          "Tables": ["CUSTOMER.DB", "ORDERS.DB"],
          "Fields": [ { "Name": "CUSTOMER.DB->NAME", "DisplayLabel": "%2" },
                      { "Name": "ORDERS.DB->NAME", "DisplayLabel": "%3" } ],
          "FileDir": "%1" })")
                             .arg(dir, label1, label2)});
    };
    TempForm reports;
    reports.AddReport(QStringLiteral("Korvex11.KXR"),
                      ReportBytes(QStringLiteral("Order names"), QString(),
                                  {QStringLiteral("#0:1¤0;#1:Smith¤1;#2:ORDERS.DB->NAME¤2;#3:0¤3;"
                                                  "#4:__¤4;#5:1¤5;")}));
    const QStringList arguments = {QStringLiteral("sql"), QStringLiteral("Order names"),
                                   QStringLiteral("--form"), reports.Form()};

    WriteBytes(reports.Form(), form(reports.Dir(), QStringLiteral("Name"), QStringLiteral("Name")));
    const CliResult refused = RunCli(arguments);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Out, QByteArray());
    EXPECT_EQ(refused.Err, "EFormFileError: " + reports.Form().toUtf8()
                               + ": component \"Korvex1\", property \"Fields\": The fields "
                                 "CUSTOMER.DB->NAME and ORDERS.DB->NAME have the same display "
                                 "label \"Name\"; the end user could not tell them apart\n");

    WriteBytes(reports.Form(), form(reports.Dir(), QStringLiteral("Customer name"),
                                    QStringLiteral("Order name")));
    const CliResult converted = RunCli(arguments);
    EXPECT_EQ(converted.ExitCode, 0) << converted.Err.toStdString();
    EXPECT_EQ(converted.Out, Lines({QStringLiteral("SELECT"), QStringLiteral("  *"),
                                    QStringLiteral("FROM"), QStringLiteral("  \"CUSTOMER.DB\","),
                                    QStringLiteral("  \"ORDERS.DB\""), QStringLiteral("WHERE"),
                                    QStringLiteral("  ((\"ORDERS.DB\".\"NAME\" = 'Smith'))")}));
}

TEST(CliTest, FormProblemsFailWithStatusOne)
{
    TempDir dir;
    const QString notJson = dir.File(QStringLiteral("broken.json"));
    WriteBytes(notJson, "{ \"Name\": \"Form1\", ");
    const QString empty = dir.File(QStringLiteral("empty.json"));
    WriteBytes(empty, R"({ "Name": "Form1", "Components": [] })");
    const QString korvex = dir.File(QStringLiteral("korvex.json"));
    WriteBytes(korvex, FormJson({ComponentJson(QStringLiteral("Korvex1"), dir.Path())}));

    struct Case
    {
        QStringList Arguments;
        QByteArray ErrStart;
        QString Named; // what the message must name
    };
    const Case cases[] = {
        {{QStringLiteral("--form"), notJson}, "EFormFileError: ", notJson},
        {{QStringLiteral("--form"), dir.File(QStringLiteral("missing.json"))}, "E",
         dir.File(QStringLiteral("missing.json"))},
        {{QStringLiteral("--form"), empty},
         "EComponentNotFound: The form file '" + empty.toUtf8() + "' holds no TKorvex\n", empty},
        {{QStringLiteral("--form"), korvex, QStringLiteral("--component"), QStringLiteral("Other")},
         "EComponentNotFound: The form file '" + korvex.toUtf8() + "' holds no TKorvex named 'Other'\n",
         korvex},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const CliResult r = RunCli(QStringList{QStringLiteral("list")} + c.Arguments);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Err.startsWith(c.ErrStart)) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(c.Named.toUtf8())) << r.Err.toStdString();
        EXPECT_EQ(r.Out, QByteArray());
    }
}

struct UsageRow
{
    const char *name;
    QStringList Arguments;
    QByteArray Reason;
    friend void PrintTo(const UsageRow &r, std::ostream *os) { *os << r.name; }
};

using CliUsageTest = ::testing::TestWithParam<UsageRow>;

TEST_P(CliUsageTest, ErrorsPrintTheReasonAndTheUsage)
{
    const UsageRow &row = GetParam();
    const CliResult r = RunCli(row.Arguments);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Err.startsWith("EUsageError: " + row.Reason + "\n\nUsage: "))
        << r.Err.toStdString();
    EXPECT_EQ(r.Out, QByteArray());
}

const UsageRow UsageRows[] = {
    {"NoCommand", {QStringLiteral("--form"), SampleForm}, "No command given"},
    {"UnknownCommand", {QStringLiteral("frobnicate"), QStringLiteral("--form"), SampleForm},
     "Unknown command 'frobnicate'"},
    {"NoForm", {QStringLiteral("list")}, "Missing --form FORM"},
    {"SqlWithoutAReport", {QStringLiteral("sql"), QStringLiteral("--form"), SampleForm},
     "Wrong arguments for 'sql', expected: sql REPORT"},
    {"ListWithAnExtraArgument", {QStringLiteral("list"), QStringLiteral("extra"), QStringLiteral("--form"), SampleForm},
     "Wrong arguments for 'list', expected: list"},
    {"UnknownOption", {QStringLiteral("list"), QStringLiteral("--bogus")}, "Unknown option 'bogus'."},
    {"OptionWithoutItsValue", {QStringLiteral("list"), QStringLiteral("--form")}, "Missing value after '--form'."},
};

INSTANTIATE_TEST_SUITE_P(Usage, CliUsageTest, ::testing::ValuesIn(UsageRows),
                         korvex::test::RowName());

TEST(CliTest, WithoutArgumentsTheUsageAloneGoesToStandardError)
{
    const CliResult r = RunCli({});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Err.startsWith("Usage: ")) << r.Err.toStdString();
    EXPECT_FALSE(r.Err.contains("Error")) << r.Err.toStdString();
    EXPECT_EQ(r.Out, QByteArray());
}

TEST(CliTest, TheHelpCommandWorksLikeTheHelpOption)
{
    const CliResult option = RunCli({QStringLiteral("--help")});
    const CliResult command = RunCli({QStringLiteral("help")});
    EXPECT_EQ(command.ExitCode, 0);
    EXPECT_EQ(command.Out, option.Out);
    EXPECT_TRUE(command.Out.contains("help          This text."));
    EXPECT_EQ(command.Err, QByteArray());
}

TEST(CliTest, AMissingReportDirectoryIsNamedAndFails)
{
    for (const QString &command : {QStringLiteral("list"), QStringLiteral("sql")}) {
        SCOPED_TRACE(command.toStdString());
        QStringList arguments{command, QStringLiteral("--form"), SampleForm, QStringLiteral("--dir"),
                              QStringLiteral("no/such/dir")};
        if (command == QLatin1String("sql"))
            arguments << QStringLiteral("Big customers");
        const CliResult r = RunCli(arguments);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_EQ(r.Out, QByteArray());
        EXPECT_TRUE(r.Err.startsWith("EDirectoryNotFound: The report directory '"))
            << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains("no/such/dir/' does not exist\n")) << r.Err.toStdString();
    }
}

TEST(CliTest, HelpAndVersionGoToStandardOutput)
{
    const CliResult help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: ")) << help.Out.toStdString();
    for (const char *mention : {"list", "sql REPORT", "convert FILE", "--form", "--component",
                                "--dir"})
        EXPECT_TRUE(help.Out.contains(mention)) << mention;
    EXPECT_EQ(help.Err, QByteArray());

    const CliResult version = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^korvex \d+\.\d+\.\d+\n$)"))
                    .match(QString::fromUtf8(version.Out))
                    .hasMatch())
        << version.Out.toStdString();
}

// The standard dialect on the command line, and the component's own setting, which the
// option overrides either way.
struct DialectRow
{
    const char *name;
    bool standardForm; // the form's component has SQLDialect sdStandard
    QStringList Arguments;
    bool standardSql;
    friend void PrintTo(const DialectRow &r, std::ostream *os) { *os << r.name; }
};

class CliDialectTest : public ::testing::TestWithParam<DialectRow>
{
protected:
    void SetUp() override
    {
        QByteArray json = ReadBytes(SampleForm);
        ASSERT_TRUE(json.contains("\"Name\": \"Korvex1\","));
        json.replace("\"Name\": \"Korvex1\",",
                     "\"Name\": \"Korvex1\", \"SQLDialect\": \"sdStandard\",");
        WriteBytes(StandardForm, json);
    }

    TempDir Dir;
    const QString StandardForm = Dir.File(QStringLiteral("standard.json"));
};

TEST_P(CliDialectTest, TheOptionOrTheComponentChoosesTheColumnAliases)
{
    const QStringList standardSql = korvex::test::BigCustomersStandardSql();

    const DialectRow &row = GetParam();
    const QString form = row.standardForm ? StandardForm : SampleForm;
    const CliResult r = RunCli(row.Arguments + QStringList{QStringLiteral("--form"), form,
                                                           QStringLiteral("--dir"), SampleReports});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, Lines(row.standardSql ? standardSql : BigCustomersSql));
    EXPECT_EQ(r.Err, QByteArray());
}

const QStringList Sql = {QStringLiteral("sql"), QStringLiteral("Big customers")};
const QStringList Convert = {QStringLiteral("convert"), QStringLiteral("Korvex11.KXR")};
const QStringList Standard = {QStringLiteral("--dialect"), QStringLiteral("standard")};
const QStringList Legacy = {QStringLiteral("--dialect"), QStringLiteral("legacy")};

const DialectRow DialectRows[] = {
    {"SqlOfALegacyComponent", false, Sql, false},
    {"SqlWithTheStandardOption", false, Sql + Standard, true},
    {"ConvertWithTheStandardOption", false, Convert + Standard, true},
    {"ConvertWithTheLegacyOption", false, Convert + Legacy, false},
    {"SqlOfAStandardComponent", true, Sql, true},
    {"ConvertOfAStandardComponent", true, Convert, true},
    {"LegacyOptionOverridesTheComponent", true, Convert + Legacy, false},
};

INSTANTIATE_TEST_SUITE_P(Dialects, CliDialectTest, ::testing::ValuesIn(DialectRows),
                         korvex::test::RowName());

// The dialects of PostgreSQL and MySQL/MariaDB by their names on the command line.
TEST(CliTest, DialectOptionNamesTheServersDialects)
{
    const QStringList sql = {QStringLiteral("sql"), QStringLiteral("Big customers"),
                             QStringLiteral("--form"), SampleForm, QStringLiteral("--dir"),
                             SampleReports, QStringLiteral("--dialect")};
    const CliResult mysql = RunCli(sql + QStringList{QStringLiteral("mysql")});
    EXPECT_EQ(mysql.ExitCode, 0) << mysql.Err.toStdString();
    EXPECT_EQ(mysql.Out, Lines({"SELECT",
                                "  `CUSTOMER.DB`.`NAME` AS `Name`, ",
                                "  `CUSTOMER.DB`.`CITY` AS `City`",
                                "FROM",
                                "  `CUSTOMER.DB`",
                                "WHERE",
                                "  ((`CUSTOMER.DB`.`NAME` = 'Smith') AND",
                                "   ((`CUSTOMER.DB`.`CITY` = 'Oslo') OR",
                                "    (EXISTS (SELECT 1 FROM `ORDERS.DB` WHERE "
                                "(`CUSTOMER.DB`.`CUSTNO` = `ORDERS.DB`.`CUSTNO`) AND "
                                "(`ORDERS.DB`.`AMOUNT` BETWEEN '100' AND '200')))))",
                                "ORDER BY",
                                "  `CUSTOMER.DB`.`NAME`"}));
    // Without a backslash in a value, PostgreSQL's statement is the standard one.
    const CliResult postgresql = RunCli(sql + QStringList{QStringLiteral("postgresql")});
    const CliResult standard = RunCli(sql + QStringList{QStringLiteral("standard")});
    EXPECT_EQ(postgresql.ExitCode, 0) << postgresql.Err.toStdString();
    EXPECT_EQ(postgresql.Out, standard.Out);
}

TEST(CliTest, ParamsOptionPrintsTheStatementAndItsValuesAsJson)
{
    const QByteArray bigCustomers =
        R"({"sql":"SELECT\n)"
        R"(  \"CUSTOMER.DB\".\"NAME\" AS \"Name\", \n)"
        R"(  \"CUSTOMER.DB\".\"CITY\" AS \"City\"\n)"
        R"(FROM\n)"
        R"(  \"CUSTOMER.DB\"\n)"
        R"(WHERE\n)"
        R"(  ((\"CUSTOMER.DB\".\"NAME\" = ?) AND\n)"
        R"(   ((\"CUSTOMER.DB\".\"CITY\" = ?) OR\n)"
        R"(    (EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = )"
        R"(\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" BETWEEN ? AND ?)))))\n)"
        R"(ORDER BY\n)"
        R"(  \"CUSTOMER.DB\".\"NAME\"",)"
        R"("params":["Smith","Oslo","100","200"]})"
        "\n";
    const QByteArray largeOrdersParams = R"("params":["1000","Oslo","Tromsø","O'Brien"]})" "\n";

    struct Case
    {
        QStringList Arguments;
        QByteArray Out; // whole, or the end when EndOnly
        bool EndOnly;
    };
    const QStringList standard = {QStringLiteral("--dialect"), QStringLiteral("standard")};
    const QStringList sample = {QStringLiteral("--form"), SampleForm, QStringLiteral("--dir"),
                                SampleReports};
    const Case cases[] = {
        {QStringList{QStringLiteral("sql"), QStringLiteral("Big customers")} + standard,
         bigCustomers, false},
        {QStringList{QStringLiteral("convert"), QStringLiteral("Korvex11.KXR")} + standard,
         bigCustomers, false},
        {{QStringLiteral("sql"), LargeOrdersName}, largeOrdersParams, true},
        {{QStringLiteral("convert"), QStringLiteral("Korvex12.KXR")}, largeOrdersParams, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const CliResult r = RunCli(c.Arguments + QStringList{QStringLiteral("--params")} + sample);
        EXPECT_EQ(r.ExitCode, 0);
        if (c.EndOnly)
            EXPECT_TRUE(r.Out.endsWith(c.Out)) << r.Out.toStdString();
        else
            EXPECT_EQ(r.Out, c.Out);
        EXPECT_EQ(r.Out.count('\n'), 1) << "one object on one line";
        EXPECT_EQ(r.Err, QByteArray());
    }

    // The legacy statement of the second sample, read back from the JSON, is the plain
    // output with the values in place of the placeholders.
    const CliResult json =
        RunCli(QStringList{QStringLiteral("sql"), LargeOrdersName, QStringLiteral("--params")} + sample);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.Out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out.toStdString();
    EXPECT_EQ(object.keys(), QStringList({QStringLiteral("params"), QStringLiteral("sql")}));
    QString sql = object.value(QStringLiteral("sql")).toString();
    for (const QJsonValue &value : object.value(QStringLiteral("params")).toArray()) {
        const QString literal =
            u'\'' + value.toString().replace(u'\'', QLatin1String("''")) + u'\'';
        sql.replace(sql.indexOf(u'?'), 1, literal);
    }
    EXPECT_EQ(sql, LargeOrdersSql.join(u'\n'));
}

TEST(CliTest, DialectAndParamsOptionsAreChecked)
{
    struct Case
    {
        QStringList Arguments;
        QByteArray Reason;
    };
    const QStringList sql = {QStringLiteral("sql"), QStringLiteral("Big customers")};
    const Case cases[] = {
        {sql + QStringList{QStringLiteral("--dialect"), QStringLiteral("modern")},
         "Unknown dialect 'modern', expected legacy, standard, postgresql or mysql"},
        {sql + QStringList{QStringLiteral("--dialect"), QStringLiteral("Standard")},
         "Unknown dialect 'Standard', expected legacy, standard, postgresql or mysql"},
        {{QStringLiteral("list"), QStringLiteral("--params")},
         "'list' prints no SQL: --dialect and --params apply to sql and convert only"},
        {{QStringLiteral("list"), QStringLiteral("--dialect"), QStringLiteral("standard")},
         "'list' prints no SQL: --dialect and --params apply to sql and convert only"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const CliResult r = RunCli(c.Arguments + QStringList{QStringLiteral("--form"), SampleForm,
                                                             QStringLiteral("--dir"), SampleReports});
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Err.startsWith("EUsageError: " + c.Reason + "\n\nUsage: "))
            << r.Err.toStdString();
        EXPECT_EQ(r.Out, QByteArray());
    }

    const CliResult help = RunCli({QStringLiteral("--help")});
    for (const char *mention : {"--dialect", "--params", "legacy", "standard"})
        EXPECT_TRUE(help.Out.contains(mention)) << mention;
}

// A Top that is there must be a list kind: read as "all", a damaged "none of the following"
// report would select the very rows it excludes.
TEST(CliTest, ADamagedTopOrAFalseUtf8MarkIsAnInvalidReport)
{
    struct Case
    {
        const char *title;
        QByteArray misc; // the [MISC] lines after Name
        int exitCode;
        QByteArray err;  // "<file>": the report's full path
    };
    const QByteArray notInt = "' is not a valid integer value (key Top of [MISC] in '<file>')\n";
    const Case cases[] = {
        {"Top absent: all", "ReportType=Overview\r\n", 0, {}},
        {"Top with a sign", "ReportType=Overview\r\nTop=+2\r\n", 0, {}},
        {"Top a word", "ReportType=Overview\r\nTop=abc\r\n", 3, "EInvalidReport: 'abc" + notInt},
        {"Top too large", "ReportType=Overview\r\nTop=4294967298\r\n", 3,
         "EInvalidReport: '4294967298" + notInt},
        {"Top in hexadecimal", "ReportType=Overview\r\nTop=0x2\r\n", 3,
         "EInvalidReport: '0x2" + notInt},
        {"Top empty", "ReportType=Overview\r\nTop=\r\n", 3, "EInvalidReport: '" + notInt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        TempForm form;
        form.AddReport(QStringLiteral("Korvex11.KXR"),
                       "[MISC]\r\nName=R\r\n" + c.misc + "[WHERE]\r\n0=" + NameIsSmith.toLatin1()
                           + "\r\n");
        const CliResult r = RunCli({QStringLiteral("sql"), QStringLiteral("R"),
                                    QStringLiteral("--form"), form.Form()});
        EXPECT_EQ(r.ExitCode, c.exitCode) << r.Err.toStdString();
        EXPECT_EQ(r.Err, QByteArray(c.err).replace("<file>", form.Dir().toUtf8() + "Korvex11.KXR"));
    }

    // Text that announces UTF-8 and is not is the report's fault too.
    TempForm form;
    form.AddReport(QStringLiteral("Korvex11.KXR"), "\xEF\xBB\xBF[MISC]\r\nName=Caf\xE9\r\n");
    const QByteArray file = form.Dir().toUtf8() + "Korvex11.KXR";
    const CliResult r = RunCli({QStringLiteral("convert"), QStringLiteral("Korvex11.KXR"),
                                QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_EQ(r.Err, "EInvalidReport: Cannot read the file '" + file
                         + "': it starts with a UTF-8 byte order mark, but the rest is not UTF-8\n");
}

// One file that cannot be read spoils neither the listing nor the other reports.
TEST(CliTest, AReportFileThatCannotBeReadIsListedUnderItsPath)
{
    TempForm form;
    form.AddReport(QStringLiteral("Korvex11.KXR"),
                   ReportBytes(QStringLiteral("First"), QStringLiteral("Overview"), {NameIsSmith}));
    const QString fifo = form.Dir() + QStringLiteral("Korvex12.KXR");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    form.AddReport(QStringLiteral("Korvex13.KXR"),
                   ReportBytes(QStringLiteral("Third"), QStringLiteral("Overview"), {NameIsSmith}));

    const CliResult list = RunCli({QStringLiteral("list"), QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(list.ExitCode, 0) << list.Err.toStdString();
    EXPECT_EQ(list.Out, Lines({QStringLiteral("First"), fifo, QStringLiteral("Third")}));
    EXPECT_EQ(list.Err, QByteArray());

    const CliResult third =
        RunCli({QStringLiteral("sql"), QStringLiteral("Third"), QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(third.ExitCode, 0) << third.Err.toStdString();
    const CliResult broken = RunCli({QStringLiteral("sql"), fifo, QStringLiteral("--form"), form.Form()});
    EXPECT_EQ(broken.ExitCode, 1);
    EXPECT_EQ(broken.Err,
              "EFileError: Cannot read the file '" + fifo.toUtf8() + "': it is not a regular file\n");
}

} // namespace

// The demo's form holds a report-name combo box beside the component: the tool, which has no
// widgets, passes over it and reads the component.
TEST(CliTest, AFormWithAComboBoxIsReadWithoutItsWidgets)
{
    const CliResult r = RunCli({QStringLiteral("list"), QStringLiteral("--form"),
                                QStringLiteral("demo/form.json"), QStringLiteral("--dir"),
                                QStringLiteral("demo/reports")});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(r.Out, Lines({QStringLiteral("Big customers in Norway"),
                            QStringLiteral("Open orders in Oslo or Tromsø"),
                            QStringLiteral("Large orders in 2023")}));
}
