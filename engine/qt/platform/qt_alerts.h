#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "engine/alert_queue.h"
#include "engine/qt/platform/deliver.h"
#include "engine/services.h"

namespace zv::engine::qt {

// Alerts as message boxes over the window, one at a time in the order asked for. They are opened
// with open(), never exec(): the loop keeps running while one shows, and its closing comes back
// as an engine event, which runs the button's action and then opens the next alert.
class QtAlerts : public Alerts {
  public:
    QtAlerts(QWidget& window, Deliver deliver);
    void show(const Alert& alert) override { queue_.show(alert); }
    // How many alerts are open now.
    int openCount() const;

  private:
    // Where the boxes open and how they report; the queue's openings hold it weakly.
    struct Host {
        QPointer<QWidget> window;
        Deliver deliver;
    };
    static void openBox(const Host& host, const Alert& alert, AlertQueue::Closed closed);

    std::shared_ptr<Host> host_;
    AlertQueue queue_;
};

}  // namespace zv::engine::qt
