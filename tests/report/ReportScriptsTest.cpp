// Reports whose texts the code page of the report files cannot hold, one script each: the
// report, its custom report type, the field's column and display label and the values are in
// that script. Such a report is saved in UTF-8, listed, loaded again, made active, printed by
// the command-line tool and run on SQLite and on PostgreSQL, where the statement with bound
// values selects what the statement with the values written in selects, and what was counted
// by hand. The PostgreSQL server is the test's own; without one its rows are skipped.

#include "core/Korvex.h"
#include "form/FormFile.h"
#include "report/CustomReportTypes.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "DatabaseCases.h"
#include "PgServer.h"
#include "ReportRows.h"
#include "ScriptSamples.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <tuple>

using namespace korvex;
using korvex::test::Selected;
using korvex::test::Crit;
using korvex::test::List;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::TScriptSample;

namespace korvex::test {
// Names the sample in the messages of a failed check.
void PrintTo(const TScriptSample &sample, std::ostream *out)
{
    *out << sample.What;
}
} // namespace korvex::test

namespace {

enum { All = 0, Any = 1 };
enum { Eq = 0, Ne = 6, Null = 8 };

enum class TDatabase { SQLite, PostgreSQL };

const char *NameOf(TDatabase database)
{
    return database == TDatabase::SQLite ? "SQLite" : "PostgreSQL";
}

void PrintTo(TDatabase database, std::ostream *out)
{
    *out << NameOf(database);
}

const QString kSqlite = QStringLiteral("ReportScriptsTest.sqlite");
const QString kPostgres = QStringLiteral("ReportScriptsTest.postgres");
const QByteArray kUtf8Mark = "\xEF\xBB\xBF";
const QString kNumberLabel = QStringLiteral("No");

QString Quoted(const QString &identifier)
{
    return u'"' + QString(identifier).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// The table "CUSTOMER.DB": CUSTNO 1 to 4, and a column per sample holding its three values
// and NULL. The error, or empty.
QString FillDatabase(QSqlDatabase db)
{
    QStringList columns{QStringLiteral("\"CUSTNO\" integer PRIMARY KEY")};
    for (const TScriptSample &s : test::ScriptSamples())
        columns << Quoted(s.Column) + QStringLiteral(" varchar(40)");
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE \"CUSTOMER.DB\" (%1)").arg(columns.join(u','))))
        return q.lastError().text();
    const qsizetype samples = qsizetype(test::ScriptSamples().size());
    QStringList marks(samples + 1, QStringLiteral("?"));
    if (!q.prepare(QStringLiteral("INSERT INTO \"CUSTOMER.DB\" VALUES (%1)").arg(marks.join(u','))))
        return q.lastError().text();
    for (int row = 0; row < 4; ++row) {
        q.addBindValue(row + 1);
        for (const TScriptSample &s : test::ScriptSamples())
            q.addBindValue(row < 3 ? QVariant(s.Values[row])
                                   : QVariant(QMetaType::fromType<QString>()));
        if (!q.exec())
            return q.lastError().text();
    }
    return {};
}

// What a statement selects: the column names and each row's values joined by "|".
Selected RunStatement(const QString &connection, const QStringList &sql, const QVariantList &params = {})
{
    const Selected selected = test::RunStatement(QSqlDatabase::database(connection), sql, &params);
    if (!selected.Error.isEmpty())
        ADD_FAILURE() << selected.Error.toStdString() << "\n" << sql.join(u'\n').toStdString();
    return selected;
}

struct CliResult
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

CliResult Cli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KORVEX_CLI), arguments);
    CliResult result;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "korvex did not finish";
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

QByteArray Lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

using TParam = std::tuple<TScriptSample, TDatabase>;

