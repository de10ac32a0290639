#pragma once

#include <QList>
#include <QString>

// An SQL script cut into the statements that a driver runs one at a time.
namespace korvex {

struct TSqlStatement
{
    QString Text; // without the closing ";"
    int Line = 0; // the script line (from 1) where the statement begins
};

// The statements of script, in order. A ";" inside a quoted text or name, a comment, or the
// body of a CREATE TRIGGER does not end a statement; comments before a statement and empty
// statements are dropped. An unterminated text stays in the last statement, for the database
// to report.
QList<TSqlStatement> SplitSqlScript(const QString &script);

} // namespace korvex
