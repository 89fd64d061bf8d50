#pragma once

#include <memory>
#include <optional>

namespace zv::kit {

// Where the last row list's scroll bar stood when the list let it go. The next bar made for any
// list sharing this memory starts there, so a new screen's bar picks up where the last one was.
struct ScrollBarMemory {
    std::optional<double> centerY;

    // The one the app's lists share unless told otherwise.
    static const std::shared_ptr<ScrollBarMemory>& appWide() {
        static const auto memory = std::make_shared<ScrollBarMemory>();
        return memory;
    }
};

}  // namespace zv::kit
