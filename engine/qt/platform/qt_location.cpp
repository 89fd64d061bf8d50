/*
 * Turns position reports and errors from one shared source into events for the subscribed
 * listeners. A subscription gets its first event from the fixed position, from the source or from
 * its own deadline timer, and all of them go through send, which looks the listener up by id and
 * hands the call to deliver_. The source is created on the first subscription that needs it and
 * stops updating when the last listener leaves.
 */
#include "engine/qt/platform/qt_location.h"

#include <QGeoPositionInfoSource>
#include <vector>

namespace zv::engine::qt {

namespace {
// The one text of a position that did not come in time, whichever bound ended the wait.
constexpr const char* kTimeoutMessage = "No se pudo obtener la ubicación a tiempo.";

LocationEvent error(const char* code, const char* message) {
    LocationEvent e;
    e.isError = true;
    e.errorCode = code;
    e.errorMessage = message;
    return e;
}

LocationEvent sourceError(QGeoPositionInfoSource::Error e) {
    switch (e) {
        case QGeoPositionInfoSource::AccessError:
            return error("denied", "No hay permiso para conocer la ubicación.");
        case QGeoPositionInfoSource::ClosedError:
            return error("closed", "El servicio de ubicación está apagado.");
        case QGeoPositionInfoSource::UpdateTimeoutError:
            return error("timeout", kTimeoutMessage);
        default:
            return error("unknown", "No se pudo obtener la ubicación.");
    }
}
}  // namespace

QtLocation::QtLocation(LocationOptions options, Deliver deliver)
    : options_(std::move(options)),
      deliver_(std::move(deliver)),
      context_(std::make_unique<QObject>()) {}

// The listeners go first, and their deadline timers with them, then the source, and last the
// context that the connections and queued calls hang on.
QtLocation::~QtLocation() {
    listeners_.clear();
    source_.reset();
    context_.reset();
}

// Tries once only: after a failed creation sourceTried_ stays set, so later calls return false
// without asking Qt again.
bool QtLocation::ensureSource() {
    if (sourceTried_) return source_ != nullptr;
    sourceTried_ = true;
    source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source_) return false;
    QObject::connect(source_.get(), &QGeoPositionInfoSource::positionUpdated, context_.get(),
                     [this](const QGeoPositionInfo& info) {
                         // An invalid coordinate does not count as heard, so the deadlines keep
                         // running.
                         if (!info.coordinate().isValid()) return;
                         LocationEvent e;
                         e.latitude = info.coordinate().latitude();
                         e.longitude = info.coordinate().longitude();
                         broadcast(e);
                     });
    QObject::connect(source_.get(), &QGeoPositionInfoSource::errorOccurred, context_.get(),
                     [this](QGeoPositionInfoSource::Error e) {
                         if (e != QGeoPositionInfoSource::NoError) broadcast(sourceError(e));
                     });
    return true;
}

LocationListenerId QtLocation::addListener(std::function<void(const LocationEvent&)> fn) {
    const LocationListenerId id = next_++;
    Listener& l = listeners_[id];
    l.fn = std::move(fn);
    // Reports never arrive inside addListener: the caller finishes its own event first.
    if (options_.fixedPosition) {
        const GeoPoint p = *options_.fixedPosition;
        // A zero timer fires from the event loop, after addListener has returned the id. If the
        // listener is removed before that, send finds no entry and drops the event.
        QTimer::singleShot(0, context_.get(), [this, id, p] {
            LocationEvent e;
            e.latitude = p.latitude;
            e.longitude = p.longitude;
            send(id, e);
        });
        return id;
    }
    if (!ensureSource()) {
        QTimer::singleShot(0, context_.get(), [this, id] {
            send(id, error("unavailable", "No hay un servicio de ubicación disponible."));
        });
        return id;
    }
    l.deadline = std::make_unique<QTimer>();
    l.deadline->setSingleShot(true);
    QObject::connect(l.deadline.get(), &QTimer::timeout, context_.get(), [this, id] {
        auto it = listeners_.find(id);
        if (it != listeners_.end() && !it->second.heard) {
            send(id, error("timeout", kTimeoutMessage));
        }
    });
    // With the default 15000 ms, a position at 4000 ms stops this timer in send; silence until
    // 15000 ms gives a timeout error. The listener stays subscribed after it, so a later position
    // still arrives.
    l.deadline->start(options_.timeoutMs);
    source_->startUpdates();
    return id;
}

void QtLocation::removeListener(LocationListenerId id) {
    listeners_.erase(id);
    stopIfIdle();
}

void QtLocation::stopIfIdle() {
    if (listeners_.empty() && source_) source_->stopUpdates();
}

void QtLocation::send(LocationListenerId id, const LocationEvent& event) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) return;
    // Errors count as heard too, so a source error also ends the wait and no timeout follows it.
    it->second.heard = true;
    if (it->second.deadline) it->second.deadline->stop();
    // A copy: the listener may remove itself while it runs.
    auto fn = it->second.fn;
    if (fn) deliver_([fn, event] { fn(event); });
}

void QtLocation::broadcast(const LocationEvent& event) {
    // The ids are collected first because a listener run by send may change listeners_, which
    // could invalidate the loop's iterator.
    std::vector<LocationListenerId> ids;
    for (const auto& [id, l] : listeners_) ids.push_back(id);
    for (auto id : ids) send(id, event);
}

}  // namespace zv::engine::qt
