// The visible screen on every window shape: what spans it spans it, what is centred is centred on
// it, and a touch reaches only what is seen (the chrome takes every touch on it, gaps included).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/display_visitor.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/text_input.h"
#include "kit/scroll/row_list.h"
#include "kit/scroll/scroll_view.h"
#include "kit/scroll/scrollable_list.h"
#include "kit/ui/image_button.h"
#include "kit/ui/tab_bar.h"
#include "screens/listings/listing_screen.h"
#include "shell/about/about_screen.h"
#include "shell/home/home_screen.h"
#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using engine::Bounds;
using engine::DisplayObject;
using shell::RegistryTag;
using shell::ScreenKind;

struct Shape {
    const char* name;
    double windowWidth, windowHeight;
};

// The content metrics of a window, as the letterbox fits the 320 x 480 content into it.
engine::ContentMetrics metricsOf(const Shape& s) {
    const double scale = std::min(s.windowWidth / 320, s.windowHeight / 480);
    return {.contentWidth = 320,
            .contentHeight = 480,
            .screenX = -(s.windowWidth / scale - 320) / 2,
            .screenY = -(s.windowHeight / scale - 480) / 2,
            .contentScale = scale};
}

const Shape kShapes[] = {{"design_640x960", 640, 960},
                         {"wide_900x960", 900, 960},
                         {"tablet_768x1024", 768, 1024},
                         {"tall_640x1300", 640, 1300}};

// Every object of type T under `root`, shown or not, back to front.
template <class T>
void collect(const std::shared_ptr<DisplayObject>& root, std::vector<std::shared_ptr<T>>& out) {
    if (auto t = std::dynamic_pointer_cast<T>(root)) out.push_back(t);
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) collect(child, out);
    }
}
template <class T>
std::vector<std::shared_ptr<T>> all(const std::shared_ptr<DisplayObject>& root) {
    std::vector<std::shared_ptr<T>> out;
    collect(root, out);
    return out;
}

// What a person sees at a point: the front-most thing drawn there, an image by its file, a
// rectangle by its colour ("#rrggbb"), a text by its words. What is clear or hidden is not seen.
class FrontMost : public engine::DisplayVisitor {
  public:
    explicit FrontMost(engine::Point at) : at_(at) {}
    std::string seen;

    void visit(const engine::Group& g) override {
        for (const auto& c : g.children())
            if (c->isVisible() && c->alpha() > 0) c->accept(*this);
    }
    void visit(const engine::Rectangle& r) override {
        const engine::Color c = r.fillColor();
        if (c.a == 0 || !hit(r)) return;
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
        seen = hex;
    }
    void visit(const engine::Image& i) override {
        if (hit(i)) seen = i.path();
    }
    void visit(const engine::Text& t) override {
        if (hit(t)) seen = t.text();
    }
    void visit(const engine::TextInput& t) override {
        if (hit(t)) seen = "text input";
    }

  private:
    bool hit(const DisplayObject& o) const { return o.contentBounds().contains(at_); }
    engine::Point at_;
};

