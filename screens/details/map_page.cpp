#include "screens/details/map_page.h"

#include "kit/text/percent_encode.h"
#include "kit/text/utf8.h"
#include "screens/details/record_reading.h"

namespace zv::screens {

namespace {

std::optional<std::string> coordinate(const shell::Record& record, std::string_view name) {
    auto value = textAt(record, {"coordenadasDeMapa", name});
    // The service writes "null" for a coordinate it does not know.
    if (value && *value == "null") return std::nullopt;
    return value;
}

// The page decodes its query as UTF-8 and reads nothing of a value that is not: a stray byte
// (a Latin-1 letter the reader passed through) goes as U+FFFD, so the rest still shows.
std::string encoded(std::string_view value) {
    return kit::percentEncode(kit::validUtf8(value));
}

}  // namespace

std::optional<std::string> mapPageQuery(const shell::Record& record) {
    const auto latitude = coordinate(record, "latitud");
    const auto longitude = coordinate(record, "longitud");
    if (!latitude || !longitude) return std::nullopt;
    const std::string zoom = textAt(record, {"coordenadasDeMapa", "nivelZoom"}).value_or("15");
    const std::string title = textAt(record, {"nombre"}).value_or("");
    return "latitude=$" + encoded(*latitude) + "$&longitude=$" + encoded(*longitude) + "$&zoom=$" +
           encoded(zoom) + "$&title=$" + encoded(title) + "$";
}

engine::Bounds mapPageRect(const shell::AppState& state, double navBarHeight, double tabBarBottom,
                           double tabBarHeight, double bottomBarHeight) {
    const auto screen = state.visibleScreen();
    const double height = screen.height() - (navBarHeight + tabBarHeight) - bottomBarHeight;
    // From the visible screen's left edge, where the views it covers start.
    return engine::Bounds::of(screen.left(), tabBarBottom, screen.right(), tabBarBottom + height);
}

}  // namespace zv::screens
