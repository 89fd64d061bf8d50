/*
 * Drives a real wheel on a headless platform: a test puts it on the stage, feeds it touches and
 * frames, then compares the selection, the position and the bounds of the drawn text. Rows are
 * numbered from 1 while the position counts from 0, so position 2 means row 3. A released wheel
 * goes on turning over later frames, so its final row can be read only once settle() has run those
 * frames.
 */
#include "engine/widgets/picker_wheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/headless_platform.h"

namespace zv::engine {
namespace {

// Tests name rows by their place here, counted from 1: "Catamarca" is 3, "Córdoba" 6 and "La
// Rioja" 12, the last.
const std::vector<std::string> kProvinces = {
    "Seleccione", "Buenos Aires", "Catamarca", "Chaco", "Chubut",   "Córdoba",
    "Corrientes", "Entre Ríos",   "Formosa",   "Jujuy", "La Pampa", "La Rioja",
};

// A wheel at the foot of the content, as the picker sheet shows it: top edge at 480 - 222.
class PickerWheelTest : public ::testing::Test {
  protected:
    static constexpr double kTop = 480 - PickerWheel::kHeight;
    static constexpr double kMiddle = kTop + PickerWheel::kHeight / 2;

    void make(int startRow, std::vector<std::string> labels = kProvinces) {
        // A second call points wheel_ at a new wheel but leaves the earlier one on the stage.
        wheel_ =
            PickerWheel::make(p_.engine(), {.labels = std::move(labels), .startRow = startRow});
        wheel_->setPosition(0, kTop);
        p_.engine().stage()->insert(wheel_);
    }
    // Lets the wheel come to rest.
    void settle() {
        // The bound of 300 frames, ten seconds at thirty a second, makes a wheel that never rests
        // fail the test instead of hanging it.
        for (int i = 0; i < 300 && wheel_->moving(); ++i) p_.frames(1);
        // A failed ASSERT here returns from settle() only; the calling test still runs on.
        ASSERT_FALSE(wheel_->moving());
    }
    // Declared before wheel_, so the wheel's reference is dropped while the engine still exists.
    testing::HeadlessPlatform p_;
    std::shared_ptr<PickerWheel> wheel_;
};

TEST_F(PickerWheelTest, StartRowSitsInTheMiddleAndOnlyNearRowsShow) {
    make(6);
    EXPECT_EQ(wheel_->selection().label, "Córdoba");
    EXPECT_EQ(wheel_->selection().row, 6);
    EXPECT_DOUBLE_EQ(wheel_->width(), 296);
    EXPECT_DOUBLE_EQ(wheel_->height(), 222);
    const auto middle = p_.boundsOfText("Córdoba");
    ASSERT_TRUE(middle);
    EXPECT_NEAR((middle->yMin + middle->yMax) / 2, kMiddle, 0.5);
    // 148 is half the width of 296, as the wheel stands at x 0.
    EXPECT_NEAR((middle->xMin + middle->xMax) / 2, 148, 0.5);
    // Two rows either side show, all inside the wheel; the rest are hidden.
    for (const char* shown : {"Chaco", "Chubut", "Corrientes", "Entre Ríos"}) {
        const auto b = p_.boundsOfText(shown);
        ASSERT_TRUE(b) << shown;
        EXPECT_GE(b->yMin, kTop) << shown;
        EXPECT_LE(b->yMax, 480) << shown;
    }
    // Rows 3 and 9 are each three away from row 6, the nearest that must be hidden.
    EXPECT_FALSE(p_.showsText("Catamarca"));
    EXPECT_FALSE(p_.showsText("Formosa"));
}

TEST_F(PickerWheelTest, StartRowOutOfRangeIsClamped) {
    make(40);
    EXPECT_EQ(wheel_->selection().row, 12);
    make(0);
    EXPECT_EQ(wheel_->selection().row, 1);
    // With no labels there is no row 1 to clamp to, so row 0 stands for no selection, and a drag
    // must not change that.
    make(1, {});
    EXPECT_EQ(wheel_->selection().row, 0);
    EXPECT_EQ(wheel_->selection().label, "");
    p_.drag({100, kMiddle}, {100, kMiddle - 100}, 5);
    p_.frames(60);
    EXPECT_EQ(wheel_->selection().row, 0);
}

TEST_F(PickerWheelTest, SlowDragTurnsByTheRowsDraggedAndSnaps) {
    make(1);
    // Up by two rows and a bit, slowly: no momentum.
    p_.drag({150, kMiddle}, {150, kMiddle - 2 * PickerWheel::kRowHeight - 10}, 40);
    p_.frames(8);
    settle();
    // Two rows and 10 points up from position 0 snaps back to position 2, which is row 3.
    EXPECT_EQ(wheel_->selection().row, 3);
    EXPECT_EQ(wheel_->selection().label, "Catamarca");
    EXPECT_DOUBLE_EQ(wheel_->position(), 2);
    const auto b = p_.boundsOfText("Catamarca");
    ASSERT_TRUE(b);
    EXPECT_NEAR((b->yMin + b->yMax) / 2, kMiddle, 1e-9);
}

TEST_F(PickerWheelTest, FlickGlidesFurtherThanTheFingerAndStopsOnARow) {
    make(1);
    // One row's worth of finger in two frames: a quick flick.
    p_.drag({150, kMiddle}, {150, kMiddle - PickerWheel::kRowHeight}, 2);
    EXPECT_TRUE(wheel_->moving());
    settle();
    // The finger alone would reach row 2; a row above 3 can come only from the glide.
    EXPECT_GT(wheel_->selection().row, 3);
    EXPECT_EQ(wheel_->position(), std::round(wheel_->position()));
}

TEST_F(PickerWheelTest, FlickPastTheEndStopsOnTheLastRow) {
    make(10);
    // Three rows on from row 10 would be row 13, so the finger's travel alone already passes the
    // end at 12.
    p_.drag({150, kMiddle}, {150, kMiddle - 3 * PickerWheel::kRowHeight}, 2);
    settle();
    EXPECT_EQ(wheel_->selection().row, 12);
    EXPECT_EQ(wheel_->selection().label, "La Rioja");
}

TEST_F(PickerWheelTest, DragPastTheTopSpringsBackToTheFirstRow) {
    make(2);
    // Row 2 is position 1. The first row of the drag reaches 0 and the other three count half,
    // which gives about -1.5; without the damping it would be -3 and fail the lower limit.
    p_.drag({150, kMiddle}, {150, kMiddle + 4 * PickerWheel::kRowHeight}, 30);
    EXPECT_LT(wheel_->position(), 0);  // pulled past the end, at half the finger's movement
    EXPECT_GT(wheel_->position(), -2);
    settle();
    EXPECT_EQ(wheel_->selection().row, 1);
}

TEST_F(PickerWheelTest, TapOnARowTurnsToIt) {
    make(5);
    EXPECT_TRUE(p_.tap(150, kMiddle + PickerWheel::kRowHeight));
    // The wheel must rest before the next tap, since a touch on a turning wheel stops it where it
    // is.
    settle();
    EXPECT_EQ(wheel_->selection().row, 6);
    EXPECT_TRUE(p_.tap(150, kMiddle - 2 * PickerWheel::kRowHeight));
    settle();
    EXPECT_EQ(wheel_->selection().row, 4);
    // A tap on the middle row leaves it chosen.
    p_.tap(150, kMiddle);
    settle();
    EXPECT_EQ(wheel_->selection().row, 4);
}

TEST_F(PickerWheelTest, TouchDuringAGlideStopsIt) {
    make(1);
    p_.drag({150, kMiddle}, {150, kMiddle - PickerWheel::kRowHeight}, 2);
    p_.frames(3);
    // If the glide had already ended, the checks below would pass without testing anything.
    ASSERT_TRUE(wheel_->moving());
    const double at = wheel_->position();
    p_.touch(TouchPhase::Began, 150, kMiddle);
    p_.frames(10);
    EXPECT_DOUBLE_EQ(wheel_->position(), at);
    p_.touch(TouchPhase::Ended, 150, kMiddle);
    settle();
    // On lifting, the wheel goes to the nearest row. The tiny addition sends a position a hair
    // under a half upwards, and the 1 turns a position into a row number.
    EXPECT_EQ(wheel_->selection().row, static_cast<int>(std::round(at + 1e-9)) + 1);
}

TEST_F(PickerWheelTest, DragKeepsTheTouchWhenTheFingerLeavesTheWheel) {
    make(1);
    p_.touch(TouchPhase::Began, 150, kMiddle);
    p_.frames(1);
    // Far above the wheel: the focus keeps the touch on it.
    for (int i = 1; i <= 20; ++i) {
        // The wheel's top edge is at 258 and the finger starts at 369, so from the twelfth step,
        // at 249, it is outside.
        p_.touch(TouchPhase::Moved, 150, kMiddle - i * 10);
        p_.frames(1);
    }
    p_.frames(10);
    p_.touch(TouchPhase::Ended, 150, kMiddle - 200);
    settle();
    // From position 0, a little over 4.5 rows rounds to position 5, which is row 6.
    EXPECT_EQ(wheel_->selection().row, 6);  // 200 points is 4.5 rows
}

TEST_F(PickerWheelTest, RemovedWhileTurningStopsAndDropsItsFrameListener) {
    make(1);
    const auto before = p_.engine().frames().count();
    p_.drag({150, kMiddle}, {150, kMiddle - PickerWheel::kRowHeight}, 2);
    // A turning wheel holds one frame listener, which must go when the wheel is removed in
    // mid-turn.
    EXPECT_EQ(p_.engine().frames().count(), before + 1);
    wheel_->removeSelf();
    wheel_.reset();
    p_.frames(5);
    EXPECT_EQ(p_.engine().frames().count(), before);
}

TEST_F(PickerWheelTest, LeftAlignedLabelsStartAtTheMargin) {
    wheel_ = PickerWheel::make(p_.engine(),
                               {.labels = {"Uno", "Dos"}, .width = 200, .align = TextAlign::Left});
    wheel_->setPosition(20, kTop);
    p_.engine().stage()->insert(wheel_);
    const auto b = p_.boundsOfText("Uno");
    ASSERT_TRUE(b);
    // The wheel's left edge at 20 plus a margin of 12.
    EXPECT_NEAR(b->xMin, 32, 1e-9);
}

}  // namespace
}  // namespace zv::engine
