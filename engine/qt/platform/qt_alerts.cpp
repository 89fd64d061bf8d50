#include "engine/qt/platform/qt_alerts.h"

#include <QMessageBox>
#include <QPushButton>

namespace zv::engine::qt {

void QtAlerts::show(const Alert& alert) {
    if (!window_) return;
    auto* box = new QMessageBox(window_);  // owned by the window, deleted when closed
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
    if (alert.onButton) {
        QObject::connect(
            box, &QMessageBox::buttonClicked, box,
            [deliver = deliver_, onButton = alert.onButton, buttons](QAbstractButton* b) {
                const auto it = std::find(buttons.begin(), buttons.end(), b);
                if (it == buttons.end()) return;
                const int index = static_cast<int>(it - buttons.begin());
                deliver([onButton, index] { onButton(index); });
            });
    }
    box->open();
}

int QtAlerts::openCount() const {
    if (!window_) return 0;
    int n = 0;
    for (auto* box : window_->findChildren<QMessageBox*>("zvAlert")) n += box->isVisible() ? 1 : 0;
    return n;
}

}  // namespace zv::engine::qt
