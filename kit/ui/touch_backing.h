#pragma once

#include <memory>

#include "engine/shapes.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

// Makes `object` take every touch that lands on it, so that nothing beneath it reacts.
void takeEveryTouch(engine::DisplayObject& object);

// An invisible rectangle across the screen, its top edge at `top`, that takes every touch landing
// on it: laid under a bar's buttons, it keeps the gaps between them from reaching what lies
// beneath.
std::shared_ptr<engine::Rectangle> touchBacking(const VisibleScreen& screen, double top,
                                                double height);

}  // namespace zv::kit
