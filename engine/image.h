#pragma once

#include <memory>
#include <string>

#include "engine/display_object.h"

namespace zv::engine {

// An image of the app's resources, at its natural size (that of the 1x file) or at a given size.
// A missing file draws nothing and measures 0 x 0 unless a size was given.
class Image : public DisplayObject {
  public:
    static std::shared_ptr<Image> make(const std::string& path);
    static std::shared_ptr<Image> make(const std::string& path, double width, double height);

    const std::string& path() const { return path_; }
    Bounds localBounds() const override { return Bounds::of(0, 0, w_, h_); }
    void accept(DisplayVisitor& visitor) const override;

  private:
    Image() = default;
    std::string path_;
    double w_ = 0, h_ = 0;
};

}  // namespace zv::engine
