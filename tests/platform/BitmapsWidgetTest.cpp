/*
 * Checks bitmap resources from loading by name to the pixels a button shows. The expected pictures
 * are not stored: Half cuts them out of the loaded bitmap, Argb brings both sides to one pixel
 * format, and ShowsImage searches a grab of the widget for them. The parameterized tests run over
 * the Glyphs table, whose bitmaps hold a normal and a greyed image side by side. The remaining
 * tests cover the icon modes made from one, two or four images, the palette pictures in the source
 * tree, and refused names and counts.
 */
#include "gui/Bitmaps.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

using namespace korvex::platform;

namespace {

// The size is that of the whole bitmap with both images, so 36 x 18 means two of 18 x 18.
struct GlyphResource
{
    const char *name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// otherwise failures would print raw bytes.
void PrintTo(const GlyphResource &r, std::ostream *os) { *os << r.name; }

const GlyphResource Glyphs[] = {
    {"KXOK", 36, 18},      {"KXABORT", 36, 18}, {"KXHELP", 36, 18},
    {"KXPREVIEW", 32, 16}, {"KXUP", 32, 16},    {"KXDOWN", 32, 16},
};

// QImage's comparison treats images of different formats as unequal, so both sides of a comparison
// have to pass through here.
QImage Argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Index 0 is the normal image and 1 the greyed one; for a width of 36, index 1 starts at x = 18.
QImage Half(const QPixmap &bitmap, int index)
{
    const int width = bitmap.width() / 2;
    return Argb(bitmap.copy(index * width, 0, width, bitmap.height()));
}

// Colours are told apart with their alpha, so the clear background counts as one of the sixteen.
int ColourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

bool HasTransparentPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                return true;
    return false;
}

// The colour count in the header of an XPM file ("w h colours chars-per-pixel").
int XpmHeaderColours(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    // Takes the first quoted run of four numbers: "36 18 5 1" gives 5. No match gives -1, as does
    // a file that cannot be opened.
    const auto match =
        QRegularExpression(QStringLiteral("\"\\s*\\d+\\s+\\d+\\s+(\\d+)\\s+\\d+")).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// True when every opaque pixel of glyph shows unchanged somewhere in shot.
bool ShowsImage(const QImage &shot, const QImage &glyph)
{
    // Tries each offset at which the glyph fits: an 18 x 18 glyph in a 117 x 27 shot has 100 x 10
    // = 1000 of them. A glyph larger than the shot gives false. Clear pixels match anything,
    // because the button's face shows through them, and the inner loops stop at the first
    // mismatch.
    for (int top = 0; top + glyph.height() <= shot.height(); ++top)
        for (int left = 0; left + glyph.width() <= shot.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < glyph.height(); ++y)
                for (int x = 0; same && x < glyph.width(); ++x) {
                    const QRgb g = glyph.pixel(x, y);
                    same = qAlpha(g) == 0 || shot.pixel(left + x, top + y) == g;
                }
            if (same)
                return true;
        }
    return false;
}

QImage Shot(QWidget &widget) { return Argb(widget.grab()); }

} // namespace

using GlyphResourceTest = ::testing::TestWithParam<GlyphResource>;

TEST_P(GlyphResourceTest, LoadsWithItsExactSizeAndAtMostSixteenColours)
{
    const GlyphResource r = GetParam();
    const QPixmap bitmap = LoadBitmap(QString::fromLatin1(r.name));
    EXPECT_EQ(bitmap.size(), QSize(r.width, r.height));
    EXPECT_LE(ColourCount(Argb(bitmap)), 16);
    EXPECT_LE(XpmHeaderColours(QStringLiteral(":/korvex/bitmaps/") + QString::fromLatin1(r.name)),
              16);
    // The upper limit alone would also accept the -1 of a missing or unreadable header. The header
    // counts declared colours, ColourCount those in use.
    EXPECT_GT(XpmHeaderColours(QStringLiteral(":/korvex/bitmaps/") + QString::fromLatin1(r.name)),
              0);
}

