/*
 * Checks single-byte code pages in both directions: bytes to UTF-16 text with Decode and CharOf,
 * and back with Encode and CanEncode. The built-in pages are compared with listed characters, with
 * each other and with their own round trip. Custom pages are made from a table of 128 characters
 * for the bytes from 0x80 up, and tables that could not be reversed must be refused by the
 * constructor.
 */
#include "rtl/CodePage.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

#include <QSet>

using korvex::platform::EInvalidOperation;
using korvex::platform::TCodePage;

namespace {

// Each byte's value equals its position, so in the decoded text at(b) is the character of byte b.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// Entry i belongs to byte 0x80 + i and maps it to itself; the tests change single entries to make
// their own pages.
std::array<char16_t, 128> latin1Half()
{
    std::array<char16_t, 128> half{};
    for (int i = 0; i < 128; ++i)
        half[std::size_t(i)] = char16_t(0x80 + i);
    return half;
}

} // namespace

TEST(CodePageTest, Windows1252DecodesThePublishedChart)
{
    struct Case { unsigned char byte; char16_t character; };
    const Case cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F},
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019},
        {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
        {0x9E, 0x017E}, {0x9F, 0x0178},
        // unassigned bytes stand for the C1 control of the same value
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0xA0, 0x00A0}, {0xA4, 0x00A4}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    const TCodePage &page = TCodePage::Windows1252();
    EXPECT_EQ(page.Name(), "Windows-1252");
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.byte));
        const QString text = page.Decode(QByteArray(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.character);
        QByteArray back;
        EXPECT_TRUE(page.Encode(text, &back));
        EXPECT_EQ(back, QByteArray(1, char(c.byte)));
    }
}

TEST(CodePageTest, EveryByteRoundTripsThroughADistinctCharacter)
{
    for (const TCodePage *page :
         {&TCodePage::Windows1252(), &TCodePage::Latin1(), &TCodePage::Latin9()}) {
        SCOPED_TRACE(page->Name().toStdString());
        const QString text = page->Decode(allBytes());
        ASSERT_EQ(text.size(), 256);
        QSet<QChar> distinct(text.begin(), text.end());
        EXPECT_EQ(distinct.size(), 256);
        QByteArray back;
        // A value no position can have, so that any write to it on success is noticed.
        qsizetype bad = -2;
        EXPECT_TRUE(page->Encode(text, &back, &bad));
        EXPECT_EQ(back, allBytes());
        EXPECT_EQ(bad, -2) << "badPosition is only set on failure";
    }
}

// Decoding goes by blocks of bytes where it can: every byte must still become its own
// character, wherever it stands in a text of any length, also in a string used before.
TEST(CodePageTest, EveryByteDecodesAsItselfAtEveryPlaceOfALongText)
{
    QByteArray bytes;
    // 7919 is odd, so 256 successive steps reach each byte value once, and i / 256 shifts the next
    // run by one: i = 0 gives 0, i = 1 gives 239, i = 256 gives 1. A byte therefore does not keep
    // the same place in successive runs of 256.
    for (int i = 0; i < 3000; ++i)
        bytes.append(char((i * 7919 + i / 256) % 256));
    // Maps 0x80 to 0xFF onto U+0100 to U+017F. Code that merely widened a byte would pass on
    // Latin1 but fails here for each upper byte.
    const TCodePage halfEuro(QStringLiteral("every upper byte moved"), [] {
        std::array<char16_t, 128> half{};
        for (int i = 0; i < 128; ++i)
            half[std::size_t(i)] = char16_t(0x100 + i);
        return half;
    }());
    for (const TCodePage *page : {&TCodePage::Windows1252(), &TCodePage::Latin1(),
                                  &TCodePage::Latin9(), &halfEuro}) {
        SCOPED_TRACE(page->Name().toStdString());
        // Starts longer than the short pieces and is reused through all rounds; length 0 also
        // follows 2800, so characters left from an earlier text would show.
        QString reused = QStringLiteral("something longer than some of the pieces");
        for (const qsizetype from : {0, 1, 7, 15, 16, 17, 100}) {
            // The lengths lie on and beside 16 and 32, where whole blocks and remainders meet. The
            // furthest end, 100 + 2800 = 2900, stays inside the 3000 bytes, as sliced requires.
            for (const qsizetype length : {0, 1, 15, 16, 17, 31, 32, 33, 1000, 2800}) {
                const QByteArrayView piece = QByteArrayView(bytes).sliced(from, length);
                QString expected;
                for (const char b : piece)
                    expected += page->CharOf(static_cast<unsigned char>(b));
                page->Decode(piece, reused);
                ASSERT_EQ(reused, expected) << from << ", " << length;
                ASSERT_EQ(page->Decode(piece.toByteArray()), expected) << from << ", " << length;
            }
        }
    }
}

TEST(CodePageTest, Latin1IsTheIdentity)
{
    const TCodePage &page = TCodePage::Latin1();
    EXPECT_EQ(page.Name(), "ISO-8859-1");
    const QString text = page.Decode(allBytes());
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(text.at(b).unicode(), b);
}

