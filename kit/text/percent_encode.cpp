/*
 * Copies unreserved bytes and escapes each other byte by itself, so a two-byte UTF-8 letter
 * becomes two escapes.
 */
#include "kit/text/percent_encode.h"

namespace zv::kit {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (IsUnreserved(c)) {
            out += c;
            continue;
        }
        // A negative char would index outside kHex; as unsigned, byte 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace zv::kit