// GIVEN a component over "CUSTOMER.DB" whose second field is the sample's column under its
// label, a custom report type named in the sample's script, and the standard dialect.
class ReportScriptsTest : public ::testing::TestWithParam<TParam>
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "ReportScriptsTest";
        static char *argv[] = {name, nullptr};
        App = std::make_unique<QCoreApplication>(argc, argv);

        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSqlite);
        sqlite.setDatabaseName(QStringLiteral(":memory:"));
        SqliteError = sqlite.open() ? FillDatabase(sqlite) : sqlite.lastError().text();

        NoServer = test::PgServer::Unavailable();
        if (!NoServer.isEmpty())
            return;
        Server = std::make_unique<test::PgServer>();
        if (!Server->Running()) {
            PostgresError = Server->Error();
            return;
        }
        PostgresError =
            Server->Execute(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE scripts"));
        if (!PostgresError.isEmpty())
            return;
        QSqlDatabase pg = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kPostgres);
        pg.setHostName(Server->SocketDir());
        pg.setUserName(Server->Superuser());
        pg.setDatabaseName(QStringLiteral("scripts"));
        PostgresError = pg.open() ? FillDatabase(pg) : pg.lastError().text();
    }

    static void TearDownTestSuite()
    {
        QSqlDatabase::removeDatabase(kSqlite);
        QSqlDatabase::removeDatabase(kPostgres);
        Server.reset();
        App.reset();
    }

    void SetUp() override
    {
        if (Database() == TDatabase::SQLite) {
            ASSERT_TRUE(SqliteError.isEmpty()) << SqliteError.toStdString();
        } else {
            if (!NoServer.isEmpty())
                GTEST_SKIP() << "No PostgreSQL server for this test: " << NoServer.toStdString();
            ASSERT_TRUE(PostgresError.isEmpty()) << PostgresError.toStdString();
        }
        Form.setObjectName(QStringLiteral("Form1"));
        K = new TKorvex(&Form);
        K->SetName(QStringLiteral("Korvex1"));
        K->SetFileDir(Dir.Path());
        K->SetTables({QStringLiteral("CUSTOMER.DB")});
        AddField(QStringLiteral("CUSTOMER.DB->CUSTNO"), kNumberLabel);
        AddField(ScriptField(), Sample().Label);
        K->SetSQLDialect(sdStandard);
        ASSERT_TRUE(K->DisplayLabels());

        TKXReportTypes custom;
        TKXReportType *type = custom.Add();
        type->SetName(Sample().Name);
        type->SetFields({QStringLiteral("CUSTOMER.DB->CUSTNO"), ScriptField()});
        SaveCustomReportTypes(custom, *K);
        MergeReportTypes(Types, *K);
        ASSERT_EQ(Types.Count(), 1);
    }

    static const TScriptSample &Sample() { return std::get<0>(GetParam()); }
    static TDatabase Database() { return std::get<1>(GetParam()); }
    static QString Connection() { return Database() == TDatabase::SQLite ? kSqlite : kPostgres; }
    static QString ScriptField() { return QStringLiteral("CUSTOMER.DB->") + Sample().Column; }

    void AddField(const QString &name, const QString &label)
    {
        TKXField *field = K->Fields()->Add();
        field->SetName(name);
        field->SetDisplayLabel(label);
    }

    QString File(int n) const { return Dir.File(K->ReportFileName(n)); }

    // Saves report n of the component: any of the first value, or all of neither the second
    // nor the first value, or no value; sorted by number.
    void SaveScriptReport(int n, const QStringList &values)
    {
        TKXReport report(nullptr);
        report.SetReportName(Sample().Name);
        report.SetRepType(Types.Items(0));
        report.SetSortFields(QStringList{QStringLiteral("CUSTOMER.DB->CUSTNO")});
        const QString &label = Sample().Label;
        test::BuildReport(report, *K, {Crit(1, label, Eq, values.at(0)), List(1, All),
                                       Crit(2, label, Ne, values.at(1)),
                                       Crit(2, label, Ne, values.at(0)), Crit(1, label, Null)});
        report.SaveToFile(K->ReportFileName(n), Any, ListKindTexts(), ComparisonTexts(), *K);
    }

    static inline std::unique_ptr<QCoreApplication> App;
    static inline QString SqliteError;
    static inline QString NoServer;
    static inline QString PostgresError;
    static inline std::unique_ptr<test::PgServer> Server;

    TempDir Dir;
    QObject Form;
    TKorvex *K = nullptr;
    TKXReportTypes Types;
};

} // namespace

