// Paints every bitmap of the library enlarged four times, beside the buttons that show them at
// their real size, enabled and disabled, and saves the sheet as a PNG to look at.

#include "KorvexPackage.h"
#include "gui/Bitmaps.h"
#include "rtl/Exception.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>

using namespace korvex::platform;

namespace {

// The Entries table drives the sheet: main turns each entry into one grid row holding a caption,
// the enlarged bitmap, the bitmap as it is and, where the entry asks for one, a pair of buttons.
// The helpers return widgets without a parent; adding them to the grid hands them to the sheet,
// which deletes them. An Exception on the way ends the run with 1 before any picture is saved.
constexpr int Zoom = 4;

// The bitmap enlarged, on a chequered ground so that transparent pixels show as such, with a
// line between the images of a glyph.
QPixmap Enlarged(const QPixmap &bitmap, int images)
{
    QPixmap out(bitmap.size() * Zoom);
    QPainter p(&out);
    // A square covers 2 x 2 bitmap pixels, 8 x 8 once enlarged. x and y are multiples of 8, so (8
    // + 0) / 8 is odd and grey, (8 + 8) / 8 even and white. The squares also fill the whole
    // pixmap, which starts out uninitialised.
    const int cell = Zoom * 2;
    for (int y = 0; y < out.height(); y += cell)
        for (int x = 0; x < out.width(); x += cell)
            p.fillRect(x, y, cell, cell,
                       ((x + y) / cell) % 2 ? QColor(0xdd, 0xdd, 0xdd) : Qt::white);
    // The fast transformation does not smooth, so each bitmap pixel stays a sharp 4 x 4 block.
    p.drawPixmap(out.rect(),
                 bitmap.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.setPen(QColor(0xff, 0x80, 0x00));
    // With two images in a bitmap 32 wide, the sheet's copy is 128 wide and the line falls at x =
    // 64. A single image gets no line.
    for (int i = 1; i < images; ++i) {
        const int x = i * out.width() / images;
        p.drawLine(x, 0, x, out.height() - 1);
    }
    return out;
}

QLabel *Caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget *ButtonPair(const QString &caption, const QString &glyph)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Enabled comes first, as the heading of the column says.
    for (bool enabled : {true, false}) {
        auto *button = new QPushButton(caption);
        button->setFixedSize(117, 27);
        SetGlyph(button, glyph);
        button->setEnabled(enabled);
        row->addWidget(button);
    }
    return box;
}

QWidget *FlatPair(const QString &glyph)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (bool enabled : {true, false}) {
        auto *button = new QToolButton;
        button->setAutoRaise(true);
        button->setFixedSize(24, 24);
        SetGlyph(button, glyph);
        button->setEnabled(enabled);
        row->addWidget(button);
    }
    // Takes the spare width of the column, which the wider button pairs set, so the two small
    // buttons stay together at the left.
    row->addStretch();
    return box;
}

struct Entry
{
    const char *name;
    // How many images lie side by side in the bitmap; 1 also makes main add the package
    // description to the caption.
    int images;
    const char *caption; // the button that shows it; empty for a flat button or a palette picture
    // Tested before caption, so a flat entry gets its tool buttons although its caption is empty.
    bool flat;
};

const Entry Entries[] = {
    {"KXOK", 2, "&OK", false},           {"KXABORT", 2, "&Cancel", false},
    {"KXHELP", 2, "&Help", false},       {"KXPREVIEW", 2, "&Preview", false},
    {"KXUP", 2, "", true},               {"KXDOWN", 2, "", true},
    {"TKORVEX", 1, "", false},           {"TKXCOMBOBOX", 1, "", false},
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 64;
    }

    try {
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        // Parented to the sheet, so the layout and the widgets added to it go when the sheet
        // leaves the try block, while app still exists.
        auto *grid = new QGridLayout(&sheet);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(10);
        grid->addWidget(Caption(QStringLiteral("<b>bitmap</b>")), 0, 0);
        grid->addWidget(Caption(QStringLiteral("<b>enlarged 4x</b>")), 0, 1);
        grid->addWidget(Caption(QStringLiteral("<b>real size</b>")), 0, 2);
        grid->addWidget(Caption(QStringLiteral("<b>on its button: enabled, disabled</b>")), 0, 3);
        int row = 1;
        for (const Entry &e : Entries) {
            const QString name = QString::fromLatin1(e.name);
            const QPixmap bitmap = LoadBitmap(name);
            QString caption =
                QStringLiteral("%1\n%2 x %3").arg(name).arg(bitmap.width()).arg(bitmap.height());
            if (e.images == 1) // a palette picture of the design-time package
                caption +=
                    QStringLiteral("\n%1").arg(QString::fromLatin1(KorvexPackageDescription()));
            grid->addWidget(Caption(caption), row, 0);
            auto *big = new QLabel;
            big->setPixmap(Enlarged(bitmap, e.images));
            grid->addWidget(big, row, 1);
            auto *real = new QLabel;
            real->setPixmap(bitmap);
            grid->addWidget(real, row, 2);
            // KXUP gets flat buttons and KXOK captioned ones; TKORVEX is neither flat nor
            // captioned, so its last cell stays empty.
            if (e.flat)
                grid->addWidget(FlatPair(name), row, 3);
            else if (*e.caption)
                grid->addWidget(ButtonPair(QString::fromUtf8(e.caption), name), row, 3);
            ++row;
        }
        // Column 4 holds nothing and takes any spare width, so the four used columns are not
        // stretched.
        grid->setColumnStretch(4, 1);
        // The sheet is never shown, so it is given the size its layout asks for before it is
        // grabbed.
        sheet.adjustSize();
        // The format is named, so the file is a PNG whatever extension the argument has.
        if (!sheet.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "Cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s: %s\n", e.ClassName(), e.what());
        return 1;
    }
    return 0;
}
