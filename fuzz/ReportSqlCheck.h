#pragma once

// Arbitrary bytes as a saved report, converted to SQL: every statement the conversion gives
// is one statement that SQLite can prepare, and saving the loaded report and converting the
// saved file gives the same statement.

#include "FuzzHarness.h"

#include "report/CustomReportTypes.h"
#include "report/KXReport.h"
#include "support/KXStrings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace korvex::fuzz {

// An in-memory SQLite database with the harness's tables. Qt finds its SQL drivers through
// the application object.
class SqliteTables
{
public:
    SqliteTables()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "korvex-fuzz";
            static char *argv[] = {name, nullptr};
            FApp = std::make_unique<QCoreApplication>(argc, argv);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection());
        db.setDatabaseName(QStringLiteral(":memory:"));
        Ready = db.open();
        QSqlQuery query(db);
        Ready =
            Ready
            && query.exec(
                QStringLiteral(R"(CREATE TABLE "CUSTOMER.DB" (CUSTNO TEXT, NAME TEXT, CITY TEXT))"))
            && query.exec(QStringLiteral(R"(CREATE TABLE "ORDERS.DB" (CUSTNO TEXT, AMOUNT TEXT))"));
    }
    ~SqliteTables() { QSqlDatabase::removeDatabase(Connection()); }
    SqliteTables(const SqliteTables &) = delete;
    SqliteTables &operator=(const SqliteTables &) = delete;

    static QString Connection() { return QStringLiteral("korvex-fuzz"); }

    // Empty when the text is exactly one statement that SQLite accepts.
    QString Prepare(const QString &text) const
    {
        QSqlQuery query(QSqlDatabase::database(Connection(), false));
        return query.prepare(text) ? QString() : query.lastError().text();
    }

    bool Ready = false;

private:
    std::unique_ptr<QCoreApplication> FApp;
};

inline Verdict CheckReportSql(Harness &h, const SqliteTables &db, const QByteArray &input)
{
    // Qualified column aliases are not SQLite's; the statements are checked without them.
    h.Korvex->SetDisplayLabels(false);
    if (!db.Ready)
        return "the SQLite database could not be set up";
    if (!WriteFile(h.File(QStringLiteral("Korvex11.KXR")), input))
        return std::nullopt;
    QStringList sql;
    try {
        h.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql);
    } catch (const platform::Exception &) {
        return std::nullopt;
    } catch (const std::exception &e) {
        return std::string("an exception that is not the system's: ") + e.what();
    }
    const QString statement = sql.join(u'\n');
    if (const QString error = db.Prepare(statement); !error.isEmpty())
        return "SQLite refuses the statement (" + Text(error) + "):\n" + Text(statement);

    // Load, save under another name, convert that file.
    const QStringList listKinds = ListKindTexts();
    const QStringList comparisons = ComparisonTexts();
    TKXReport report(&h.Form);
    TKXReportTypes types;
    int topKind = 0;
    QString typeName;
    try {
        MergeReportTypes(types, *h.Korvex);
        report.LoadFromFile(QStringLiteral("Korvex11.KXR"), topKind, typeName, listKinds,
                            comparisons, *h.Korvex);
    } catch (const platform::Exception &e) {
        return "a report that converts does not load again: " + Text(e.Message());
    }
    const int typeIndex = types.IndexOfName(typeName);
    report.SetRepType(typeIndex >= 0 ? types.Items(typeIndex) : nullptr);
    try {
        report.SaveToFile(QStringLiteral("Korvex12.KXR"), topKind, listKinds, comparisons,
                          *h.Korvex);
    } catch (const platform::Exception &) {
        // Refused, with the reason (a value that holds a slot marker, for one); nothing to compare.
        return std::nullopt;
    }
    QStringList again;
    try {
        h.Korvex->GetReport(QStringLiteral("Korvex12.KXR"), again);
    } catch (const platform::Exception &e) {
        return "the saved report does not convert: " + Text(e.Message());
    }
    if (again != sql)
        return "saving and loading changed the statement:\n" + Text(sql) + "\n---\n" + Text(again);
    return std::nullopt;
}

} // namespace korvex::fuzz
