/*
 * Replaces the references in a piece of XML text in one pass from left to right. The loop copies
 * each stretch up to an ampersand, then tries a numeric reference or a named one, and keeps the
 * ampersand as plain text when neither fits. Only a complete numeric reference to a disallowed
 * code point is an error. Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;" and
 * stops there.
 */
#include "kit/xml/xml_references.h"

#include <array>
#include <cstdint>

#include "kit/xml/xml_parser.h"

namespace zv::kit {
namespace {

struct NamedEntity {
    std::string_view name;  // after the "&", with its ";"
    char character;
};

constexpr std::array<NamedEntity, 5> kNamedEntities{{
    {"quot;", '"'},
    {"apos;", '\''},
    {"gt;", '>'},
    {"lt;", '<'},
    {"amp;", '&'},
}};

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;

// The Char production of XML 1.0: what a numeric reference may name.
bool IsXmlCharacter(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= kMaxCodePoint);
}

// Expects a code point that IsXmlCharacter has accepted, since it does no range check of its own.
// U+20AC, for example, takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::uint32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NumericReference {
    std::size_t length = 0;  // bytes after "&#", ";" included; 0 when this is no reference
    std::uint32_t codePoint = 0;
};

// Reads what follows "&#": "x" and hexadecimal digits, or decimal digits, then ";".
NumericReference ReadNumericReference(std::string_view rest) {
    const bool hex = !rest.empty() && rest[0] == 'x';
    const int base = hex ? 16 : 10;
    std::size_t i = hex ? 1 : 0;
    const std::size_t firstDigit = i;
    // Cannot overflow: the largest value still multiplied is 0x10FFFF, and 0x10FFFF * 16 + 15 is
    // 0x10FFFFF, well inside 32 bits.
    std::uint32_t value = 0;
    for (; i < rest.size(); ++i) {
        const int digit = DigitValue(rest[i], base);
        if (digit < 0) break;
        // Saturate above the last code point so that any run of digits stays in range.
        value = value > kMaxCodePoint ? value : value * base + digit;
    }
    // Length 0 makes the caller keep the text as it stands, so "&#;", "&#x;", "&#X41;" and an
    // unterminated "&#65" all pass through unchanged.
    if (i == firstDigit || i >= rest.size() || rest[i] != ';') return {};
    return {i + 1, value};
}

std::string InvalidReferenceMessage(std::string_view reference) {
    // A run of digits can be of any length, so the message quotes at most 24 bytes of it.
    constexpr std::size_t kShown = 24;
    std::string shown(reference.substr(0, kShown));
    if (reference.size() > kShown) shown += "...";
    return "XmlParser: invalid character reference " + shown;
}

}  // namespace

namespace xml_internal {

std::optional<std::string> appendDecoded(std::string_view text, std::string& out) {
    std::size_t pos = 0;
    for (;;) {
        const std::size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos) {
            out.append(text.substr(pos));
            return std::nullopt;
        }
        out.append(text.substr(pos, amp - pos));
        const std::string_view rest = text.substr(amp + 1);
        std::size_t used = 0;
        if (!rest.empty() && rest[0] == '#') {
            const NumericReference ref = ReadNumericReference(rest.substr(1));
            if (ref.length > 0) {
                if (!IsXmlCharacter(ref.codePoint)) {
                    return InvalidReferenceMessage(text.substr(amp, ref.length + 2));
                }
                AppendUtf8(ref.codePoint, out);
                // The length leaves out "&#": this adds the "#", and the step at the loop's end
                // adds the "&". For "&#65;" the length is 3, used is 4 and pos moves on by 5.
                used = ref.length + 1;
            }
        } else {
            for (const NamedEntity& entity : kNamedEntities) {
                if (rest.starts_with(entity.name)) {
                    out += entity.character;
                    used = entity.name.size();
                    break;
                }
            }
        }
        if (used == 0) out += '&';
        pos = amp + 1 + used;
    }
}

}  // namespace xml_internal

XmlResult<std::string> XmlParser::FromXmlString(std::string_view text) {
    XmlResult<std::string> result;
    // No reference decodes to more bytes than it takes up, so this one reservation is enough.
    result.value.reserve(text.size());
    result.error = xml_internal::appendDecoded(text, result.value);
    if (result.error) result.value.clear();
    return result;
}

}  // namespace zv::kit
