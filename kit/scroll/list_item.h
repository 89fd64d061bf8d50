#pragma once

#include <cstddef>
#include <memory>

#include "engine/group.h"
#include "engine/image.h"

namespace zv::kit {

// One row of a RowList: bottom to top its background image, its highlighted background (hidden
// at rest) and the content made for its record.
class ListItem : public engine::Group {
  public:
    // `defaultImage` and `overImage` may be null (no image); `content` may be null.
    static std::shared_ptr<ListItem> make(std::size_t id, double rowWidth,
                                          std::shared_ptr<engine::Image> defaultImage,
                                          std::shared_ptr<engine::Image> overImage,
                                          std::shared_ptr<engine::DisplayObject> content);

    // The index of the row's record in the list's data, counting from 1.
    std::size_t id() const { return id_; }
    const std::shared_ptr<engine::Image>& defaultImage() const { return default_; }
    const std::shared_ptr<engine::Image>& overImage() const { return over_; }
    bool highlighted() const { return over_ && over_->isVisible(); }
    // Shows the highlighted background in place of the resting one, or back.
    void setHighlighted(bool on);

  private:
    ListItem() = default;
    std::size_t id_ = 0;
    std::shared_ptr<engine::Image> default_;
    std::shared_ptr<engine::Image> over_;
};

}  // namespace zv::kit