TEST_P(GlyphResourceTest, HoldsADifferentGreyedImageBesideTheNormalOne)
{
    const QPixmap bitmap = LoadBitmap(QString::fromLatin1(GetParam().name));
    const QImage normal = Half(bitmap, 0);
    const QImage greyed = Half(bitmap, 1);
    EXPECT_NE(normal, greyed);
    for (const QImage &image : {normal, greyed}) {
        EXPECT_TRUE(HasTransparentPixel(image)) << "the background is transparent";
        EXPECT_GT(ColourCount(image), 1) << "the image shows something";
    }
    // The greyed image has no colour of its own: every pixel is grey, white, black or clear.
    for (int y = 0; y < greyed.height(); ++y)
        for (int x = 0; x < greyed.width(); ++x) {
            const QRgb p = greyed.pixel(x, y);
            // A clear pixel still carries colour values, but they are never seen, so they are left
            // out.
            if (qAlpha(p) != 0) {
                EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            }
        }
}

TEST_P(GlyphResourceTest, DisabledButtonShowsTheRightImageAndEnabledTheLeft)
{
    const GlyphResource r = GetParam();
    const QString name = QString::fromLatin1(r.name);
    const QPixmap bitmap = LoadBitmap(name);

    // GIVEN a button with the glyph
    QPushButton button(QStringLiteral("&OK"));
    button.resize(117, 27);
    SetGlyph(&button, name);
    EXPECT_EQ(button.iconSize(), QSize(r.width / 2, r.height));

    // WHEN it is enabled THEN it shows the normal image
    EXPECT_TRUE(ShowsImage(Shot(button), Half(bitmap, 0)));
    EXPECT_FALSE(ShowsImage(Shot(button), Half(bitmap, 1)));

    // WHEN it is disabled THEN its icon and what it shows are the greyed image
    button.setEnabled(false);
    // Without a pixmap for the disabled mode Qt would derive a grey one itself; equality with the
    // right half shows that the bitmap's own image is used.
    EXPECT_EQ(Argb(button.icon().pixmap(button.iconSize(), QIcon::Disabled)), Half(bitmap, 1));
    EXPECT_TRUE(ShowsImage(Shot(button), Half(bitmap, 1)));
    EXPECT_FALSE(ShowsImage(Shot(button), Half(bitmap, 0)));
}

INSTANTIATE_TEST_SUITE_P(Runtime, GlyphResourceTest, ::testing::ValuesIn(Glyphs), korvex::test::RowName());

TEST(Bitmaps, FlatChooserButtonsShowTheirArrowsGreyedWhenDisabled)
{
    for (const char *name : {"KXUP", "KXDOWN"}) {
        const QPixmap bitmap = LoadBitmap(QString::fromLatin1(name));
        QToolButton button;
        button.setAutoRaise(true);
        button.setFixedSize(24, 24);
        SetGlyph(&button, QString::fromLatin1(name));
        EXPECT_TRUE(ShowsImage(Shot(button), Half(bitmap, 0))) << name;
        button.setEnabled(false);
        EXPECT_TRUE(ShowsImage(Shot(button), Half(bitmap, 1))) << name;
    }
    // The two arrows are not the same picture.
    EXPECT_NE(Argb(LoadBitmap(QStringLiteral("KXUP"))), Argb(LoadBitmap(QStringLiteral("KXDOWN"))));
}

TEST(Bitmaps, PalettePicturesAreSmallSixteenColourPictures)
{
    for (const char *name : {"TKORVEX", "TKXCOMBOBOX"}) {
        // These pictures are read as files from the source tree, not as resources through
        // LoadBitmap.
        const QString path =
            QStringLiteral(KORVEX_SOURCE "/designtime/resources/%1.xpm").arg(QLatin1String(name));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(24, 24)) << name;
        EXPECT_LE(XpmHeaderColours(path), 16) << name;
        EXPECT_TRUE(HasTransparentPixel(image.convertToFormat(QImage::Format_ARGB32))) << name;
    }
}

