/*
 * Loads named bitmaps from the program's Qt resources and cuts strips of equally wide images into
 * the states of a QIcon. LoadBitmap raises EInvalidOperation for each failure it finds, whereas
 * GlyphIcon answers unusable input with a null icon. SetGlyph joins the two halves, but takes its
 * bitmap from the button's services instead of calling LoadBitmap itself.
 */
#include "gui/Bitmaps.h"

#include "gui/Services.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <utility>

namespace {

// The texts of this file, translated in the context "Bitmaps".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(Bitmaps)
};

} // namespace

namespace korvex::platform {

namespace {

const QString ResourceFolder = QStringLiteral(":/korvex/bitmaps/");
constexpr int MaxGlyphs = 4;

// A resource name is one bare name; anything that could walk to another resource is refused.
bool IsBareName(const QString &name)
{
    // Without a separator only the whole names "." and ".." can walk, so dots inside a longer name
    // pass.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u".."
           && name != u".";
}

} // namespace

QPixmap LoadBitmap(const QString &name)
{
    if (!IsBareName(name))
        throw EInvalidOperation(TTexts::tr("'%1' is not a bitmap resource name").arg(name));
    const QString path = ResourceFolder + name;
    if (!QFile::exists(path))
        throw EInvalidOperation(TTexts::tr("Bitmap resource '%1' not found").arg(name));
    // A QPixmap cannot exist without a QGuiApplication. The cast also gives null when there is no
    // application object at all.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw EInvalidOperation(
            TTexts::tr("Bitmap resource '%1' cannot be loaded without a GUI application")
                .arg(name));

    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidOperation(TTexts::tr("Bitmap resource '%1' cannot be read: %2")
                                    .arg(name, reader.errorString()));
    return QPixmap::fromImage(image);
}

QIcon GlyphIcon(const QPixmap &bitmap, int numGlyphs)
{
    if (bitmap.isNull())
        return {};
    // The range test comes first so that the modulo never divides by zero. A width of 33 with 2
    // images leaves a remainder of 1 and is refused.
    if (numGlyphs < 1 || numGlyphs > MaxGlyphs || bitmap.width() % numGlyphs != 0) {
        qWarning("GlyphIcon: a bitmap %d pixels wide cannot hold %d images of one width",
                 bitmap.width(), numGlyphs);
        return {};
    }

    const int width = bitmap.width() / numGlyphs;
    // For a 32 pixel wide bitmap of 2 images, image(1) copies the columns 16 to 31.
    const auto image = [&](int index) {
        return bitmap.copy(index * width, 0, width, bitmap.height());
    };

    QIcon icon;
    icon.addPixmap(image(0), QIcon::Normal, QIcon::Off);
    if (numGlyphs >= 2)
        icon.addPixmap(image(1), QIcon::Disabled, QIcon::Off);
    if (numGlyphs >= 3)
        icon.addPixmap(image(2), QIcon::Active, QIcon::Off);
    if (numGlyphs >= 4)
        icon.addPixmap(image(3), QIcon::Normal, QIcon::On);
    return icon;
}

void SetGlyph(QAbstractButton *button, const QString &name)
{
    if (!button) {
        qWarning("SetGlyph: no button for the glyph '%s'", qPrintable(name));
        return;
    }
    const QPixmap bitmap = TServices::Of(button).Bitmap(name);
    constexpr int glyphs = 2;
    button->setIcon(GlyphIcon(bitmap, glyphs));
    button->setIconSize(QSize(bitmap.width() / glyphs, bitmap.height()));
}

} // namespace korvex::platform