class VisibleScreen : public test_support::ListFixture,
                      public ::testing::WithParamInterface<Shape> {
  protected:
    VisibleScreen() : ListFixture({.metrics = metricsOf(GetParam())}) {}

    const engine::ContentMetrics m = metricsOf(GetParam());
    double left() const { return m.screenX; }
    double width() const { return m.screenWidth(); }

    void expectSpans(const Bounds& b, const std::string& what) {
        EXPECT_NEAR(b.xMin, left(), 1e-6) << what << " on " << host().currentName();
        EXPECT_NEAR(b.width(), width(), 1e-6) << what << " on " << host().currentName();
    }
    // A scroll bar runs along the visible screen's right edge.
    void expectBarAtTheRightEdge(const kit::ScrollBar* bar, const std::string& what) {
        if (!bar) return;
        EXPECT_NEAR(bar->object()->contentBounds().xMax, left() + width() - 3, 1e-6)
            << what << " on " << host().currentName();
    }
    // The bar's row shows the bar at both edges of the visible screen: its image, or one of the
    // colours given, never the white page beside it.
    void expectAcross(const std::string& bar, double y, std::initializer_list<std::string> looks) {
        for (const double x : {left() + 0.5, left() + width() - 0.5}) {
            FrontMost front({x, y});
            state->mainGroup->accept(front);
            EXPECT_TRUE(std::find(looks.begin(), looks.end(), front.seen) != looks.end())
                << bar << " at x " << x << " shows " << front.seen << " on "
                << host().currentName();
        }
    }
    void expectCentred(const Bounds& b, const std::string& what) {
        EXPECT_NEAR((b.xMin + b.xMax) / 2, left() + width() / 2, 0.5)
            << what << " on " << host().currentName();
    }
    // The white page, the navigation bar, the title strip, the tab bars, the backings of the
    // scroll views and lists, the rows with their texts, and the visible bottom bar.
    void expectLayout() {
        auto screen = host().current();
        ASSERT_NE(screen, nullptr);
        expectSpans(screen->child(0)->contentBounds(), "white page");
        for (const auto& button : all<kit::ImageButton>(screen)) {
            if (button->options().defaultImage == "assets/navBar/navBar.png") {
                expectSpans(button->contentBounds(), "navigation bar");
            }
        }
        for (const auto& image : all<engine::Image>(screen)) {
            if (image->path() == "assets/titleBar/titleBar.png" ||
                image->path() == "assets/elements/titleBar/titleBar.png") {
                expectSpans(image->contentBounds(), "title strip");
            }
        }
        for (const auto& bar : all<kit::TabBar>(screen)) expectSpans(bar->contentBounds(), "tabs");
        for (const auto& view : all<kit::ScrollView>(screen)) {
            expectSpans(view->child(0)->contentBounds(), "scroll view backing");
            expectBarAtTheRightEdge(view->scrollBar(), "scroll view bar");
            for (const auto& text : all<engine::Text>(view)) {
                const Bounds b = text->contentBounds();
                EXPECT_GE(b.xMin, left()) << text->text() << " on " << host().currentName();
                EXPECT_LE(b.xMax, left() + width()) << text->text();
            }
        }
        for (const auto& list : all<kit::RowList>(screen)) {
            ASSERT_GT(list->rowCount(), 0u);
            expectSpans(list->child(0)->contentBounds(), "list backing");
            expectBarAtTheRightEdge(list->scrollBar(), "list bar");
            for (std::size_t i = 0; i < list->rowCount(); ++i) {
                const auto& row = list->row(i);
                const Bounds image = row->defaultImage()->contentBounds();
                expectCentred(image, "row " + std::to_string(i + 1));
                for (const auto& piece : all<DisplayObject>(row)) {
                    if (!std::dynamic_pointer_cast<engine::Text>(piece) &&
                        !std::dynamic_pointer_cast<engine::Image>(piece)) {
                        continue;
                    }
                    const Bounds b = piece->contentBounds();
                    EXPECT_GE(b.xMin, image.xMin) << "row " << i + 1;
                    EXPECT_LE(b.xMax, image.xMax) << "row " << i + 1;
                }
            }
        }
        for (const int number : {1, 2}) {
            auto& bar = state->bar(number);
            if (!bar.isVisible()) continue;
            expectSpans(bar.child(0)->contentBounds(), "bottom bar background");
            auto strip = std::dynamic_pointer_cast<kit::ScrollableList>(bar.child(1));
            ASSERT_NE(strip, nullptr);
            expectSpans(strip->background()->contentBounds(), "bottom bar strip");
        }
    }

    void openResultList(std::size_t rows) {
        openList(RegistryTag::Tirva, test_support::establishments(rows),
                 test_support::records("<item><descripcion>Cantidad Total</descripcion>"
                                       "<cantidad>4</cantidad></item>",
                                       "item"));
        ASSERT_NE(list(), nullptr);
    }
};

TEST_P(VisibleScreen, SpanningAndCentredElementsLineUpWithTheVisibleScreen) {
    host().gotoScene(shell::HomeScreen::kName, engine::SceneEffect::None);
    settle();
    expectLayout();
    const auto top = all<engine::Image>(host().current());
    for (const auto& image : top) {
        if (image->path() == "assets/home/homeTopBar.png") {
            expectCentred(image->contentBounds(), "home top bar");
        }
    }

    openFirst(RegistryTag::Tirva);
    expectLayout();

    open(RegistryTag::Tirva, {shell::firstScreen(RegistryTag::Tirva),
                              shell::moduleName(ScreenKind::Search, RegistryTag::Tirva)});
    expectLayout();

    openResultList(50);
    expectLayout();

    open(RegistryTag::Tirva, {shell::firstScreen(RegistryTag::Tirva),
                              shell::moduleName(ScreenKind::Listing, RegistryTag::Tirva)});
    expectLayout();
    ASSERT_TRUE(tapText("Provincia"));
    settle();
    auto listing = std::dynamic_pointer_cast<ListingScreen>(host().current());
    ASSERT_NE(listing, nullptr);
    ASSERT_NE(listing->sheet(), nullptr);
    const Bounds button = listing->sheet()->button()->contentBounds();
    expectCentred(button, "picker button");
    // The wheel's origin is its column's left edge.
    EXPECT_NEAR(listing->sheet()->wheel()->localToContent({0, 0}).x, button.xMin, 1e-6);

    state->detailTable(RegistryTag::Tirva) =
        test_support::simplified(test_support::lookupAnswer("1001"));
    open(RegistryTag::Tirva, {shell::firstScreen(RegistryTag::Tirva),
                              shell::moduleName(ScreenKind::Detail, RegistryTag::Tirva)});
    expectLayout();

    host().gotoScene(shell::AboutScreen::kName, engine::SceneEffect::None);
    settle();
    expectLayout();
}

