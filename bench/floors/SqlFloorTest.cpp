// The floor of `korvex sql` is only a floor if it does the same work: for every report here
// both programs must end with the same status and print the same bytes.

#include "common/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct ProgramRun
{
    int Status = -1;
    QByteArray Out;
};

ProgramRun RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    return run;
}

QByteArray Slot(char digit, const QByteArray &text)
{
    return '#' + QByteArray(1, digit) + ':' + text + '\xA4' + QByteArray(1, digit) + ';';
}

QByteArray Criterion(int level, const char *field, int comparison, const QByteArray &value1,
                     const QByteArray &value2 = "__")
{
    return Slot('0', "1") + Slot('1', value1) + Slot('2', field)
        + Slot('3', QByteArray::number(comparison)) + Slot('4', value2)
        + Slot('5', QByteArray::number(level));
}

QByteArray List(int level, int kind)
{
    return Slot('0', "0") + Slot('1', QByteArray::number(kind))
        + Slot('5', QByteArray::number(level));
}

// A report file: [MISC] with the given name, report type and top kind, the lines, the sort
// fields; lines end with CR LF unless another end is given.
QByteArray Report(const QByteArray &name, const QByteArray &type, int top,
                  const QList<QByteArray> &where, const QList<QByteArray> &orderBy = {},
                  const QByteArray &end = "\r\n")
{
    QByteArray out = "[MISC]" + end + "Info=This file is made by TKorvex v1.5. Do not EDIT!!" + end
        + "Name=" + name + end + "ReportType=" + type + end + "Top=" + QByteArray::number(top)
        + end;
    if (!where.isEmpty()) {
        out += "[WHERE]" + end;
        for (qsizetype i = 0; i < where.size(); ++i)
            out += QByteArray::number(i) + '=' + where[i] + end;
    }
    if (!orderBy.isEmpty()) {
        out += "[ORDER BY]" + end;
        for (qsizetype i = 0; i < orderBy.size(); ++i)
            out += QByteArray::number(i) + '=' + orderBy[i] + end;
    }
    return out;
}

QByteArray Generated(int lines)
{
    return korvex::bench::ReportFileBytes(lines, QStringLiteral("Report 1"));
}

// The form of the examples, with the component's settings that change the statement.
QByteArray Form(const QByteArray &extra = {}, const QByteArray &cityLabel = "City",
                const QByteArray &overview = R"("CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY")")
{
    return R"({"Name": "Form1", "Components": [{"Class": "TKorvex", "Name": "Korvex1",)" + extra
        + R"( "Tables": ["CUSTOMER.DB", "ORDERS.DB", "PARTS.DB"],
        "Fields": [{"Name": "CUSTOMER.DB->NAME", "DisplayLabel": "Name"},
                   {"Name": "CUSTOMER.DB->CITY", "DisplayLabel": ")"
        + cityLabel + R"("},
                   {"Name": "ORDERS.DB->AMOUNT", "DisplayLabel": "Amount"},
                   {"Name": "PARTS.DB->PARTNO", "DisplayLabel": "Part"}],
        "ReportTypes": [{"Name": "Overview", "Fields": [)" + overview + R"(]},
                        {"Name": "Parts", "Fields": ["PARTS.DB->PARTNO"]}],
        "Joins": [{"Field1": "CUSTOMER.DB->CUSTNO", "Field2": "ORDERS.DB->CUSTNO"}]}]})";
}

struct FloorCase
{
    const char *Name;
    QList<QByteArray> Files; // Korvex11.KXR, Korvex12.KXR, ...
    QByteArray Lookup = "Report 1";
    int Status = 0; // what both must end with
    QByteArray FormText = Form();
    // The floor's status when it refuses what it does not handle.
    std::optional<int> FloorStatus = std::nullopt;
};

