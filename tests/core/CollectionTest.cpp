// The component's collections: typed access, Delete and Exchange in place, Assign.

#include "core/KXFields.h"
#include "core/KXJoins.h"
#include "core/KXReportTypes.h"
#include "core/Korvex.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

#include <QHash>

#include <ostream>
#include <string>

using namespace korvex;

namespace {

// Runs the field, join and report type collections through deletion, exchange, lookup, item
// writing and assignment. FillThree builds the usual start, three fields of one table, and most
// checks then compare names by position and pointers taken beforehand. Those pointers separate two
// behaviours: Delete moves the remaining objects to new positions, while Exchange leaves the
// objects where they are and swaps their content. Change handlers are installed after the filling,
// so their counters see just the operation under test. Two tests repeat the pointer check through
// TKorvex, where writing fields or tables prunes lists that others point into.
void FillThree(TKXFields &fields)
{
    for (const char *name : {"T.DB->A", "T.DB->B", "T.DB->C"}) {
        TKXField *f = fields.Add();
        f->SetName(name);
        // The label is the last letter in lower case, so "T.DB->A" gets the label "a" and the
        // single value "T.DB->A1".
        f->SetDisplayLabel(QString::fromLatin1(name).right(1).toLower());
        f->SetValues({QString::fromLatin1(name) + "1"});
    }
    // B alone gets a length, the enumerated flag and a mask, so content that is lost or lands on
    // the wrong item shows up in the later checks.
    fields.Items(1)->SetMaxLength(7);
    fields.Items(1)->SetEnumerated(true);
    fields.Items(1)->SetEditMask(">LL;0;_");
}

// Names come in index order, so one comparison covers count, order and identity by name.
QStringList Names(const TKXFields &fields)
{
    QStringList names;
    for (int i = 0; i < fields.Count(); ++i)
        names << fields.Items(i)->Name();
    return names;
}

} // namespace

namespace {

// The items of a collection by name, as a caller holds them.
struct Held
{
    // The pointers are borrowed from the collection. Names act as keys, so two items of one name
    // would leave just the later one in the hash.
    explicit Held(const TKXFields &fields)
    {
        for (int i = 0; i < fields.Count(); ++i)
            Items[fields.Items(i)->Name()] = fields.Items(i);
    }
    QHash<QString, const TKXField *> Items;
};

// One call of Delete on the three fields of FillThree and the names expected afterwards, in order.
// For an index out of range the expected names are the full list.
struct DeleteRow
{
    const char *name;
    int index;
    QStringList remaining;
};

void PrintTo(const DeleteRow &row, std::ostream *os)
{
    *os << row.name;
}

using KXCollectionDelete = ::testing::TestWithParam<DeleteRow>;

// Held is taken before the deletion, so the loop can prove that the surviving objects themselves
// moved, rather than their content being copied into other objects.
TEST_P(KXCollectionDelete, KeepsTheItemsThatStay)
{
    const DeleteRow &row = GetParam();
    TKXFields fields;
    FillThree(fields);
    const Held held(fields);
    int changes = 0;
    fields.SetOnChanged([&changes] { ++changes; });

    fields.Delete(row.index);

    // An assertion that stops the test, because the loop below indexes row.remaining by the
    // collection's count and would run past its end if too many items stayed.
    ASSERT_EQ(Names(fields), row.remaining);
    // What a caller holds still is the item at its new position, with all of its content.
    for (int i = 0; i < fields.Count(); ++i) {
        const TKXField *item = held.Items.value(row.remaining.at(i));
        EXPECT_EQ(fields.Items(i), item) << row.remaining.at(i).toStdString();
        EXPECT_EQ(item->Index(), i);
        EXPECT_EQ(item->Collection(), &fields);
    }
    const TKXField *b = held.Items.value(QStringLiteral("T.DB->B"));
    // The pointer is dereferenced only if B is expected to stay; in the "Middle" row it names the
    // deleted item and must not be touched.
    if (row.remaining.contains(QStringLiteral("T.DB->B"))) {
        EXPECT_EQ(b->MaxLength(), 7);
        EXPECT_TRUE(b->Enumerated());
        EXPECT_EQ(b->EditMask(), ">LL;0;_");
        EXPECT_EQ(b->Values(), QStringList{"T.DB->B1"});
    }
    // Three items left means the index was out of range and nothing may be told. Otherwise one
    // deletion tells once: index 1 leaves two items and one change.
    EXPECT_EQ(changes, fields.Count() == 3 ? 0 : 1);
}

// The indexes -1, 3 and 100 must be ignored without an exception, unlike Items, which raises
// EListError for an index out of range.
const DeleteRow DeleteRows[] = {
    {"First", 0, {"T.DB->B", "T.DB->C"}},
    {"Middle", 1, {"T.DB->A", "T.DB->C"}},
    {"Last", 2, {"T.DB->A", "T.DB->B"}},
    {"BeforeTheFirst", -1, {"T.DB->A", "T.DB->B", "T.DB->C"}},
    {"PastTheEnd", 3, {"T.DB->A", "T.DB->B", "T.DB->C"}},
    {"FarPastTheEnd", 100, {"T.DB->A", "T.DB->B", "T.DB->C"}},
};
INSTANTIATE_TEST_SUITE_P(Index, KXCollectionDelete, ::testing::ValuesIn(DeleteRows),
                         korvex::test::RowName());

} // namespace

