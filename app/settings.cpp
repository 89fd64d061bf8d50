/*
 * Turns environment variables and command line arguments into one Settings value, or into the
 * first error text met. Both sources go through apply, which picks the check by option name, so a
 * value is judged alike wherever it comes from. readSettings first collects the names given on the
 * command line, then applies the environment without those, then the arguments in order. Checks
 * report by returned text, where an empty string means success, and reading stops at the first
 * text that is not empty.
 */
#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace zv::app {

namespace {
// Accepts a number with spaces around it, but nothing else beside it. On false, out may already
// hold a parsed value, so callers must drop it.
bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It stops quietly
    // at the first foreign character, hence the test of end: "12abc" parses as 12 but is refused.
    // It also reads "inf" and "nan", which isfinite turns away.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Where plain http:// is allowed: the usage and the refusal say it in the same words.
constexpr std::string_view kThisMachine = "localhost, 127.0.0.0/8 or [::1]";

// Splits at the first comma: "-34.6, -58.4" gives latitude -34.6 and longitude -58.4. With "1,2,3"
// the second part is "2,3", which parseNumber refuses.
std::optional<Position> parsePosition(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    Position p;
    if (!parseNumber(std::string_view(text).substr(0, comma), p.latitude) ||
        !parseNumber(std::string_view(text).substr(comma + 1), p.longitude)) {
        return std::nullopt;
    }
    // The limits themselves are valid: 90,180 passes and 90.1,0 does not.
    if (std::abs(p.latitude) > 90 || std::abs(p.longitude) > 180) return std::nullopt;
    return p;
}

// Reads "640x960" as w 640 and h 960, each from 1 to 10000. Both are written before the checks, so
// after false they may hold refused values.
bool parseWindow(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto* b = text.data();
    const auto r1 = std::from_chars(b, b + x, w);
    const auto r2 = std::from_chars(b + x + 1, b + text.size(), h);
    // Each number must end exactly at its border, the "x" or the end of the text; this refuses
    // "640 x960" and "640x960px".
    return r1.ec == std::errc() && r1.ptr == b + x && r2.ec == std::errc() &&
           r2.ptr == b + text.size() && w > 0 && h > 0 && w <= 10000 && h <= 10000;
}

// True for empty text as well, so a caller that needs at least one digit tests for that itself.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isDecimalOctet(std::string_view part) {
    // No leading zeros: some resolvers read them as octal.
    if (part.empty() || part.size() > 3 || !allDigits(part) || (part.size() > 1 && part[0] == '0'))
        return false;
    // At most three digits are left here, so the value cannot exceed 999 and the conversion cannot
    // fail.
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value <= 255;
}

// 127.0.0.0/8 in the four-part dotted form, nothing shorter or longer.
bool isLoopbackIpv4(std::string_view host) {
    if (!host.starts_with("127.")) return false;
    host.remove_prefix(4);
    for (int part = 0; part < 3; ++part) {
        const auto dot = host.find('.');
        if ((dot == std::string_view::npos) != (part == 2)) return false;
        if (!isDecimalOctet(host.substr(0, dot))) return false;
        host = dot == std::string_view::npos ? std::string_view() : host.substr(dot + 1);
    }
    return true;
}

// Whether the host and port part of an address names this machine: localhost, [::1] or
// 127.0.0.0/8, then an optional port.
bool isLoopbackAuthority(std::string_view authority) {
    // User info ("127.0.0.1@elsewhere") would put the real host after it.
    if (authority.find('@') != std::string_view::npos) return false;
    // An unclosed "[" leaves an empty host.
    const auto hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    const std::string_view host = authority.substr(0, hostEnd);
    // Without a colon hostEnd is npos, so the port is empty. For "localhost:8080" it is ":8080",
    // whose colon is checked and cut below.
    std::string_view port = hostEnd >= authority.size() ? "" : authority.substr(hostEnd);
    if (!port.empty()) {
        if (port.front() != ':') return false;
        port.remove_prefix(1);
        if (!allDigits(port)) return false;
    }
    // Host names do not depend on case, so "LocalHost" must match too.
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "localhost" || lower == "[::1]" || isLoopbackIpv4(lower);
}