void PrintTo(const FloorCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SqlFloorTest : public testing::TestWithParam<FloorCase>
{
};

TEST_P(SqlFloorTest, PrintsWhatTheToolPrints)
{
    const FloorCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile form(dir.filePath(QStringLiteral("form.json")));
    ASSERT_TRUE(form.open(QIODevice::WriteOnly));
    form.write(c.FormText);
    form.close();
    for (qsizetype n = 0; n < c.Files.size(); ++n) {
        QFile file(dir.filePath(QStringLiteral("Korvex1%1.KXR").arg(n + 1)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.Files[n]), c.Files[n].size());
    }
    const QStringList arguments{QStringLiteral("--form"), form.fileName(),
                                QStringLiteral("--dir"), dir.path(),
                                QString::fromUtf8(c.Lookup)};

    const ProgramRun tool =
        RunProgram(QStringLiteral(KORVEX_CLI), QStringList{QStringLiteral("sql")} << arguments);
    const ProgramRun floor = RunProgram(QStringLiteral(KORVEX_SQL_FLOOR), arguments);

    EXPECT_EQ(tool.Status, c.Status);
    EXPECT_EQ(floor.Status, c.FloorStatus.value_or(c.Status));
    if (!c.FloorStatus) {
        EXPECT_EQ(floor.Out.toStdString(), tool.Out.toStdString());
    }
    if (c.Status == 0) {
        EXPECT_TRUE(tool.Out.startsWith("SELECT\n")) << tool.Out.toStdString();
    }
}

QByteArray Example(const char *name)
{
    QFile file(QStringLiteral(KORVEX_EXAMPLES "/reports/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QList<QByteArray> kNested = {
    Criterion(1, "CUSTOMER.DB->NAME", 0, "Smith"),
    List(1, 2),
    Criterion(2, "CUSTOMER.DB->CITY", 6, "Oslo"),
    List(2, 1),
    Criterion(3, "ORDERS.DB->AMOUNT", 5, "1", "9"),
    Criterion(3, "ORDERS.DB->AMOUNT", 7, "5", "__"),
    Criterion(1, "CUSTOMER.DB->CITY", 8, "x", "y"),
};

INSTANTIATE_TEST_SUITE_P(
    Reports, SqlFloorTest,
    testing::Values(
        FloorCase{"generated_0_lines", {Generated(0)}},
        FloorCase{"generated_1_line", {Generated(1)}},
        FloorCase{"generated_2_lines_end_in_an_empty_list", {Generated(2)}, "Report 1", 3},
        FloorCase{"generated_3_lines", {Generated(3)}},
        FloorCase{"generated_9_lines", {Generated(9)}},
        FloorCase{"generated_10_lines", {Generated(10)}},
        FloorCase{"generated_11_lines", {Generated(11)}},
        FloorCase{"generated_5000_lines", {Generated(5000)}},
        FloorCase{"example_big_customers", {Example("Korvex11.KXR"), Example("Korvex12.KXR")},
                  "Big customers"},
        FloorCase{"example_with_a_non_ascii_name",
                  {Example("Korvex11.KXR"), Example("Korvex12.KXR")},
                  "Large orders outside Oslo and Troms\xC3\xB8"},
        FloorCase{"third_of_three_in_other_letter_case",
                  {Generated(3), Report("Other", "Overview", 0, kNested), Generated(4)},
                  "REPORT 1"},
        FloorCase{"second_of_three", {Generated(3), Report("Other", "Overview", 0, kNested)},
                  "other"},
        FloorCase{"name_not_found", {Generated(3)}, "Nobody", 2},
        FloorCase{"top_any_nested_lists", {Report("Report 1", "Overview", 1, kNested)}},
        FloorCase{"top_none_nested_lists", {Report("Report 1", "Overview", 2, kNested)}},
        FloorCase{"no_report_type_lists_every_table", {Report("Report 1", "", 0, kNested)}},
        FloorCase{"report_type_of_a_table_without_criteria",
                  {Report("Report 1", "Parts", 0, {Criterion(1, "PARTS.DB->PARTNO", 0, "7")})}},
        FloorCase{"no_lines_one_join", {Report("Report 1", "Overview", 0, {})}},
        FloorCase{"sort_fields_in_and_outside_the_type",
                  {Report("Report 1", "Overview", 0, kNested,
                          {"ORDERS.DB->AMOUNT", "customer.db->city", "CUSTOMER.DB->NAME"})}},
        FloorCase{"sort_fields_all_outside_the_type",
                  {Report("Report 1", "Overview", 0, kNested, {"ORDERS.DB->AMOUNT"})}},
        FloorCase{"values_with_quotes_and_windows_1252_bytes",
                  {Report("Report 1", "Overview", 0,
                          {Criterion(1, "CUSTOMER.DB->NAME", 0, "O'Neil \x80 \xE9 \x9F"),
                           Criterion(1, "CUSTOMER.DB->CITY", 5, "", "''"),
                           Criterion(1, "CUSTOMER.DB->CITY", 3, "a\"b")})}},
        FloorCase{"lf_line_ends", {Report("Report 1", "Overview", 1, kNested, {}, "\n")}},
        FloorCase{"cr_line_ends", {Report("Report 1", "Overview", 1, kNested, {}, "\r")}},
        // The report type shows every table the criteria use: no subquery.
        FloorCase{"standard_dialect",
                  {Generated(13)}, "Report 1", 0,
                  Form(R"( "SQLDialect": "sdStandard",)", "City",
                       R"("CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY", "ORDERS.DB->AMOUNT")")},
        FloorCase{"standard_dialect_with_criteria_on_a_table_not_shown_is_refused",
                  {Generated(13)}, "Report 1", 0, Form(R"( "SQLDialect": "sdStandard",)"), 1},
        FloorCase{"display_labels_off",
                  {Generated(13)}, "Report 1", 0, Form(R"( "DisplayLabels": false,)")},
        FloorCase{"label_with_leading_blanks_and_quotes",
                  {Generated(13)}, "Report 1", 0, Form({}, R"(  The \"city\")")},
        FloorCase{"field_gone_from_the_form",
                  {Report("Report 1", "Overview", 0, {Criterion(1, "CUSTOMER.DB->ZIP", 0, "1")})},
                  "Report 1", 3},
        FloorCase{"unknown_report_type", {Report("Report 1", "Nothing", 0, kNested)}, "Report 1",
                  3},
        FloorCase{"list_without_lines",
                  {Report("Report 1", "Overview", 0, {Criterion(1, "CUSTOMER.DB->NAME", 0, "a"),
                                                      List(1, 0)})},
                  "Report 1", 3},
        FloorCase{"level_out_of_place",
                  {Report("Report 1", "Overview", 0, {Criterion(2, "CUSTOMER.DB->NAME", 0, "a")})},
                  "Report 1", 3}),
    [](const testing::TestParamInfo<FloorCase> &info) { return std::string(info.param.Name); });

} // namespace
