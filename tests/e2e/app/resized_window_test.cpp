// The desktop window resized while the app runs: a phone's screen keeps its size, so the window
// letterboxes the screen the app started with, and a screen opened after the resize is laid out
// as it would have been before it.
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_driver.h"
#include "engine/display_visitor.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/text_input.h"
#include "shell/state/bottom_bar.h"

namespace zv::e2e {
namespace {

// Every object on show under a root, in drawing order, with its place in content points.
class Placements : public engine::DisplayVisitor {
  public:
    std::vector<engine::Bounds> placed;
    void visit(const engine::Group& g) override {
        for (const auto& c : g.children())
            if (c->isVisible() && c->alpha() > 0) c->accept(*this);
    }
    void visit(const engine::Rectangle& r) override { placed.push_back(r.contentBounds()); }
    void visit(const engine::Image& i) override { placed.push_back(i.contentBounds()); }
    void visit(const engine::Text& t) override { placed.push_back(t.contentBounds()); }
    void visit(const engine::TextInput& t) override { placed.push_back(t.contentBounds()); }
};

// TIRVA's menu, opened from home after the window took `size`: its screen and its bottom bar.
std::vector<engine::Bounds> tirvaMenuIn(AppDriver& app, QSize size) {
    app.platform().window().resize(size);
    app.waitFor([&] { return app.platform().window().size() == size; });
    if (!app.openFromHome("TIRVA") || !app.waitForScreen("tirvaScene") || !app.waitUntilQuiet())
        return {};
    // The menu's own fades and glides end first: what shows depends on them.
    if (!app.waitFor([&] { return app.engine().tweens().count() == 0; })) return {};
    Placements v;
    app.engine().scenes().current()->accept(v);
    app.state().tabBarGroup1->accept(v);
    return v.placed;
}

TEST(ResizedWindow, AMenuOpenedAfterAResizeLinesUpAsBefore) {
    std::vector<engine::Bounds> before, after;
    {
        AppDriver app;
        ASSERT_EQ(app.failure(), "");
        before = tirvaMenuIn(app, QSize(640, 960));
    }
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    after = tirvaMenuIn(app, QSize(1000, 960));
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].xMin, before[i].xMin, 1e-9) << i;
        EXPECT_NEAR(after[i].xMax, before[i].xMax, 1e-9) << i;
        EXPECT_NEAR(after[i].yMin, before[i].yMin, 1e-9) << i;
        EXPECT_NEAR(after[i].yMax, before[i].yMax, 1e-9) << i;
    }
    // The same 640 x 960 screen, centred between black bands.
    EXPECT_EQ(app.platform().window().shownArea(), QRectF(180, 0, 640, 960));
    EXPECT_EQ(app.platform().metrics().screenX, 0);
}

}  // namespace
}  // namespace zv::e2e