TEST(KXCollection, DeletingEveryItemLeavesAnEmptyCollection)
{
    TKXFields fields;
    FillThree(fields);
    // Counts down so that i is a valid index at each step. Counting up against the shrinking count
    // would delete A, then C, and stop with B still there.
    for (int i = fields.Count() - 1; i >= 0; --i)
        fields.Delete(i);
    EXPECT_EQ(fields.Count(), 0);
    // Deleting from an empty collection is ignored too, index 0 being past its end.
    fields.Delete(0);
    EXPECT_EQ(fields.Count(), 0);
}

TEST(KXCollection, ExchangeSwapsContentsAndTheItemsStayInPlace)
{
    TKXFields fields;
    FillThree(fields);
    // Taken by position before the exchange; the checks below expect the same pointer at the same
    // position with other content behind it.
    const TKXField *first = fields.Items(0);
    const TKXField *middle = fields.Items(1);
    const TKXField *last = fields.Items(2);
    int changes = 0;
    fields.SetOnChanged([&changes] { ++changes; });

    fields.Exchange(0, 2);

    EXPECT_EQ(Names(fields), (QStringList{"T.DB->C", "T.DB->B", "T.DB->A"}));
    EXPECT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Items(0), first);
    EXPECT_EQ(fields.Items(1), middle);
    EXPECT_EQ(fields.Items(2), last);
    // The whole content moves, the values with it.
    EXPECT_EQ(last->Values(), QStringList{"T.DB->A1"});
    EXPECT_EQ(first->Values(), QStringList{"T.DB->C1"});
    EXPECT_EQ(changes, 1);

    // The order is now C, B, A, so this swap gives B, C, A. The first object receives B's length,
    // flag and mask, and the middle one gets C's content, whose length and flag were never set.
    fields.Exchange(1, 0);
    EXPECT_EQ(Names(fields), (QStringList{"T.DB->B", "T.DB->C", "T.DB->A"}));
    EXPECT_EQ(first->MaxLength(), 7);
    EXPECT_EQ(first->EditMask(), ">LL;0;_");
    EXPECT_TRUE(first->Enumerated());
    EXPECT_EQ(middle->MaxLength(), 0);
    EXPECT_FALSE(middle->Enumerated());
}

