#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/group.h"
#include "engine/tweens.h"

namespace zv::engine {

class Engine;

// A screen: the display group of one scene, with its clean-up. The host calls clean() once, when
// the screen leaves, before it removes the group.
class Screen : public Group {
  public:
    virtual void clean() {}

  protected:
    Screen() = default;
};

enum class SceneEffect { None, CrossFade, SlideFromRight, SlideFromLeft };

using ScreenFactory = std::function<std::shared_ptr<Screen>()>;

// Builds screens by module name and swaps them in its view with an effect. Touches are held back
// while an effect runs; a change asked for during an effect first finishes the running one.
class SceneHost {
  public:
    static constexpr double kFadeMs = 300;
    static constexpr double kSlideMs = 300;

    explicit SceneHost(Engine& engine);
    ~SceneHost();

    const std::shared_ptr<Group>& view() const { return view_; }
    void registerScreen(const std::string& name, ScreenFactory factory);
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    // Builds the named screen at once and shows it. An unknown name, or a factory that builds
    // nothing, changes nothing, is reported as a fault and returns false.
    bool gotoScene(const std::string& name, SceneEffect effect);

    const std::shared_ptr<Screen>& current() const { return current_; }
    const std::string& currentName() const { return currentName_; }
    bool inTransition() const { return leaving_ != nullptr || !tweens_.empty(); }

  private:
    void finishTransition();
    Engine& engine_;
    std::shared_ptr<Group> view_;
    std::map<std::string, ScreenFactory> factories_;
    std::shared_ptr<Screen> current_;
    std::string currentName_;
    std::shared_ptr<Screen> leaving_;
    std::vector<TweenId> tweens_;
};

}  // namespace zv::engine