// The wheel's column and the "Seleccionar" button keep their width, but the sheet spans the
// screen: beside the column, over the wheel's rows, a person sees the wheel as in its column, and
// beside the button its bar, never the dimmed listing beneath.
TEST_P(VisibleScreen, PickerWheelAndButtonBarAreBackedAcrossTheVisibleScreen) {
    open(RegistryTag::Tirva, {shell::firstScreen(RegistryTag::Tirva),
                              shell::moduleName(ScreenKind::Listing, RegistryTag::Tirva)});
    ASSERT_TRUE(tapText("Provincia"));
    settle();
    auto listing = std::dynamic_pointer_cast<ListingScreen>(host().current());
    ASSERT_NE(listing, nullptr);
    ASSERT_NE(listing->sheet(), nullptr);
    const auto& wheel = *listing->sheet()->wheel();
    const Bounds b = wheel.contentBounds();
    expectSpans(b, "picker wheel");
    EXPECT_NEAR(b.yMax, m.screenY + m.screenHeight(), 1e-6);
    const double column = wheel.localToContent({0, 0}).x;
    const double columnRight = column + 296;
    // Rows above and below the chosen one, where only the wheel's background shows, and the
    // chosen row's band.
    for (const double y :
         {b.yMin + 5, b.yMin + 40, (b.yMin + b.yMax) / 2, b.yMax - 40, b.yMax - 5}) {
        FrontMost inColumn({column + 4, y});
        state->mainGroup->accept(inColumn);
        ASSERT_NE(inColumn.seen, "#4c4c4c") << "the column at y " << y;
        for (const double x :
             {left() + 0.5, (columnRight + left() + width()) / 2, left() + width() - 0.5}) {
            FrontMost front({x, y});
            state->mainGroup->accept(front);
            EXPECT_EQ(front.seen, inColumn.seen) << "at " << x << ", " << y;
        }
    }

    const Bounds button = listing->sheet()->button()->contentBounds();
    EXPECT_NEAR(button.width(), 320, 1e-6);
    EXPECT_NEAR(button.yMax, b.yMin, 1e-6);
    for (const double y : {button.yMin + 0.5, (button.yMin + button.yMax) / 2, button.yMax - 0.5}) {
        for (const double x :
             {left() + 0.5, std::max(left() + 0.5, button.xMin - 0.5),
              std::min(left() + width() - 0.5, button.xMax + 0.5), left() + width() - 0.5}) {
            FrontMost front({x, y});
            state->mainGroup->accept(front);
            EXPECT_EQ(front.seen, "assets/picker/button.png") << "at " << x << ", " << y;
        }
    }
    // The bar beside the button is the sheet's: a tap there neither closes it nor chooses.
    if (button.xMin - left() > 1) {
        const auto shown = listing->sheet();
        p.tap(left() + 0.5, (button.yMin + button.yMax) / 2);
        settle();
        EXPECT_EQ(listing->sheet(), shown);
        EXPECT_FALSE(shown->closing());
    }
}

