// korvex-demo: a small database application that lets its users build selections with
// Korvex and shows the rows they select.

#include "DemoWindow.h"
#include "QueryView.h"
#include "SampleData.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "db/DatabaseError.h"
#include "db/Session.h"
#include "gui/Form.h"
#include "gui/ScopedServices_p.h"
#include "gui/Guard.h"
#include "rtl/Exception.h"
#include "support/KXTranslations.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QTableView>

#include <cstdio>

using namespace korvex;

namespace {

// Writes UTF-8 whatever the locale of the terminal.
void Print(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// Renders the main window and the open selection dialog into dir, then prints the SQL and the
// first rows of the first saved report: the demo at work without a screen.
int Screenshots(demo::TDemoWindow &window, const QString &dir)
{
    QDir().mkpath(dir);
    const QStringList names = window.Korvex()->GetReportNames();
    if (!names.isEmpty()) {
        // The combo box and the component are set separately, so the picture shows the same report
        // in both without relying on the change signal.
        window.ComboBox()->setCurrentIndex(0);
        window.Korvex()->SetActiveReport(names.first());
        window.ShowActiveReport();
    }
    window.show();
    // Lets pending layout and paint events run, so that the picture shows the finished window.
    QApplication::processEvents();
    const QString mainPng = QDir(dir).filePath(QStringLiteral("demo-main.png"));
    if (!window.grab().save(mainPng))
        throw platform::EFileError(QStringLiteral("Cannot write %1").arg(mainPng));

    const QString dialogPng = QDir(dir).filePath(QStringLiteral("demo-selection.png"));
    // Stays false if the dialog never reaches the handler below, so that case is reported as a
    // failed write as well.
    bool saved = false;
    {
        platform::TScopedServices services;
        // Stands in for the modal loop: it shows the form, takes the picture and sets a result, so
        // Execute can return without a user.
        services.Modal = [&](platform::TForm &form) {
            form.show();
            QApplication::processEvents();
            saved = form.grab().save(dialogPng);
            // Cancelling means the dialog's selection is not taken over, so the SQL printed below
            // is still that of the first saved report.
            form.SetModalResult(platform::mrCancel);
        };
        window.Korvex()->Execute();
    }
    if (!saved)
        throw platform::EFileError(QStringLiteral("Cannot write %1").arg(dialogPng));

    // A relative DIR is resolved against the working directory, so the output names the full path.
    Print(QStringLiteral("Rendered %1").arg(QDir::cleanPath(QDir().absoluteFilePath(mainPng))));
    Print(QStringLiteral("Rendered %1").arg(QDir::cleanPath(QDir().absoluteFilePath(dialogPng))));
    // Without saved reports both pictures are still made, and the run counts as a success.
    if (names.isEmpty())
        return 0;
    Print(QStringLiteral("\nThe saved report \"%1\":\n").arg(names.first()));
    Print(window.Korvex()->SQL().join(u'\n'));
    // The model may hold only the first batch; without this the number printed below could be too
    // small.
    window.View()->FetchAll();
    const QAbstractItemModel *model = window.View()->Table()->model();
    Print(QStringLiteral("\n%1 rows; the first ones:").arg(model->rowCount()));
    QStringList header;
    for (int c = 0; c < model->columnCount(); ++c)
        header << model->headerData(c, Qt::Horizontal).toString();
    Print(header.join(QStringLiteral(" | ")));
    // A result of 3 rows prints 3 lines, one of 100 rows prints 5.
    for (int r = 0; r < qMin(5, model->rowCount()); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        Print(cells.join(QStringLiteral(" | ")));
    }
    return 0;
}

// A value of --database names an alias when the session knows it; else a file, when it looks
// like one (a path or a name with an extension); else it is an unknown alias.
bool IsAlias(const QString &value)
{
    // A bare word such as "orders" can only be an alias here. When the session does not know it,
    // the exception travels on to main, which prints it, instead of a file called "orders" being
    // created.
    if (!value.contains(u'/') && !value.contains(u'.')) {
        platform::Session().FindAlias(value); // names the known aliases when it is none
        return true;
    }
    try {
        // An alias takes precedence even if its name contains a dot. For "./orders.db" the lookup
        // normally fails, and the value is then used as a file path.
        platform::Session().FindAlias(value);
        return true;
    } catch (const platform::EDatabaseError &) {
        return false;
    }
}

} // namespace

// Reads the options, settles language and layout before any window exists, then works out the
// database, optionally loads the sample data and opens the window. The exit code is 64 for an
// unknown language, 1 for a raised platform exception, and otherwise the result of the event loop
// or of the screenshot run.
int main(int argc, char **argv)
{
    RegisterTranslationCatalog(QStringLiteral("korvex-demo"));
    QApplication app(argc, argv);
    // Must precede DefaultPaths, because the user's data directory is derived from this name.
    QApplication::setApplicationName(QStringLiteral("korvex-demo"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds selections of customers and orders with Korvex."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Render the main window and the selection dialog into DIR and exit."),
        QStringLiteral("DIR"));
    const QCommandLineOption reports(QStringLiteral("reports"),
        QStringLiteral("The report directory (default: the user's data directory)."),
        QStringLiteral("DIR"));
    const QCommandLineOption database(QStringLiteral("database"),
        QStringLiteral("An alias of the alias file, a PostgreSQL or MariaDB database that holds "
                       "the sample data; or the sample SQLite database file (created when "
                       "missing)."),
        QStringLiteral("ALIAS|FILE"));
    const QCommandLineOption loadSample(QStringLiteral("load-sample"),
        QStringLiteral("Copy the sample data into the database of --database ALIAS first."));
    const QCommandLineOption language(QStringLiteral("lang"),
        QStringLiteral("The language of the window and the dialogs: de, nb or en (default: the "
                       "system's)."),
        QStringLiteral("LANG"));
    const QCommandLineOption reverse(QStringLiteral("reverse"),
        QStringLiteral("Lay the window and the dialogs out right to left."));
    parser.addOptions({screenshot, reports, database, loadSample, language, reverse});
    // Handles --help, --version and unknown options itself by ending the program, so the code
    // below sees only valid options.
    parser.process(app);
    if (parser.isSet(reverse))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    if (parser.isSet(language)) {
        // English, the language of the code, installs no translation and is no failure.
        const QString name = parser.value(language);
        // The comparison uses the option's text as typed, so only the exact spelling "en" is
        // excused when no translation was installed.
        if (!InstallTranslations(QLocale(name)) && name != u"en") {
            std::fprintf(stderr, "korvex-demo: no translation for the language \"%s\" "
                                 "(de, nb or en)\n", qPrintable(name));
            return 64;
        }
    }

    demo::TDemoPaths paths = demo::DefaultPaths();
    // Replaces the default before the window is built, because its constructor already copies the
    // shipped reports there.
    if (parser.isSet(reports))
        paths.Reports = parser.value(reports);

    try {
        QString alias;
        if (parser.isSet(database)) {
            const QString value = parser.value(database);
            if (IsAlias(value))
                alias = value;
            else
                paths.Database = value;
        }
        if (parser.isSet(loadSample)) {
            // Also rejects a file given with --database, since the copy needs a target the session
            // can open.
            if (alias.isEmpty())
                throw platform::EInvalidOperation(
                    QStringLiteral("--load-sample needs --database with an alias"));
            // With an alias, paths.Database still names the default sample file, which is the
            // source of the copy and is created here if missing.
            demo::EnsureDatabase(paths);
            demo::CopySampleData(paths.Database, platform::Session().OpenDatabase(alias));
            Print(QStringLiteral("Copied the sample data into %1").arg(alias));
        }
        // Constructed inside the try block, so a missing form component or a database that cannot
        // be opened ends in the handler below.
        demo::TDemoWindow window(paths, alias);
        // Returns without starting the event loop; the window is destroyed on the way out.
        if (parser.isSet(screenshot))
            return Screenshots(window, parser.value(screenshot));
        window.show();
        return app.exec();
    } catch (const platform::Exception &e) {
        // Goes to stderr, apart from the results that Print writes to stdout.
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), e.Message().toUtf8().constData());
        return 1;
    }
}
