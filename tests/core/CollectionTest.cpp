// The component's collections: typed access, Delete and Exchange, Assign.

#include "core/KXFields.h"
#include "core/KXJoins.h"
#include "core/KXReportTypes.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

using namespace korvex;

namespace {

void FillThree(TKXFields &fields)
{
    for (const char *name : {"T.DB->A", "T.DB->B", "T.DB->C"}) {
        TKXField *f = fields.Add();
        f->SetName(name);
        f->SetDisplayLabel(QString::fromLatin1(name).right(1).toLower());
        f->SetValues({QString::fromLatin1(name) + "1"});
    }
    fields.Items(1)->SetMaxLength(7);
    fields.Items(1)->SetEnumerated(true);
    fields.Items(1)->SetEditMask(">LL;0;_");
}

QStringList Names(const TKXFields &fields)
{
    QStringList names;
    for (int i = 0; i < fields.Count(); ++i)
        names << fields.Items(i)->Name();
    return names;
}

} // namespace

TEST(KXCollection, DeleteRecreatesEveryItem)
{
    TKXFields fields;
    FillThree(fields);
    const TKXField *old1 = fields.Items(1);
    const TKXField *old2 = fields.Items(2);

    fields.Delete(0);

    ASSERT_EQ(Names(fields), (QStringList{"T.DB->B", "T.DB->C"}));
    EXPECT_NE(fields.Items(0), old1);
    EXPECT_NE(fields.Items(1), old2);
    // The whole content moves with the copy.
    EXPECT_EQ(fields.Items(0)->MaxLength(), 7);
    EXPECT_TRUE(fields.Items(0)->Enumerated());
    EXPECT_EQ(fields.Items(0)->EditMask(), ">LL;0;_");
    EXPECT_EQ(fields.Items(0)->Values(), QStringList{"T.DB->B1"});
    EXPECT_EQ(fields.Items(0)->Collection(), &fields);
}

TEST(KXCollection, DeleteOutOfRangeRemovesNothingButRecreates)
{
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        TKXFields fields;
        FillThree(fields);
        const TKXField *old0 = fields.Items(0);
        fields.Delete(index);
        EXPECT_EQ(Names(fields), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
        EXPECT_NE(fields.Items(0), old0);
    }
}

TEST(KXCollection, ExchangeSwapsContents)
{
    TKXFields fields;
    FillThree(fields);
    fields.Exchange(0, 2);
    EXPECT_EQ(Names(fields), (QStringList{"T.DB->C", "T.DB->B", "T.DB->A"}));
    EXPECT_EQ(fields.Items(2)->Values(), QStringList{"T.DB->A1"});
    EXPECT_EQ(fields.Count(), 3);
}

TEST(KXCollection, ExchangeWithBadIndexesChangesNothing)
{
    const struct { int a, b; } cases[] = {{0, 0}, {-1, 1}, {1, 3}, {3, 1}, {2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        TKXFields fields;
        FillThree(fields);
        const TKXField *old0 = fields.Items(0);
        fields.Exchange(c.a, c.b);
        EXPECT_EQ(Names(fields), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
        EXPECT_EQ(fields.Items(0), old0); // nothing happened at all
    }
}

TEST(KXCollection, ItemsOutsideTheRangeRaiseListError)
{
    TKXFields fields;
    FillThree(fields);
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
    EXPECT_THROW(joins.Items(0), platform::EListError);
}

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
    fields.SetItems(0, *other.Items(2));
    EXPECT_EQ(fields.Items(0), target);
    EXPECT_EQ(target->Name(), "T.DB->C");
}

TEST(KXCollection, AssignFromAForeignItemRaisesAssignError)
{
    TKXFields fields;
    TKXJoins joins;
    TKXReportTypes types;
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
    target.Add()->SetName("OLD.DB->X");
    target.Assign(source);
    EXPECT_EQ(Names(target), (QStringList{"T.DB->A", "T.DB->B", "T.DB->C"}));
    EXPECT_NE(target.Items(0), source.Items(0));
}