TEST(Bitmaps, MissingOrMalformedNamesRaiseNamingTheResource)
{
    struct Case
    {
        QString name;
        QString message;
    };
    // There are two refusals. A well-formed name without a resource is "not found", and case
    // matters: kxok is not KXOK. An empty or path-like name is rejected as a name, although
    // ../bitmaps/KXOK would lead back to an existing resource if it were simply appended to the
    // directory.
    const Case cases[] = {
        {QStringLiteral("KXNONE"), QStringLiteral("Bitmap resource 'KXNONE' not found")},
        {QStringLiteral("kxok"), QStringLiteral("Bitmap resource 'kxok' not found")},
        {QString(), QStringLiteral("'' is not a bitmap resource name")},
        {QStringLiteral("../bitmaps/KXOK"),
         QStringLiteral("'../bitmaps/KXOK' is not a bitmap resource name")},
        {QStringLiteral(".."), QStringLiteral("'..' is not a bitmap resource name")},
    };
    for (const Case &c : cases) {
        try {
            LoadBitmap(c.name);
            ADD_FAILURE() << "no exception for '" << c.name.toStdString() << "'";
        } catch (const EInvalidOperation &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(Bitmaps, SetGlyphWithAMissingNameRaisesAndKeepsTheButtonAsItWas)
{
    QPushButton button(QStringLiteral("&Help"));
    SetGlyph(&button, QStringLiteral("KXHELP"));
    const QImage before = Argb(button.icon().pixmap(button.iconSize()));
    // The new bitmap must be loaded before the button is touched; otherwise the failure would
    // leave it without its old icon or size.
    EXPECT_THROW(SetGlyph(&button, QStringLiteral("KXMISSING")), EInvalidOperation);
    EXPECT_EQ(Argb(button.icon().pixmap(button.iconSize())), before);
    EXPECT_EQ(button.iconSize(), QSize(18, 18));
    SetGlyph(nullptr, QStringLiteral("KXHELP")); // a warning, nothing else
}

TEST(Bitmaps, GlyphIconSplitsTheBitmapIntoItsModes)
{
    const QPixmap bitmap = LoadBitmap(QStringLiteral("KXABORT"));
    const QIcon two = GlyphIcon(bitmap);
    EXPECT_EQ(Argb(two.pixmap(QSize(18, 18), QIcon::Normal)), Half(bitmap, 0));
    EXPECT_EQ(Argb(two.pixmap(QSize(18, 18), QIcon::Disabled)), Half(bitmap, 1));

    // One image: the whole bitmap is the normal image.
    const QPixmap single = bitmap.copy(0, 0, 18, 18);
    EXPECT_EQ(Argb(GlyphIcon(single, 1).pixmap(QSize(18, 18))), Argb(single));

    // Four images: clicked while active, down when checked.
    QPixmap four(64, 16);
    // A new pixmap's content is undefined, and the pictures drawn on it have clear pixels that
    // would let it show through.
    four.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is used. Each 32 x 16 picture fills two
        // parts: KXUP gives parts 0 and 1, KXDOWN parts 2 and 3.
        QPainter p(&four);
        p.drawPixmap(0, 0, LoadBitmap(QStringLiteral("KXUP")));
        p.drawPixmap(32, 0, LoadBitmap(QStringLiteral("KXDOWN")));
    }
    const QIcon icon = GlyphIcon(four, 4);
    const auto part = [&](int i) { return Argb(four.copy(i * 16, 0, 16, 16)); };
    EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off)), part(0));
    EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), QIcon::Disabled, QIcon::Off)), part(1));
    EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), QIcon::Active, QIcon::Off)), part(2));
    EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::On)), part(3));
}

TEST(Bitmaps, GlyphIconRefusesImpossibleCounts)
{
    const QPixmap bitmap = LoadBitmap(QStringLiteral("KXOK"));
    // Refusal here is a null icon, not an exception. The bitmap is 36 wide, so five images do not
    // divide it, and a width of 35 cannot be halved.
    EXPECT_TRUE(GlyphIcon(QPixmap()).isNull());
    EXPECT_TRUE(GlyphIcon(bitmap, 0).isNull());
    EXPECT_TRUE(GlyphIcon(bitmap, 5).isNull());
    EXPECT_TRUE(GlyphIcon(bitmap.copy(0, 0, 35, 18), 2).isNull());
    EXPECT_FALSE(GlyphIcon(bitmap, 4).isNull()); // 36 = 4 x 9
}
