#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/fault_recorder.h"
#include "engine/testing/headless_platform.h"
#include "app/app_start.h"
#include "shell/navigation/stack_screen.h"
#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"

namespace zv::screens::test_support {

// The whole app on the headless platform, as the start sequence builds it, with a few moves a
// person makes: open a registry's screen, tap a text, let the effects end, answer the request.
// Any app fault (a module that does not exist, a factory that built nothing) fails the test.
class AppFixture : public ::testing::Test {
  protected:
    explicit AppFixture(engine::testing::HeadlessOptions options = {}) : p(std::move(options)) {}
    ~AppFixture() override { EXPECT_TRUE(faults.faults.empty()) << faults.faults.front(); }

    engine::SceneHost& host() { return p.engine().scenes(); }
    // The screen on show, as a registry screen (null for others).
    shell::StackScreen* current() {
        return dynamic_cast<shell::StackScreen*>(host().current().get());
    }
    // Lets every effect and glide end.
    void settle() { p.advance(1000); }

    // Shows a registry's bar and switches to a module as its tab would, with the stack set to
    // what the user would have walked through.
    void open(shell::RegistryTag tag, const shell::SceneStack& stack) {
        state->sceneTable(tag) = stack;
        const auto& r = shell::registry(tag);
        state->bar(r.bar).setVisible(true);
        host().gotoScene(stack.back(), engine::SceneEffect::CrossFade);
        settle();
    }
    void openFirst(shell::RegistryTag tag) { open(tag, {shell::firstScreen(tag)}); }

    // Taps the middle of a shown text; false when no such text is shown.
    bool tapText(const std::string& text) {
        const auto b = p.boundsOfText(text);
        if (!b) return false;
        p.tap((b->xMin + b->xMax) / 2, (b->yMin + b->yMax) / 2);
        return true;
    }
    // The address of the last request, after the service base and its path.
    std::string lastRequestPath() const {
        const auto* r = p.lastRequest();
        if (!r) return {};
        const std::string prefix = std::string(kBase) + "/zelbor/services/rest/";
        return r->url.rfind(prefix, 0) == 0 ? r->url.substr(prefix.size()) : r->url;
    }

    static constexpr const char* kBase = "https://registry.test";

    engine::testing::FaultRecorder faults;
    engine::testing::HeadlessPlatform p;
    std::shared_ptr<shell::AppState> state =
        app::start(p.engine(), {.serviceBase = kBase, .supportAddress = "soporte@zelbor.test"});
};

}  // namespace zv::screens::test_support
