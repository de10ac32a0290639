#pragma once

// The controls that checks of a window's layout look at: those the code named (Qt names its
// own parts "qt_..."), while the window shows them.

#include <QList>
#include <QString>
#include <QWidget>

namespace korvex::test {

inline bool IsNamedAndShown(const QWidget &widget, const QWidget &window)
{
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && widget.isVisibleTo(&window);
}

// The named controls window shows, in the order of findChildren.
inline QList<QWidget *> NamedShownControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (IsNamedAndShown(*widget, window))
            controls << widget;
    }
    return controls;
}

} // namespace korvex::test
