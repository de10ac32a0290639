// What a value editor takes for a field, by the field's edit mask, and what the statement makes
// of a criterion whose value is unset.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/KXValueCheck.h"

#include "TestSupport.h"

using namespace korvex;

namespace {

// Runs tables of edit masks, typed values and criteria through the value checks and compares each
// result with the expected kind, message or note. The first two tables give a fresh field nothing
// but a mask, so the mask alone decides the outcome. The third asks about one criterion at a time,
// and the last test gathers the same notes over a whole report into a single question. Messages
// are compared word for word, so a change of wording has to be made here too.
struct KindRow
{
    const char *name;
    // Three parts split by semicolons: the places, whether the literal characters are kept in the
    // value (1) or left out (0), and the character shown for a blank.
    const char *mask;
    TValueKind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type; without it a failure shows the row's raw bytes.
void PrintTo(const KindRow &r, std::ostream *os)
{
    *os << r.name;
}

class ValueKind : public ::testing::TestWithParam<KindRow>
{
};

TEST_P(ValueKind, FollowsTheEditMask)
{
    TKXFields fields;
    TKXField *field = fields.Add();
    field->SetEditMask(QString::fromLatin1(GetParam().mask));
    EXPECT_EQ(ValueKindOf(*field), GetParam().kind);
}

// One detail can turn a mask into Text: a second point, a literal dash or a letter place ends
// Number, and a sign place ends Date. A time makes no difference after a date, but on its own it
// is Text.
const KindRow kKinds[] = {
    {"no mask", "", TValueKind::Text},
    {"digits", "99999;0;_", TValueKind::Number},
    {"digits with a sign place", "#9999;1;_", TValueKind::Number},
    {"decimals", "9999.99;1;_", TValueKind::Number},
    {"two points", "99.99.99;1;_", TValueKind::Text},
    {"a letter place", "L9999;1;_", TValueKind::Text},
    {"a literal dash", "999-9999;1;_", TValueKind::Text},
    {"a date", "!99/99/0000;1;_", TValueKind::Date},
    {"a date saved without its separators", "99/99/0000;0;_", TValueKind::Date},
    {"a date and a time", "!99/99/0000 90:00;1;_", TValueKind::Date},
    {"a time alone", "!90:00;1;_", TValueKind::Text},
    {"a date with a sign place", "#9/99/0000;1;_", TValueKind::Text},
    {"a phone number", "!\\(999\\)000-0000;0;_", TValueKind::Text},
};

// GoogleTest needs the generated names to be unique within an instantiation, so two rows of one
// table must not share a name.
INSTANTIATE_TEST_SUITE_P(Masks, ValueKind, ::testing::ValuesIn(kKinds), test::RowName());

struct ValueRow
{
    const char *name;
    const char *mask;
    // The value as the field stores it: under a mask with 0 in its second part it comes without
    // separators, as in 31042024.
    const char *value;
    // Empty: the value is taken.
    const char *problem;
};

void PrintTo(const ValueRow &r, std::ostream *os)
{
    *os << r.name;
}

class CheckedValue : public ::testing::TestWithParam<ValueRow>
{
};

TEST_P(CheckedValue, IsTakenOrRefusedWithTheReason)
{
    TKXFields fields;
    TKXField *field = fields.Add();
    field->SetEditMask(QString::fromLatin1(GetParam().mask));
    EXPECT_EQ(ValueProblem(*field, QString::fromLatin1(GetParam().value)),
              QString::fromLatin1(GetParam().problem));
}

// Separators are put back before a date is judged and quoted: 31042024 under 99/99/0000;0;_ is
// reported as 31/04/2024, since April has 30 days. With the year last, either order of day and
// month will do, so 31/12/2024 and 12/31/2024 both pass while 13/13/2024 fits neither. A value
// with too few characters, such as 12/05/20, gets the message about places instead of the one
// about real dates. Both an empty text and "__", the unset value, are taken whatever the mask
// demands.
const ValueRow kValues[] = {
    {"any text without a mask", "", "12 and more", ""},
    {"nothing typed", "!99/99/0000;1;_", "", ""},
    {"the unset value", "99999;0;_", "__", ""},
    {"a whole number", "#9999;1;_", "-1234", ""},
    {"a number with a plus", "#9999;1;_", "+12", ""},
    {"a sign inside", "#####;1;_", "12-3",
     "\"12-3\" is not a number: type digits, with a point before the decimals and a sign in "
     "front, as in -1234.5"},
    {"decimals", "9999.99;1;_", "12.5", ""},
    {"a gap between digits", "99999;0;_", "1 3",
     "\"1 3\" is not a number: type digits, with a point before the decimals and a sign in "
     "front, as in -1234.5"},
    {"a real date, day first", "!99/99/0000;1;_", "31/12/2024", ""},
    {"a real date, month first", "!99/99/0000;1;_", "12/31/2024", ""},
    {"a day of a leap year", "!99/99/0000;1;_", "29/02/2024", ""},
    {"the 29th of February of another year", "!99/99/0000;1;_", "29/02/2023",
     "\"29/02/2023\" is not a real date"},
    {"no month 13 either way round", "!99/99/0000;1;_", "13/13/2024",
     "\"13/13/2024\" is not a real date"},
    {"no day 0", "!99/99/0000;1;_", "00/05/2024", "\"00/05/2024\" is not a real date"},
    {"a date saved without its separators", "99/99/0000;0;_", "31042024",
     "\"31/04/2024\" is not a real date"},
    {"the year first", "0000/99/99;1;_", "2024/02/30", "\"2024/02/30\" is not a real date"},
    {"the year first, a real date", "0000/99/99;1;_", "2024/12/01", ""},
    {"an incomplete year", "!99/99/0000;1;_", "12/05/20",
     "The value is incomplete: fill the places __/__/____ requires"},
    {"a date and a real time", "!99/99/0000 90:00;1;_", "01/02/2024 23:59", ""},
    {"a date and hour 24", "!99/99/0000 90:00;1;_", "01/02/2024 24:00",
     "\"01/02/2024 24:00\" is not a real time of day"},
    {"an incomplete code", "LL-000;1;_", "AB-12",
     "The value is incomplete: fill the places __-___ requires"},
    {"a complete code", "LL-000;1;_", "AB-123", ""},
};

INSTANTIATE_TEST_SUITE_P(Values, CheckedValue, ::testing::ValuesIn(kValues), test::RowName());

struct UnsetRow
{
    const char *name;
    TComparison comparison;
    // "__" stands for an unset value in both value columns; it is not an empty text.
    const char *value1;
    const char *value2;
    TUnsetValue unset;
    const char *note;
};

void PrintTo(const UnsetRow &r, std::ostream *os)
{
    *os << r.name;
}

class UnsetValue : public ::testing::TestWithParam<UnsetRow>
{
};

// What the statement makes of each of them: IS NULL wherever a value it needs is unset.
TEST_P(UnsetValue, IsNamedWithWhatTheStatementDoes)
{
    // The criterion finds its label through the field's name, so the name set here and the one
    // given to the criterion must be identical.
    TKorvex k;
    TKXField *field = k.Fields()->Add();
    field->SetName(QStringLiteral("CUSTOMER.DB->CREDIT"));
    field->SetDisplayLabel(QStringLiteral("Credit limit"));
    const UnsetRow &r = GetParam();
    const TKXCriterion criterion(QStringLiteral("CUSTOMER.DB->CREDIT"), r.comparison,
                                 QString::fromLatin1(r.value1), QString::fromLatin1(r.value2));
    // The two results are checked apart: which value is missing, then the sentence built from it.
    // The 3 is simply the row number the note has to repeat.
    EXPECT_EQ(UnsetValueOf(criterion), r.unset);
    EXPECT_EQ(UnsetValueNote(criterion, 3, *k.Fields()), QString::fromLatin1(r.note));
}

// Only values the comparison uses count: cmpLess with 5 and an unset second value needs no note,
// but cmpBetween with the same pair would. The negated comparisons are not turned round either:
// cmpNotEqual and cmpNotBetween without a value still select the rows where the field is empty.
const UnsetRow kUnset[] = {
    {"a value", cmpEqual, "10", "__", TUnsetValue::None, ""},
    {"no value", cmpGreater, "__", "__", TUnsetValue::Value,
     "Row 3 has no value: it selects the rows where Credit limit is empty."},
    {"not equal to no value", cmpNotEqual, "__", "__", TUnsetValue::Value,
     "Row 3 has no value: it selects the rows where Credit limit is empty."},
    {"is null needs none", cmpNull, "__", "__", TUnsetValue::None, ""},
    {"a range without its start", cmpBetween, "__", "9", TUnsetValue::FirstOfRange,
     "Row 3 has no first value: it selects the rows where Credit limit is empty."},
    {"a range without its end", cmpNotBetween, "1", "__", TUnsetValue::SecondOfRange,
     "Row 3 has no second value: it selects the rows where Credit limit is empty."},
    {"a whole range", cmpBetween, "1", "9", TUnsetValue::None, ""},
    {"a second value a single comparison ignores", cmpLess, "5", "__", TUnsetValue::None, ""},
};

INSTANTIATE_TEST_SUITE_P(Criteria, UnsetValue, ::testing::ValuesIn(kUnset), test::RowName());

TEST(UnsetValuesQuestion, AsksOnceForAllRowsAndNamesAFew)
{
    TKorvex k;
    for (const char *name : {"T.DB->A", "T.DB->B"}) {
        TKXField *field = k.Fields()->Add();
        field->SetName(QString::fromLatin1(name));
        field->SetDisplayLabel(QString::fromLatin1(name).right(1));
    }
    // A report without criteria gives an empty question, which means there is nothing to ask.
    TKXReport report(nullptr);
    EXPECT_EQ(UnsetValuesQuestion(report, *k.Fields()), QString());

    // Moves to the last line before each insertion, so the lines follow in the order of the calls;
    // the row numbers expected below depend on that.
    const auto add = [&report](TKXLineVariant line) {
        report.SetCurrentIndex(report.Count() - 1);
        report.NewLine(std::move(line), 0);
    };
    add(TKXCriterion(QStringLiteral("T.DB->A"), cmpEqual, QStringLiteral("1")));
    add(TKXCriterion(QStringLiteral("T.DB->B"), cmpBetween, QStringLiteral("1")));
    // A list line holds no value and is never named, yet it takes up a number: the criterion
    // before it is row 1 and the next one added is row 3.
    add(TKXListTop(lkAny));
    EXPECT_EQ(UnsetValuesQuestion(report, *k.Fields()),
              QStringLiteral("Row 1 has no second value: it selects the rows where B is empty. "
                             "Go on?"));

    // A field the component lost is named by its identifier.
    add(TKXCriterion(QStringLiteral("T.DB->GONE")));
    EXPECT_EQ(UnsetValuesQuestion(report, *k.Fields()),
              QStringLiteral("Row 1 has no second value: it selects the rows where B is empty.\r"
                             "Row 3 has no value: it selects the rows where T.DB->GONE is empty. "
                             "Go on?"));

    // Six rows are all named; from seven on, five are, and the rest counted.
    for (int i = 0; i < 4; ++i)
        add(TKXCriterion(QStringLiteral("T.DB->A")));
    // Unset so far are B, GONE and four times A: six rows, six lines, no counting line.
    EXPECT_EQ(UnsetValuesQuestion(report, *k.Fields()).split(u'\r').size(), 6);
    add(TKXCriterion(QStringLiteral("T.DB->A")));
    const QStringList lines = UnsetValuesQuestion(report, *k.Fields()).split(u'\r');
    // Seven unset rows also make six lines, five named and one counting the other 7 - 5 = 2, so
    // the size alone can't tell the cases apart. ASSERT ends the test here if the size is wrong,
    // before at() reaches past the end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(4), QStringLiteral("Row 6 has no value: it selects the rows where A is empty."));
    EXPECT_EQ(lines.at(5), QStringLiteral("And 2 more rows without a value. Go on?"));
}

} // namespace