namespace {

struct ExchangeRow
{
    const char *name;
    int index1, index2;
};

void PrintTo(const ExchangeRow &row, std::ostream *os)
{
    *os << row.name;
}

using KXCollectionExchange = ::testing::TestWithParam<ExchangeRow>;

// An exchange that cannot or need not do anything leaves order and objects alone and does not call
// the change handler.
TEST_P(KXCollectionExchange, WithBadIndexesChangesNothing)
{
    const ExchangeRow &row = GetParam();
    TKXFields fields;
    FillThree(fields);
    const Held held(fields);
    int changes = 0;
    fields.SetOnChanged([&changes] { ++changes; });

    fields.Exchange(row.index1, row.index2);

    EXPECT_EQ(Names(fields), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
    EXPECT_EQ(fields.Items(0), held.Items.value(QStringLiteral("T.DB->A")));
    EXPECT_EQ(changes, 0);
}

// Equal indexes are valid positions but leave nothing to swap, so they too must not count as a
// change. The out-of-range index appears on either side, since checking one argument alone would
// let the other through.
const ExchangeRow ExchangeRows[] = {
    {"SameFirst", 0, 0},
    {"SameLast", 2, 2},
    {"BeforeTheFirst", -1, 1},
    {"PastTheEnd", 1, 3},
    {"PastTheEndFirst", 3, 1},
};
INSTANTIATE_TEST_SUITE_P(Indexes, KXCollectionExchange, ::testing::ValuesIn(ExchangeRows),
                         korvex::test::RowName());

} // namespace

// A report keeps a pointer into the report types of its component; pruning the report types
// leaves it naming the same report type.
TEST(KXCollection, AReportsReportTypeOutlivesThePruningOfTheOthers)
{
    // Declared before the component because a QObject deletes its remaining children when it is
    // destroyed; korvex lives on the stack and has to be gone first.
    QObject form;
    TKorvex korvex(&form);
    korvex.SetTables({QStringLiteral("T.DB")});
    TKXFields fields;
    FillThree(fields);
    korvex.SetFields(fields);
    TKXReportTypes types;
    const struct
    {
        const char *name;
        QStringList fields;
    } typeRows[] = {
        {"Only A", {"T.DB->A"}},
        {"A and B", {"T.DB->A", "T.DB->B"}},
        {"Only C", {"T.DB->C"}},
    };
    for (const auto &t : typeRows) {
        TKXReportType *type = types.Add();
        type->SetName(QString::fromLatin1(t.name));
        type->SetFields(t.fields);
    }
    korvex.SetReportTypes(types);
    TKXReport report(&form);
    // Points at "A and B" in the component's own collection, at index 1. After the pruning the
    // same object has to be found at index 0.
    report.SetRepType(korvex.ReportTypes()->Items(1));

    // Field A goes: "Only A" goes with it, "A and B" keeps B.
    fields.Delete(0);
    // The deletion above changed just the local collection; the component prunes its report types
    // when the shortened list is written to it.
    korvex.SetFields(fields);

    ASSERT_EQ(korvex.ReportTypes()->Count(), 2);
    EXPECT_EQ(report.RepType(), korvex.ReportTypes()->Items(0));
    EXPECT_EQ(report.RepType()->Name(), "A and B");
    EXPECT_EQ(report.RepType()->Fields(), QStringList{"T.DB->B"});
    EXPECT_TRUE(report.InRepType(QStringLiteral("T.DB")));
}

// A caller's field of a table that stays survives the removal of another table's fields.
TEST(KXCollection, AFieldOfATableThatStaysOutlivesTheOthers)
{
    QObject form;
    TKorvex korvex(&form);
    korvex.SetTables({QStringLiteral("GONE.DB"), QStringLiteral("T.DB")});
    TKXFields fields;
    fields.Add()->SetName(QStringLiteral("GONE.DB->X"));
    FillThree(fields);
    korvex.SetFields(fields);
    // X of GONE.DB sits at index 0 and FillThree adds A, B and C after it, so C is at 3 here and
    // at 2 once the other table is gone.
    const TKXField *c = korvex.Fields()->Items(3);

    korvex.SetTables({QStringLiteral("T.DB")});

    ASSERT_EQ(Names(*korvex.Fields()), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
    EXPECT_EQ(korvex.Fields()->Items(2), c);
    EXPECT_EQ(c->Name(), "T.DB->C");
    EXPECT_EQ(c->Index(), 2);
}

TEST(KXCollection, ItemsOutsideTheRangeRaiseListError)
{
    TKXFields fields;
    FillThree(fields);
    // The two nearest invalid indexes for three items, one on each side. The message must carry
    // the index that was asked for.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        try {
            fields.Items(index);
            FAIL() << "no exception";
        } catch (const platform::EListError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
    TKXJoins joins;
    // An empty collection has no valid index, so even 0 raises.
    EXPECT_THROW(joins.Items(0), platform::EListError);
}

// Lookups by name and by label respect letter case, return -1 when nothing matches and, with
// duplicate names, give the lowest index.
TEST(KXCollection, IndexOfMatchesExactly)
{
    TKXFields fields;
    TKXField *f = fields.Add();
    f->SetName("CUSTOMER.DB->CustNo");
    f->SetDisplayLabel("Customer");
    fields.Add()->SetName("CUSTOMER.DB->CustNo"); // a second one with the same name

    EXPECT_EQ(fields.IndexOfName("CUSTOMER.DB->CUSTNO"), -1);
    EXPECT_EQ(fields.IndexOfName("CUSTOMER.DB->CustNo"), 0);
    EXPECT_EQ(fields.IndexOfDisplayLabel("customer"), -1);
    EXPECT_EQ(fields.IndexOfDisplayLabel("Customer"), 0);

    TKXReportTypes types;
    types.Add()->SetName("Overview");
    EXPECT_EQ(types.IndexOfName("overview"), -1);
    EXPECT_EQ(types.IndexOfName("Overview"), 0);
}

TEST(KXCollection, SetItemsAssignsContent)
{
    TKXFields fields;
    FillThree(fields);
    TKXFields other;
    FillThree(other);
    TKXField *target = fields.Items(0);
    // Copies C's content into the object already at index 0; the pointer taken above stays valid
    // and now reads as C.
    fields.SetItems(0, *other.Items(2));
    EXPECT_EQ(fields.Items(0), target);
    EXPECT_EQ(target->Name(), "T.DB->C");
}

TEST(KXCollection, AssignFromAForeignItemRaisesAssignError)
{
    TKXFields fields;
    TKXJoins joins;
    TKXReportTypes types;
    // The rows depend on their order: entries of a braced list are evaluated left to right, so the
    // items added in the earlier rows exist by the time Items(0) asks for them further down.
    const struct
    {
        platform::TPersistent *target;
        const platform::TPersistent *source;
        const char *message;
    } cases[] = {
        {fields.Add(), joins.Add(), "Cannot assign a TKXJoin to a TKXField"},
        {types.Add(), fields.Items(0), "Cannot assign a TKXField to a TKXReportType"},
        {joins.Items(0), types.Items(0), "Cannot assign a TKXReportType to a TKXJoin"},
        {&fields, &joins, "Cannot assign a TKXJoins to a TKXFields"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            // Called through the base class on both sides, so the class names in the message have
            // to come from the objects themselves.
            c.target->Assign(*c.source);
            FAIL() << "no exception";
        } catch (const platform::EAssignError &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.message));
        }
    }
    // The refused collection assign lost nothing.
    EXPECT_EQ(fields.Count(), 1);
}

TEST(KXCollection, AssignCopiesCollectionsMadeAnywhere)
{
    TKXFields source;
    FillThree(source);
    TKXFields target;
    // Gives the target content of its own, to show that Assign replaces the old items instead of
    // appending to them.
    target.Add()->SetName("OLD.DB->X");
    target.Assign(source);
    EXPECT_EQ(Names(target), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
    // The copies are separate objects, so later changes to one collection's items do not reach the
    // other.
    EXPECT_NE(target.Items(0), source.Items(0));
}
