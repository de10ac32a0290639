#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace korvex {

class TKXJoins;

// The component's tables as a graph whose edges are its joins: which tables a statement
// brings in so that the tables it uses are linked by joins, and which joins it writes for
// them. A set of tables holds one flag per entry of Tables.
class TJoinPath
{
public:
    using TTableSet = std::vector<bool>;

    TJoinPath(const QStringList &tables, const TKXJoins &joins);

    const QStringList &Tables() const { return FTables; }
    // The position of table among the tables (the first one of that name); -1 for none.
    int IndexOf(const QString &table) const { return FIndex.value(table, -1); }
    TTableSet NoTables() const { return TTableSet(std::size_t(FTables.size()), false); }

    // Adds to linked the tables on the shortest chains of joins from the tables linked
    // already to every table of wanted, the nearest first (a tie goes to the table listed
    // first); with none linked, the chains start at the first table of wanted. Raises
    // ETablesNotJoined, naming a wanted table and the linked ones, when no chain reaches it.
    void Link(TTableSet &linked, const TTableSet &wanted) const;

    // The joins, as positions among the component's joins and in their order, whose two
    // tables lie in tables and, with within, not both in within: those that link tables
    // brought into a subquery to each other and to the statement around it.
    std::vector<int> JoinsOf(const TTableSet &tables, const TTableSet *within = nullptr) const;

    // The tables of a set, quoted and separated by ", ", for messages.
    QString Names(const TTableSet &tables) const;
    // Raises ETablesNotJoined: no chain of joins reaches table from the linked tables.
    [[noreturn]] void NotJoined(const QString &table, const TTableSet &linked) const;

private:
    struct TJoinEnds
    {
        int Table1;
        int Table2;
    };

    QStringList FTables;
    QHash<QString, int> FIndex;
    // Per join, the positions of the tables of its fields (-1 for a table not listed).
    std::vector<TJoinEnds> FJoins;
    // Per table, the tables a join links it to, in the order of the tables.
    std::vector<std::vector<int>> FNeighbours;
};

} // namespace korvex
