#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace zv::engine::qt::testing {

// The Qt messages sent while one of these lives (from any thread), each also passed on to the
// handler before it, so the terminal shows them as ever. Messages that a logging rule turns off
// never reach it, as they never reach the terminal.
class QtMessages {
  public:
    struct Message {
        QtMsgType type;
        std::string category;
        std::string text;
    };

    QtMessages() {
        std::lock_guard lock(shared().mutex);
        shared().messages.clear();
        shared().previous = qInstallMessageHandler(&record);
    }
    ~QtMessages() {
        std::lock_guard lock(shared().mutex);
        qInstallMessageHandler(shared().previous);
        shared().previous = nullptr;
    }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    std::vector<Message> taken() const {
        std::lock_guard lock(shared().mutex);
        return shared().messages;
    }

  private:
    struct Shared {
        std::mutex mutex;
        std::vector<Message> messages;
        QtMessageHandler previous = nullptr;
    };
    static Shared& shared() {
        static Shared s;
        return s;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        QtMessageHandler previous = nullptr;
        {
            std::lock_guard lock(shared().mutex);
            shared().messages.push_back(
                {type, context.category ? context.category : "", text.toStdString()});
            previous = shared().previous;
        }
        if (previous) previous(type, context, text);
    }
};

}  // namespace zv::engine::qt::testing
