#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/paragraph.h"

namespace zv::kit {

struct TitleElementOptions {
    std::string titleText;
    double titleSize = 12;
    engine::TextAlign titleAlign = engine::TextAlign::Left;
    std::optional<double> paragraphWidth;  // the visible width less 30 when absent
};

struct DetailElementOptions {
    std::string detailText;
    double detailSize = 12;
    engine::TextAlign detailAlign = engine::TextAlign::Left;
};

// A black paragraph in a new group, its top-left corner 10 below the group's origin and, by its
// alignment, 20 in from the visible screen's left edge, centred on it, or against its right edge.
std::shared_ptr<engine::Group> paragraphElement(engine::Engine& engine, const std::string& text,
                                                const engine::ParagraphStyle& style);

// A black heading wrapped to a width, in the bold system font, in a new group that the caller
// places (usually at x = screenX, stacked downwards by height).
std::shared_ptr<engine::Group> CreateTitleElement(engine::Engine& engine,
                                                  const TitleElementOptions& options);
// A black data line wrapped to the visible width less 30, in the system font.
std::shared_ptr<engine::Group> CreateDetailElement(engine::Engine& engine,
                                                   const DetailElementOptions& options);

}  // namespace zv::kit
