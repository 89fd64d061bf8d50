// Any bytes through ParseXmlText and simplify: a parse either fails with a reader message or
// gives a tree whose simplified value can be read in every way a screen reads one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kit/xml/simplified_json.h"
#include "kit/xml/xml_parser.h"

namespace {

using zv::kit::SimplifiedElement;
using zv::kit::XmlNode;
using zv::kit::XmlParser;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void ReadTree(const XmlNode& node) {
    Check(!node.name().empty());
    Check(!node.value() || !node.value()->empty());
    for (const auto& attribute : node.properties()) Check(!attribute.name.empty());
    for (std::size_t i = 0; i < node.childCount(); ++i) ReadTree(node.child(i));
}

std::size_t ReadValue(const SimplifiedElement& element) {
    std::size_t bytes = element.textView().size();
    for (std::size_t i = 0; i < element.fieldCount(); ++i) {
        const SimplifiedElement value = element.fieldValue(i);
        // Lookup by name finds the field that the walk in document order sees.
        Check(element.field(element.fieldName(i)).kind() == value.kind());
        Check(!value.isAbsent());
        bytes += ReadValue(value);
    }
    for (const SimplifiedElement& item : element) bytes += ReadValue(item);
    Check(element.asList().size() == (element.isList() ? element.size() : 1));
    Check(element.field("value").isAbsent() || element.isRecord());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = XmlParser::ParseXmlText(text);
    if (!parsed.ok()) {
        Check(parsed.error->starts_with("XmlParser: "));
        return 0;
    }
    if (!parsed.value) return 0;
    ReadTree(*parsed.value);
    const SimplifiedElement answer = XmlParser::simplify(*parsed.value);
    const std::size_t bytes = ReadValue(answer);
    Check(bytes <= 2 * size);
    Check(!zv::kit::toJson(answer).empty());
    return 0;
}
