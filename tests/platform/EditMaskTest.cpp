/*
 * Checks the input mask code through tables of rows, where googletest runs one test per row, and a
 * few single tests for what a table cannot show. Formatting tests put a value into a mask and
 * compare the displayed text. Field tests read the parts after the mask proper, once with the free
 * helper functions and once with a parsed TEditMask, and expect both to agree. Value tests follow
 * the path of an edit: Place turns text into contents with one character per position, Value turns
 * contents into the text to store, and Place must restore the same contents from that.
 */
#include "mask/EditMask.h"

#include "TestSupport.h"

#include <ostream>

using namespace korvex::platform;

namespace {

// Test strings are UTF-8 bytes, so a row may spell a character with escapes: the two bytes
// \xd9\xa3 arrive in the mask code as one QChar, not two.
QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The sample lines of the input mask editor: description, sample input, mask, and what the
// right column shows.
struct Sample
{
    const char *name;
    const char *description;
    const char *input;
    const char *mask;
    const char *shown;
    // googletest finds this friend through argument-dependent lookup and prints the row with it.
    // Without it a failure would show the raw bytes of the struct, which are mostly pointers.
    friend void PrintTo(const Sample &s, std::ostream *os) { *os << s.description; }
};
const Sample Samples[] = {
    {"Phone", "Phone", "4155551212", "!\\(999\\)000-0000;1;_", "(415)555-1212"},
    {"Extension", "Extension", "15450", "!99999;1;_", "15450"},
    {"SocialSecurity", "Social Security", "555555555", "000\\-00\\-0000;1;_", "555-55-5555"},
    {"ShortZipCode", "Short Zip Code", "90504", "00000;1;_", "90504"},
    {"LongZipCode", "Long Zip Code", "905040000", "00000\\-9999;1;_", "90504-0000"},
    {"Date", "Date", "062794", "!99/99/00;1;_", "06/27/94"},
    {"LongTime", "Long Time", "090515PM", "!90:00:00>LL;1;_", "09:05:15PM"},
    {"ShortTime", "Short Time", "1345", "!90:00;1;_", "13:45"},
};

// The save flag of a sample mask turned into "not saved", as the sample list draws it.
QString WithoutSavedLiterals(const QString &mask)
{
    // Works on a mask that ends in a one-character flag, a separator and a one-character blank. In
    // "00000;1;_" the size is 9, so index 6 is the '1' and the result is "00000;0;_". A mask with
    // a longer or missing field would get the wrong character replaced.
    QString flagged = mask;
    flagged[flagged.size() - 3] = MaskNoSave;
    return flagged;
}

using SampleMaskTest = ::testing::TestWithParam<Sample>;

TEST_P(SampleMaskTest, FormatsItsSampleInput)
{
    const Sample &s = GetParam();
    const QString mask = Q(s.mask);
    // With literals not saved, the input holds typed characters alone and the mask supplies the
    // rest: "1345" in "!90:00" gains its colon and shows as "13:45".
    EXPECT_EQ(FormatMaskText(WithoutSavedLiterals(mask), Q(s.input)), Q(s.shown));
    // A raw value also finds its places when the mask saves literals.
    EXPECT_EQ(FormatMaskText(mask, Q(s.input)), Q(s.shown));
    // So does the value written with its literals.
    EXPECT_EQ(FormatMaskText(mask, Q(s.shown)), Q(s.shown));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleMaskTest, ::testing::ValuesIn(Samples),
                         korvex::test::RowName());

struct FormatRow
{
    const char *name;
    // The mask, value and shown strings all pass through Q, so they are read as UTF-8.
    const char *mask;
    const char *value;
    const char *shown;
    friend void PrintTo(const FormatRow &r, std::ostream *os) { *os << r.name; }
};

using FormatMaskTextTest = ::testing::TestWithParam<FormatRow>;

TEST_P(FormatMaskTextTest, PlacesTheValueCharacters)
{
    const FormatRow &row = GetParam();
    EXPECT_EQ(FormatMaskText(Q(row.mask), Q(row.value)), Q(row.shown));
}

// The save flag decides whether a value character may match a literal. The mask "\100" is a
// literal 1 and two digit places. With ";0" the value "12" fills both places and shows "112"; with
// ";1" its 1 is taken as the literal, the 2 goes to the first place and "12_" is left. In
// "00-00;0" the dash of "12-34" lands on the third digit place and leaves it empty, the 3 takes
// the fourth, and the 4 has no place. Escaped bytes before an "a" are split into two strings, as
// the hex escape would swallow the letter.
const FormatRow FormatRows[] = {
    // without positions the value comes back as it is
    {"NoMask", "", "abc", "abc"},
    {"OnlyTrailingFields", ";0;_", "abc", "abc"},
    {"OnlySwitches", "!><", "abc", "abc"},
    // short values: empty places last, or first with '!'
    {"ShortValueEmptyPlacesLast", "000", "12", "12_"},
    {"ShortValueAlignedRight", "!000", "12", "_12"},
    {"EmptyValue", "000;0", "", "___"},
    {"AlignedRightWithItsOwnBlank", "!999;0;*", "7", "**7"},
    {"SpaceAsBlank", "999;1; ", "7", "7  "},
    // values longer than the mask lose their end, or their start with '!'
    {"LongValueLosesItsEnd", "00", "1234", "12"},
    {"LongValueAlignedRightLosesItsStart", "!00", "1234", "34"},
    // characters that do not fit leave their place empty; a space always does
    {"LetterInADigitPlace", "000", "1a3", "1_3"},
    {"DigitInALetterPlace", "LLL", "a1c", "a_c"},
    {"SignInALetterOrDigitPlace", "AAA", "a1-", "a1_"},
    {"SignsInSignPlaces", "###", "+-5", "+-5"},
    {"LetterInASignPlace", "#", "x", "_"},
    {"SpaceInAnOptionalCharacterPlace", "ccc", "a b", "a_b"},
    {"TabInACharacterPlace", "CCC", "a\tb", "a_b"},
    // ARABIC-INDIC DIGIT THREE is not a digit here
    {"ArabicIndicDigit", "0", "\xd9\xa3", "_"},
    {"LettersBeyondAscii", "LL", "\xc3\xa9\xc3\x9f", "\xc3\xa9\xc3\x9f"},
    // case conversion runs until the next switch
    {"CaseSwitchesInTurn", ">LL<LL<>LL", "abCDeF", "ABcdeF"},
    {"UpperCaseAcrossADigit", ">c9c", "a1b", "A1B"},
    {"LowerCase", "<CC", "AB", "ab"},
    {"UpperCaseBeyondAscii", ">LL", "\xc3\xa9" "a", "\xc3\x89" "A"},
    {"NoConversionThenUpperCase", "<>L>L", "ab", "aB"},
    // literals: ':' and '/', '_' as a space, '\' before a mask character or at the end
    {"TimeSeparator", "00:00;0", "1230", "12:30"},
    {"DateSeparator", "00/00;0", "1230", "12/30"},
    {"UnderscoreIsASpace", "00_00;0", "1234", "12 34"},
    {"EscapedMaskCharacters", "\\0\\L0;0", "5", "0L5"},
    {"EscapedBackslash", "\\\\0;0", "7", "\\7"},
    {"BackslashAtTheEnd", "00\\", "12", "12\\"},
    {"EscapedSeparator", "0\\;0;0", "12", "1;2"},
    {"EscapedAlignment", "\\!00;0", "1", "!1_"},
    {"OnlyLiterals", "xyz", "q", "xyz"},
    // a value without literals never matches them; a value with them does
    {"RawValueBesideADigitLiteral", "\\100;0", "12", "112"},
    {"SavedLiteralMissingFromTheValue", "\\100;1", "12", "12_"},
    {"SavedLiteralInTheValue", "\\100;1", "112", "112"},
    {"ParenthesesInTheValue", "\\(000\\)", "(123)", "(123)"},
    {"ParenthesesFromTheMask", "\\(000\\)", "123", "(123)"},
    {"DashInTheValue", "00-00", "12-34", "12-34"},
    {"DashFromTheMask", "00-00", "1234", "12-34"},
    {"DashInAValueWithoutLiterals", "00-00;0", "12-34", "12-_3"},
    // fields after the blank are ignored
    {"FieldsAfterTheBlankIgnored", "0;1;*;x", "", "*"},
};

INSTANTIATE_TEST_SUITE_P(Masks, FormatMaskTextTest, ::testing::ValuesIn(FormatRows),
                         korvex::test::RowName());

struct FieldsRow
{
    const char *name;
    const char *mask;
    bool save;
    char16_t blank;
    // Counted from one, so that 0 can mean "no separator": "000;0" gives 4, although the semicolon
    // has index 3, and a mask that begins with its separator gives 1.
    qsizetype separator;
    friend void PrintTo(const FieldsRow &r, std::ostream *os) { *os << r.name; }
};

using MaskFieldsTest = ::testing::TestWithParam<FieldsRow>;

// The helpers take the mask as a string, TEditMask parses it. Both readings of the save flag and
// the blank are held to the same row, so a change to one of them alone fails here.
TEST_P(MaskFieldsTest, HelpersReadTheTrailingFields)
{
    const FieldsRow &row = GetParam();
    const QString mask = Q(row.mask);
    EXPECT_EQ(MaskGetMaskSave(mask), row.save);
    EXPECT_EQ(MaskGetMaskBlank(mask).unicode(), row.blank);
    EXPECT_EQ(MaskGetFldSeparator(mask), row.separator);
    const TEditMask parsed(mask);
    EXPECT_EQ(parsed.SavesLiterals(), row.save);
    EXPECT_EQ(parsed.Blank().unicode(), row.blank);
}

// Literals are saved unless the flag field starts with '0': an empty field and "x" save, "01" does
// not. A missing or empty blank field gives '_'. The separator search has to step over escaped
// pairs: in "0\;0;0;-" the first semicolon is a literal and the one at position 5 ends the mask
// proper, while in "\\;0" the backslash escapes a backslash and the semicolon does separate.
const FieldsRow FieldsRows[] = {
    {"Empty", "", true, u'_', 0},
    {"NoFields", "000", true, u'_', 0},
    {"SavesWithUnderscore", "!99999;1;_", true, u'_', 7},
    {"NoSaveWithStar", "!99999;0;*", false, u'*', 7},
    {"NoSaveWithoutBlank", "000;0", false, u'_', 4},
    {"EmptySaveFlag", "000;;#", true, u'#', 4},
    {"EmptyBlank", "000;1;", true, u'_', 4},
    {"SpaceBlank", "000;1; ", true, u' ', 4},
    {"OtherSaveFlagSaves", "000;x;_", true, u'_', 4},
    {"SaveFlagStartingWithZero", "000;01;_", false, u'_', 4},
    {"FieldAfterTheBlank", "0;1;*;x", true, u'*', 2},
    {"OnlyFields", ";0;x", false, u'x', 1},
    // an escaped separator belongs to the mask proper
    {"EscapedSeparatorInTheMask", "0\\;0;0;-", false, u'-', 5},
    {"EscapedBackslashBeforeTheSeparator", "\\\\;0", false, u'_', 3},
    {"BackslashAtTheEnd", "00\\", true, u'_', 0},
    {"EscapedSeparatorAtTheEnd", "00\\;", true, u'_', 0},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskFieldsTest, ::testing::ValuesIn(FieldsRows),
                         korvex::test::RowName());

TEST(EditMaskTest, FieldCharacters)
{
    // These characters are part of the stored mask text, so changing one would change how existing
    // masks are read.
    EXPECT_EQ(MaskFieldSeparator, QChar(u';'));
    EXPECT_EQ(MaskNoSave, QChar(u'0'));
}

TEST(EditMaskTest, ParsingGivesOnePositionPerPlace)
{
    // Builds an input position and leaves its Literal at the default; the lambda after it sets
    // Literal alone and leaves the input kind at its default.
    const auto input = [](TMaskInput kind, bool required, TMaskCase conversion) {
        TMaskPosition p;
        p.Input = kind;
        p.Required = required;
        p.Case = conversion;
        return p;
    };
    const auto literal = [](char16_t c) {
        TMaskPosition p;
        p.Literal = QChar(c);
        return p;
    };
    using I = TMaskInput;
    using K = TMaskCase;
    // Uses each kind of mask character once. The '!' and the case switches take no position, and
    // '!' still counts after a leading literal. "<>" ends the lower case begun before "Aa", so the
    // places from C on convert nothing. That leaves 15 positions.
    const TEditMask mask(Q("-!>Ll<Aa<>Cc09#:/_\\L\\;;0;*"));
    const QList<TMaskPosition> expected = {
        literal(u'-'),
        input(I::Letter, true, K::Upper),        input(I::Letter, false, K::Upper),
        input(I::LetterOrDigit, true, K::Lower), input(I::LetterOrDigit, false, K::Lower),
        input(I::Character, true, K::None),      input(I::Character, false, K::None),
        input(I::Digit, true, K::None),          input(I::Digit, false, K::None),
        input(I::DigitOrSign, false, K::None),
        literal(u':'), literal(u'/'), literal(u' '), literal(u'L'), literal(u';'),
    };
    EXPECT_TRUE(mask.Positions() == expected);
    // The comparison above reports just true or false; the sizes tell whether a position was lost
    // or added.
    EXPECT_EQ(mask.Positions().size(), expected.size());
    EXPECT_TRUE(mask.AlignsRight());
    EXPECT_FALSE(mask.SavesLiterals());
    EXPECT_EQ(mask.Blank(), QChar(u'*'));
    // Indexes count literals too: the dash is 0, the input places run from L at 1 to # at 9, and
    // five literals follow.
    EXPECT_EQ(mask.FirstInput(), 1);
    EXPECT_EQ(mask.LastInput(), 9);

    EXPECT_TRUE(TEditMask().IsEmpty());
    // Switches and trailing fields make no positions, so such a mask is as empty as a default one.
    EXPECT_TRUE(TEditMask(Q("!<>;1;_")).IsEmpty());
    const TEditMask literalsOnly(Q("xy"));
    EXPECT_FALSE(literalsOnly.IsEmpty());
    // A mask of literals is not empty but has nowhere to type. Callers have to expect -1 before
    // using these as indexes.
    EXPECT_EQ(literalsOnly.FirstInput(), -1);
    EXPECT_EQ(literalsOnly.LastInput(), -1);
    EXPECT_FALSE(TEditMask(Q("000")).AlignsRight());
}

struct ValueRow
{
    const char *name;
    const char *mask;
    // The text given to Place, as if typed; value is what should then be stored.
    const char *placed;
    const char *value;
    friend void PrintTo(const ValueRow &r, std::ostream *os) { *os << r.name; }
};

using MaskValueTest = ::testing::TestWithParam<ValueRow>;

TEST_P(MaskValueTest, LeavesOutTheEmptyEndAndRoundTrips)
{
    const ValueRow &row = GetParam();
    const TEditMask mask(Q(row.mask));
    const QString contents = mask.Place(Q(row.placed));
    // Contents hold one character per position, literals included, whatever the length of the
    // text. The checks below depend on that, so the test stops here if it fails.
    ASSERT_EQ(contents.size(), mask.Positions().size());
    const QString value = mask.Value(contents);
    EXPECT_EQ(value, Q(row.value));
    // The stored text must lead back to the same places. A gap is written as a space, and a space
    // placed again leaves a gap: "1 3" in "000" keeps its 3 in the last place.
    EXPECT_EQ(mask.Place(value), contents);
}

// Value drops the empty end together with the literals inside it: "90504" has no dash. With '!'
// the empty start goes instead. "55512" in the phone mask leaves the area code and two more places
// empty, so the opening parenthesis stays, everything up to the first 5 goes, and "(5-5512"
// results. This is also why "13:4 " keeps its final space: with '!' the end is not cut.
const ValueRow ValueRows[] = {
    {"EmptyContents", "000;1;_", "", ""},
    {"EmptyBetweenLiterals", "\\(000\\);1;_", "", ""},
    {"Full", "000;1;_", "123", "123"},
    {"GapInTheMiddle", "000;1;_", "1 3", "1 3"},
    {"GapAtTheStart", "000;1;_", " 23", " 23"},
    {"EmptyEnd", "000;1;_", "1", "1"},
    {"OptionalPartEmpty", "00000\\-9999;1;_", "90504", "90504"},
    {"OptionalPartFilled", "00000\\-9999;1;_", "905041234", "90504-1234"},
    {"OptionalPartWithoutLiterals", "00000\\-9999;0;_", "905041234", "905041234"},
    {"OptionalPartHalfFilled", "00000\\-9999;0;_", "9050412", "9050412"},
    {"PhoneWithLiterals", "!\\(999\\)000-0000;1;_", "4155551212", "(415)555-1212"},
    {"PhoneWithoutLiterals", "!\\(999\\)000-0000;0;_", "4155551212", "4155551212"},
    // with '!' the empty start goes, the mask's leading literals stay
    {"AlignedRightKeepsLeadingLiterals", "!\\(999\\)000-0000;1;_", "55512", "(5-5512"},
    {"ShortTime", "!90:00;1;_", "945", "9:45"},
    {"ShortTimeWithoutLiterals", "!90:00;0;_", "945", "945"},
    {"TimeWithAnEmptyEnd", "!90:00;1;_", "13:4 ", "13:4 "},
    // literals after the last input position stay with a value
    {"TrailingLiteralStays", "999%;1;_", "12", "12%"},
    {"TrailingLiteralNotSaved", "999%;0;_", "12", "12"},
    {"SpaceLiteralAfterTheValue", "0_0;1;_", "1", "1"},
    {"UpperCase", ">LL;1;_", "ab", "AB"},
    {"OnlyLiterals", "xy;1;_", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskValueTest, ::testing::ValuesIn(ValueRows),
                         korvex::test::RowName());

TEST(EditMaskTest, ShownAndEmptyContentsKeepTheLiterals)
{
    const TEditMask mask(Q("\\(000\\)_0;1;#"));
    const QString empty = mask.EmptyContents();
    // Stops before the indexing below if the length is wrong. The seven places are "(", three
    // digits, ")", the space written as '_', and one more digit.
    ASSERT_EQ(empty.size(), 7);
    EXPECT_EQ(empty[0], QChar(u'('));
    // An empty input place is a null character, not the blank. Shown puts in '#', so the blank
    // cannot be mistaken for typed text.
    EXPECT_TRUE(empty[1].isNull());
    EXPECT_EQ(empty[5], QChar(u' '));
    EXPECT_EQ(mask.Shown(empty), Q("(###) #"));
    EXPECT_EQ(mask.Shown(mask.Place(Q("12"))), Q("(12#) #"));
    // The mask saves literals, yet contents without any input store nothing, not "() ".
    EXPECT_EQ(mask.Value(empty), QString());
}

TEST(EditMaskTest, AcceptChecksTheClassAndConvertsTheCase)
{
    TMaskPosition digit;
    digit.Input = TMaskInput::Digit;
    EXPECT_EQ(digit.Accept(u'7'), QChar(u'7'));
    // A null character is the refusal, so a caller must test for it before storing the result.
    EXPECT_TRUE(digit.Accept(u'x').isNull());
    // A space is refused here as well, although placing text takes it as an empty place.
    EXPECT_TRUE(digit.Accept(u' ').isNull());

    TMaskPosition upper;
    upper.Input = TMaskInput::LetterOrDigit;
    upper.Case = TMaskCase::Upper;
    EXPECT_EQ(upper.Accept(u'q'), QChar(u'Q'));
    EXPECT_EQ(upper.Accept(u'4'), QChar(u'4'));
    EXPECT_TRUE(upper.Accept(u'-').isNull());

    TMaskPosition literal;
    literal.Literal = u'x';
    // A literal position takes no input, not even its own character.
    EXPECT_TRUE(literal.Accept(u'x').isNull());

    TMaskPosition any;
    any.Input = TMaskInput::Character;
    EXPECT_EQ(any.Accept(u'%'), QChar(u'%'));
    // The widest input class still keeps out control characters, as the tab row of the formatting
    // table shows for a whole value.
    EXPECT_TRUE(any.Accept(u'\n').isNull());
    EXPECT_TRUE(any.Accept(QChar(0xD800)).isNull()); // half of a surrogate pair
}

} // namespace
