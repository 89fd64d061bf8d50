/*
 * Moves row lists with simulated touches and stepped frames, and checks paging, glides, flings,
 * taps, the scroll bar and clean-up. A Rig holds the platform, the row images and the taps
 * received; its list method puts a list on the stage, and strokes or single touches then move it.
 * A list's y falls as it scrolls towards later rows, so the lower end of a tall list is a negative
 * y. Lists of one Rig share the scroll bar memory, through which a bar's position passes from one
 * list to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene_host.h"
#include "engine/testing/headless_platform.h"
#include "kit/scroll/row_list.h"
#include "scroll_test_support.h"

namespace zv::kit {
namespace {

using engine::TouchPhase;
using engine::testing::HeadlessOptions;
using engine::testing::HeadlessPlatform;

constexpr double kRowHeight = 44;
constexpr double kTop = 20;
constexpr double kBottom = 48;

HeadlessOptions onPlatform(std::string name, double screenY = 0) {
    HeadlessOptions o;
    o.platformName = std::move(name);
    o.metrics.screenY = screenY;
    return o;
}

// A platform, row images of 320 x 44 and lists of "Fila i" records on the stage.
struct Rig {
    HeadlessPlatform p;
    testing::TestAssets assets;
    std::string rowImage = assets.png("rows/row.png", 320, 44);
    std::string overImage = assets.png("rows/row_over.png", 320, 44);
    std::shared_ptr<ScrollBarMemory> memory = std::make_shared<ScrollBarMemory>();
    std::vector<std::size_t> taps;
    std::vector<std::string> tappedRecords;

    explicit Rig(HeadlessOptions o = {}) : p(std::move(o)) {}

    // Makes records numbered from 1. With maxItems at 50 the first build holds at most 50 rows,
    // and the rest wait for paging. The release callback captures this Rig, so the Rig must stay
    // in place while its lists can be touched.
    std::shared_ptr<RowList> list(std::size_t records) {
        std::vector<std::string> data;
        for (std::size_t i = 1; i <= records; ++i) data.push_back("Fila " + std::to_string(i));
        auto l = RowList::make(p.engine(), RowListOptions<std::string>{
                                               .data = std::move(data),
                                               .defaultImage = rowImage,
                                               .overImage = overImage,
                                               .onRelease =
                                                   [this](const RowTouch<std::string>& t) {
                                                       taps.push_back(t.id);
                                                       tappedRecords.push_back(t.record);
                                                       return true;
                                                   },
                                               .top = kTop,
                                               .bottom = kBottom,
                                               .backgroundColor = engine::Color{255, 255, 255, 0},
                                               .maxItems = 50,
                                               .barMemory = memory});
        l->setX(p.engine().platform().metrics().screenX);
        p.engine().stage()->insert(l);
        return l;
    }
    // The content y of the middle of row `id`.
    static double rowMiddle(const RowList& l, std::size_t id) {
        // Ids count from 1 and row indexes from 0. The bounds include the list's scroll position,
        // so the result can be used directly as a touch point.
        const auto b = l.row(id - 1)->contentBounds();
        return (b.yMin + b.yMax) / 2;
    }
    // Puts the list at y at once, as a finished glide would.
    void place(RowList& l, double y) {
        l.scrollTo(y, 0);
        p.frames(1);
    }
    void stroke(double x, double y, double dy, int steps, int restFrames = 0) {
        testing::stroke(p, x, y, dy, steps, restFrames);
    }
    // Pulls the list up past its lower end and waits for the end glide and the page glide.
    void pullPastLowerEnd() {
        stroke(160, 400, -200, 4);
        // 1600 ms cover the 400 ms end glide and the 1000 ms page glide, with time over for the
        // frame in which the momentum stops.
        p.advance(1600);
    }
    // The y at which the last row ends kBottom above the lower edge of the screen; it changes when
    // paging adds rows. With 50 rows on a 480-point screen it is 480 - 2200 - 48 = -1768. With a
    // screenY of -20 the screen height is 520 and another 40 comes off: 12 rows give 520 - 528 -
    // 48 - 40 = -96.
    double lowerRest(const RowList& l) const {
        const auto m = p.metrics();
        return m.screenHeight() - l.contentHeight() - kBottom + 2 * m.screenY;
    }
};

struct PagingCase {
    std::size_t records;
    std::size_t pulls;
    std::size_t rowsAfter;
};

class RowListPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(RowListPaging, EachRestAtTheLowerEndAddsFiveRows) {
    const auto c = GetParam();
    Rig rig;
    auto list = rig.list(c.records);
    EXPECT_EQ(list->rowCount(), std::min<std::size_t>(c.records, 50));
    // Short lists are left at their top: for 3 rows the formula gives 480 - 132 - 48 = 300, which
    // is not where such a list rests.
    if (list->contentHeight() > 480) rig.place(*list, rig.lowerRest(*list));
    for (std::size_t i = 0; i < c.pulls; ++i) rig.pullPastLowerEnd();
    EXPECT_EQ(list->rowCount(), c.rowsAfter);
    // The rows stack without gaps, and the list rests at its lower end (or at its top when it
    // is shorter than the band).
    for (std::size_t i = 0; i < list->rowCount(); ++i) {
        EXPECT_DOUBLE_EQ(list->row(i)->y(), static_cast<double>(i) * kRowHeight);
        EXPECT_EQ(list->row(i)->id(), i + 1);
    }
    const double rest = list->contentHeight() > 480 ? rig.lowerRest(*list) : kTop;
    EXPECT_DOUBLE_EQ(list->y(), rest);
    EXPECT_FALSE(list->scroller().gliding());
}

// With 120 records, 14 pulls build the last row, since 50 + 14 * 5 = 120, and two more pulls add
// nothing. With 53 records the first pull adds the 3 that are left. A list of 3 has no page to
// add.
INSTANTIATE_TEST_SUITE_P(Records, RowListPaging,
                         ::testing::Values(PagingCase{3, 2, 3}, PagingCase{53, 1, 53},
                                           PagingCase{53, 3, 53}, PagingCase{120, 1, 55},
                                           PagingCase{120, 14, 120}, PagingCase{120, 16, 120}));

TEST(RowList, RowImagesUseTheFirstAndLastVariantsOffAndroidOnly) {
    for (const char* platform : {"iPhone OS", "Android"}) {
        Rig rig(onPlatform(platform));
        // The list is not told about these two files: it finds them by the _first and _last
        // endings added to the default image's name. They are made before the list, so they exist
        // when its rows are built.
        const auto first = rig.assets.png("rows/row_first.png", 320, 44);
        const auto last = rig.assets.png("rows/row_last.png", 320, 44);
        auto list = rig.list(53);
        rig.place(*list, rig.lowerRest(*list));
        // One pull builds rows 51 to 53, so the last record has a row that can take the last
        // image.
        rig.pullPastLowerEnd();
        ASSERT_EQ(list->rowCount(), 53u);
        const bool android = std::string(platform) == "Android";
        auto imageOf = [&](std::size_t id) { return list->row(id - 1)->defaultImage()->path(); };
        EXPECT_EQ(imageOf(1), android ? rig.rowImage : first) << platform;
        EXPECT_EQ(imageOf(2), rig.rowImage);
        EXPECT_EQ(imageOf(52), rig.rowImage);
        EXPECT_EQ(imageOf(53), android ? rig.rowImage : last) << platform;
        // The over image is never replaced.
        EXPECT_EQ(list->row(0)->overImage()->path(), rig.overImage);
    }
}

TEST(RowList, EndGlideTakes400msAndThePageGlide1000ms) {
    Rig rig;
    auto list = rig.list(60);
    const double rest = rig.lowerRest(*list);
    rig.place(*list, rest);
    rig.stroke(160, 400, -200, 4);
    rig.p.frames(1);  // momentum: the list stops beyond the end and the glide starts
    ASSERT_TRUE(list->scroller().gliding());
    // Eleven frames are 366.7 ms, so the list is still short of the end and no page has been
    // built; the twelfth frame reaches 400 ms.
    rig.p.frames(11);
    EXPECT_LT(list->y(), rest - 0.1);
    EXPECT_EQ(list->rowCount(), 50u);
    rig.p.frames(1);  // 400 ms: at the end, and the page is built
    EXPECT_DOUBLE_EQ(list->y(), rest);
    ASSERT_EQ(list->rowCount(), 55u);
    ASSERT_TRUE(list->yVal());
    // yVal holds the target of the page glide: five rows of 44 take the lower rest from -1768 to
    // -1988. The glide's 1000 ms are 30 frames, so it is still moving after 29 and done after 31.
    EXPECT_DOUBLE_EQ(*list->yVal(), rest - 5 * kRowHeight);
    rig.p.frames(29);
    EXPECT_GT(list->y(), *list->yVal() + 0.1);
    rig.p.frames(2);
    EXPECT_DOUBLE_EQ(list->y(), *list->yVal());
    EXPECT_EQ(list->rowCount(), 55u);  // the page glide does not page again
}

TEST(RowList, PastTheEndsTheListFollowsAtHalfSpeedAndGlidesBackWithoutPaging) {
    struct Case {
        std::size_t records;
        double dy;
        double expected;
    };
    // Down from the top: the first 10 points at full speed, the rest beyond the end at half.
    // Up, for a list shorter than the band: beyond its lower end from the start.
    for (const Case c : {Case{60, 40, kTop + 10 + 15}, Case{3, -40, kTop - 20}}) {
        Rig rig;
        auto list = rig.list(c.records);
        rig.p.touch(TouchPhase::Began, 160, 100);
        for (int i = 1; i <= 4; ++i) {
            rig.p.frames(1);
            rig.p.touch(TouchPhase::Moved, 160, 100 + c.dy * i / 4);
        }
        EXPECT_DOUBLE_EQ(list->y(), c.expected);
        rig.p.touch(TouchPhase::Ended, 160, 100 + c.dy);
        rig.p.advance(500);
        EXPECT_DOUBLE_EQ(list->y(), kTop);
        EXPECT_EQ(list->rowCount(), std::min<std::size_t>(c.records, 50));
    }
}

TEST(RowList, AFlingLosesATenthOfItsSpeedEachFrameUntilItStops) {
    Rig rig;
    auto list = rig.list(120);
    rig.place(*list, -300);
    rig.stroke(160, 400, -120, 4);  // 30 points a frame
    rig.p.frames(1);
    double speed = list->scroller().physics().velocity();
    // The finger left at 30 points per 33.3 ms, and the first momentum frame has already cut that
    // to nine tenths, or -0.81 points per ms.
    EXPECT_NEAR(speed, -0.9 * 30 / engine::Engine::kFrameMs, 1e-9);
    double y = list->y();
    for (int i = 0; i < 5; ++i) {
        rig.p.frames(1);
        EXPECT_NEAR(list->scroller().physics().velocity(), speed * 0.9, 1e-12);
        EXPECT_LT(list->y(), y);
        speed = list->scroller().physics().velocity();
        y = list->y();
    }
    rig.p.advance(3000);
    EXPECT_FALSE(list->scroller().coasting());
    EXPECT_FALSE(list->scroller().gliding());
    EXPECT_EQ(list->scroller().physics().velocity(), 0);
    // The drag ends at -420. The fling adds 27 points, then 24.3 and so on, a series that sums to
    // about 270 at most, so the list passes -500 but stays far from its lower rest at -1768.
    EXPECT_LT(list->y(), -500);
    EXPECT_GT(list->y(), rig.lowerRest(*list));
}

struct TapCase {
    double dx, dy;
    bool tap;
};

class RowListTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(RowListTap, OnlyShortVerticalTravelEndingOnTheRowTaps) {
    const auto c = GetParam();
    Rig rig;
    auto list = rig.list(20);
    // The middle of row 3 is at 20 + 2 * 44 + 22 = 130. A vertical travel of 10 still ends inside
    // the 44-point row, so those cases test the limit on travel and not the row's edge. Sideways,
    // 100 + 240 = 340 does leave the 320-point row.
    const double y = Rig::rowMiddle(*list, 3);
    rig.p.touch(TouchPhase::Began, 100, y);
    rig.p.frames(1);
    rig.p.touch(TouchPhase::Moved, 100 + c.dx, y + c.dy);
    rig.p.frames(1);
    rig.p.touch(TouchPhase::Ended, 100 + c.dx, y + c.dy);
    if (c.tap) {
        ASSERT_EQ(rig.taps, std::vector<std::size_t>{3});
        EXPECT_EQ(rig.tappedRecords.front(), "Fila 3");
    } else {
        EXPECT_TRUE(rig.taps.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Travel, RowListTap,
                         ::testing::Values(TapCase{0, 9, true}, TapCase{0, -9, true},
                                           TapCase{0, 10, false}, TapCase{0, -10, false},
                                           TapCase{150, 5, true},     // sideways within the row
                                           TapCase{240, 0, false}));  // ends off the row

TEST(RowList, ARestingFingerHighlightsAfter100msAndAMoveTakesItBack) {
    Rig rig;
    auto list = rig.list(20);
    const auto& row = list->row(1);
    const double y = Rig::rowMiddle(*list, 2);
    rig.p.touch(TouchPhase::Began, 100, y);
    rig.p.advance(90);
    EXPECT_FALSE(row->highlighted());
    rig.p.advance(60);
    EXPECT_TRUE(row->highlighted());
    EXPECT_FALSE(row->defaultImage()->isVisible());
    rig.p.touch(TouchPhase::Moved, 100, y + 1);
    EXPECT_FALSE(row->highlighted());
    EXPECT_TRUE(row->defaultImage()->isVisible());
    rig.p.advance(300);  // a drag unhighlights for the rest of the touch
    EXPECT_FALSE(row->highlighted());
    rig.p.touch(TouchPhase::Ended, 100, y + 1);
    // Losing the highlight does not lose the tap: the finger travelled 1 point, under the limit of
    // 10.
    EXPECT_EQ(rig.taps, std::vector<std::size_t>{2});
}

TEST(RowList, ATouchThatStopsAFlingTapsTheRowUnderTheFinger) {
    Rig rig;
    auto list = rig.list(120);
    rig.place(*list, -300);
    rig.stroke(160, 400, -120, 4);
    rig.p.frames(3);
    ASSERT_TRUE(list->scroller().coasting());
    const double stoppedAt = list->y();
    rig.p.touch(TouchPhase::Began, 160, 240);
    rig.p.frames(1);
    EXPECT_DOUBLE_EQ(list->y(), stoppedAt);
    // The row under the finger: its middle may lie a little off, within the tap's reach.
    const auto under = static_cast<std::size_t>(std::floor((240 - stoppedAt) / kRowHeight)) + 1;
    rig.p.touch(TouchPhase::Ended, 160, 240);
    // For example, if the list stopped at -494, the finger at 240 is 734 points into the content.
    // 734 / 44 is 16.7, so the row index is 16 and the id 17.
    EXPECT_EQ(rig.taps, std::vector<std::size_t>{under});
    rig.p.advance(1000);
    EXPECT_DOUBLE_EQ(list->y(), stoppedAt);
}

TEST(RowList, ATouchDuringThePageGlideStopsItAndKeepsTheRows) {
    Rig rig;
    auto list = rig.list(120);
    rig.place(*list, rig.lowerRest(*list));
    rig.stroke(160, 400, -200, 4);
    rig.p.advance(600);  // end glide done, page glide under way
    ASSERT_EQ(list->rowCount(), 55u);
    ASSERT_TRUE(list->scroller().gliding());
    rig.p.touch(TouchPhase::Began, 160, 240);
    // Read before another frame runs, because the touch itself has to stop the glide.
    const double heldAt = list->y();
    rig.p.frames(2);
    rig.p.touch(TouchPhase::Ended, 160, 240);
    rig.p.advance(1000);
    // Where the touch held it, brought to a whole point by the release.
    EXPECT_DOUBLE_EQ(list->y(), std::floor(heldAt));
    EXPECT_EQ(list->rowCount(), 55u);
}

TEST(RowList, UnderLetterboxingAReleaseBetweenTheDragAndRestLimitsStays) {
    struct Case {
        double fingerTravel;
        double expected;
    };
    // screenY -20: the visible height is 520; 12 rows are 528 high, so the drag limit is -56 and
    // the rest limit -96. -84 lies between them; -104 lies past the rest limit.
    for (const Case c : {Case{-104, -84}, Case{-160, -96}}) {
        Rig rig(onPlatform("Android", -20));
        auto list = rig.list(12);
        ASSERT_DOUBLE_EQ(rig.lowerRest(*list), -96);
        rig.p.touch(TouchPhase::Began, 160, 300);
        rig.p.frames(1);
        // This move ends exactly at the drag limit, 20 - 76 = -56. The next one starts at the
        // limit and not beyond it, so it runs at full speed: a travel of -104 leaves the list at
        // 20 - 104 = -84.
        rig.p.touch(TouchPhase::Moved, 160, 300 - 76);
        rig.p.frames(1);
        rig.p.touch(TouchPhase::Moved, 160, 300 + c.fingerTravel);
        rig.p.frames(2);  // the finger rests: no speed at the release
        rig.p.touch(TouchPhase::Ended, 160, 300 + c.fingerTravel);
        rig.p.advance(600);
        EXPECT_DOUBLE_EQ(list->y(), c.expected) << c.fingerTravel;
    }
}

TEST(RowList, EachListScrollsOnlyItself) {
    Rig rig;
    auto older = rig.list(60);
    auto newer = rig.list(60);
    newer->setX(400);  // off to the side, as during a slide between screens
    rig.stroke(160, 300, -80, 4);
    EXPECT_LT(older->y(), kTop);
    EXPECT_DOUBLE_EQ(newer->y(), kTop);
    rig.p.advance(2000);
    EXPECT_DOUBLE_EQ(newer->y(), kTop);
    EXPECT_FALSE(newer->scroller().coasting());
}

TEST(RowList, AListWithoutRecordsHasNoBarAndIgnoresPulls) {
    Rig rig;
    const auto before = rig.p.engine().stage()->numChildren();
    auto list = rig.list(0);
    list->addScrollBar();
    EXPECT_EQ(list->scrollBar(), nullptr);
    // The one extra object is the list itself; a bar would have made it two.
    EXPECT_EQ(rig.p.engine().stage()->numChildren(), before + 1);
    list->showHideItems();
    rig.p.advance(2000);
    EXPECT_EQ(list->rowCount(), 0u);
    EXPECT_DOUBLE_EQ(list->y(), kTop);
}

TEST(RowList, ABarIsSizedByTheBandAndStaysDrawableForShortLists) {
    struct Case {
        std::size_t records;
        double height;
    };
    // The band is 480 - 20 - 48 = 412. 20 rows: 880 high, 412 * 880 / (1760 - 412).
    for (const Case c : {Case{20, 412.0 * 880 / 1348}, Case{3, 412}, Case{7, 412}}) {
        Rig rig;
        auto list = rig.list(c.records);
        list->addScrollBar();
        ASSERT_NE(list->scrollBar(), nullptr);
        // The height is band * content / (2 * content - band), held to the band. Twenty rows give
        // 268.96. Seven rows are 308 high and would give 412 * 308 / 204 = 622, so the bar takes
        // 412. For three rows, 132 high, the divisor is negative and the bar takes 412 as well.
        EXPECT_DOUBLE_EQ(list->scrollBar()->height(), c.height) << c.records;
        EXPECT_DOUBLE_EQ(list->scrollBar()->centerY(), kTop + 5 + c.height / 2);
        // The bar hangs on the stage and not on the list, so scrolling the list does not carry it
        // along.
        EXPECT_EQ(list->scrollBar()->object()->parent(), rig.p.engine().stage().get());
    }
}

TEST(RowList, ABarFollowsTheListWithinTheBandAndFades) {
    Rig rig;
    auto list = rig.list(60);
    list->addScrollBar();
    const auto* bar = list->scrollBar();
    rig.p.advance(500);
    EXPECT_DOUBLE_EQ(bar->object()->alpha(), 0);
    rig.place(*list, -1000);
    rig.p.touch(TouchPhase::Began, 160, 300);
    rig.p.advance(200);
    EXPECT_DOUBLE_EQ(bar->object()->alpha(), 1);
    rig.p.touch(TouchPhase::Moved, 160, 290);
    const double h = bar->height();
    // The list is at -1010, the placed -1000 and the 10-point move, and the bar's centre shifts by
    // that distance times yRatio.
    EXPECT_DOUBLE_EQ(bar->centerY(), kTop + h / 2 + 1010 * bar->yRatio());
    rig.p.touch(TouchPhase::Moved, 160, -5000);  // far past the lower end: clamped
    // 50 rows make the bar 412 * 2200 / 3988 = 227.28 high, so its centre stops near 313.4 and its
    // end stays 5 points above the band's lower edge at 432.
    EXPECT_DOUBLE_EQ(bar->centerY(), 480 - kBottom - 5 - h / 2);
    rig.p.touch(TouchPhase::Ended, 160, -5000);
    rig.p.advance(1000);
    EXPECT_DOUBLE_EQ(bar->object()->alpha(), 0);
}

TEST(RowList, CleanUpDuringAFlingStopsAtOnceAndTheKeptBarLeavesAfterItsFade) {
    Rig rig;
    auto& stage = *rig.p.engine().stage();
    // Counted before the list exists, so an equal count after clean-up means the list has taken
    // back its frame listeners.
    const auto baseListeners = rig.p.engine().frames().count();
    auto list = rig.list(120);
    list->addScrollBar();
    const auto objects = stage.numChildren();
    rig.place(*list, -300);
    rig.stroke(160, 400, -120, 4);
    rig.p.frames(2);
    // Taken before the clean-up, which empties scrollBar(); this reference lets the test follow
    // the bar while it fades.
    auto bar = list->scrollBar()->object();
    ASSERT_GT(bar->alpha(), 0);
    const double y = list->y();
    list->cleanUp(KeepBar::Yes);
    EXPECT_EQ(list->numChildren(), 0u);
    EXPECT_EQ(list->scrollBar(), nullptr);
    EXPECT_EQ(rig.p.engine().frames().count(), baseListeners);
    rig.p.advance(200);
    EXPECT_DOUBLE_EQ(list->y(), y);
    EXPECT_GT(bar->alpha(), 0);
    EXPECT_FALSE(bar->isRemoved());
    rig.p.advance(250);
    EXPECT_TRUE(bar->isRemoved());
    // The bar has left the stage, while the emptied list is still on it: cleanUp does not remove
    // the list itself.
    EXPECT_EQ(stage.numChildren(), objects - 1);
    list->showHideItems();  // paging after clean-up does nothing
    EXPECT_EQ(list->rowCount(), 0u);
}

TEST(RowList, ANewListsBarStartsWhereTheLastListLeftItsBar) {
    Rig rig;
    auto first = rig.list(60);
    first->addScrollBar();
    rig.place(*first, -800);
    rig.p.touch(TouchPhase::Began, 160, 300);
    rig.p.touch(TouchPhase::Moved, 160, 299);
    rig.p.touch(TouchPhase::Ended, 160, 299);
    const double left = first->scrollBar()->centerY();
    first->cleanUp(KeepBar::Yes);
    auto second = rig.list(20);
    second->addScrollBar();
    // Without the memory a 20-row bar would start at 20 + 5 + 268.96 / 2 = 159.48, its place for a
    // list at the top.
    EXPECT_DOUBLE_EQ(second->scrollBar()->centerY(), left);
    EXPECT_FALSE(rig.memory->centerY);  // used once, then forgotten
}

// A screen holding a list, as every list screen of the app does.
class ListScreen : public engine::Screen {
  public:
    static std::shared_ptr<ListScreen> make(Rig& rig) {
        auto screen = std::shared_ptr<ListScreen>(new ListScreen());
        // rig.list puts the list straight on the stage; the insert below then brings it under the
        // screen, so that it moves and leaves with it.
        screen->list_ = rig.list(60);
        screen->list_->addScrollBar();
        screen->insert(screen->list_);
        return screen;
    }
    // Keeps the bar so that it can finish its fade after the rows and frame listeners are gone.
    void clean() override { list_->cleanUp(KeepBar::Yes); }

  private:
    std::shared_ptr<RowList> list_;
};

class EmptyScreen : public engine::Screen {
  public:
    static std::shared_ptr<EmptyScreen> make() {
        return std::shared_ptr<EmptyScreen>(new EmptyScreen());
    }
};

TEST(RowList, VisitingAListScreenTwentyTimesLeavesNothingBehind) {
    Rig rig;
    auto& engine = rig.p.engine();
    engine.stage()->insert(engine.scenes().view());
    engine.scenes().registerScreen("listScene", [&] { return ListScreen::make(rig); });
    engine.scenes().registerScreen("otherScene", [] { return EmptyScreen::make(); });
    // One round trip. The 1500 ms after leaving give the slide and the bar's fade time to end
    // before anything is counted.
    auto visit = [&] {
        engine.scenes().gotoScene("listScene", engine::SceneEffect::CrossFade);
        rig.p.advance(400);
        rig.stroke(160, 300, -150, 3);  // leave it gliding
        engine.scenes().gotoScene("otherScene", engine::SceneEffect::SlideFromRight);
        rig.p.advance(1500);
    };
    visit();
    // Counted after a first visit, so that what is set up once and kept does not look like a leak.
    // The later visits must bring the counts back to exactly these.
    const auto objects = engine.stage()->numChildren();
    const auto listeners = engine.frames().count();
    const auto tweens = engine.tweens().count();
    for (int i = 0; i < 19; ++i) visit();
    EXPECT_EQ(engine.stage()->numChildren(), objects);
    EXPECT_EQ(engine.frames().count(), listeners);
    EXPECT_EQ(engine.tweens().count(), tweens);
}

}  // namespace
}  // namespace zv::kit
