#pragma once

#include "report/JoinPath_p.h"

#include <QString>

#include <map>
#include <utility>

namespace korvex {

class TKorvex;
class TKXJoins;
class TKXReport;
class TSQLSyntax;

// The tables of a statement in the standard dialects: those whose columns it shows (every
// table for "*") with the tables on the shortest chains of joins between them, its FROM; and
// for a criterion on other tables the EXISTS subquery that reaches them from there, so that
// each shown row comes once. ETablesNotJoined where no chain of joins links a table.
class TStatementTables
{
public:
    TStatementTables(const TKorvex &component, const TKXReport &report, const TSQLSyntax &syntax);

    const TJoinPath &Path() const { return FPath; }
    const TJoinPath::TTableSet &From() const { return FFrom; }

    // What goes before and after the condition of a criterion on table (and secondTable, the
    // table of the field that "is equal to the field" compares with): nothing when FROM holds
    // them, else "(EXISTS (SELECT 1 FROM <tables> WHERE <joins> AND " and "))". The texts
    // stay where they are for the life of this object.
    const std::pair<QString, QString> &Wrapping(const QString &table, const QString *secondTable);

    // "(" first field " = " second field ")" of the component's join j.
    QString JoinCondition(int j) const;

private:
    TJoinPath FPath;
    const TKXJoins &FJoins;
    const TSQLSyntax &FSyntax;
    TJoinPath::TTableSet FFrom;
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> FWrappings;
};

} // namespace korvex
