#pragma once

#include <QWidget>
#include <functional>

#include "engine/services.h"

namespace zv::engine::qt {

// The activity indicator: an animated arc centred on the window. It lets every mouse and touch
// event through to the content beneath, and costs nothing while off.
class ActivitySpinner : public QWidget, public ActivityIndicator {
  public:
    // `started` runs when the spinner turns on, so that the loop steps its frames.
    ActivitySpinner(QWidget& window, std::function<void()> started);

    void setActive(bool active) override;
    bool active() const override { return active_; }
    // Moves the arc on by one frame and keeps it centred; called by the loop while active.
    void step(double nowMs, double contentScale);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::function<void()> started_;
    bool active_ = false;
    double angle_ = 0;
};

}  // namespace zv::engine::qt
