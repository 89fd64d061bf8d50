/*
 * Drives image buttons with touches on a headless platform and checks which image shows, which
 * handlers run and whether each touch counts as handled. The fixture builds a button at a fixed
 * place and gives it handlers that write to a shared log, so one comparison covers the order,
 * number and positions of the calls. The tests go through plain, move and switch buttons, then
 * touches that are taken away or cancelled. The last ones cover the label with its embossed copies
 * and a button removed by its own handler.
 */
#include "kit/ui/image_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv;
using engine::TouchPhase;
using engine::testing::HeadlessPlatform;

namespace {

// 120 x 38 images: a button centred at (160, 240) spans x 100..220 and y 221..259.
constexpr const char* kRest = "assets/elements/buttonSmall/buttonSmall.png";
constexpr const char* kOver = "assets/elements/buttonSmall/buttonSmallOn.png";

class ImageButtonTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    std::vector<std::string> log;

    // The stage keeps the button alive, so a test that needs no access to it may ignore the
    // result.
    std::shared_ptr<kit::ImageButton> add(kit::ButtonOptions o) {
        auto b = kit::newButton(p.engine(), std::move(o));
        b->setPosition(160, 240);
        p.engine().stage()->insert(b);
        return b;
    }
    // `handled` is what both handlers return; false lets the touch go on to what lies beneath.
    kit::ButtonOptions logging(bool handled = true) {
        return {.defaultImage = kRest,
                .over = kOver,
                .onPress =
                    [this, handled](const engine::TouchEvent& e) {
                        log.push_back("press " + std::to_string(int(e.point.x)));
                        return handled;
                    },
                .onRelease =
                    [this, handled](const engine::TouchEvent& e) {
                        log.push_back("release " + std::to_string(int(e.point.x)));
                        // The button must be reachable from the event while its release handler
                        // runs.
                        EXPECT_TRUE(kit::ImageButton::from(e));
                        return handled;
                    }};
    }
    // Child 0 is the default image and child 1 the over image. Both are checked, so showing the
    // two together or neither fails. This needs a button that has an over image.
    static bool overShown(const kit::ImageButton& b) {
        return b.child(1)->isVisible() && !b.child(0)->isVisible();
    }
    static bool restShown(const kit::ImageButton& b) {
        return !b.child(1)->isVisible() && b.child(0)->isVisible();
    }
};

TEST_F(ImageButtonTest, TapPressesThenReleasesWithTheTouchEvents) {
    auto b = add(logging());
    EXPECT_TRUE(restShown(*b));
    EXPECT_TRUE(p.touch(TouchPhase::Began, 150, 240));
    EXPECT_TRUE(overShown(*b));
    EXPECT_TRUE(p.touch(TouchPhase::Ended, 170, 240));
    EXPECT_TRUE(restShown(*b));
    // The release carries the point where the finger lifted, not where it came down.
    EXPECT_EQ(log, (std::vector<std::string>{"press 150", "release 170"}));
    EXPECT_FALSE(b->held());
}

// The options still hold onPress and onRelease, and the empty log at the end shows that neither
// ran. Only the release event carries a touch.
TEST_F(ImageButtonTest, OnEventReplacesPressAndRelease) {
    auto o = logging();
    std::vector<kit::ButtonEvent> events;
    o.onEvent = [&](const kit::ButtonEvent& e) {
        events.push_back(e);
        return true;
    };
    add(std::move(o));
    p.tap(160, 240);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, kit::ButtonPhase::Press);
    EXPECT_FALSE(events[0].touch);
    EXPECT_EQ(events[1].phase, kit::ButtonPhase::Release);
    ASSERT_TRUE(events[1].touch);
    EXPECT_EQ(events[1].touch->phase, TouchPhase::Ended);
    EXPECT_TRUE(log.empty());
}

