#pragma once

#include <QLineEdit>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/qt/platform/qt_platform.h"
#include "shell/state/app_state.h"
#include "support/registry_process.h"

namespace zv::e2e {

struct AppDriverOptions {
    // Extra arguments of the sample registry.
    QStringList registryArguments;
    // A path under the registry's address that the app takes as its service base, such as
    // "/fault/html" to spoil every answer.
    std::string basePath;
    int httpTimeoutMs = 30000;
    std::int64_t httpMaxAnswerBytes = engine::qt::HttpOptions{}.maxAnswerBytes;
    // "https" serves with the certificate and key given among the registry's arguments; the
    // registry then logs no requests (the bytes it receives are encrypted).
    std::string scheme = "http";
    std::optional<engine::qt::GeoPoint> fixedPosition = engine::qt::GeoPoint{-24.7859, -65.4117};
    // Without a fixed position: how long the app waits for this machine's position.
    int locationTimeoutMs = engine::qt::LocationOptions{}.timeoutMs;
};

// The app as a person uses it: the sample registry on loopback, the Qt platform (offscreen) with
// the app's start sequence on it, and fingers: taps are mouse presses and releases on the
// window where the text shows, so they take the platform's own road to the screens.
class AppDriver {
  public:
    explicit AppDriver(AppDriverOptions options = {});
    ~AppDriver();

    // Empty when the registry runs and the app reached its home screen.
    const std::string& failure() const { return failure_; }

    engine::Engine& engine() { return platform_->engine(); }
    engine::qt::QtPlatform& platform() { return *platform_; }
    shell::AppState& state() { return *state_; }
    const std::string& currentScreen() { return engine().scenes().currentName(); }

    // The one-line texts on show, back to front.
    std::vector<std::string> shownTexts();
    bool shows(const std::string& text);
    // Waits until the condition holds, running the app meanwhile.
    bool waitFor(const std::function<bool()>& condition, int ms = 10000);
    bool waitForScreen(const std::string& module, int ms = 10000);
    bool waitForText(const std::string& text, int ms = 10000);
    // Waits until no request is out, no effect runs and the indicator is off.
    bool waitUntilQuiet(int ms = 15000);

    // The middle of the front-most shown text equal to `text`.
    std::optional<engine::Point> middleOfText(const std::string& text);
    // A tap on the front-most shown text equal to `text` (false: none is shown).
    bool tapText(const std::string& text);
    void tapAt(engine::Point contentPoint);
    // A finger that comes down and stays, and its lift: the two halves of a tap.
    void press(engine::Point contentPoint);
    void release(engine::Point contentPoint);
    // A slow drag, a frame a step, resting at its end before the finger lifts.
    void drag(engine::Point from, engine::Point to);
    // Taps the middle of row n (from 1) of the row list on show, where it stands.
    bool tapRow(std::size_t n);
    // Turns the open picker wheel until it shows the label in its middle.
    bool turnPickerTo(const std::string& label);
    void pressBackKey();
    // The `index`-th one-line text field on show, from the top; null when there are fewer.
    QLineEdit* shownField(std::size_t index = 0) const;
    // Types into the `index`-th one-line text field on show (from the top), key by key, and
    // presses return when asked.
    bool typeInto(std::size_t index, const std::string& text, bool submit = false);
    // Opens a registry from the home screen's row with its title, as a person does.
    bool openFromHome(const std::string& homeTitle);

    // The alerts open now (title and message), and a tap on the first button of each.
    std::vector<engine::Alert> openAlerts() const;
    void closeAlerts();

    // Every request line the registry received (needs --log-requests among its arguments; the
    // driver adds it).
    std::vector<std::string> requestLines() const;

  private:
    QPoint windowPoint(engine::Point contentPoint);
    std::string failure_;
    std::string logFile_;
    std::unique_ptr<sample_registry::testing::RegistryProcess> registry_;
    std::unique_ptr<engine::qt::QtPlatform> platform_;
    std::shared_ptr<shell::AppState> state_;
};

}  // namespace zv::e2e
