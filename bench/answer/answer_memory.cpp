// The peak resident memory of one answer taken through the app's HTTP path: the Qt platform's
// GET, the delivery to the loop, the request channel's parse and simplification, and a handler
// that keeps the answer. Prints the peak before the request and after the handler, in kB, and the
// time from the request to its handler or its failure.
//
//   answer_memory URL_BASE RESOURCE [QUERY [BOUND_MB]]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "bench/offscreen.h"
#include "engine/qt/platform/qt_http.h"
#include "engine/testing/headless_platform.h"
#include "kit/request/request_channel.h"

namespace {

constexpr const char* kUsage = "usage: answer_memory URL_BASE RESOURCE [QUERY [BOUND_MB]]\n";

// The answer bound in whole megabytes, from 1 MB to 1 TB; none for anything else.
std::optional<std::int64_t> boundBytes(std::string_view text) {
    std::int64_t mb = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mb);
    if (ec != std::errc() || end != text.data() + text.size() || mb < 1 || mb > (1 << 20))
        return std::nullopt;
    return mb << 20;
}

long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    }
    return -1;
}

// The headless platform with the Qt platform's HTTP in place of its scripted one.
class NetworkPlatform : public zv::engine::testing::HeadlessPlatform {
  public:
    explicit NetworkPlatform(zv::engine::qt::HttpOptions options)
        : http_(std::move(options),
                [this](std::function<void()> fn) { engine().deliver(now(), fn); }) {}
    zv::engine::Http& http() override { return http_; }

  private:
    zv::engine::qt::QtHttp http_;
};

}  // namespace

int main(int argc, char** argv) {
    // Before Qt, which cannot start without a display on its default platform.
    if (argc < 3 || argc > 5) {
        std::cerr << kUsage;
        return 2;
    }
    zv::engine::qt::HttpOptions options;
    if (argc > 4) {
        const auto bound = boundBytes(argv[4]);
        if (!bound) {
            std::cerr << "answer_memory: BOUND_MB must be a whole number from 1 to 1048576, not \""
                      << argv[4] << "\"\n"
                      << kUsage;
            return 2;
        }
        options.maxAnswerBytes = *bound;
    }
    zv::bench::useOffscreenPlatform();
    QGuiApplication app(argc, argv);  // the headless platform measures text with Qt's fonts
    NetworkPlatform platform(options);
    zv::kit::RequestChannel channel(platform.engine(), argv[1]);
    std::cout << "before: VmHWM " << statusKb("VmHWM:") << " kB\n";
    zv::kit::SimplifiedElement kept;
    int code = 1;
    QElapsedTimer clock;
    clock.start();
    channel.send(
        argv[2], argc > 3 ? argv[3] : "",
        [&](const zv::kit::SimplifiedElement& answer) {
            kept = answer;
            code = 0;
            QGuiApplication::quit();
        },
        zv::kit::OnFailure::Silent, [] { QGuiApplication::quit(); });
    QGuiApplication::exec();
    std::cout << (code == 0 ? "answer" : "failed") << ": VmHWM " << statusKb("VmHWM:")
              << " kB, VmRSS " << statusKb("VmRSS:") << " kB, after " << clock.elapsed() << " ms\n";
    return code;
}
