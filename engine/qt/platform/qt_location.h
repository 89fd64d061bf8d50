#pragma once

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>

#include "engine/qt/platform/deliver.h"
#include "engine/services.h"

class QGeoPositionInfoSource;

namespace zv::engine::qt {

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

struct LocationOptions {
    // Replaces the device's source: every listener hears this position (demo and tests).
    std::optional<GeoPoint> fixedPosition;
    // A listener that has heard nothing this long after subscribing gets an error.
    int timeoutMs = 15000;
};

// Positions from Qt Positioning's default source while at least one listener is subscribed. No
// source, a source error or no position in time reach the listener as an error event.
class QtLocation : public Location {
  public:
    QtLocation(LocationOptions options, Deliver deliver);
    ~QtLocation() override;

    LocationListenerId addListener(std::function<void(const LocationEvent&)> listener) override;
    void removeListener(LocationListenerId id) override;
    std::size_t listenerCount() const { return listeners_.size(); }

  private:
    struct Listener {
        std::function<void(const LocationEvent&)> fn;
        std::unique_ptr<QTimer> deadline;
        bool heard = false;
    };
    void send(LocationListenerId id, const LocationEvent& event);
    void broadcast(const LocationEvent& event);
    bool ensureSource();
    void stopIfIdle();

    LocationOptions options_;
    Deliver deliver_;
    std::map<LocationListenerId, Listener> listeners_;
    LocationListenerId next_ = 1;
    std::unique_ptr<QObject> context_;  // lifetime of every queued call and connection
    std::unique_ptr<QGeoPositionInfoSource> source_;
    bool sourceTried_ = false;
};

}  // namespace zv::engine::qt
