#pragma once

// The storage behind XmlNode handles; seen only by the reader's own sources.

#include <cstdint>
#include <memory>
#include <string_view>

#include "kit/xml/xml_pages.h"

namespace zv::kit::xml_internal {

struct AttributeRecord {
    std::string_view name;
    std::string_view value;
};

// One element. Its texts point into the tree's copy of the parsed text (names, and texts
// decoded in place, never longer than their source) or into the texts joined from fragments.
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

// The texts of a parsed answer: the copy of the text, and the texts joined from fragments.
// Answers simplified from the tree share them, and outlive the tree's nodes.
struct XmlTexts {
    explicit XmlTexts(std::shared_ptr<PagePool> pool) : arena(std::move(pool)) {}

    Arena arena;
};

// A parsed text: its nodes in the pages of one arena, given back to the reader's pool when the
// last handle into the tree goes, and its texts, given back when the last answer goes too.
struct XmlTree {
    explicit XmlTree(const std::shared_ptr<PagePool>& pool)
        : texts(std::make_shared<XmlTexts>(pool)), arena(pool) {}

    std::shared_ptr<XmlTexts> texts;
    Arena arena;
    const NodeRecord* root = nullptr;
};

}  // namespace zv::kit::xml_internal
