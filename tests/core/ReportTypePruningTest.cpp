/*
 * Checks that PruneReportTypes takes out of a list of report types the fields missing from a field
 * list, and then the types left with no fields. A table of rows gives the types before and after.
 * The fixture's constructor builds both lists from the current row, and two parameterized tests
 * run on each row: one compares contents and change notifications, the other the identity of the
 * surviving objects.
 */
#include "core/KXFields.h"
#include "core/KXReportTypes.h"
#include "core/ReportTypePruning_p.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace korvex;

namespace {

using TTypes = std::vector<std::pair<QString, QStringList>>;

TTypes Contents(const TKXReportTypes &types)
{
    TTypes contents;
    for (int i = 0; i < types.Count(); ++i)
        contents.emplace_back(types.Items(i)->Name(), types.Items(i)->Fields());
    return contents;
}

const QString A = QStringLiteral("T.DB->A");
const QString B = QStringLiteral("T.DB->B");
// Left out of Fields by the fixture, so pruning has to remove it wherever a type lists it.
const QString Gone = QStringLiteral("T.DB->GONE");

struct Row
{
    const char *name;
    TTypes before;
    TTypes after;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class ReportTypePruningTest : public ::testing::TestWithParam<Row>
{
protected:
    ReportTypePruningTest()
    {
        for (const QString &name : {A, B})
            Fields.Add()->SetName(name);
        for (const auto &[name, typeFields] : GetParam().before) {
            TKXReportType *type = Types.Add();
            type->SetName(name);
            type->SetFields(typeFields);
        }
    }

    TKXFields Fields;
    TKXReportTypes Types;
};

TEST_P(ReportTypePruningTest, MissingFieldsAndEmptiedTypesGoInOneChange)
{
    const Row &row = GetParam();
    int changes = 0;
    // Set only now, after the constructor has filled Types, so that building the list is not
    // counted.
    Types.SetOnChanged([&changes] { ++changes; });
    const bool removed = PruneReportTypes(Types, Fields);
    EXPECT_EQ(Contents(Types), row.after);
    EXPECT_EQ(removed, row.before != row.after);
    // One notification covers the entire prune: the row with four types loses two of them and
    // still expects 1, not 2.
    EXPECT_EQ(changes, removed ? 1 : 0);
}

TEST_P(ReportTypePruningTest, TheReportTypesThatStayAreTheSameObjects)
{
    std::vector<const TKXReportType *> kept;
    for (int i = 0; i < Types.Count(); ++i) {
        // For a type without fields any_of is false, so such a type is expected to go as well.
        if (std::any_of(Types.Items(i)->Fields().begin(), Types.Items(i)->Fields().end(),
                        [](const QString &f) { return f != Gone; }))
            kept.push_back(Types.Items(i));
    }
    PruneReportTypes(Types, Fields);
    // Stops the test on a mismatch, because the loop below indexes kept by the positions in Types.
    ASSERT_EQ(std::size_t(Types.Count()), kept.size());
    for (int i = 0; i < Types.Count(); ++i)
        EXPECT_EQ(Types.Items(i), kept[std::size_t(i)]) << i;
}

const Row Rows[] = {
    {"NothingToRemove", {{"One", {A, B}}, {"Two", {B}}}, {{"One", {A, B}}, {"Two", {B}}}},
    {"AFieldGoes", {{"One", {A, Gone, B}}}, {{"One", {A, B}}}},
    {"AnEmptiedTypeGoesTheOrderStays",
     {{"One", {Gone}}, {"Two", {B}}, {"Three", {Gone, Gone}}, {"Four", {A}}},
     {{"Two", {B}}, {"Four", {A}}}},
    {"ATypeWithoutFieldsGoes", {{"Empty", {}}, {"One", {A}}}, {{"One", {A}}}},
    {"DuplicatesStayApart", {{"One", {A}}, {"One", {B, Gone}}}, {{"One", {A}}, {"One", {B}}}},
    {"EverythingGoes", {{"One", {Gone}}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Types, ReportTypePruningTest, ::testing::ValuesIn(Rows),
                         korvex::test::RowName());

} // namespace
