#include "engine/qt/platform/qt_alerts.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace zv::engine::qt {

namespace {
// A held Escape closes one alert: the next one opens while the key is still down, and the key's
// repeats must not close it too.
class HeldEscapeFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_Escape && key->isAutoRepeat();
    }
};
}  // namespace

QtAlerts::QtAlerts(QWidget& window, Deliver deliver)
    : host_(std::make_shared<Host>(Host{&window, std::move(deliver)})),
      queue_([weak = std::weak_ptr<Host>(host_)](const Alert& alert, AlertQueue::Closed closed) {
          // The next alert opens after a closed one's handler, which may have ended the platform.
          if (const auto host = weak.lock()) openBox(*host, alert, std::move(closed));
      }) {}

void QtAlerts::openBox(const Host& host, const Alert& alert, AlertQueue::Closed closed) {
    if (!host.window) {
        closed(AlertQueue::kNoButton);
        return;
    }
    // Owned by the window and deleted when closed; the filter is owned by the box.
    auto* box = new QMessageBox(host.window);
    box->installEventFilter(new HeldEscapeFilter(box));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("zvAlert");
    box->setWindowTitle(QString::fromStdString(alert.title));
    // Titles and messages may come from outside (a platform's error text): never read as markup.
    box->setTextFormat(Qt::RichText);
    QString text = "<b>" + QString::fromStdString(alert.title).toHtmlEscaped() + "</b>";
    if (!alert.message.empty()) {
        text += "<br><br>" +
                QString::fromStdString(alert.message).toHtmlEscaped().replace('\n', "<br>");
    }
    box->setText(text);
    std::vector<std::string> labels = alert.buttons;
    if (labels.empty()) labels.push_back("OK");
    std::vector<QAbstractButton*> buttons;
    for (const auto& label : labels) {
        buttons.push_back(box->addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    }
    box->setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    // However the box closes, the queue hears it once, with the button that closed it if any.
    QObject::connect(
        box, &QDialog::finished, box,
        [box, deliver = host.deliver, closed = std::move(closed), buttons](int) {
            const auto it = std::find(buttons.begin(), buttons.end(), box->clickedButton());
            const int index = it == buttons.end() ? AlertQueue::kNoButton
                                                  : static_cast<int>(it - buttons.begin());
            deliver([closed, index] { closed(index); });
        });
    box->open();
}

int QtAlerts::openCount() const {
    if (!host_->window) return 0;
    int n = 0;
    for (auto* box : host_->window->findChildren<QMessageBox*>("zvAlert")) {
        n += box->isVisible() ? 1 : 0;
    }
    return n;
}

}  // namespace zv::engine::qt