TEST_P(ReportScriptsTest, SavesListsReloadsAndRunsLikeAnyReport)
{
    const TScriptSample &s = Sample();
    const QStringList values(std::begin(s.Values), std::end(s.Values));
    // GIVEN a saved report in the script, and a plain one after it
    SaveScriptReport(1, values);
    {
        TKXReport plain(nullptr);
        plain.SetReportName(QStringLiteral("Plain"));
        test::BuildReport(plain, *K, {Crit(1, kNumberLabel, Eq, QStringLiteral("2"))});
        plain.SaveToFile(K->ReportFileName(2), All, ListKindTexts(), ComparisonTexts(), *K);
    }
    // THEN the report and the report types file are UTF-8, the plain report is not
    const QByteArray saved = ReadBytes(File(1));
    EXPECT_TRUE(saved.startsWith(kUtf8Mark + "[MISC]\r\n"));
    EXPECT_TRUE(saved.contains("\r\nName=" + s.Name.toUtf8() + "\r\n"));
    EXPECT_TRUE(saved.contains("\r\nReportType=" + s.Name.toUtf8() + "\r\n"));
    EXPECT_TRUE(saved.contains("#1:" + s.Values[0].toUtf8() + "\xC2\xA4" "1;#2:"
                               + ScriptField().toUtf8() + "\xC2\xA4" "2;"));
    const QByteArray types = ReadBytes(Dir.File(QStringLiteral("Korvex1.RTY")));
    EXPECT_TRUE(types.startsWith(kUtf8Mark + "[MISC]\r\n"));
    EXPECT_TRUE(types.contains("\r\nName=" + s.Name.toUtf8() + "\r\n"));
    EXPECT_TRUE(ReadBytes(File(2)).startsWith("[MISC]\r\n"));

    // AND both are listed
    EXPECT_EQ(K->GetReportNames(), (QStringList{s.Name, QStringLiteral("Plain")}));

    // AND the report loads with its name and type, and saved again gives the same bytes
    {
        TKXReport loaded(nullptr);
        int topKind = -1;
        QString typeName;
        loaded.LoadFromFile(K->ReportFileName(1), topKind, typeName, ListKindTexts(),
                            ComparisonTexts(), *K);
        EXPECT_EQ(topKind, Any);
        EXPECT_EQ(typeName, s.Name);
        EXPECT_EQ(loaded.ReportName(), s.Name);
        EXPECT_EQ(loaded.Count(), 5);
        loaded.SetRepType(Types.Items(0));
        loaded.SaveToFile(K->ReportFileName(3), topKind, ListKindTexts(), ComparisonTexts(), *K);
        EXPECT_EQ(ReadBytes(File(3)), saved);
        ASSERT_TRUE(QFile::remove(File(3)));
    }

    // WHEN it is made active by its name
    K->SetActiveReport(s.Name);
    EXPECT_EQ(K->ActiveReport(), s.Name);
    ASSERT_FALSE(K->SQL().isEmpty());
    EXPECT_EQ(K->SQLParameters(), (QVariantList{values.at(0), values.at(1), values.at(0)}));

    // THEN both statements select, under the labels, the rows counted by hand
    const QStringList expected = {QStringLiteral("1|") + s.Values[0],
                                  QStringLiteral("3|") + s.Values[2], QStringLiteral("4|NULL")};
    const Selected literal = RunStatement(Connection(), K->SQL());
    EXPECT_EQ(literal.Columns, (QStringList{kNumberLabel, s.Label}));
    EXPECT_EQ(literal.Rows, expected) << K->SQL().join(u'\n').toStdString();
    const Selected bound = RunStatement(Connection(), K->ParameterizedSQL(), K->SQLParameters());
    EXPECT_EQ(bound.Columns, literal.Columns);
    EXPECT_EQ(bound.Rows, literal.Rows) << K->ParameterizedSQL().join(u'\n').toStdString();

    // AND the command-line tool lists the reports and prints both statements
    const QString form = Dir.File(QStringLiteral("form.json"));
    platform::TFormFile::Save(Form, form);
    const CliResult list = Cli({QStringLiteral("--form"), form, QStringLiteral("list")});
    EXPECT_EQ(list.ExitCode, 0) << list.Err.toStdString();
    EXPECT_EQ(list.Out, Lines({s.Name, QStringLiteral("Plain")}));
    const CliResult sql = Cli({QStringLiteral("--form"), form, QStringLiteral("sql"), s.Name});
    EXPECT_EQ(sql.ExitCode, 0) << sql.Err.toStdString();
    EXPECT_EQ(sql.Out, Lines(K->SQL()));
    const CliResult params = Cli(
        {QStringLiteral("--form"), form, QStringLiteral("sql"), QStringLiteral("--params"), s.Name});
    ASSERT_EQ(params.ExitCode, 0) << params.Err.toStdString();
    const auto json = nlohmann::json::parse(params.Out.toStdString());
    EXPECT_EQ(QString::fromStdString(json.at("sql").get<std::string>()),
              K->ParameterizedSQL().join(u'\n'));
    EXPECT_EQ(json.at("params"), nlohmann::json::array({values.at(0).toStdString(),
                                                         values.at(1).toStdString(),
                                                         values.at(0).toStdString()}));
}

// A NUL character cannot be carried by the SQL text: a value holding one is refused in any
// script, before a file is written.
TEST(ReportScriptsNulTest, ANulCharacterInAValueStaysRefused)
{
    for (const TScriptSample &s : test::ScriptSamples()) {
        SCOPED_TRACE(s.What);
        TempDir dir;
        TKorvex k;
        k.SetName(QStringLiteral("Korvex1"));
        k.SetFileDir(dir.Path());
        k.SetTables({QStringLiteral("CUSTOMER.DB")});
        TKXField *field = k.Fields()->Add();
        field->SetName(QStringLiteral("CUSTOMER.DB->") + s.Column);
        field->SetDisplayLabel(s.Label);
        for (const QString &value : {s.Values[0] + QChar(u'\0'), QChar(u'\0') + s.Values[1]}) {
            TKXReport report(nullptr);
            report.SetReportName(s.Name);
            test::BuildReport(report, k, {Crit(1, s.Label, Eq, value)});
            try {
                report.SaveToFile(k.ReportFileName(1), All, ListKindTexts(), ComparisonTexts(),
                                  k);
                ADD_FAILURE() << "saved";
            } catch (const platform::Exception &e) {
                EXPECT_EQ(e.Message(),
                          QStringLiteral("Line 0 of the report cannot be saved: its value holds a "
                                         "NUL character, which the SQL text cannot carry"));
            }
            EXPECT_FALSE(QFile::exists(dir.File(k.ReportFileName(1))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ReportScriptsTest,
    ::testing::Combine(::testing::ValuesIn(test::ScriptSamples()),
                       ::testing::Values(TDatabase::SQLite, TDatabase::PostgreSQL)),
    [](const ::testing::TestParamInfo<TParam> &info) {
        return std::string(std::get<0>(info.param).What) + '_' + NameOf(std::get<1>(info.param));
    });
