#pragma once

#include <memory>
#include <vector>

#include "engine/group.h"

namespace zv::kit {
class ImageButton;
}

namespace zv::shell {

// One of the two bottom tab bars: a group whose `list` holds its tab buttons in order.
class BottomBar : public engine::Group {
  public:
    static std::shared_ptr<BottomBar> make() { return std::shared_ptr<BottomBar>(new BottomBar()); }
    std::vector<std::shared_ptr<kit::ImageButton>> list;
    // What the bar's screens keep free at the foot of the screen.
    double barHeight() const { return height(); }

  private:
    BottomBar() = default;
};

}  // namespace zv::shell