TEST(CodePageTest, Latin9DiffersFromLatin1InEightPlaces)
{
    const TCodePage &page = TCodePage::Latin9();
    EXPECT_EQ(page.Name(), QStringLiteral("ISO-8859-15"));
    const QByteArray bytes = allBytes();
    const QString latin9 = page.Decode(bytes);
    const QString latin1 = TCodePage::Latin1().Decode(bytes);
    struct Change { unsigned char byte; char16_t character; };
    const Change changes[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                              {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};
    int differing = 0;
    // Counting the differences makes sure that no byte outside the list below differs as well.
    for (int b = 0; b < 256; ++b)
        differing += latin9.at(b) != latin1.at(b);
    EXPECT_EQ(differing, 8);
    for (const Change &c : changes) {
        EXPECT_EQ(latin9.at(c.byte), QChar(c.character)) << int(c.byte);
        EXPECT_EQ(page.CharOf(c.byte), QChar(c.character)) << int(c.byte);
    }
    // Byte 0xA4 now stands for the euro sign, which leaves U+00A4 without a byte.
    EXPECT_FALSE(page.CanEncode(QChar(0x00A4)));
}

TEST(CodePageTest, EncodeStopsAtTheFirstCharacterThePageCannotHold)
{
    struct Case { const TCodePage *page; QString text; qsizetype bad; QByteArray before; };
    // Positions count UTF-16 units, and the first failure is the one reported: in the first text
    // 2, not 4. The emoji is a surrogate pair, so position 1 is its first half. The bytes encoded
    // before the failure stay in the output, as the last column expects.
    const Case cases[] = {
        {&TCodePage::Windows1252(), QStringLiteral("ab\u4E2Dc\u4E2D"), 2, "ab"},
        {&TCodePage::Windows1252(), QStringLiteral("\u00A4\U0001F600"), 1, "\xA4"},
        {&TCodePage::Windows1252(), QStringLiteral("x\u0080"), 1, "x"}, // € owns 0x80
        {&TCodePage::Latin1(), QStringLiteral("caf\u00E9 \u20AC"), 5, "caf\xE9 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QByteArray bytes;
        qsizetype bad = -1;
        EXPECT_FALSE(c.page->Encode(c.text, &bytes, &bad));
        EXPECT_EQ(bad, c.bad);
        EXPECT_EQ(bytes, c.before);
        EXPECT_FALSE(c.page->CanEncode(c.text.at(c.bad)));
        // The output may be null and the position left out when just the answer is wanted.
        EXPECT_FALSE(c.page->Encode(c.text, nullptr));
    }
}

TEST(CodePageTest, CanEncodeFollowsTheTable)
{
    const TCodePage &cp1252 = TCodePage::Windows1252();
    EXPECT_TRUE(cp1252.CanEncode(QChar(0x20AC)));
    EXPECT_TRUE(cp1252.CanEncode(QChar(0x0081)));
    EXPECT_TRUE(cp1252.CanEncode(QChar(u'z')));
    EXPECT_FALSE(cp1252.CanEncode(QChar(0x0080)));
    EXPECT_FALSE(cp1252.CanEncode(QChar(0x0100)));
    EXPECT_FALSE(cp1252.CanEncode(QChar(0xD83D))); // half of a surrogate pair
    EXPECT_TRUE(TCodePage::Latin1().CanEncode(QChar(0x0080)));
    EXPECT_FALSE(TCodePage::Latin1().CanEncode(QChar(0x20AC)));
}

TEST(CodePageTest, ACustomTableIsUsedBothWays)
{
    auto half = latin1Half();
    // The table starts at byte 0x80, so 0xA4 is entry 0x24. Replacing its character also takes
    // U+00A4 out of the reverse direction, as the last check shows.
    half[0xA4 - 0x80] = 0x20AC; // as ISO 8859-15
    const TCodePage page(QStringLiteral("ISO-8859-15"), half);
    EXPECT_EQ(page.Decode("\xA4"), QStringLiteral("\u20AC"));
    QByteArray bytes;
    EXPECT_TRUE(page.Encode(QStringLiteral("\u20AC\u00E9"), &bytes));
    EXPECT_EQ(bytes, "\xA4\xE9");
    EXPECT_FALSE(page.CanEncode(QChar(0x00A4)));
}

TEST(CodePageTest, ATableThatIsNotOneToOneIsRefused)
{
    struct Case { int byte; char16_t character; QString message; };
    // Each row breaks the reverse mapping or the text itself: U+00C0 already belongs to byte 0xC0,
    // U+0041 to the ASCII byte 0x41, and U+DC00 is half of a surrogate pair and no character
    // alone.
    const Case cases[] = {
        {0xC1, 0x00C0, QStringLiteral("Code page Broken: U+00C0 is given for two bytes")},
        {0x90, u'A', QStringLiteral("Code page Broken: byte 0x90 cannot stand for U+0041")},
        {0x90, 0xDC00, QStringLiteral("Code page Broken: byte 0x90 cannot stand for U+DC00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto half = latin1Half();
        half[std::size_t(c.byte - 0x80)] = c.character;
        try {
            TCodePage page(QStringLiteral("Broken"), half);
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidOperation &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}
