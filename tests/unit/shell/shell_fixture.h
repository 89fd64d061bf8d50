#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/headless_platform.h"
#include "kit/ui/image_button.h"
#include "shell/bars/bottom_bars.h"
#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"

namespace zv::shell::test_support {

// A screen that only records that it was built.
struct StubScreen : engine::Screen {};

// The app's stage on the headless platform: the scene host's view with the two bottom bars above
// it, hidden, and stub screens for every registry's first screen.
class ShellFixture : public ::testing::Test {
  protected:
    static constexpr const char* kSupport = "soporte@zelbor.test";

    explicit ShellFixture(engine::testing::HeadlessOptions options = {}) : p(std::move(options)) {
        auto& stage = *p.engine().stage();
        stage.insert(p.engine().scenes().view());
        state.tabBarGroup1 = makeBottomBar(state, 1);
        state.tabBarGroup2 = makeBottomBar(state, 2);
        stage.insert(state.tabBarGroup1);
        stage.insert(state.tabBarGroup2);
        for (const auto& r : kRegistries) stub(firstScreen(r.tag));
    }

    void stub(const std::string& name) {
        p.engine().scenes().registerScreen(name, [] { return std::make_shared<StubScreen>(); });
    }
    engine::SceneHost& host() { return p.engine().scenes(); }
    // The positions (from 1) of the marked tabs of a bar.
    std::vector<int> marked(int bar) {
        std::vector<int> positions;
        const auto& list = state.bar(bar).list;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->pressed()) positions.push_back(static_cast<int>(i) + 1);
        }
        return positions;
    }
    // The centre of a shown text, for a tap.
    engine::Point centreOf(const std::string& text) {
        const auto b = p.boundsOfText(text);
        EXPECT_TRUE(b.has_value()) << text;
        return b ? engine::Point{(b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2}
                 : engine::Point{};
    }

    engine::testing::HeadlessPlatform p;
    AppState state{p.engine(),
                   {.serviceBase = "https://registry.test", .supportAddress = kSupport}};
};

}  // namespace zv::shell::test_support