TEST_F(ImageButtonTest, UnhandledTouchGoesOnBeneathAndNoHandlerMeansHandled) {
    int beneath = 0;
    auto under = engine::Rectangle::make(320, 480);
    under->setPosition(160, 240);
    under->setTouchListener([&](const engine::TouchEvent&) {
        ++beneath;
        return true;
    });
    p.engine().stage()->insert(under);
    auto b = add(logging(false));
    p.tap(160, 240);
    // Once for the beginning of the tap and once for its end.
    EXPECT_EQ(beneath, 2);
    EXPECT_EQ(log.size(), 2u);

    // The new button has no handlers and must claim the tap by itself, so the count beneath stays
    // at 2.
    b->removeSelf();
    add({.defaultImage = kRest, .over = kOver});
    p.tap(160, 240);
    EXPECT_EQ(beneath, 2);
}

// The button goes on hearing the finger outside its bounds: the look goes at x 300 and returns at
// the corner (220, 259). Lifting outside gives no release, so only the press is logged.
TEST_F(ImageButtonTest, PlainButtonFollowsTheFingerAndReleasesOnlyInside) {
    auto b = add(logging());
    p.touch(TouchPhase::Began, 160, 240);
    p.touch(TouchPhase::Moved, 300, 240);
    EXPECT_TRUE(restShown(*b));
    p.touch(TouchPhase::Moved, 220, 259);  // edges count as inside
    EXPECT_TRUE(overShown(*b));
    p.touch(TouchPhase::Ended, 300, 240);
    EXPECT_TRUE(restShown(*b));
    EXPECT_EQ(log, (std::vector<std::string>{"press 160"}));
}

TEST_F(ImageButtonTest, ButtonWithoutOverImageWorks) {
    auto o = logging();
    o.over.clear();
    auto b = add(std::move(o));
    EXPECT_EQ(b->numChildren(), 1u);
    p.tap(160, 240);
    EXPECT_EQ(log, (std::vector<std::string>{"press 160", "release 160"}));
    EXPECT_TRUE(b->child(0)->isVisible());
}

// The look and the claim are separate: a finger above the button loses the pressed look, yet the
// button keeps the touch.
struct MoveCase {
    const char* name;
    engine::Point start, to;
    bool pressedLook;
    bool handled;
};

