#pragma once

// The storage behind XmlNode handles; seen only by the reader's own sources.

#include <cstdint>
#include <string_view>

#include "kit/xml/xml_pages.h"

namespace zv::kit::xml_internal {

struct AttributeRecord {
    std::string_view name;
    std::string_view value;
};

// One element. Its texts point into the tree's copy of the parsed text (names, and texts
// decoded in place, never longer than their source) or into the tree's other pieces (texts
// joined from fragments).
struct NodeRecord {
    const char* name = nullptr;
    const char* value = nullptr;  // kept character data is never empty: size 0 means none
    const AttributeRecord* attributes = nullptr;
    const NodeRecord* const* children = nullptr;  // in document order
    std::uint32_t nameSize = 0;
    std::uint32_t valueSize = 0;
    std::uint32_t attributeCount = 0;
    std::uint32_t childCount = 0;

    std::string_view nameView() const { return {name, nameSize}; }
    std::string_view valueView() const { return {value, valueSize}; }
};

// A parsed text: its copy and all its nodes in the pages of one arena, given back to the
// reader's pool when the last handle into the tree (or into an answer simplified from it) goes.
struct XmlTree {
    explicit XmlTree(std::shared_ptr<PagePool> pool) : arena(std::move(pool)) {}

    Arena arena;
    const NodeRecord* root = nullptr;
};

}  // namespace zv::kit::xml_internal
