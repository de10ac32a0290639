// korvex: the report services of a TKorvex in a form file, for scripts and servers.
// Runs without a display: it never creates a widget.

#include "core/Korvex.h"
#include "form/FormFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace korvex;

namespace {

enum ExitStatus : int {
    ExitOk = 0,
    ExitFailure = 1,
    ExitReportNotFound = 2,
    ExitInvalidReport = 3,
};

using platform::Exception;

// A command line that does not say what to do; answered with the usage text.
KORVEX_DECLARE_EXCEPTION(EUsageError, Exception, )
// The form holds no TKorvex, or none of the requested name.
KORVEX_DECLARE_EXCEPTION(EComponentNotFound, Exception, )
// The component's report directory is not there: every command would find nothing.
KORVEX_DECLARE_EXCEPTION(EDirectoryNotFound, Exception, )

void Write(FILE *stream, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream);
}

// A script must not take a truncated statement for a whole one.
void FlushOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw platform::EFileError(QStringLiteral("Cannot write to standard output"));
}

void PrintLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Write(stdout, line + u'\n');
    FlushOutput();
}

// One JSON object on one line: the statement with its placeholders, lines joined by LF,
// and the values to bind in placeholder order. Keys keep this order.
void PrintParameterized(const QStringList &sql, const QVariantList &params)
{
    nlohmann::ordered_json object;
    object["sql"] = sql.join(u'\n').toStdString();
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const QVariant &value : params)
        values.push_back(value.toString().toStdString());
    object["params"] = std::move(values);
    Write(stdout, QString::fromStdString(object.dump()) + u'\n');
    FlushOutput();
}

// Messages use CR as their line break; a terminal wants LF.
void PrintError(const QString &text)
{
    Write(stderr, QString(text).replace(u'\r', u'\n') + u'\n');
}

void PrintException(const platform::Exception &e)
{
    PrintError(QString::fromLatin1(e.ClassName()) + QLatin1String(": ") + e.Message());
}

struct Invocation
{
    QString Command;
    QStringList Arguments;
    QString FormFile;
    QString Component;
    QString Dir;
    // --dialect: replaces the component's SQLDialect.
    std::optional<TSQLDialect> Dialect;
    // --params: the statement with bound values, as JSON.
    bool Params = false;
};

// The form and the component the commands work on; the component belongs to the form.
struct Target
{
    std::unique_ptr<QObject> Form;
    TKorvex *Korvex = nullptr;
};

TKorvex *FindKorvex(QObject &form, const QString &name)
{
    for (QObject *child : form.children()) {
        auto *korvex = qobject_cast<TKorvex *>(child);
        if (korvex && (name.isEmpty() || korvex->Name() == name))
            return korvex;
    }
    return nullptr;
}

Target Open(const Invocation &call)
{
    Target target;
    // The tool has no widgets: it passes over the report-name combo boxes of a form.
    target.Form = platform::TFormFile::Load(call.FormFile, {}, {QStringLiteral("TKXComboBox")});
    target.Korvex = FindKorvex(*target.Form, call.Component);
    if (!target.Korvex) {
        throw EComponentNotFound(
            call.Component.isEmpty()
                ? QStringLiteral("The form file '%1' holds no TKorvex").arg(call.FormFile)
                : QStringLiteral("The form file '%1' holds no TKorvex named '%2'")
                      .arg(call.FormFile, call.Component));
    }
    // A relative FileDir would resolve against this executable's directory, which is
    // rarely what a caller in another directory means.
    if (!call.Dir.isEmpty())
        target.Korvex->SetFileDir(QFileInfo(call.Dir).absoluteFilePath());
    if (call.Dialect)
        target.Korvex->SetSQLDialect(*call.Dialect);
    // Without this a mistyped directory would list no reports and look like success.
    const QString dir = target.Korvex->ResolvedFileDir();
    if (!QFileInfo(dir).isDir())
        throw EDirectoryNotFound(
            QStringLiteral("The report directory '%1' does not exist").arg(dir));
    return target;
}

void RunList(const Invocation &call)
{
    Target target = Open(call);
    PrintLines(target.Korvex->GetReportNames());
}

// Prints the statement of one report file; only the form asked for is made. The literal one
// goes to standard output as text, without its lines held as strings first.
void PrintReport(TKorvex &korvex, const QString &reportFile, bool withParams)
{
    if (withParams) {
        QStringList sql;
        QVariantList params;
        korvex.GetReport(reportFile, sql, params);
        PrintParameterized(sql, params);
        return;
    }
    FlushOutput();
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw platform::EFileError(QStringLiteral("Cannot write to standard output"));
    korvex.GetReport(reportFile, out);
}

void RunSql(const Invocation &call)
{
    Target target = Open(call);
    PrintReport(*target.Korvex, target.Korvex->FindReportFile(call.Arguments.first()), call.Params);
}

void RunConvert(const Invocation &call)
{
    Target target = Open(call);
    PrintReport(*target.Korvex, call.Arguments.first(), call.Params);
}

struct Command
{
    const char *Name;
    const char *Syntax;
    qsizetype ArgumentCount;
    // Prints SQL, so --dialect and --params apply.
    bool WritesSql;
    void (*Run)(const Invocation &);
};

constexpr Command Commands[] = {
    {"list", "list", 0, false, RunList},
    {"sql", "sql REPORT", 1, true, RunSql},
    {"convert", "convert FILE", 1, true, RunConvert},
};