TEST_F(ImageButtonTest, MoveButtonGivesUpSidewaysDragsOnly) {
    // Sideways travel is measured from the start: 175 - 160 = 15 is kept and 16 is given up, to
    // either side. From 210 to 220 is only 10, but x 220 is the right edge, which counts as
    // outside for a move button, unlike a plain one.
    const MoveCase cases[] = {
        {"15 sideways", {160, 240}, {175, 240}, true, true},
        {"16 sideways", {160, 240}, {176, 240}, false, false},
        {"16 back left", {160, 240}, {144, 240}, false, false},
        {"onto right edge", {210, 240}, {220, 240}, false, false},
        {"down inside", {160, 240}, {160, 255}, true, true},
        {"past top edge", {160, 240}, {160, 200}, false, true},
        {"onto bottom edge", {160, 240}, {160, 259}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = logging();
        o.moveButton = true;
        auto b = add(std::move(o));
        p.touch(TouchPhase::Began, c.start.x, c.start.y);
        EXPECT_EQ(p.touch(TouchPhase::Moved, c.to.x, c.to.y), c.handled);
        EXPECT_EQ(overShown(*b), c.pressedLook);
        // Ends the touch, so that the next case does not start with this one still down.
        p.touch(TouchPhase::Cancelled, c.to.x, c.to.y);
        b->removeSelf();
        p.frames(1);
    }
}

TEST_F(ImageButtonTest, ButtonThatLosesTheTouchToAScrollerForgetsIt) {
    // The button lies inside a scroller over the whole stage.
    auto scroller = engine::Group::make();
    auto backing = engine::Rectangle::make(320, 480);
    backing->setPosition(160, 240);
    scroller->insert(backing);
    // The scroller owns its listener; a shared pointer captured there would keep the scroller
    // alive for good.
    std::weak_ptr<engine::Group> weak = scroller;
    // Takes over on a move only. Beginnings and ends stay unhandled here.
    scroller->setTouchListener([&, weak](const engine::TouchEvent& e) {
        if (e.phase != TouchPhase::Moved) return false;
        p.engine().touches().setFocus(weak.lock());
        return true;
    });
    p.engine().stage()->insert(scroller);
    auto o = logging();
    o.moveButton = true;
    auto b = add(std::move(o));
    scroller->insert(b);

    p.touch(TouchPhase::Began, 160, 240);
    EXPECT_TRUE(b->held());
    // 30 points sideways is past the limit of 15, so the button leaves the move unhandled and the
    // scroller beneath takes the focus.
    p.touch(TouchPhase::Moved, 190, 240);
    EXPECT_EQ(p.engine().touches().focus(), scroller);
    EXPECT_FALSE(b->held());
    // Back over the button, but the touch is the scroller's now, so the pressed look must not
    // return.
    p.touch(TouchPhase::Moved, 165, 240);
    EXPECT_TRUE(restShown(*b));
    // The scroller leaves the end unhandled; it reaches the button under the finger.
    EXPECT_FALSE(p.touch(TouchPhase::Ended, 165, 240));
    // The end did reach the button, but without a held press it is no release.
    EXPECT_EQ(log, (std::vector<std::string>{"press 160"}));
    EXPECT_FALSE(b->held());
    EXPECT_TRUE(restShown(*b));
}

// pressed() is the lasting state, and a finger on the button shows the opposite image. Only a
// release inside turns the state over.
TEST_F(ImageButtonTest, SwitchButtonTurnsOverOnEachTapInside) {
    auto o = logging();
    o.switchButton = true;
    auto b = add(std::move(o));
    p.tap(160, 240);
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(overShown(*b));
    // While on, a press shows the default image.
    p.touch(TouchPhase::Began, 160, 240);
    EXPECT_TRUE(restShown(*b));
    p.touch(TouchPhase::Ended, 160, 240);
    EXPECT_FALSE(b->pressed());
    EXPECT_TRUE(restShown(*b));
    // A release outside changes nothing and leaves the look of the state.
    p.touch(TouchPhase::Began, 160, 240);
    p.touch(TouchPhase::Ended, 300, 240);
    EXPECT_FALSE(b->pressed());
    EXPECT_TRUE(restShown(*b));
}

TEST_F(ImageButtonTest, CancelledTouchLeavesTheImageOfTheState) {
    // Runs from both states, since the image to return to differs: the press shows the opposite
    // one and the cancel must undo just that.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        auto o = logging();
        o.switchButton = true;
        o.pressed = on;
        auto b = add(std::move(o));
        EXPECT_EQ(overShown(*b), on);
        p.touch(TouchPhase::Began, 160, 240);
        EXPECT_EQ(overShown(*b), !on);
        p.touch(TouchPhase::Cancelled, 160, 240);
        EXPECT_EQ(b->pressed(), on);
        EXPECT_EQ(overShown(*b), on);
        b->removeSelf();
    }
    // One press from each pass and no release: a cancelled touch does not call onRelease.
    EXPECT_EQ(log, (std::vector<std::string>{"press 160", "press 160"}));
}

TEST_F(ImageButtonTest, AnEffectThatBlocksTouchesMidPressLetsTheButtonGo) {
    auto b = add(logging());
    p.touch(TouchPhase::Began, 160, 240);
    EXPECT_TRUE(overShown(*b));
    // Blocking acts at once: the look and the hold are gone before any further touch or frame.
    p.engine().touches().setBlocked(true);
    EXPECT_TRUE(restShown(*b));
    EXPECT_FALSE(b->held());
    p.touch(TouchPhase::Ended, 160, 240);
    p.engine().touches().setBlocked(false);
    // An end that arrives after touches are let through again must not complete the old press
    // either.
    p.touch(TouchPhase::Ended, 160, 240);
    EXPECT_EQ(log, (std::vector<std::string>{"press 160"}));
}

// Sets the state from code, without a touch; the image has to follow straight away.
TEST_F(ImageButtonTest, SetPressedShowsTheMatchingImage) {
    auto b = add({.defaultImage = kRest, .over = kOver, .switchButton = true});
    b->setPressed(true);
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(overShown(*b));
    b->setPressed(false);
    EXPECT_TRUE(restShown(*b));
}

struct EmbossCase {
    engine::Color color;
    int highlightAlpha, shadowAlpha;
};

