#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "kit/ui/image_button.h"

namespace zv::kit {

struct TabBarOptions {
    std::vector<std::string> tabs;  // the labels, one per tab
    // Rest and pressed images per tab; a missing one is "tab<i>.png" / "tab<i>_over.png".
    std::vector<std::string> defaultImages;
    std::vector<std::string> overImages;
    ButtonHandler onRelease;  // of every tab and of the highlight
    std::string font = "Helvetica";
    double size = 11;
    double offset = 14;
    std::string background;  // empty for none
};

// A row of labelled tabs spread evenly over the visible width; the current one is covered by a
// highlight with the images swapped. Each tab's and the highlight's `id` is the tab's position,
// 1 for the first.
class TabBar : public engine::Group {
    struct Token {};

  public:
    TabBar(Token, engine::Engine& engine, TabBarOptions options);

    // Marks the tab with the given tab's id as current. The tab is found by its id, so passing
    // the highlight itself marks its own tab again.
    void selected(const ImageButton& tab);

    const std::vector<std::shared_ptr<ImageButton>>& tabs() const { return tabs_; }
    const std::shared_ptr<ImageButton>& highlight() const { return highlight_; }

  private:
    friend std::shared_ptr<TabBar> newTabBar(engine::Engine& engine, TabBarOptions options);
    void build();

    engine::Engine& engine_;
    TabBarOptions options_;
    std::shared_ptr<engine::Image> background_;
    std::vector<std::shared_ptr<ImageButton>> tabs_;
    std::shared_ptr<ImageButton> highlight_;
};

// Builds the bar, with no tab marked yet, at the bottom of the visible screen; the caller sets
// its vertical place.
std::shared_ptr<TabBar> newTabBar(engine::Engine& engine, TabBarOptions options);

}  // namespace zv::kit
