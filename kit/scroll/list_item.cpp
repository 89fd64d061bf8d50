/*
 * Builds a list row as a group of up to two backgrounds and its content, and swaps the backgrounds
 * to highlight it.
 */
#include "kit/scroll/list_item.h"

namespace zv::kit {

std::shared_ptr<ListItem> ListItem::make(std::size_t id, double rowWidth,
                                         std::shared_ptr<engine::Image> defaultImage,
                                         std::shared_ptr<engine::Image> overImage,
                                         std::shared_ptr<engine::DisplayObject> content) {
    auto item = std::shared_ptr<ListItem>(new ListItem());
    item->id_ = id;
    // Both backgrounds are centred on the row's width with their tops at the row's top.
    for (const auto& image : {defaultImage, overImage}) {
        if (!image) continue;
        image->setReferencePoint(engine::ReferencePoint::TopCenter);
        image->setPosition(rowWidth / 2, 0);
        // Insertion order is stacking order: resting image, highlighted image, then the content on
        // top.
        item->insert(image);
    }
    if (overImage) overImage->setVisible(false);
    if (content) item->insert(std::move(content));
    item->default_ = std::move(defaultImage);
    item->over_ = std::move(overImage);
    return item;
}

void ListItem::setHighlighted(bool on) {
    // Without a highlighted image the call does nothing, so the resting image is not hidden with
    // nothing to replace it.
    if (!over_) return;
    over_->setVisible(on);
    if (default_) default_->setVisible(!on);
}

}  // namespace zv::kit