// The mean of red, green and blue decides: above 127 the label is light and gets a faint highlight
// and a strong shadow, otherwise the reverse. Exactly 127 counts as dark.
TEST_F(ImageButtonTest, EmbossAlphasFollowTheLabelBrightness) {
    const EmbossCase cases[] = {
        {{76, 76, 76, 255}, 140, 20},
        {{255, 255, 255, 255}, 20, 128},
        {{127, 127, 128, 255}, 20, 128},  // mean 127.33 is above 127
        {{127, 127, 127, 255}, 140, 20},
    };
    for (const auto& c : cases) {
        auto b = add({.defaultImage = kRest,
                      .text = "OK",
                      .textColor = c.color,
                      .offset = 3,
                      .emboss = true});
        // The pointers are used below, so a missing one has to stop the test here.
        ASSERT_TRUE(b->highlight() && b->shadow() && b->text());
        EXPECT_EQ(b->highlight()->color(),
                  (engine::Color{255, 255, 255, uint8_t(c.highlightAlpha)}));
        EXPECT_EQ(b->shadow()->color(), (engine::Color{0, 0, 0, uint8_t(c.shadowAlpha)}));
        EXPECT_EQ(b->text()->color(), c.color);
        // With offset 3 the label sits at y 3. The highlight lies 1.5 right of and below it, at 3
        // + 1.5 = 4.5, and the shadow 1 left of and above it, at 3 - 1 = 2.
        EXPECT_EQ(b->highlight()->x(), 1.5);
        EXPECT_EQ(b->highlight()->y(), 4.5);
        EXPECT_EQ(b->shadow()->x(), -1);
        EXPECT_EQ(b->shadow()->y(), 2);
        EXPECT_EQ(b->text()->y(), 3);
        b->removeSelf();
    }
}

TEST_F(ImageButtonTest, LabelDefaultsAndOrderAboveTheImages) {
    auto b = add({.defaultImage = kRest, .over = kOver, .text = "Buscar"});
    ASSERT_EQ(b->numChildren(), 3u);
    // Children are drawn in order, so the label must come after both images to be seen.
    EXPECT_EQ(b->child(2), b->text());
    EXPECT_EQ(b->text()->size(), 20);
    EXPECT_EQ(b->text()->font(), engine::kSystemFontBold);
    EXPECT_EQ(b->text()->color(), (engine::Color{255, 255, 255, 255}));
    EXPECT_FALSE(b->highlight());
    auto bounds = p.boundsOfText("Buscar");
    ASSERT_TRUE(bounds);
    // The label is centred on the button, whose centre is at x 160.
    EXPECT_NEAR((bounds->xMin + bounds->xMax) / 2, 160, 1e-9);
}

// Each setText must replace the highlight and the shadow along with the label. Leftovers would
// raise the child count or show an old text.
TEST_F(ImageButtonTest, SetTextTwiceLeavesOneLabel) {
    auto b = add({.defaultImage = kRest, .over = kOver, .text = "Uno", .emboss = true});
    b->setText("Dos");
    b->setText("Tres");
    EXPECT_EQ(b->numChildren(), 5u);  // two images, highlight, shadow, label
    EXPECT_EQ(b->child(2), b->highlight());
    EXPECT_EQ(b->child(3), b->shadow());
    EXPECT_EQ(b->child(4), b->text());
    std::vector<std::string> texts;
    for (const auto& t : p.shownTexts()) texts.push_back(t.text);
    // The same text three times: highlight, shadow and label each draw it.
    EXPECT_EQ(texts, (std::vector<std::string>{"Tres", "Tres", "Tres"}));
}

TEST_F(ImageButtonTest, HandlerMayRemoveItsOwnButton) {
    // Declared before the button is made, so that the handler can capture it and let go of it.
    std::shared_ptr<kit::ImageButton> b;
    b = add({.defaultImage = kRest, .over = kOver, .onRelease = [&](const engine::TouchEvent& e) {
                 // The handler gives up the stage's hold on the button and then the test's, while
                 // the button is still busy with its release. That release must finish without
                 // relying on either, and the tap must still count as handled.
                 e.target->removeSelf();
                 b.reset();
                 return true;
             }});
    EXPECT_TRUE(p.tap(160, 240));
    p.frames(1);
    EXPECT_EQ(p.engine().stage()->numChildren(), 0u);
}

}  // namespace