// The registries are reached over TLS only; plain HTTP is for the sample registry of the demo and
// the tests, on this machine. Returns an error text, empty when the address is fine.
std::string checkServiceBase(std::string_view value) {
    const bool secure = value.starts_with("https://");
    if (!secure && !value.starts_with("http://"))
        return "the service base must start with https://";
    value.remove_prefix(secure ? 8 : 7);
    const std::string_view authority = value.substr(0, value.find_first_of("/?#"));
    if (authority.empty()) return "the service base needs a host";
    if (!secure && !isLoopbackAuthority(authority)) {
        return "the service base must start with https:// (http:// only on this machine: " +
               std::string(kThisMachine) + ")";
    }
    return {};
}

// readSettings compares against this exact text to tell an unknown name from a missing value, so
// both must build it here.
std::string unknownOption(const std::string& name) {
    return "unknown option --" + name;
}

// Applies one setting by its option name; returns an error text, empty when it was fine.
std::string apply(Settings& s, const std::string& name, const std::string& value) {
    if (name == "service-base") {
        if (auto e = checkServiceBase(value); !e.empty()) return e;
        s.serviceBase = value;
        while (s.serviceBase.size() > 1 && s.serviceBase.back() == '/') s.serviceBase.pop_back();
    } else if (name == "ca-file") {
        s.caFile = value;
    } else if (name == "support-address") {
        s.supportAddress = value;
    } else if (name == "platform") {
        if (value != "Android" && value != "iPhone OS")
            return "the platform is \"Android\" or \"iPhone OS\"";
        s.platformName = value;
    } else if (name == "fixed-position") {
        // An empty value clears the position. From the command line it also keeps
        // ZV_FIXED_POSITION unread, so "--fixed-position=" switches off a position set in the
        // environment.
        if (value.empty()) {
            s.fixedPosition.reset();
            return {};
        }
        s.fixedPosition = parsePosition(value);
        if (!s.fixedPosition) return "the fixed position is LATITUDE,LONGITUDE in degrees";
    } else if (name == "assets-root") {
        s.assetsRoot = value;
    } else if (name == "window") {
        if (!parseWindow(value, s.windowWidth, s.windowHeight))
            return "the window size is WIDTHxHEIGHT";
    } else if (name == "screenshot") {
        if (value.empty()) return "the screenshot needs a file (--screenshot=FILE)";
        s.screenshotFile = value;
    } else if (name == "screenshot-after") {
        const auto r =
            std::from_chars(value.data(), value.data() + value.size(), s.screenshotAfterFrames);
        // Refuses "90f" by the end pointer, a number too large for int by the error code, and 0 or
        // less by the last test.
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() ||
            s.screenshotAfterFrames < 1) {
            return "screenshot-after is a number of frames";
        }
    } else {
        return unknownOption(name);
    }
    return {};
}

// The name of an option of ours, "--name=value" or "--name"; arguments without "--" are Qt's own.
std::optional<std::string> optionName(const std::string& arg) {
    if (arg.rfind("--", 0) != 0) return std::nullopt;
    // For "--window=640x960" the "=" is at 8, so 6 characters from 2 on give "window". Without "="
    // the count is huge and substr stops at the end of the text.
    return arg.substr(2, arg.find('=') - 2);
}
}  // namespace

