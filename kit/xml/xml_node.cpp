#include "kit/xml/xml_node.h"

#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit {

XmlNode xml_internal::makeNode(std::shared_ptr<const XmlTree> tree, const NodeRecord* node) {
    return XmlNode(std::move(tree), node);
}

std::size_t XmlParser::keptMemory() {
    return xml_internal::PagePool::ofThisThread()->keptBytes();
}

std::string_view XmlNode::name() const {
    return node_->nameView();
}

std::optional<std::string_view> XmlNode::value() const {
    if (node_->valueSize == 0) return std::nullopt;
    return node_->valueView();
}

XmlAttributes XmlNode::properties() const {
    XmlAttributes attributes;
    attributes.reserve(node_->attributeCount);
    for (std::uint32_t i = 0; i < node_->attributeCount; ++i) {
        const xml_internal::AttributeRecord& a = node_->attributes[i];
        attributes.push_back({std::string(a.name), std::string(a.value)});
    }
    return attributes;
}

std::size_t XmlNode::childCount() const {
    return node_->childCount;
}

XmlNode XmlNode::child(std::size_t index) const {
    return XmlNode(tree_, node_->children[index]);
}

}  // namespace zv::kit
