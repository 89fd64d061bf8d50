#include "screens/details/map_page.h"

#include "kit/text/percent_encode.h"
#include "screens/details/record_reading.h"

namespace zv::screens {

namespace {

std::optional<std::string> coordinate(const shell::Record& record, std::string_view name) {
    auto value = textAt(record, {"coordenadasDeMapa", name});
    // The service writes "null" for a coordinate it does not know.
    if (value && *value == "null") return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> mapPageQuery(const shell::Record& record) {
    const auto latitude = coordinate(record, "latitud");
    const auto longitude = coordinate(record, "longitud");
    if (!latitude || !longitude) return std::nullopt;
    const std::string zoom = textAt(record, {"coordenadasDeMapa", "nivelZoom"}).value_or("15");
    const std::string title = textAt(record, {"nombre"}).value_or("");
    return "latitude=$" + kit::percentEncode(*latitude) + "$&longitude=$" +
           kit::percentEncode(*longitude) + "$&zoom=$" + kit::percentEncode(zoom) + "$&title=$" +
           kit::percentEncode(title) + "$";
}

engine::Bounds mapPageRect(const shell::AppState& state, double navBarHeight, double tabBarBottom,
                           double tabBarHeight, double bottomBarHeight) {
    const auto screen = state.visibleScreen();
    const double height = screen.height() - (navBarHeight + tabBarHeight) - bottomBarHeight;
    // From the visible screen's left edge, where the views it covers start.
    return engine::Bounds::of(screen.left(), tabBarBottom, screen.right(), tabBarBottom + height);
}

}  // namespace zv::screens
