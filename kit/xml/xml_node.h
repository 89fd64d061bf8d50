#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::kit {

class XmlNode;

namespace xml_internal {
struct XmlTree;
struct NodeRecord;
XmlNode makeNode(std::shared_ptr<const XmlTree> tree, const NodeRecord* node);
}  // namespace xml_internal

struct XmlAttribute {
    std::string name;
    std::string value;
};

// Attributes in the order of their first appearance in the tag.
using XmlAttributes = std::vector<XmlAttribute>;

// One element of a parsed answer: a handle into the tree that ParseXmlText built, which it keeps
// alive. The tree is built once and only read afterwards.
class XmlNode {
  public:
    std::string_view name() const;
    // Decoded character data of the element, fragments joined; absent when there was none.
    std::optional<std::string_view> value() const;
    XmlAttributes properties() const;
    std::size_t childCount() const;
    // The child elements in document order; `index` below childCount().
    XmlNode child(std::size_t index) const;

  private:
    friend class XmlParser;
    friend XmlNode xml_internal::makeNode(std::shared_ptr<const xml_internal::XmlTree>,
                                          const xml_internal::NodeRecord*);
    XmlNode(std::shared_ptr<const xml_internal::XmlTree> tree, const xml_internal::NodeRecord* node)
        : tree_(std::move(tree)), node_(node) {}

    std::shared_ptr<const xml_internal::XmlTree> tree_;
    const xml_internal::NodeRecord* node_;
};

}  // namespace zv::kit
