/*
 * Finds which tables have to be added so that a set of wanted tables hangs together through joins,
 * and which joins then apply. The constructor turns table names into positions and builds an
 * undirected neighbour list; Link searches that graph and grows the linked set in place, and
 * JoinsOf picks the joins for a finished set. Table sets passed in need one flag per listed table,
 * as NoTables makes them.
 */
#include "report/JoinPath_p.h"

#include "core/KXFields.h"
#include "core/KXJoins.h"
#include "core/KorvexExceptions.h"
#include "support/KXStrings.h"

#include <algorithm>
#include <deque>

namespace korvex {

namespace {

QString Quoted(const QString &table)
{
    return u'"' + table + u'"';
}

} // namespace

TJoinPath::TJoinPath(const QStringList &tables, const TKXJoins &joins)
    : FTables(tables)
    , FNeighbours(std::size_t(tables.size()))
{
    for (int t = 0; t < tables.size(); ++t) {
        if (!FIndex.contains(tables.at(t)))
            FIndex.insert(tables.at(t), t);
    }
    FJoins.reserve(std::size_t(joins.Count()));
    for (int j = 0; j < joins.Count(); ++j) {
        const TKXJoin &join = *joins.Items(j);
        const TJoinEnds ends{IndexOf(TableOfField(join.Field1())),
                             IndexOf(TableOfField(join.Field2()))};
        // Stored even when it links nothing, so that positions in FJoins stay equal to positions
        // among the component's joins, which JoinsOf returns.
        FJoins.push_back(ends);
        // A join within one table, or with a table that is not listed, links nothing.
        if (ends.Table1 < 0 || ends.Table2 < 0 || ends.Table1 == ends.Table2)
            continue;
        FNeighbours[std::size_t(ends.Table1)].push_back(ends.Table2);
        FNeighbours[std::size_t(ends.Table2)].push_back(ends.Table1);
    }
    // Two joins between the same pair of tables leave duplicates, which unique removes only once
    // they are sorted.
    for (std::vector<int> &neighbours : FNeighbours) {
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
    }
}

void TJoinPath::Link(TTableSet &linked, const TTableSet &wanted) const
{
    const std::size_t count = FNeighbours.size();
    if (std::find(linked.begin(), linked.end(), true) == linked.end()) {
        const auto first = std::find(wanted.begin(), wanted.end(), true);
        if (first == wanted.end())
            return;
        linked[std::size_t(first - wanted.begin())] = true;
    }
    // Each pass links at least the nearest missing table, so the loop ends. The search starts
    // afresh because tables just linked are new starting points and can shorten the way to the
    // others.
    for (;;) {
        std::size_t missing = count;
        for (std::size_t t = 0; t < count; ++t) {
            if (wanted[t] && !linked[t]) {
                missing = t;
                break;
            }
        }
        if (missing == count)
            return;

        // Breadth first from every linked table at once: the first wanted table reached
        // at the smallest distance is the nearest.
        std::vector<int> distance(count, -1);
        std::vector<int> parent(count, -1);
        std::deque<int> queue;
        for (std::size_t t = 0; t < count; ++t) {
            if (linked[t]) {
                distance[t] = 0;
                queue.push_back(int(t));
            }
        }
        while (!queue.empty()) {
            const int table = queue.front();
            queue.pop_front();
            for (const int next : FNeighbours[std::size_t(table)]) {
                if (distance[std::size_t(next)] >= 0)
                    continue;
                distance[std::size_t(next)] = distance[std::size_t(table)] + 1;
                parent[std::size_t(next)] = table;
                queue.push_back(next);
            }
        }
        int nearest = -1;
        for (std::size_t t = 0; t < count; ++t) {
            // Linked tables have distance 0 and unreached ones -1, so neither qualifies. The
            // strict comparison keeps the table listed first on a tie.
            if (wanted[t] && !linked[t] && distance[t] > 0
                && (nearest < 0 || distance[t] < distance[std::size_t(nearest)]))
                nearest = int(t);
        }
        if (nearest < 0)
            NotJoined(FTables.at(qsizetype(missing)), linked);
        // Walks back to the linked set, taking in the tables between. With joins A-B, B-C, C-D, A
        // linked and D wanted, it links D, C and B and stops at A.
        for (int t = nearest; t >= 0 && !linked[std::size_t(t)]; t = parent[std::size_t(t)])
            linked[std::size_t(t)] = true;
    }
}

// With joins A-B and B-C, tables {A, B, C} and within {A, B}, the result is {1}: join 0 lies
// wholly in within.
std::vector<int> TJoinPath::JoinsOf(const TTableSet &tables, const TTableSet *within) const
{
    const auto in = [](const TTableSet &set, int table) {
        return table >= 0 && set[std::size_t(table)];
    };
    std::vector<int> joins;
    for (std::size_t j = 0; j < FJoins.size(); ++j) {
        const TJoinEnds &ends = FJoins[j];
        if (!in(tables, ends.Table1) || !in(tables, ends.Table2))
            continue;
        if (within && in(*within, ends.Table1) && in(*within, ends.Table2))
            continue;
        joins.push_back(int(j));
    }
    return joins;
}

QString TJoinPath::Names(const TTableSet &tables) const
{
    QStringList names;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (tables[t])
            names << Quoted(FTables.at(qsizetype(t)));
    }
    return names.join(QStringLiteral(", "));
}

void TJoinPath::NotJoined(const QString &table, const TTableSet &linked) const
{
    throw ETablesNotJoined(FmtLoadStr(sTablesNotJoined, {Quoted(table), Names(linked)}));
}

} // namespace korvex
