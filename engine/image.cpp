#include "engine/image.h"

#include "engine/display_visitor.h"
#include "engine/resources.h"

namespace zv::engine {

std::shared_ptr<Image> Image::make(const std::string& path) {
    auto img = std::shared_ptr<Image>(new Image());
    img->path_ = path;
    if (auto size = resources::pngSize(path)) {
        img->w_ = size->width;
        img->h_ = size->height;
    }
    return img;
}

std::shared_ptr<Image> Image::make(const std::string& path, double width, double height) {
    auto img = std::shared_ptr<Image>(new Image());
    img->path_ = path;
    img->w_ = width;
    img->h_ = height;
    return img;
}

void Image::accept(DisplayVisitor& visitor) const {
    visitor.visit(*this);
}

}  // namespace zv::engine
