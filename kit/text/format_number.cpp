#include "kit/text/format_number.h"

#include <array>
#include <charconv>

namespace zv::kit {

std::string formatNumber(double number) {
    constexpr int kSignificantDigits = 14;
    std::array<char, 32> buffer{};
    // to_chars in the general format follows printf's %.14g, without reading the locale.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                            std::chars_format::general, kSignificantDigits);
    if (error != std::errc{}) return {};
    return std::string(buffer.data(), end);
}

}  // namespace zv::kit