const Command &FindCommand(const Invocation &call)
{
    for (const Command &command : Commands) {
        if (call.Command != QLatin1String(command.Name))
            continue;
        if (call.Arguments.size() != command.ArgumentCount)
            throw EUsageError(QStringLiteral("Wrong arguments for '%1', expected: %2")
                                  .arg(call.Command, QLatin1String(command.Syntax)));
        if (!command.WritesSql && (call.Dialect || call.Params))
            throw EUsageError(QStringLiteral("'%1' prints no SQL: --dialect and --params apply "
                                             "to sql and convert only")
                                  .arg(call.Command));
        return command;
    }
    throw EUsageError(QStringLiteral("Unknown command '%1'").arg(call.Command));
}

void SetUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Lists the saved reports of a TKorvex in a form file and prints their SQL.\n"
        "\n"
        "Commands:\n"
        "  list          The names of the saved reports, one per line.\n"
        "  sql REPORT    The SQL of the saved report named REPORT (any letter case;\n"
        "                \"[NEW REPORT]\" for the unsaved report).\n"
        "  convert FILE  The SQL of the report file FILE, relative to the report\n"
        "                directory (for example Korvex12.KXR).\n"
        "  help          This text.\n"
        "\n"
        "With --params, sql and convert print one JSON object instead:\n"
        "  {\"sql\": \"<statement, lines joined by \\n>\", \"params\": [\"<value>\", ...]}\n"
        "where the statement has one ? in place of each value, for binding.\n"
        "\n"
        "Exit status: 0 done, 2 report not found, 3 invalid report, 1 any other error."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("form"), QStringLiteral("The form file (JSON) that holds the component."),
         QStringLiteral("FORM")},
        {QStringLiteral("component"),
         QStringLiteral("The TKorvex to use; default: the first of the form."),
         QStringLiteral("NAME")},
        {QStringLiteral("dir"),
         QStringLiteral("The report directory, instead of the component's FileDir; a relative "
                        "DIR is taken from the current directory."),
         QStringLiteral("DIR")},
        {QStringLiteral("dialect"),
         QStringLiteral("How names and values are written, instead of the component's "
                        "SQLDialect: legacy (AS \"TABLE\".\"Label\"), standard (AS \"Label\"), "
                        "postgresql (standard, E'...' for a value with a backslash) or mysql "
                        "(`names`, backslashes doubled in values)."),
         QStringLiteral("DIALECT")},
        {QStringLiteral("params"),
         QStringLiteral("Print the statement with ? for each value and the values, as JSON.")},
    });
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("list, sql or convert."),
                                 QStringLiteral("command [REPORT | FILE]"));
}

TSQLDialect ParseDialect(const QString &name)
{
    if (name == QLatin1String("legacy"))
        return sdLegacy;
    if (name == QLatin1String("standard"))
        return sdStandard;
    if (name == QLatin1String("postgresql"))
        return sdPostgreSQL;
    if (name == QLatin1String("mysql"))
        return sdMySQL;
    throw EUsageError(QStringLiteral("Unknown dialect '%1', expected legacy, standard, "
                                     "postgresql or mysql").arg(name));
}

Invocation ParseInvocation(const QCommandLineParser &parser)
{
    Invocation call;
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw EUsageError(QStringLiteral("No command given"));
    call.Command = positional.takeFirst();
    call.Arguments = positional;
    call.FormFile = parser.value(QStringLiteral("form"));
    call.Component = parser.value(QStringLiteral("component"));
    call.Dir = parser.value(QStringLiteral("dir"));
    if (parser.isSet(QStringLiteral("dialect")))
        call.Dialect = ParseDialect(parser.value(QStringLiteral("dialect")));
    call.Params = parser.isSet(QStringLiteral("params"));
    return call;
}

int Run(QCommandLineParser &parser, const QStringList &arguments)
{
    // Called without anything to do: how to call it is the answer.
    if (arguments.size() <= 1) {
        Write(stderr, parser.helpText());
        return ExitFailure;
    }
    try {
        if (!parser.parse(arguments))
            throw EUsageError(parser.errorText());
        const QStringList positional = parser.positionalArguments();
        if (parser.isSet(QStringLiteral("help"))
            || (!positional.isEmpty() && positional.first() == QLatin1String("help"))) {
            Write(stdout, parser.helpText());
            return ExitOk;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            Write(stdout,
                  QStringLiteral("korvex %1\n").arg(QCoreApplication::applicationVersion()));
            return ExitOk;
        }
        const Invocation call = ParseInvocation(parser);
        const Command &command = FindCommand(call);
        if (call.FormFile.isEmpty())
            throw EUsageError(QStringLiteral("Missing --form FORM"));
        command.Run(call);
        return ExitOk;
    } catch (const EUsageError &e) {
        PrintException(e);
        Write(stderr, u'\n' + parser.helpText());
        return ExitFailure;
    } catch (const EReportNotFound &e) {
        PrintException(e);
        return ExitReportNotFound;
    } catch (const EInvalidReport &e) {
        PrintException(e);
        return ExitInvalidReport;
    } catch (const platform::Exception &e) {
        PrintException(e);
        return ExitFailure;
    } catch (const std::exception &e) {
        PrintError(QStringLiteral("korvex: %1").arg(QString::fromUtf8(e.what())));
        return ExitFailure;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVEX_VERSION));

    QCommandLineParser parser;
    SetUpParser(parser);
    return Run(parser, QCoreApplication::arguments());
}
