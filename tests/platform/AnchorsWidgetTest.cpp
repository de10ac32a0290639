// Controls that follow their parent's growth: anchors, shares of the growth, a parent resized
// before it is shown, controls moved while it is larger, and forms that can be resized.

#include "gui/Anchors.h"
#include "gui/Form.h"

#include "TestSupport.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace korvex;
using namespace korvex::platform;

namespace {

constexpr QSize Designed(300, 200);
const QRect Place(100, 50, 60, 40);

struct AnchorCase
{
    const char *name;
    TAnchors anchors;
    QRect grown; // where Place lies once the parent has grown by 40 x 20
};

class AnchorsWidgetTest : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(AnchorsWidgetTest, AnAnchoredEdgeKeepsItsDistanceToItsSide)
{
    QWidget parent;
    parent.resize(Designed);
    auto *control = new QWidget(&parent);
    control->setGeometry(Place);
    SetAnchors(control, GetParam().anchors);
    parent.show();

    parent.resize(Designed + QSize(40, 20));
    EXPECT_EQ(control->geometry(), GetParam().grown);
    // back at the designed size, it is at its designed place again
    parent.resize(Designed);
    EXPECT_EQ(control->geometry(), Place);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorsWidgetTest,
    ::testing::Values(
        AnchorCase{"TopLeftStays", akLeft | akTop, Place},
        AnchorCase{"RightMoves", akRight | akTop, Place.translated(40, 0)},
        AnchorCase{"BottomRightMoves", akRight | akBottom, Place.translated(40, 20)},
        AnchorCase{"LeftAndRightWiden", akLeft | akTop | akRight, Place.adjusted(0, 0, 40, 0)},
        AnchorCase{"AllFourGrow", akLeft | akTop | akRight | akBottom,
                   Place.adjusted(0, 0, 40, 20)},
        AnchorCase{"NoSideKeepsTheMiddle", {}, Place.translated(20, 10)}),
    korvex::test::RowName());

// Two lists side by side with a button between them, as a two-list chooser has them.
struct SharedRoom
{
    SharedRoom()
    {
        parent.resize(Designed);
        left = Child({10, 10, 100, 180});
        button = Child({120, 90, 24, 24});
        right = Child({154, 10, 100, 180});
        SetGrowth(left, {0, 0, 0.5, 1});
        SetGrowth(button, {0.5, 0.5, 0.5, 0.5});
        SetGrowth(right, {0.5, 0, 1, 1});
        parent.show();
    }
    QWidget *Child(const QRect &place)
    {
        auto *child = new QWidget(&parent);
        child->setGeometry(place);
        return child;
    }

    QWidget parent;
    QWidget *left;
    QWidget *button;
    QWidget *right;
};

TEST(AnchorsWidgetTest, SharesDivideTheRoomWithoutGapsOrOverlapsAtEverySize)
{
    SharedRoom room;
    for (int extra = 0; extra <= 41; ++extra) {
        SCOPED_TRACE(extra);
        room.parent.resize(Designed + QSize(extra, extra));
        // the gaps beside the button and the margin at the right stay as designed
        EXPECT_EQ(room.button->x() - (room.left->x() + room.left->width()), 10);
        EXPECT_EQ(room.right->x() - (room.button->x() + room.button->width()), 10);
        EXPECT_EQ(room.parent.width() - (room.right->x() + room.right->width()), 46);
        EXPECT_EQ(room.button->size(), QSize(24, 24));
        // the lists take the room between them, the one on the right the odd pixel
        EXPECT_EQ(room.left->width(), 100 + extra / 2);
        EXPECT_EQ(room.right->width(), 100 + extra - extra / 2);
        EXPECT_EQ(room.left->height(), 180 + extra);
    }
}

TEST(AnchorsWidgetTest, AParentResizedBeforeItIsShownPlacesItsControlsWhenShown)
{
    QWidget parent;
    parent.resize(Designed);
    auto *control = new QWidget(&parent);
    control->setGeometry(Place);
    SetAnchors(control, akRight | akBottom);
    parent.resize(Designed + QSize(30, 30));
    parent.show();
    EXPECT_EQ(control->geometry(), Place.translated(30, 30));
}

TEST(AnchorsWidgetTest, AControlGivenADesignedPlaceGoesWhereThatPlaceIsNow)
{
    QWidget parent;
    parent.resize(Designed);
    parent.show();
    auto *control = new QWidget(&parent);
    control->setGeometry(Place);
    SetAnchors(control, akRight | akBottom);
    parent.resize(Designed + QSize(50, 0));
    SetDesignedPlace(control, Place.translated(-80, 0));
    EXPECT_EQ(control->geometry(), Place.translated(-30, 0));
    // and follows from there
    parent.resize(Designed);
    EXPECT_EQ(control->geometry(), Place.translated(-80, 0));

    // a control that follows nothing just moves
    auto *still = new QWidget(&parent);
    SetDesignedPlace(still, Place);
    EXPECT_EQ(still->geometry(), Place);
}

TEST(AnchorsWidgetTest, AControlOnAGrowingPanelFollowsThePanel)
{
    QWidget parent;
    parent.resize(Designed);
    auto *panel = new QWidget(&parent);
    panel->setGeometry(10, 10, 280, 180);
    SetAnchors(panel, akLeft | akTop | akRight | akBottom);
    auto *button = new QWidget(panel);
    button->setGeometry(200, 150, 75, 25);
    SetAnchors(button, akRight | akBottom);
    parent.show();

    parent.resize(Designed + QSize(100, 60));
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 380, 240));
    EXPECT_EQ(button->geometry(), QRect(300, 210, 75, 25));
}

TEST(AnchorsWidgetTest, ASizeableFormOpensAtItsDesignedSizeAndNeverGetsSmaller)
{
    TForm form;
    form.SetSizeableClientSize(300, 200);
    form.show();
    EXPECT_EQ(form.size(), QSize(300, 200));
    EXPECT_EQ(form.minimumSize(), QSize(300, 200));
    form.resize(200, 100);
    EXPECT_EQ(form.size(), QSize(300, 200));
    form.resize(640, 480);
    EXPECT_EQ(form.size(), QSize(640, 480));

    // a form of fixed size stays as it is
    TForm fixed;
    fixed.SetClientSize(300, 200);
    fixed.resize(640, 480);
    EXPECT_EQ(fixed.size(), QSize(300, 200));
}

} // namespace
