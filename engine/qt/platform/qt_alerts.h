#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/qt/platform/deliver.h"
#include "engine/services.h"

namespace zv::engine::qt {

// Alerts as message boxes over the window. They are opened with open(), never exec(): the loop
// keeps running while one shows, and the button's action comes back as an engine event.
class QtAlerts : public Alerts {
  public:
    QtAlerts(QWidget& window, Deliver deliver) : window_(&window), deliver_(std::move(deliver)) {}
    void show(const Alert& alert) override;
    // How many alerts are open now.
    int openCount() const;

  private:
    QPointer<QWidget> window_;
    Deliver deliver_;
};

}  // namespace zv::engine::qt
