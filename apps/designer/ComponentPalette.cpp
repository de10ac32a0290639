/*
 * Fills a tab widget with buttons for the component classes that the design registry lists.
 * Refresh() throws away the tabs and builds them anew from the registry; each button carries its
 * class pointer into the ComponentClicked signal, so the receiver learns which class was chosen. A
 * picture that cannot be loaded is replaced by a drawn one.
 */
#include "ComponentPalette.h"

#include "design/DesignRegistry.h"
#include "gui/Bitmaps.h"
#include "rtl/Exception.h"

#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace korvex::designer {

namespace {

constexpr int kPictureSize = 24;

QString ShortClassName(const QMetaObject *componentClass)
{
    // For ns::TName the last colon is at index 3 and the name starts at 4. Without a colon
    // lastIndexOf() gives -1, and mid(0) keeps the whole name.
    const QString name = QString::fromLatin1(componentClass->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QPixmap StandInPicture()
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
    // The one-pixel outline runs from 3 to 3 + 17 = 20, which leaves 3 of the 24 pixels free on
    // each side.
    painter.drawRect(3, 3, kPictureSize - 7, kPictureSize - 7);
    return pixmap;
}

} // namespace

TComponentPalette::TComponentPalette(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("ComponentPalette"));
    setDocumentMode(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QIcon TComponentPalette::PictureOf(const QMetaObject *componentClass)
{
    try {
        const QString name = platform::TDesignRegistry::PalettePictureName(componentClass);
        return QIcon(platform::LoadBitmap(name));
    } catch (const platform::Exception &) {
        return QIcon(StandInPicture());
    }
}

void TComponentPalette::Refresh()
{
    while (count() > 0) {
        QWidget *page = widget(0);
        removeTab(0);
        // removeTab() only takes the page out of the tabs; the page and its buttons stay alive
        // until deleted.
        delete page;
    }
    for (const platform::TPalettePage &page : platform::TDesignRegistry::Pages()) {
        auto *bar = new QToolBar(this);
        bar->setObjectName(page.Name);
        bar->setIconSize(QSize(kPictureSize, kPictureSize));
        for (const QMetaObject *componentClass : page.Classes) {
            const QString name = ShortClassName(componentClass);
            auto *button = new QToolButton(bar);
            button->setObjectName(name);
            button->setIcon(PictureOf(componentClass));
            button->setIconSize(QSize(kPictureSize, kPictureSize));
            button->setToolTip(name);
            button->setAutoRaise(true);
            connect(button, &QToolButton::clicked, this,
                    [this, componentClass] { Q_EMIT ComponentClicked(componentClass); });
            bar->addWidget(button);
        }
        addTab(bar, page.Name);
    }
}

} // namespace korvex::designer
