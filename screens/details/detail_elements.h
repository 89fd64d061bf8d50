#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/paragraph.h"
#include "kit/ui/paragraph_elements.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// The text elements of the detail views. Unlike the kit's title and detail elements they use the
// font "ebrima" with one unit between lines, and repair doubly encoded letters first. Each is a
// group holding one black paragraph whose top-left corner stands 10 below the group's origin;
// the group's height is the extent of the paragraph's lines (none for an empty text).

// They take the kit's options: the same texts, sizes, alignments and width.
std::shared_ptr<engine::Group> CreateDetailTitleElement(const shell::AppState& state,
                                                        const kit::TitleElementOptions& options);
// Always wraps to the visible width less 30.
std::shared_ptr<engine::Group> CreateDetailDataElement(const shell::AppState& state,
                                                       const kit::DetailElementOptions& options);

}  // namespace zv::screens
