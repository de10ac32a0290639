#include "core/KXFields.h"
#include "core/KXReportTypes.h"
#include "core/ReportTypePruning_p.h"

#include <gtest/gtest.h>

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

} // namespace

TEST(ReportTypePruningTest, MissingFieldsAndEmptiedTypesGoInOneChange)
{
    struct Case
    {
        const char *what;
        TTypes before;
        TTypes after;
    };
    const QString a = QStringLiteral("T.DB->A");
    const QString b = QStringLiteral("T.DB->B");
    const QString gone = QStringLiteral("T.DB->GONE");
    const Case cases[] = {
        {"nothing to remove", {{"One", {a, b}}, {"Two", {b}}}, {{"One", {a, b}}, {"Two", {b}}}},
        {"a field goes", {{"One", {a, gone, b}}}, {{"One", {a, b}}}},
        {"an emptied type goes, the order stays",
         {{"One", {gone}}, {"Two", {b}}, {"Three", {gone, gone}}, {"Four", {a}}},
         {{"Two", {b}}, {"Four", {a}}}},
        {"a type without fields goes", {{"Empty", {}}, {"One", {a}}}, {{"One", {a}}}},
        {"duplicates stay apart", {{"One", {a}}, {"One", {b, gone}}}, {{"One", {a}}, {"One", {b}}}},
        {"everything goes", {{"One", {gone}}}, {}},
    };
    TKXFields fields;
    for (const QString &name : {a, b}) {
        TKXField *field = fields.Add();
        field->SetName(name);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TKXReportTypes types;
        for (const auto &[name, typeFields] : c.before) {
            TKXReportType *type = types.Add();
            type->SetName(name);
            type->SetFields(typeFields);
        }
        int changes = 0;
        types.SetOnChanged([&changes] { ++changes; });
        const bool removed = PruneReportTypes(types, fields);
        EXPECT_EQ(Contents(types), c.after);
        EXPECT_EQ(removed, c.before != c.after);
        EXPECT_EQ(changes, removed ? 1 : 0);
    }
}
