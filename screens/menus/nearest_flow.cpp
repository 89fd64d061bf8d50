/*
 * Runs a nearest search in three steps: wait for the position, send the request, then store the
 * rows and open the result list. The NearestTarget is copied from step to step, so the callbacks
 * need no state of their own in the screen. A missing position or an answer without rows ends the
 * flow with a message and leaves the stored tables as they were.
 */
#include "screens/menus/nearest_flow.h"

#include "kit/text/format_number.h"

namespace zv::screens {

namespace {
constexpr const char* kResource = "establecimiento/buscarCercanos";
constexpr const char* kNoneFound = "No se encontro establecimientos";
}  // namespace

// The suffix is appended as it stands, so it must bring its own "&"; an empty one leaves the query
// ending in "cantidad=20".
std::string nearestQuery(double latitude, double longitude, std::string_view suffix) {
    std::string query = "latitud=" + kit::formatNumber(latitude) +
                        "&longitud=" + kit::formatNumber(longitude) + "&cantidad=20";
    query += suffix;
    return query;
}

void NearestScreen::findNearest(NearestTarget target) {
    if (!isLive() || nearestUnderWay()) return;
    // The indicator shows while the position is awaited, before any request is out.
    channel().showIndicator(true);
    // The copied target holds its suffix as a view, so the characters behind it must last until
    // sendNearest() has built the query.
    locate([this, target](std::optional<kit::GeoPosition> position) {
        if (!position) {
            // No request follows on this path, so the indicator switched on above has to be
            // switched off here.
            channel().showIndicator(false);
            engine().platform().alerts().show(
                {"Atención", "No se encontro su localización", {"Aceptar"}, {}});
            return;
        }
        sendNearest(target, position->latitude, position->longitude);
    });
}

void NearestScreen::sendNearest(const NearestTarget& target, double latitude, double longitude) {
    send(kResource, nearestQuery(latitude, longitude, target.suffix),
         [this, target](const shell::Record& answer) { nearestAnswered(target, answer); });
}

void NearestScreen::nearestAnswered(const NearestTarget& target, const shell::Record& answer) {
    const auto rows = answer.path({"establecimientos", "establecimientoLocalizado"}).asList();
    // Both tests are needed: an "OK" answer may still carry no establishment, and an empty result
    // list is not opened.
    if (!(answer.field("resultado") == "OK") || rows.empty()) {
        kit::showNotice(engine(), kNoneFound);
        return;
    }
    state_.dataTable(target.registry) = shell::RecordList(rows.begin(), rows.end());
    if (target.report == ReportAfterNearest::Emptied) state_.reportTable(target.registry).clear();
    PushScreen(shell::moduleName(shell::ScreenKind::ListView, target.registry));
}

}  // namespace zv::screens
