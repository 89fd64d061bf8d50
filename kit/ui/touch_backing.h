#pragma once

#include <memory>

#include "engine/shapes.h"

namespace zv::kit {

// Makes `object` take every touch that lands on it, so that nothing beneath it reacts.
void takeEveryTouch(engine::DisplayObject& object);

// An invisible rectangle, its top-left corner at its position, that takes every touch landing on
// it: laid under a bar's buttons, it keeps the gaps between them from reaching what lies beneath.
std::shared_ptr<engine::Rectangle> touchBacking(double width, double height);

}  // namespace zv::kit
