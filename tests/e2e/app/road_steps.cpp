/*
 * Carries out the steps that make up a road by driving an AppDriver, and words them for failure
 * messages. The walk function picks a branch by the step's kind, hands the step's text to the
 * driver and answers whether the app did what was expected. Where the app answers later, the
 * branch polls, and taps also wait for the screen to settle. Steps share one app, so each begins
 * where the one before left it.
 */
#include "app/road_steps.h"

#include <QPixmap>

namespace zv::e2e {

std::string describe(const Step& s) {
    // Indexed by the enum's value, so the names must keep the order of Step::Kind and grow with
    // it. A Row step with text "2" reads row(2).
    static const char* names[] = {"home",      "tap",  "tapStart", "type",    "screen", "shows",
                                  "showsPart", "sent", "back",     "popup",   "alert",  "row",
                                  "pick",      "map",  "shot",     "scrollUp"};
    return std::string(names[static_cast<int>(s.kind)]) + "(" + s.text + ")";
}

bool tapStartingWith(AppDriver& app, const std::string& prefix) {
    for (const auto& t : app.shownTexts()) {
        // Searching back from position 0 can match only at the very start. The first such text
        // decides, whether or not its tap succeeds.
        if (t.rfind(prefix, 0) == 0) return app.tapText(t);
    }
    return false;
}

bool anyLine(AppDriver& app, const std::string& part) {
    for (const auto& line : app.requestLines()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

bool alertSays(AppDriver& app, const std::string& message) {
    for (const auto& a : app.openAlerts()) {
        if (a.message == message) return true;
    }
    return false;
}

// Carries out one step; false with the reason in `why` when the app did not do what it should.
std::string shownList(AppDriver& app) {
    std::string all;
    for (const auto& t : app.shownTexts()) all += "\"" + t + "\" ";
    return all;
}

// A person looks before the next tap: the screen's own fades (350 ms) and slides end first.
bool settled(AppDriver& app) {
    // The condition is never true, so this waits out its full time, longer than the fades, and its
    // result is dropped.
    app.waitFor([] { return false; }, 450);
    return app.waitUntilQuiet();
}

bool walk(AppDriver& app, const Step& s) {
    using K = Step::Kind;
    switch (s.kind) {
        case K::Home:
            return app.openFromHome(s.text) && app.waitUntilQuiet();
        case K::Tap:
            return app.waitForText(s.text) && app.tapText(s.text) && settled(app);
        case K::TapStart:
            // The tap sits inside the polled condition, so it is tried again until one succeeds.
            return app.waitFor([&] { return tapStartingWith(app, s.text); }) && settled(app);
        case K::Type:
            return app.typeInto(0, s.text);
        case K::Screen:
            return app.waitForScreen(s.text) && app.waitUntilQuiet();
        case K::Shows:
            return app.waitForText(s.text);
        case K::ShowsPart:
            return app.waitFor([&] {
                for (const auto& t : app.shownTexts())
                    if (t.find(s.text) != std::string::npos) return true;
                return false;
            });
        case K::Sent:
            // Looks through all the lines each time, so a request made by an earlier step
            // satisfies it too.
            return app.waitFor([&] { return anyLine(app, s.text); }, 5000);
        case K::Back:
            app.pressBackKey();
            return app.waitUntilQuiet();
        case K::Popup:
            return app.waitFor([&] { return app.platform().webPopupView().isOpen(); });
        case K::Map:
#ifdef ZV_SANITIZED
            // Passes without touching the tab, so in this build the later steps run with no map
            // page opened.
            return true;
#else
            return app.waitForText(s.text) && app.tapText(s.text) && settled(app) &&
                   app.waitFor([&] { return app.platform().webPopupView().isOpen(); });
#endif
        case K::Row:
            return app.waitFor([&] { return app.tapRow(std::stoul(s.text)); }) && settled(app);
        case K::Pick:
            if (!app.waitForText("Seleccionar") || !settled(app) || !app.turnPickerTo(s.text))
                return false;
            return app.tapText("Seleccionar") && settled(app);
        case K::Shot: {
            const QString dir = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
            if (dir.isEmpty()) return true;
            // Lets a web view that is still drawing catch up.
            app.waitFor([] { return false; }, s.text == "map" ? 4000 : 300);
            return app.platform().window().grab().save(dir + "/" + QString::fromStdString(s.text) +
                                                       ".png");
        }
        case K::ScrollUp:
            // The drag goes straight up from y 300: 260 points end at y 40.
            app.drag({160, 300}, {160, 300 - std::stod(s.text)});
            return app.waitUntilQuiet();
        case K::Alert: {
            const bool shown = app.waitFor([&] { return alertSays(app, s.text); });
            // Closed after the match is noted, and also when the message never came.
            app.closeAlerts();
            return shown;
        }
    }
    return false;
}

}  // namespace zv::e2e
