/*
 * Checks the arithmetic of the visible screen area and the helpers that stretch objects over its
 * full width. The screen's edges are given in content coordinates, and seenFrom() shifts them into
 * the frame of a parent placed elsewhere, which spanning a nested object depends on.
 */
#include "kit/ui/visible_screen.h"

#include <gtest/gtest.h>

#include "engine/group.h"
#include "engine/image.h"

using namespace zv;
using engine::ReferencePoint;

namespace {

// A 900 x 960 window's screen: 450 points wide from -65.
const kit::VisibleScreen kWide = kit::VisibleScreen::of({.screenX = -65, .screenY = -10});

TEST(VisibleScreenTest, EdgesAndCentreOfTheMetrics) {
    EXPECT_EQ(kWide.left(), -65);
    EXPECT_EQ(kWide.right(), 385);
    EXPECT_EQ(kWide.width(), 450);
    EXPECT_EQ(kWide.centreX(), 160);
    EXPECT_EQ(kWide.top(), -10);
    EXPECT_EQ(kWide.bottom(), 490);
    EXPECT_EQ(kWide.centreY(), 240);
    // Half of 100 to the left of the centre: 160 - 50 = 110.
    EXPECT_EQ(kWide.centredLeft(100), 110);
    // A group placed at the screen's left edge sees it from 0.
    const auto fromLeft = kWide.seenFromLeftEdge();
    EXPECT_EQ(fromLeft.left(), 0);
    EXPECT_EQ(fromLeft.right(), 450);
    EXPECT_EQ(fromLeft.centreX(), 225);
}

// Whatever point an object is placed by, spanned it covers the screen edge to edge, in its
// parent's frame.
TEST(VisibleScreenTest, SpanAcrossCoversTheScreenFromAnyReferencePoint) {
    const ReferencePoint points[] = {ReferencePoint::Center, ReferencePoint::TopLeft,
                                     ReferencePoint::TopRight, ReferencePoint::BottomCenter};
    for (const auto point : points) {
        auto parent = engine::Group::make();
        parent->setX(40);
        auto image = engine::Image::make("assets/titleBar/titleBar.png", 320, 30);
        image->setReferencePoint(point);
        image->setPosition(17, 5);
        parent->insert(image);
        // Seen from a parent at 40, the edges -65 and 385 become -105 and 345. Passing the
        // unshifted screen would leave the image 40 points too far right. The y of 5 must not
        // change.
        kit::spanAcross(*image, kWide.seenFrom(parent->x()));
        const auto b = image->contentBounds();
        EXPECT_NEAR(b.xMin, -65, 1e-9) << static_cast<int>(point);
        EXPECT_NEAR(b.xMax, 385, 1e-9) << static_cast<int>(point);
        EXPECT_EQ(image->y(), 5);
    }
}

TEST(VisibleScreenTest, SpanAcrossLeavesAnEmptyObjectAlone) {
    auto empty = engine::Group::make();
    // An empty group has no width to stretch to 450, so scale and position must stay as they were.
    kit::spanAcross(*empty, kWide);
    EXPECT_EQ(empty->xScale(), 1);
    EXPECT_EQ(empty->x(), 0);
}

TEST(VisibleScreenTest, ASpanningRectangleHangsFromItsTop) {
    // The rectangle reaches from y 12 to 12 + 30 = 42. Its scale of 1 shows that it is made 450
    // wide and not stretched to fit.
    const auto r = kit::spanningRectangle(kWide, 12, 30, {1, 2, 3, 255});
    const auto b = r->contentBounds();
    EXPECT_EQ(b.xMin, -65);
    EXPECT_EQ(b.xMax, 385);
    EXPECT_EQ(b.yMin, 12);
    EXPECT_EQ(b.yMax, 42);
    EXPECT_EQ(r->xScale(), 1);
}

}  // namespace
