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
XmlNode MakeNode(std::shared_ptr<const XmlTree> tree, std::uint32_t index);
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
    friend XmlNode xml_internal::MakeNode(std::shared_ptr<const xml_internal::XmlTree>,
                                          std::uint32_t);
    XmlNode(std::shared_ptr<const xml_internal::XmlTree> tree, std::uint32_t index)
        : tree_(std::move(tree)), index_(index) {}

    std::shared_ptr<const xml_internal::XmlTree> tree_;
    std::uint32_t index_;
};

}  // namespace zv::kit
