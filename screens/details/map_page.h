#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// The local page that shows a record's place on a map.
inline constexpr const char* kMapPage = "mapGeoLocated.html";

// The map page's query for the record: "latitude=$…$&longitude=$…$&zoom=$…$&title=$…$", each
// value percent-encoded from valid UTF-8 (U+FFFD for a stray byte). The title is the record's
// `nombre` as received (empty when absent); the zoom is `nivelZoom`, "15" when absent. Nothing
// when `coordenadasDeMapa` lacks a latitude or a longitude, or holds "null" for one.
std::optional<std::string> mapPageQuery(const shell::Record& record);

// The content rectangle of the map page: over the views, from the visible screen's left edge and
// the tab bar's bottom edge, the visible width wide, down to the top edge of the bottom bar.
engine::Bounds mapPageRect(const shell::AppState& state, double navBarHeight, double tabBarBottom,
                           double tabBarHeight, double bottomBarHeight);

}  // namespace zv::screens
