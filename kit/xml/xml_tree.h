#pragma once

// The storage behind XmlNode handles; seen only by the reader's own sources.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv::kit::xml_internal {

// A run of bytes in the tree's character store.
struct TextSpan {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
};

struct NodeRecord {
    TextSpan name;
    TextSpan value;  // empty when the element has no character data: kept data is never empty
    std::uint32_t firstAttribute = 0;  // in XmlTree::attributes
    std::uint32_t attributeCount = 0;
    std::uint32_t firstChild = 0;  // in XmlTree::children
    std::uint32_t childCount = 0;
};

struct AttributeRecord {
    TextSpan name;
    TextSpan value;
};

// A parsed text held in a few flat arrays: parsing allocates per answer, not per element.
struct XmlTree {
    // A copy of the parsed text, which names and texts without references point into, followed
    // by the texts that had to be decoded or joined; shared with the simplified answer.
    std::shared_ptr<const std::string> chars;
    TextSpan valueName;  // "value", the field name of an element's own text
    std::vector<NodeRecord> nodes;
    std::vector<AttributeRecord> attributes;
    std::vector<std::uint32_t> children;  // node indexes; the children of a node are adjacent

    std::string_view text(TextSpan span) const { return {chars->data() + span.at, span.size}; }
};

}  // namespace zv::kit::xml_internal