// The bars whose images keep the design's width (a logo, a label) and the caption bars.
TEST_P(VisibleScreen, BarsShowTheirColoursToBothEdgesOfTheVisibleScreen) {
    host().gotoScene(shell::HomeScreen::kName, engine::SceneEffect::None);
    settle();
    const std::string topBar = "assets/home/homeTopBar.png";
    const double top = m.screenY;
    expectAcross("home status band", top + 10, {topBar, "#08535b"});
    expectAcross("home top bar", top + 40, {topBar, "#0b6e79"});
    expectAcross("home top bar's foot rule", top + 59.5, {topBar, "#08535b"});
    auto home = std::dynamic_pointer_cast<shell::HomeScreen>(host().current());
    ASSERT_NE(home, nullptr);
    const double news = home->newsView()->contentBounds().yMin;
    expectAcross("news header", news + 9, {"assets/home/topNews.png", "#0b6e79"});

    for (const auto tag : {RegistryTag::Tirva, RegistryTag::Halvik}) {
        open(tag, {shell::firstScreen(tag), shell::moduleName(ScreenKind::Search, tag)});
        const auto caption = p.boundsOfText("Ingrese nombre:");
        ASSERT_TRUE(caption);
        expectAcross("search caption bar", (caption->yMin + caption->yMax) / 2,
                     {"assets/elements/titleBar/titleBar.png", "assets/titleBar/titleBar.png"});
    }
}

TEST_P(VisibleScreen, TheChromeTakesEveryTouchOnItOverAScrolledList) {
    openResultList(50);
    auto& rows = this->rows();
    // Rows pass under the navigation bar and the tabs, and the lower ones under the bottom bar.
    rows.scrollTo(rows.top() - 300, 0);
    p.frames(2);
    const auto tabs = all<kit::TabBar>(host().current());
    ASSERT_EQ(tabs.size(), 1u);
    const Bounds listado = tabs[0]->tabs()[0]->contentBounds();
    const Bounds reporte = tabs[0]->tabs()[1]->contentBounds();
    const double tabsY = (listado.yMin + listado.yMax) / 2;
    Bounds navBar;
    for (const auto& button : all<kit::ImageButton>(host().current())) {
        if (button->options().defaultImage == "assets/navBar/navBar.png") {
            navBar = button->contentBounds();
        }
    }
    ASSERT_FALSE(navBar.empty());
    const Bounds title = *p.boundsOfText("TIRVA");
    const double navY = (title.yMin + title.yMax) / 2;
    const Bounds barOne = state->bar(1).child(0)->contentBounds();
    const Bounds firstTab = state->bar(1).list[0]->contentBounds();
    const Bounds secondTab = state->bar(1).list[1]->contentBounds();
    const double barY = (firstTab.yMin + firstTab.yMax) / 2;
    const double right = left() + width();

    struct Gap {
        const char* name;
        double x, y;
    };
    const Gap gaps[] = {
        {"between the tabs", (listado.xMax + reporte.xMin) / 2, tabsY},
        {"left of the first tab", left() + 1, tabsY},
        {"right of the last tab", right - 1, tabsY},
        {"on the tabs' lower edge", (listado.xMax + reporte.xMin) / 2, listado.yMax - 0.5},
        {"right of the title", (title.xMax + right) / 2, navY},
        {"at the navigation bar's right end", right - 1, navBar.yMin + 1},
        {"between two bottom tabs", (firstTab.xMax + secondTab.xMin) / 2, barY},
        {"on the bottom bar above its tabs", (firstTab.xMin + firstTab.xMax) / 2, barOne.yMin + 1},
    };
    const std::string screen = host().currentName();
    const auto tapsNothing = [&](const Gap& gap) {
        const std::size_t sent = p.requests().size();
        p.tap(gap.x, gap.y);
        settle();
        EXPECT_EQ(p.requests().size(), sent) << gap.name << ": " << lastRequestPath();
        EXPECT_EQ(host().currentName(), screen) << gap.name;
        EXPECT_TRUE(p.alertsShown.empty()) << gap.name;
    };
    for (const auto& gap : gaps) tapsNothing(gap);
    // The second bar's four tabs leave most of its width to the bare background.
    state->bar(1).setVisible(false);
    state->bar(2).setVisible(true);
    const Bounds lastTab = state->bar(2).list.back()->contentBounds();
    tapsNothing({"beyond the second bar's tabs", right - 1, (lastTab.yMin + lastTab.yMax) / 2});
    state->bar(2).setVisible(false);
    state->bar(1).setVisible(true);

    // The first row wholly in sight under the tabs still takes its tap.
    std::size_t shown = 0;
    while (shown < rows.rowCount() && rows.row(shown)->contentBounds().yMin < listado.yMax) ++shown;
    ASSERT_LT(shown, rows.rowCount());
    const Bounds row = rows.row(shown)->contentBounds();
    p.tap(left() + width() / 2, (row.yMin + row.yMax) / 2);
    EXPECT_EQ(lastRequestPath().rfind("establecimiento/" + std::to_string(1001 + shown), 0), 0u)
        << lastRequestPath();
}

INSTANTIATE_TEST_SUITE_P(Shapes, VisibleScreen, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::screens
