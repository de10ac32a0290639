#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korvex::demo {

// Copies the sample data of the SQLite database `sqliteFile` into the database `target`
// (PostgreSQL, MariaDB, MySQL or SQLite): the same four tables with the same names, column
// names and rows, so that the demo's form and reports read them as they read the file. Column
// types are those of the target that hold the same values (dates as dates, the Boolean texts
// as text); on MySQL and MariaDB texts compare byte by byte, as in SQLite. Nothing is
// replaced: a table that exists already makes it fail. Everything goes in one transaction, so
// a failure leaves the target as it was where the database can roll back its tables.
// Raises platform::EDatabaseError with the database's message.
void CopySampleData(const QString &sqliteFile, QSqlDatabase target);

} // namespace korvex::demo
