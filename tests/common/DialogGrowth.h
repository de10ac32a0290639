#pragma once

// What a user sees when a dialog that can be resized is made larger: it opened at its designed
// size, which is also its least; the controls named to take the room grew, the buttons at the
// edges kept their distances to them, no two controls that lay apart overlap and none leaves
// its parent; made small again, every control is back at its designed place.

#include "NamedControls.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace korvex::test {

// A control that must take at least Width and Height pixels of the room a dialog gains.
struct RoomTaker
{
    QString Name;
    int Width = 0;
    int Height = 0;
};

// The named controls of dialog that the user sees, by name, with their places in the dialog.
inline QHash<QString, QRect> ShownControls(const QWidget &dialog)
{
    QHash<QString, QRect> places;
    for (const QWidget *widget : NamedShownControls(dialog)) {
        places.insert(widget->objectName(),
                      QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()));
    }
    return places;
}

// The named controls that share a parent, in pairs.
inline QList<std::pair<QString, QString>> Siblings(const QWidget &dialog)
{
    QList<std::pair<QString, QString>> pairs;
    const QList<QWidget *> named = NamedShownControls(dialog);
    for (qsizetype i = 0; i < named.size(); ++i) {
        for (qsizetype j = i + 1; j < named.size(); ++j) {
            if (named.at(i)->parentWidget() == named.at(j)->parentWidget())
                pairs.append({named.at(i)->objectName(), named.at(j)->objectName()});
        }
    }
    return pairs;
}

// dialog is shown at its designed size; it is asked to grow by extra, which makes it grown,
// is checked, and is made small again.
inline void ExpectGrowsWell(QWidget &dialog, const QSize &designed, const QSize &extra,
                            const QSize &grown, const QList<RoomTaker> &takers,
                            const QStringList &cornerButtons)
{
    EXPECT_EQ(dialog.size(), designed);
    EXPECT_EQ(dialog.minimumSize(), designed);
    const QHash<QString, QRect> before = ShownControls(dialog);
    const auto pairs = Siblings(dialog);

    dialog.resize(designed + extra);
    EXPECT_EQ(dialog.size(), grown);
    const QHash<QString, QRect> after = ShownControls(dialog);
    EXPECT_EQ(after.keys().size(), before.keys().size()) << "a control was hidden or shown";

    for (const RoomTaker &taker : takers) {
        SCOPED_TRACE(taker.Name.toStdString());
        ASSERT_TRUE(before.contains(taker.Name));
        EXPECT_GE(after[taker.Name].width() - before[taker.Name].width(), taker.Width);
        EXPECT_GE(after[taker.Name].height() - before[taker.Name].height(), taker.Height);
    }
    for (const QString &name : cornerButtons) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(before.contains(name));
        EXPECT_EQ(after[name].size(), before[name].size());
        EXPECT_EQ(grown.width() - after[name].right(), designed.width() - before[name].right());
        EXPECT_EQ(grown.height() - after[name].bottom(),
                  designed.height() - before[name].bottom());
    }
    for (const auto &[first, second] : pairs) {
        if (before[first].intersects(before[second]))
            continue; // one lies on the other by design, as a frame around a box does
        EXPECT_FALSE(after[first].intersects(after[second]))
            << first.toStdString() << " and " << second.toStdString() << " overlap";
    }
    const QRect client(QPoint(0, 0), grown);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (QRect(QPoint(0, 0), designed).contains(before[it.key()])) {
            EXPECT_TRUE(client.contains(it.value())) << it.key().toStdString() << " is cut off";
        }
    }

    dialog.resize(designed);
    EXPECT_EQ(ShownControls(dialog), before) << "a control is not back at its designed place";
}

} // namespace korvex::test