SettingsResult readSettings(const std::map<std::string, std::string>& environment,
                            const std::vector<std::string>& arguments,
                            std::string defaultAssetsRoot) {
    SettingsResult result;
    result.settings.assetsRoot = std::move(defaultAssetsRoot);
    // Maps each variable to the option that apply knows. The window and screenshot options have no
    // entry and can be set on the command line only.
    static const std::pair<const char*, const char*> kEnvironment[] = {
        {"ZV_SERVICE_BASE", "service-base"},       {"ZV_CA_FILE", "ca-file"},
        {"ZV_SUPPORT_ADDRESS", "support-address"}, {"ZV_PLATFORM", "platform"},
        {"ZV_FIXED_POSITION", "fixed-position"},   {"ZV_ASSETS_ROOT", "assets-root"},
    };
    // A setting that the command line gives leaves its variable unread, bad or not.
    std::set<std::string> given;
    // This pass must come before the environment is read, because it decides which variables are
    // skipped.
    for (const auto& arg : arguments) {
        if (auto name = optionName(arg)) given.insert(std::move(*name));
    }
    for (const auto& [variable, name] : kEnvironment) {
        const auto it = environment.find(variable);
        // A variable set to nothing counts as not set, so the default stays.
        if (it == environment.end() || it->second.empty() || given.count(name)) continue;
        if (auto e = apply(result.settings, name, it->second); !e.empty()) {
            // The variable's name goes in front because the user typed no option that the text
            // could refer to.
            result.error = std::string(variable) + ": " + e;
            return result;
        }
    }
    for (const auto& arg : arguments) {
        if (arg == "--help" || arg == "-h") {
            // Reading goes on after the help option, so a result can carry both help and an error;
            // main looks at help first.
            result.help = true;
            continue;
        }
        if (arg == "--report-startup") {
            result.settings.reportStartup = true;
            continue;
        }
        const auto name = optionName(arg);
        if (!name) continue;  // Qt's own, or the value of one (see strayArgument)
        const auto eq = arg.find('=');
        if (eq == std::string::npos) {
            // Tried on a copy, only to learn whether the option exists.
            Settings scratch;
            // An empty value may be refused for other reasons or even accepted; only the
            // unknown-option text matters. "--window" thus reports that it needs a value,
            // "--windo" that it is unknown.
            result.error = apply(scratch, *name, "") == unknownOption(*name)
                               ? unknownOption(*name)
                               : "option " + arg + " needs a value (" + arg + "=...)";
            return result;
        }
        // Applied in order, so the last of several equal options wins. The value starts after the
        // first "=", and later ones belong to it.
        if (auto e = apply(result.settings, *name, arg.substr(eq + 1)); !e.empty()) {
            result.error = e;
            return result;
        }
    }
    // Stray words are looked for last, so a bad option is reported before them.
    if (result.error = strayArgument(arguments); !result.error.empty()) return result;
    // The frame count has a default, so only the given names tell whether the user asked for one.
    if (given.count("screenshot-after") && result.settings.screenshotFile.empty())
        result.error = "--screenshot-after needs --screenshot=FILE";
    return result;
}

std::string strayArgument(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg.starts_with('-')) continue;
        // Qt's options have one dash, and some take the next word as their value.
        const bool qtValue = i > 0 && arguments[i - 1].starts_with('-') &&
                             !arguments[i - 1].starts_with("--") && arguments[i - 1] != "-h";
        // In "-platform offscreen extra", "offscreen" follows a one-dash option and passes, while
        // "extra" follows a plain word and is reported.
        if (!qtValue) return "unknown argument \"" + arg + "\"";
    }
    return {};
}

// The defaults in this text are written out by hand, so a change to those in Settings must be
// repeated here.
std::string usage() {
    std::ostringstream o;
    o << "Usage: zelbor-vorivi [options]\n"
         "\n"
         "Settings (the environment variable in brackets; the command line wins):\n"
         "  --service-base=URL       scheme and host of the registries' web services, https://\n"
         "                           (http:// only on "
      << kThisMachine
      << ")\n"
         "                           [ZV_SERVICE_BASE] (default https://registry.zelbor.example)\n"
         "  --ca-file=FILE           PEM certificate authorities trusted beside the system's\n"
         "                           [ZV_CA_FILE]\n"
         "  --support-address=MAIL   where the message screen writes to [ZV_SUPPORT_ADDRESS]\n"
         "                           (default soporte@zelbor.example)\n"
         "  --platform=NAME          \"Android\" (default) or \"iPhone OS\" [ZV_PLATFORM]\n"
         "  --fixed-position=LAT,LON a fixed position instead of the location service\n"
         "                           [ZV_FIXED_POSITION]\n"
         "  --assets-root=DIR        the folder that holds assets/ [ZV_ASSETS_ROOT]\n"
         "\n"
         "Window and tools:\n"
         "  --window=WxH             window size in pixels (default 640x960 where it fits)\n"
         "  --screenshot=FILE        save the window as an image after some frames and exit\n"
         "  --screenshot-after=N     frames before the screenshot (default 90, 3 seconds)\n"
         "  --report-startup         print the time to the first frame and the memory, and exit\n"
         "  --help                   this text\n";
    return o.str();
}

}  // namespace zv::app
