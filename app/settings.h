#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv::app {

struct Position {
    double latitude = 0;
    double longitude = 0;
};

// What can be set for a run: the app's fixed configuration, overridable for the demo and tests,
// and the desktop window's own options.
struct Settings {
    std::string serviceBase = "https://registry.zelbor.example";
    std::string caFile;  // extra certificate authorities, PEM
    std::string supportAddress = "soporte@zelbor.example";
    std::string platformName = "Android";
    std::optional<Position> fixedPosition;
    std::string assetsRoot;  // the folder that holds assets/
    int windowWidth = 0;     // 0: the default size
    int windowHeight = 0;
    // Tools for measuring and documenting.
    bool reportStartup = false;  // print the time to the first frame and the memory, then exit
    std::string screenshotFile;  // save the window after screenshotAfterFrames frames, then exit
    int screenshotAfterFrames = 90;
};

struct SettingsResult {
    Settings settings;
    bool help = false;
    std::string error;  // not empty: the run cannot start
};

// Environment first (ZV_SERVICE_BASE, ZV_CA_FILE, ZV_SUPPORT_ADDRESS, ZV_PLATFORM,
// ZV_FIXED_POSITION, ZV_ASSETS_ROOT), then the command line, which wins. Arguments that are not
// ours ("-platform offscreen") are left to Qt.
SettingsResult readSettings(const std::map<std::string, std::string>& environment,
                            const std::vector<std::string>& arguments,
                            std::string defaultAssetsRoot);

// An error for the first word that is neither an option nor the value of one of Qt's, empty when
// there is none. Run again on what Qt leaves of the arguments, it finds a word after one of Qt's
// options that takes no value.
std::string strayArgument(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace zv::app
