/*
 * Writes an element as JSON without spaces, walking it depth first and appending to one string
 * that all levels share. Records become objects with their fields in stored order, and lists
 * become arrays.
 */
#include "kit/xml/simplified_json.h"

namespace zv::kit {
namespace {

void AppendString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Calls itself once for each level of nesting, so the depth of the element sets the depth of the
// stack.
void Append(const SimplifiedElement& element, std::string& out) {
    switch (element.kind()) {
        case SimplifiedElement::Kind::Absent:
            out += "null";
            break;
        case SimplifiedElement::Kind::Text:
            AppendString(element.textView(), out);
            break;
        case SimplifiedElement::Kind::Record:
            out += '{';
            for (std::size_t i = 0; i < element.fieldCount(); ++i) {
                if (i > 0) out += ',';
                AppendString(element.fieldName(i), out);
                out += ':';
                Append(element.fieldValue(i), out);
            }
            out += '}';
            break;
        case SimplifiedElement::Kind::List:
            out += '[';
            for (std::size_t i = 0; i < element.size(); ++i) {
                if (i > 0) out += ',';
                Append(element.item(i), out);
            }
            out += ']';
            break;
    }
}

}  // namespace

std::string toJson(const SimplifiedElement& element) {
    std::string out;
    Append(element, out);
    return out;
}

}  // namespace zv::kit
