#include "kit/xml/xml_node.h"

#include "kit/xml/xml_tree.h"

namespace zv::kit {

XmlNode xml_internal::MakeNode(std::shared_ptr<const XmlTree> tree, std::uint32_t index) {
    return XmlNode(std::move(tree), index);
}

std::string_view XmlNode::name() const {
    return tree_->text(tree_->nodes[index_].name);
}

std::optional<std::string_view> XmlNode::value() const {
    const xml_internal::NodeRecord& node = tree_->nodes[index_];
    if (node.value.size == 0) return std::nullopt;
    return tree_->text(node.value);
}

XmlAttributes XmlNode::properties() const {
    const xml_internal::NodeRecord& node = tree_->nodes[index_];
    XmlAttributes attributes;
    attributes.reserve(node.attributeCount);
    for (std::uint32_t i = 0; i < node.attributeCount; ++i) {
        const xml_internal::AttributeRecord& a = tree_->attributes[node.firstAttribute + i];
        attributes.push_back({std::string(tree_->text(a.name)), std::string(tree_->text(a.value))});
    }
    return attributes;
}

std::size_t XmlNode::childCount() const {
    return tree_->nodes[index_].childCount;
}

XmlNode XmlNode::child(std::size_t index) const {
    const xml_internal::NodeRecord& node = tree_->nodes[index_];
    return XmlNode(tree_, tree_->children[node.firstChild + index]);
}

}  // namespace zv::kit
