/*
 * Exercises the news strip of the home page: which item is current, the fades between items, the
 * automatic advance and the panel with an item's full text. A test sets state.newsData, or leaves
 * it empty, and then calls build(), which puts the strip and the group for its panel on the stage.
 * The tests step the clock by hand, so they can look just before and just after a change.
 * currentIndex() and showing() count from 1, while newsList() and child() count from 0.
 */
#include "shell/home/news_view.h"

#include "engine/paragraph.h"
#include "engine/shapes.h"
#include "shell/texts/fallback_news.h"
#include "shell_fixture.h"

using namespace zv;
using namespace zv::shell;
using kit::SimplifiedElement;

namespace {

Record item(const std::string& titulo, std::optional<std::string> fecha = "1 de mayo de 2024",
            std::string detalle = "Cuerpo de la noticia.") {
    std::vector<std::pair<std::string, SimplifiedElement>> fields{
        {"titulo", SimplifiedElement::Text(titulo)},
        {"detalle", SimplifiedElement::Text(std::move(detalle))}};
    // Without a date the field is left out of the record altogether, not stored as an empty text.
    if (fecha) fields.emplace_back("fecha", SimplifiedElement::Text(*fecha));
    return SimplifiedElement::Record(std::move(fields));
}

RecordList items(int n) {
    RecordList list;
    for (int i = 1; i <= n; ++i) list.push_back(item("Noticia " + std::to_string(i)));
    return list;
}

class NewsViewTest : public test_support::ShellFixture {
  protected:
    explicit NewsViewTest(engine::testing::HeadlessOptions options = {})
        : ShellFixture(std::move(options)) {}

    // The strip takes the lowest 78 points of a 480-point screen, so its top is at 402; the tap
    // helpers measure from here.
    static constexpr double kStripTop = 480 - 78;
    std::shared_ptr<engine::Group> holder = engine::Group::make();
    std::shared_ptr<NewsView> view;

