#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/xml/simplified_element.h"
#include "kit/xml/xml_node.h"
#include "kit/xml/xml_result.h"

namespace zv::kit {

// The reader of the registry answers: a small non-validating XML parser and the simplification of
// its tree into SimplifiedElement values. Trees and answers live in pages that each thread's
// reader keeps and hands from answer to answer; otherwise it keeps no state, so one parser
// serves any number of answers.
class XmlParser {
  public:
    // Elements may nest this deep; a deeper text is a parse error, which bounds the work and the
    // stack that one answer can take.
    static constexpr std::size_t kMaxDepth = 1000;

    // The document element with its subtree, or no node when the text holds no element.
    // Fails when tags do not pair up, nesting is too deep, or a character reference is invalid.
    static XmlResult<std::optional<XmlNode>> ParseXmlText(std::string_view text);

    // The simplified value of an element; it shares the parsed texts, copying none.
    static SimplifiedElement simplify(const XmlNode& node);

    // Replaces character and entity references. Fails on a numeric reference to a code point that
    // XML does not allow as a character.
    static XmlResult<std::string> FromXmlString(std::string_view text);

    // The attributes found in the text that follows a tag's name.
    static XmlResult<XmlAttributes> ParseArgs(std::string_view text);

    // The bytes of the pages that the calling thread's reader keeps for the next answers.
    static std::size_t keptMemory();
};

inline XmlParser newParser() {
    return XmlParser{};
}

}  // namespace zv::kit
