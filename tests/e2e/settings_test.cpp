/*
 * Checks how readSettings turns an environment map, an argument list and a source folder into
 * settings, an error text or a help flag. The environment is passed in as a map, so a test needs
 * no process variables set. An empty error means that the run may start, and the tests look at the
 * settings only in that case. Many cases are tables whose loops add the argument to the failure
 * message. The expected error texts are compared word for word in several tables, so rewording a
 * message means changing its rows too.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

namespace zv::app {
namespace {

TEST(AppSettings, DefaultsThenEnvironmentThenCommandLine) {
    const auto plain = readSettings({}, {}, "/src");
    // An assertion rather than an expectation: the settings below say nothing useful once reading
    // has failed.
    ASSERT_EQ(plain.error, "");
    EXPECT_EQ(plain.settings.serviceBase, "https://registry.zelbor.example");
    EXPECT_EQ(plain.settings.supportAddress, "soporte@zelbor.example");
    EXPECT_EQ(plain.settings.platformName, "Android");
    EXPECT_EQ(plain.settings.assetsRoot, "/src");
    EXPECT_FALSE(plain.settings.fixedPosition);

    // Three sources meet here. The service base is in both, and the option wins; the platform,
    // position and CA file come from the environment alone. The single-dash "-platform" belongs to
    // Qt, so its value "offscreen" neither replaces "iPhone OS" nor is refused as a bad platform.
    const auto s = readSettings(
        {{"ZV_SERVICE_BASE", "http://127.0.0.1:8080/"},
         {"ZV_PLATFORM", "iPhone OS"},
         {"ZV_FIXED_POSITION", "-24.78,-65.41"},
         {"ZV_CA_FILE", "/tmp/ca.pem"}},
        {"--service-base=https://localhost:9443", "-platform", "offscreen", "--window=400x600"},
        "/src");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.settings.serviceBase, "https://localhost:9443");
    EXPECT_EQ(s.settings.platformName, "iPhone OS");
    EXPECT_EQ(s.settings.caFile, "/tmp/ca.pem");
    // Must stop the test when no position was read, because the next two lines dereference the
    // optional.
    ASSERT_TRUE(s.settings.fixedPosition);
    EXPECT_DOUBLE_EQ(s.settings.fixedPosition->latitude, -24.78);
    EXPECT_DOUBLE_EQ(s.settings.fixedPosition->longitude, -65.41);
    EXPECT_EQ(s.settings.windowWidth, 400);
    EXPECT_EQ(s.settings.windowHeight, 600);
}

TEST(AppSettings, BadValuesAreRefused) {
    // Each argument breaks a different rule: a platform outside the two names, a position with one
    // number, one without numbers, a latitude past 90 degrees, a scheme other than http or https,
    // a window without a height, an unknown option, and an option lacking its value.
    for (const char* arg : {"--platform=Windows", "--fixed-position=12", "--fixed-position=a,b",
                            "--fixed-position=91,0", "--service-base=ftp://x", "--window=10",
                            "--no-such=1", "--ca-file"}) {
        EXPECT_NE(readSettings({}, {arg}, "/src").error, "") << arg;
    }
    // Platform names are matched with their case, so "android" is not "Android".
    EXPECT_NE(readSettings({{"ZV_PLATFORM", "android"}}, {}, "/src").error, "");
    EXPECT_TRUE(readSettings({}, {"--help"}, "/src").help);
}

// A setting that the command line gives leaves its environment variable unread, even a bad one;
// the other variables are read as before.
TEST(AppSettings, TheCommandLineMakesItsVariableUnread) {
    using Env = std::map<std::string, std::string>;
    // Rows may leave out the last members, which then expect the defaults. A row ending in an
    // empty error expects "Android" and the registry address; one that changes only the service
    // base must still spell out the platform before it.
    struct Case {
        Env environment;
        std::vector<std::string> arguments;
        std::string error;  // empty: the run starts
        std::string platform = "Android";
        std::string serviceBase = "https://registry.zelbor.example";
    };
    const Case cases[] = {
        {{{"ZV_PLATFORM", "Windows"}}, {"--platform=Android"}, ""},
        {{{"ZV_PLATFORM", "Windows"}}, {"--platform=iPhone OS"}, "", "iPhone OS"},
        {{{"ZV_PLATFORM", "iPhone OS"}}, {"--platform=Android"}, ""},
        {{{"ZV_SERVICE_BASE", "http://registry.example"}},
         {"--service-base=https://host"},
         "",
         "Android",
         "https://host"},
        {{{"ZV_SERVICE_BASE", "ftp://x"}, {"ZV_PLATFORM", "Windows"}},
         {"--service-base=http://127.0.0.1:8080", "--platform=Android"},
         "",
         "Android",
         "http://127.0.0.1:8080"},
        // Another variable is still read, and refused when bad.
        {{{"ZV_PLATFORM", "Windows"}},
         {"--service-base=https://host"},
         "ZV_PLATFORM: the platform is \"Android\" or \"iPhone OS\""},
        {{{"ZV_PLATFORM", "iPhone OS"}},
         {"--service-base=https://host"},
         "",
         "iPhone OS",
         "https://host"},
        // The command line's own value is checked, not the variable's.
        {{{"ZV_PLATFORM", "Android"}},
         {"--platform=Windows"},
         "the platform is \"Android\" or \"iPhone OS\""},
        {{{"ZV_PLATFORM", "Windows"}},
         {"--platform"},
         "option --platform needs a value (--platform=...)"},
        // Qt's own arguments are not settings of ours.
        {{{"ZV_PLATFORM", "Windows"}},
         {"-platform", "offscreen"},
         "ZV_PLATFORM: the platform is \"Android\" or \"iPhone OS\""},
    };
    for (const Case& c : cases) {
        const auto r = readSettings(c.environment, c.arguments, "/src");
        // Names the row by its first argument when a check fails, so every row needs at least one
        // argument.
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(r.error, c.error);
        // A refused row promises nothing about the settings, so only its error is compared.
        if (!c.error.empty()) continue;
        EXPECT_EQ(r.settings.platformName, c.platform);
        EXPECT_EQ(r.settings.serviceBase, c.serviceBase);
    }
    // A fixed position given empty on the command line clears a bad one of the environment.
    const auto cleared =
        readSettings({{"ZV_FIXED_POSITION", "here"}}, {"--fixed-position="}, "/src");
    EXPECT_EQ(cleared.error, "");
    // The empty value still counts as given: "here" is never parsed, and the position ends up
    // unset instead of being an error.
    EXPECT_FALSE(cleared.settings.fixedPosition);
}

TEST(AppSettings, AnUnknownOptionIsSaidToBeUnknown) {
    // The message names the option without its value, so "--bogus=1" is reported as "--bogus".
    // "--report-startup" takes no value, and giving it one makes it unknown. An option that does
    // need a value gets a message showing the form to use.
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--bogus=1", "unknown option --bogus"},
        {"--report-startup=1", "unknown option --report-startup"},
        {"--window", "option --window needs a value (--window=...)"},
        {"--ca-file", "option --ca-file needs a value (--ca-file=...)"},
        {"--screenshot-after", "option --screenshot-after needs a value (--screenshot-after=...)"},
        {"--report-startup", ""},
        {"--help", ""},
    };
    for (const auto& [arg, error] : cases) {
        EXPECT_EQ(readSettings({}, {arg}, "/src").error, error) << arg;
    }
}

// A word that is no option is refused unless it can be the value of one of Qt's options.
TEST(AppSettings, AWordThatIsNoOptionIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A single-dash option such as "-platform" can take one following word, so "offscreen" passes
    // but a third word does not; "-h" takes none. Double-dash options need their value joined by
    // "=", so "--platform Android" fails at the option itself. The two screenshot options are
    // checked together, in whichever order they come.
    const Case cases[] = {
        {{"stray"}, "unknown argument \"stray\""},
        {{"--window=400x600", "stray"}, "unknown argument \"stray\""},
        {{"-platform", "offscreen"}, ""},
        {{"-platform", "offscreen", "stray"}, "unknown argument \"stray\""},
        {{"--platform", "Android"}, "option --platform needs a value (--platform=...)"},
        {{"-h", "stray"}, "unknown argument \"stray\""},
        {{"--screenshot-after=5"}, "--screenshot-after needs --screenshot=FILE"},
        {{"--screenshot-after=5", "--screenshot=shot.png"}, ""},
        {{"--screenshot="}, "the screenshot needs a file (--screenshot=FILE)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readSettings({}, c.arguments, "/src").error, c.error) << c.arguments.back();
    }
}

TEST(AppSettings, ServiceBaseIsHttpsOrOnThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://host", true},
        {"https://registry.zelbor.example/", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.255.10.3/", true},
        {"http://localhost", true},
        {"http://LocalHost:80", true},
        {"http://[::1]:9", true},
        {"http://registry.example", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://localhost.evil.example", false},
        {"http://127.0.0.1@evil.example", false},  // the host is after the user info
        {"http://localhost:80@evil.example", false},
        {"http://127.0.0.1:80.evil.example", false},
        {"http://[::1].evil.example", false},
        {"http://[::2]", false},
        {"http://[::1", false},
        {"http://128.0.0.1", false},
        {"http://127.1", false},
        {"http://127.0.0.256", false},
        {"http://127.0.0.-1", false},
        {"http://127.0.0.1.", false},
        {"http://", false},
        {"https://", false},
        {"ftp://127.0.0.1", false},
        {"HTTP://registry.example", false},
        {"registry.example", false},
    };
    for (const auto& [base, ok] : cases) {
        const auto r = readSettings({}, {std::string("--service-base=") + base}, "/src");
        // Compares only whether there is an error, so the table does not depend on the wording.
        EXPECT_EQ(r.error.empty(), ok) << base << ": " << r.error;
        // The environment is checked the same way.
        EXPECT_EQ(readSettings({{"ZV_SERVICE_BASE", base}}, {}, "/src").error.empty(), ok) << base;
    }
    // The refusal names what the usage names: 127.0.0.2 is as good as 127.0.0.1.
    const std::string refusal = readSettings({}, {"--service-base=http://10.0.0.1"}, "/src").error;
    // The refusal and the usage text must both contain this exact phrase, so change them together.
    EXPECT_NE(refusal.find("localhost, 127.0.0.0/8 or [::1]"), std::string::npos) << refusal;
    EXPECT_NE(usage().find("localhost, 127.0.0.0/8 or [::1]"), std::string::npos);
}

}  // namespace
}  // namespace zv::app