    void build() {
        // The strip gets a pointer to the state's list and may add to it, so a test has to fill
        // the list before this call.
        view = NewsView::make(
            state,
            {.newsData = &state.newsData, .topBoundary = 60, .groupToInsertDetailNews = holder});
        view->setY(kStripTop);
        // Inserted before the strip, so the panel's group lies beneath it.
        p.engine().stage()->insert(holder);
        p.engine().stage()->insert(view);
    }
    void build(int n) {
        state.newsData = items(n);
        build();
    }
    // The item fully showing once the fades have run out; 0 when none or several.
    std::size_t showing() {
        std::size_t shown = 0;
        for (std::size_t i = 0; i < view->newsList().size(); ++i) {
            // Alphas of 0, 1, 0 give 2. During a fade, say 0.3 and 0.7, the result is 0, since
            // neither value is exactly 0 or 1.
            const double a = view->newsList()[i]->alpha();
            if (a == 1) {
                if (shown) return 0;
                shown = i + 1;
            } else if (a != 0) {
                return 0;
            }
        }
        return shown;
    }
    void tapNext() { p.tap(320 - 7, kStripTop + 48); }
    void tapPrev() { p.tap(7, kStripTop + 48); }
    void tapBody() { p.tap(160, kStripTop + 60); }
};

TEST_F(NewsViewTest, AnEmptyListGetsTheFallbackItemsOnce) {
    build();
    ASSERT_EQ(state.newsData.size(), 3u);
    EXPECT_EQ(view->newsList().size(), 3u);
    EXPECT_EQ(showing(), 1u);
    EXPECT_TRUE(state.newsData[0].field("titulo") ==
                texts::fallbackNews()[0].field("titulo").text());
    for (const auto& news : state.newsData) {
        for (const char* field : {"titulo", "fecha", "detalle"}) {
            EXPECT_FALSE(news.field(field).text().empty()) << field;
        }
    }
    // The fallback items went into the state's own list, so a second strip finds three there and
    // must not make them six.
    view->clean();
    build();
    EXPECT_EQ(state.newsData.size(), 3u);
    EXPECT_EQ(view->newsList().size(), 3u);
}

TEST_F(NewsViewTest, MovesOnByItselfOnceMoreThanTenSecondsPassed) {
    build(3);
    // Between changes the strip waits without stepping a frame.
    const long stepped = p.framesStepped();
    p.advance(NewsView::kAdvanceMs - 20);
    EXPECT_EQ(p.framesStepped(), stepped);
    EXPECT_EQ(view->currentIndex(), 1u);
    // Goes from 20 ms before the change to 40 ms after it.
    p.advance(60);
    EXPECT_EQ(view->currentIndex(), 2u);
    p.advance(NewsView::kFadeInMs + 50);
    EXPECT_EQ(showing(), 2u);
    const long afterFade = p.framesStepped();
    // Counted from build(), this ends at 2 * kAdvanceMs - 110, still short of the second change,
    // so no frame may be stepped.
    p.advance(NewsView::kAdvanceMs - NewsView::kFadeInMs - 200);
    EXPECT_EQ(p.framesStepped(), afterFade);
    // Ends at 3 * kAdvanceMs + 190, past two more changes: from 2 to 3, then from 3 to 1.
    p.advance(NewsView::kAdvanceMs + 300);
    EXPECT_EQ(view->currentIndex(), 1u);  // wrapped from the third
    p.advance(NewsView::kFadeInMs + 50);
    EXPECT_EQ(showing(), 1u);
}

TEST_F(NewsViewTest, NextAndPreviousWrapAndRestartTheCount) {
    build(2);
    tapPrev();
    EXPECT_EQ(view->currentIndex(), 2u);
    p.advance(1000);
    EXPECT_EQ(showing(), 2u);
    tapNext();
    EXPECT_EQ(view->currentIndex(), 1u);
    p.advance(8000);
    tapNext();
    EXPECT_EQ(view->currentIndex(), 2u);
    // Had the tap not restarted the count, the 8 s already waited would bring a change about 2 s
    // into this wait.
    p.advance(NewsView::kAdvanceMs - 100);
    EXPECT_EQ(view->currentIndex(), 2u);
    p.advance(200);
    EXPECT_EQ(view->currentIndex(), 1u);
}

TEST_F(NewsViewTest, OneItemNeverMoves) {
    build(1);
    EXPECT_FALSE(view->ShowNextNews());
    EXPECT_FALSE(view->ShowPrevNews());
    tapNext();
    p.advance(30000);
    EXPECT_EQ(view->currentIndex(), 1u);
    EXPECT_EQ(showing(), 1u);
}

TEST_F(NewsViewTest, NextThenQuicklyPreviousEndsOnTheFirstItem) {
    build(3);
    tapNext();
    // Two changes in quick succession must still settle with item 1 at exactly 1 and the others at
    // exactly 0, or showing() returns 0.
    p.advance(200);
    tapPrev();
    EXPECT_EQ(view->currentIndex(), 1u);
    p.advance(NewsView::kFadeInMs + 50);
    EXPECT_EQ(showing(), 1u);
}

TEST_F(NewsViewTest, PanelShowsTheItemAndHoldsTheStripWhileOpen) {
    state.newsData = {item("Primera", "2 de mayo de 2024", "Uno.\nDos."), item("Segunda")};
    build();
    tapBody();
    ASSERT_TRUE(view->panel());
    EXPECT_EQ(view->panel()->parent(), holder.get());
    EXPECT_FALSE(view->advancing());
    EXPECT_EQ(view->panel()->top(), 60);
    EXPECT_EQ(view->panel()->bottom(), 78);
    // The strip holds just headline and date, so text from the detail can be found only while the
    // panel shows it.
    EXPECT_TRUE(p.showsText("Dos."));
    p.advance(12000);
    EXPECT_EQ(view->currentIndex(), 1u);

    // The buttons move the strip, not the open panel.
    tapNext();
    EXPECT_EQ(view->currentIndex(), 2u);
    EXPECT_TRUE(p.showsText("Dos."));
    // An open panel holds back the change but not the clock: these 12 s count, and the strip is
    // overdue once the panel closes.
    p.advance(12000);
    tapBody();
    EXPECT_FALSE(view->panel());
    EXPECT_TRUE(holder->numChildren() == 0);
    EXPECT_FALSE(p.showsText("Dos."));
    // More than 10 s since the last change: it moves on at the next frame.
    p.frames(1);
    EXPECT_EQ(view->currentIndex(), 1u);

    // The next opening shows the then current item.
    p.advance(1000);
    tapNext();
    tapBody();
    ASSERT_TRUE(view->panel());
    // The current item is now "Segunda", which has the default body from item(); a panel still
    // showing "Primera" would fail here.
    EXPECT_TRUE(p.showsText("Cuerpo de la noticia."));
}

TEST_F(NewsViewTest, AnItemWithoutDateShowsNoDate) {
    state.newsData = {item("Sin fecha", std::nullopt, "Cuerpo")};
    build();
    const auto& strip = *view->newsList()[0];
    // The strip keeps its date paragraph even when there is no date, so child(1) is valid. The
    // panel leaves the date out, which is why it has three children below.
    ASSERT_EQ(strip.numChildren(), 2u);
    const auto& date = static_cast<const engine::Paragraph&>(*strip.child(1));
    EXPECT_EQ(date.lineCount(), 0u);  // an empty text lays out no line

    tapBody();
    ASSERT_TRUE(view->panel());
    const auto& panel = *view->panel();
    ASSERT_EQ(panel.numChildren(), 3u);  // backing, headline, body
    // Bounds in the parent are measured from the panel's own top, so 0 here is not the top of the
    // screen.
    const auto headline = panel.child(1)->boundsInParent();
    const auto body = panel.child(2)->boundsInParent();
    EXPECT_EQ(headline.yMin, 0);
    EXPECT_DOUBLE_EQ(body.yMin, headline.yMax + 10);
    const auto backing = panel.child(0)->boundsInParent();
    // Exactly 30 below the content, however short the item.
    EXPECT_EQ(backing.yMin, 0);
    EXPECT_DOUBLE_EQ(backing.height(), body.yMax + 30);
    EXPECT_EQ(backing.width(), 320);
}

TEST_F(NewsViewTest, BelowAShortItemTheRowsBeneathStillTakeTaps) {
    state.newsData = {item("Corta", std::nullopt, "Una línea.")};
    int rowTaps = 0;
    auto row = engine::Rectangle::make(320, 40);
    // With the top left corner as reference, the row covers y from 300 to 340, and the tap at 320
    // hits its middle.
    row->setReferencePoint(engine::ReferencePoint::TopLeft);
    row->setPosition(0, 300);  // a home row above the strip
    row->setTouchListener([&](const engine::TouchEvent& e) {
        // The listener hears the start of a touch as well; counting only its end makes one tap add
        // one.
        rowTaps += e.phase == engine::TouchPhase::Ended;
        return true;
    });
    // Goes in before build(), so the panel opens above the row.
    p.engine().stage()->insert(row);
    build();
    tapBody();
    ASSERT_TRUE(view->panel());
    const auto backing = view->panel()->child(0)->contentBounds();
    // The later tap at 320 proves something only if the panel ends above the row.
    ASSERT_LT(backing.yMax, 300);
    p.tap(160, backing.yMax - 5);  // on the panel: the row beneath hears nothing
    EXPECT_EQ(rowTaps, 0);
    p.tap(160, 320);
    EXPECT_EQ(rowTaps, 1);
    EXPECT_TRUE(view->panel());
}

TEST_F(NewsViewTest, CleanStopsEverything) {
    build(3);
    // Both counts are taken while the strip waits, so the timers include the one for its next
    // change; clean() must bring that number down.
    const auto timers = p.engine().timers().count();
    const auto listeners = p.engine().frames().count();
    tapNext();
    tapBody();
    ASSERT_TRUE(view->panel());
    view->clean();
    EXPECT_LT(p.engine().timers().count(), timers);
    EXPECT_LE(p.engine().frames().count(), listeners);
    EXPECT_EQ(holder->numChildren(), 0u);
    // Next was fading in the second item when clean() stopped it. A fade still running would
    // change this value during the 30 s.
    const double alpha = view->newsList()[1]->alpha();
    p.advance(30000);
    EXPECT_EQ(view->currentIndex(), 2u);
    EXPECT_EQ(view->newsList()[1]->alpha(), alpha);  // the fades stopped too
    // A closed, cleaned strip opens nothing and restarts nothing.
    view->ShowMoreNews();
    view->HideMoreNews();
    EXPECT_FALSE(view->panel());
    EXPECT_FALSE(view->advancing());
}

// A 900 x 960 window: 450 points of visible screen, from -65.
class WideNewsViewTest : public NewsViewTest {
  protected:
    // 450 visible points are 130 more than the 320 of the layout, 65 on each side, so x runs from
    // -65 to 385.
    WideNewsViewTest() : NewsViewTest({.metrics = {.screenX = -65, .contentScale = 2}}) {}
};

TEST_F(WideNewsViewTest, TheTextLiesOnTheBodyAcrossTheVisibleScreen) {
    state.newsData = {item("Una noticia con un titular largo que ocupa casi todo el ancho")};
    build();
    const auto& strip = *view->newsList()[0];
    const auto headline = strip.child(0)->contentBounds();
    const auto date = strip.child(1)->contentBounds();
    // The body is the first button after the top image: it spans the visible screen.
    const auto body = view->child(1)->contentBounds();
    EXPECT_DOUBLE_EQ(body.xMin, -65);
    EXPECT_DOUBLE_EQ(body.xMax, 385);
    EXPECT_GE(headline.xMin, body.xMin);
    EXPECT_LE(date.xMax, body.xMax);
    EXPECT_LT(headline.xMin, -40);  // it starts at the previous button, not at 0
    // The body beside the side buttons, beyond the 320 points of its image, takes the taps.
    p.tap(-45, kStripTop + 40);
    EXPECT_TRUE(view->panel());
    // The body opens and closes the panel in turn, so this tap on the opposite side is proved by
    // the panel closing.
    p.tap(365, kStripTop + 40);
    EXPECT_FALSE(view->panel());
}

}  // namespace
