/*
 * Works out which tables a statement's FROM needs and wraps criteria on tables outside it in
 * EXISTS subqueries. The constructor marks the tables of the shown fields and has the join path
 * link them into FFrom. Wrapping then compares a criterion's tables with that set, which no longer
 * changes, so its results can be kept by table pair. The component's joins and the syntax are held
 * by reference and must outlive the object.
 */
#include "report/StatementTables_p.h"

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/SQLSyntax_p.h"

namespace korvex {

// FFrom is sized from FPath, so FPath has to stay declared before it in the class.
TStatementTables::TStatementTables(const TKorvex &component, const TKXReport &report,
                                   const TSQLSyntax &syntax)
    : FPath(component.Tables(), *component.Joins())
    , FJoins(*component.Joins())
    , FSyntax(syntax)
    , FFrom(FPath.NoTables())
{
    TJoinPath::TTableSet shown = FPath.NoTables();
    if (report.RepType()) {
        for (const QString &field : report.RepType()->Fields()) {
            const int t = FPath.IndexOf(TableOfField(field));
            if (t >= 0)
                shown[std::size_t(t)] = true;
        }
    } else {
        shown.assign(shown.size(), true);
    }
    FPath.Link(FFrom, shown);
}

const std::pair<QString, QString> &TStatementTables::Wrapping(const QString &table,
                                                              const QString *secondTable)
{
    // Without a second table the first stands in for it, so a comparison within one table shares
    // that entry.
    std::pair<QString, QString> key(table, secondTable ? *secondTable : table);
    const auto known = FWrappings.find(key);
    if (known != FWrappings.end())
        return known->second;
    TJoinPath::TTableSet wanted = FPath.NoTables();
    bool outside = false;
    for (const QString *name : {&table, secondTable ? secondTable : &table}) {
        const int t = FPath.IndexOf(*name);
        // Not a table of the component: no join can reach it.
        if (t < 0)
            FPath.NotJoined(*name, FFrom);
        // t is used as an index here, so this relies on NotJoined not returning for an unknown
        // table.
        wanted[std::size_t(t)] = true;
        outside = outside || !FFrom[std::size_t(t)];
    }
    std::pair<QString, QString> wrapping;
    if (outside) {
        TJoinPath::TTableSet linked = FFrom;
        FPath.Link(linked, wanted);
        QString &prefix = wrapping.first;
        prefix = QLatin1String("(EXISTS (SELECT 1 FROM ");
        bool first = true;
        // Tables already in FROM are left out, so that their names in the joins mean the outer
        // row. With CUSTOMER in FROM and a criterion on ORDERS, the subquery reads from ORDERS
        // alone and its join ties it to the current customer.
        for (std::size_t t = 0; t < linked.size(); ++t) {
            if (!linked[t] || FFrom[t])
                continue;
            if (!first)
                prefix += QLatin1String(", ");
            prefix += FSyntax.QuotedName(FPath.Tables().at(qsizetype(t)));
            first = false;
        }
        prefix += QLatin1String(" WHERE ");
        // Each join ends in AND because the criterion's own condition follows the prefix.
        for (const int j : FPath.JoinsOf(linked, &FFrom)) {
            prefix += JoinCondition(j);
            prefix += QLatin1String(" AND ");
        }
        wrapping.second = QStringLiteral("))");
    }
    // A std::map does not move its entries when others are added, so references handed out earlier
    // stay good.
    return FWrappings.emplace(std::move(key), std::move(wrapping)).first->second;
}

QString TStatementTables::JoinCondition(int j) const
{
    const TKXJoin &join = *FJoins.Items(j);
    return FSyntax.JoinCondition(join.Field1(), join.Field2());
}

} // namespace korvex
