#pragma once

#include <QIcon>
#include <QTabWidget>

// The component palette: one tab per registered palette page, one button per component
// class in registration order, showing the class's palette picture.
namespace korvex::designer {

class TComponentPalette : public QTabWidget
{
    Q_OBJECT

public:
    explicit TComponentPalette(QWidget *parent = nullptr);

    // Rebuilds the pages from the design registry (after a package was loaded).
    void Refresh();

    // The palette picture of a class, or a plain stand-in when its package has none.
    static QIcon PictureOf(const QMetaObject *componentClass);

Q_SIGNALS:
    void ComponentClicked(const QMetaObject *componentClass);
};

} // namespace korvex::designer
