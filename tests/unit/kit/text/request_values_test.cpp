/*
 * Checks percentEncode and formatNumber against tables of exact results.
 */
#include <gtest/gtest.h>

#include "kit/text/format_number.h"
#include "kit/text/percent_encode.h"

namespace zv::kit {
namespace {

TEST(percentEncode, EncodesEveryByteButTheUnreserved) {
    // Encoding goes byte by byte, so the two bytes of "é" give %C3%A9. The last value states its
    // length because a view made from the bare literal would stop at the NUL.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"san josé", "san%20jos%C3%A9"},
        {"a&b=c", "a%26b%3Dc"},
        {"/?#%", "%2F%3F%23%25"},
        {"+;,'", "%2B%3B%2C%27"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
        {std::string_view("\0\xFF", 2), "%00%FF"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(percentEncode(value), expected);
}

// Fourteen significant digits: a fifteen-digit number no longer fits and takes an exponent. On the
// small side 0.0001 is still written out, and 0.00001 is not.
TEST(formatNumber, GeneralNotationWithFourteenDigits) {
    const std::pair<double, std::string_view> cases[] = {
        {-34.5, "-34.5"},
        {-34.50, "-34.5"},
        {-65.0, "-65"},
        {12.0, "12"},
        {0.0, "0"},
        {-58.381592123456789, "-58.381592123457"},
        {12345678901234.0, "12345678901234"},
        {123456789012345.0, "1.2345678901234e+14"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(formatNumber(number), expected);
}

}  // namespace
}  // namespace zv::kit
