#pragma once

// Checks of a window laid out with long texts (a translation) or right to left: no text is cut
// off, nothing overlaps, and right to left every control lies where its left-to-right place
// is mirrored.

#include "NamedControls.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvex::test {

// A bare frame drawn around a control (a bevel) lies under it by design.
inline bool Surrounds(const QWidget &frame, const QWidget &control)
{
    return frame.metaObject() == &QFrame::staticMetaObject
        && frame.geometry().contains(control.geometry());
}

// No text wider than its control, no two named controls of one parent over each other, none
// outside its parent.
inline void ExpectNothingCutOff(QWidget &window)
{
    SCOPED_TRACE(window.objectName().toStdString());
    for (QWidget *widget : NamedShownControls(window)) {
        const std::string name = widget->objectName().toStdString();
        QString text;
        int needed = widget->sizeHint().width();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // The caption and the glyph inside the frame, not the style's least width of a
            // button.
            text = button->text();
            needed = button->fontMetrics().horizontalAdvance(QString(text).remove(u'&'))
                + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            text = check->text();
        }
        if (!text.isEmpty()) {
            EXPECT_LE(needed, widget->width())
                << name << " cuts off \"" << text.toStdString() << '"';
        }
        QWidget *parent = widget->parentWidget();
        if (qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QStackedWidget *>(parent)
            || qobject_cast<QTabWidget *>(parent) || parent->objectName() == u"ScrollBoxContent")
            continue;
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << name << " lies outside " << parent->objectName().toStdString();
        for (QObject *other : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(other);
            if (!sibling || sibling <= widget || !IsNamedAndShown(*sibling, window)
                || qobject_cast<QListWidget *>(sibling) || qobject_cast<QListWidget *>(widget)
                || Surrounds(*widget, *sibling) || Surrounds(*sibling, *widget))
                continue;
            const QRect a = widget->geometry();
            const QRect b = sibling->geometry();
            EXPECT_FALSE(a.intersects(b))
                << name << " (" << a.x() << ", " << a.y() << ", " << a.width() << " x "
                << a.height() << ") overlaps " << sibling->objectName().toStdString() << " ("
                << b.x() << ", " << b.y() << ", " << b.width() << " x " << b.height() << ")";
        }
    }
}

// Where a named control lies: its parent's width and its geometry in it.
struct TPlace
{
    int ParentWidth = 0;
    QRect Geometry;
};

// The places of the named controls of window that it shows, by parent and name.
inline QMap<QString, TPlace> Places(QWidget &window)
{
    QMap<QString, TPlace> places;
    for (QWidget *widget : NamedShownControls(window)) {
        QWidget *parent = widget->parentWidget();
        places.insert(parent->objectName() + u'/' + widget->objectName(),
                      {parent->width(), widget->geometry()});
    }
    return places;
}

// Right to left, each control of window lies where its place in leftToRight is mirrored
// within its parent, the sizes the same.
inline void ExpectMirrored(const QMap<QString, TPlace> &leftToRight, QWidget &window)
{
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_EQ(window.layoutDirection(), Qt::RightToLeft);
    const QMap<QString, TPlace> rightToLeft = Places(window);
    EXPECT_EQ(rightToLeft.keys(), leftToRight.keys());
    int controls = 0;
    for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
        if (!rightToLeft.contains(it.key()))
            continue;
        const TPlace &ltr = it.value();
        const TPlace &rtl = rightToLeft.value(it.key());
        EXPECT_EQ(rtl.ParentWidth, ltr.ParentWidth) << it.key().toStdString();
        EXPECT_EQ(rtl.Geometry,
                  QRect(ltr.ParentWidth - ltr.Geometry.x() - ltr.Geometry.width(),
                        ltr.Geometry.y(), ltr.Geometry.width(), ltr.Geometry.height()))
            << it.key().toStdString() << " is not mirrored";
        ++controls;
    }
    EXPECT_GT(controls, 0) << "no named control to compare";
}

} // namespace korvex::test
