#pragma once

// The storage behind SimplifiedElement handles; seen only by the reader's own sources.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kit/xml/simplified_element.h"
#include "kit/xml/xml_pages.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit::xml_internal {

enum class ValueKind : std::uint8_t {
    Absent,
    Text,      // `ref` points at the characters, `size` of them
    Record,    // `ref` points at `size` Fields in document order (then, for a large record, at
               // their indexes sorted by name)
    List,      // `ref` points at `size` Values
    External,  // `ref` points at a SimplifiedElement that the store keeps: a value of another store
};

struct Value {
    const void* ref = nullptr;
    std::uint32_t size = 0;
    ValueKind kind = ValueKind::Absent;

    static Value Text(std::string_view text) {
        return {text.data(), static_cast<std::uint32_t>(text.size()), ValueKind::Text};
    }
};

struct Field {
    std::string_view name;
    Value value;
};

// Records with this many fields carry an index sorted by name, so that a lookup need not scan.
constexpr std::uint32_t kIndexedFrom = 16;

// Copies a record of these fields into the arena; returns its value.
Value WriteRecord(Arena& arena, const Field* fields, std::size_t count);
// Copies a list of these items into the arena; returns its value.
Value WriteList(Arena& arena, const Value* items, std::size_t count);
// The value of the field of that name in a record, or null.
const Value* FindField(const Value& record, std::string_view name);

// All the values of one simplified answer (or of one built value) in the pages of one arena,
// so that simplifying cuts its memory from pages instead of allocating per record. Handles
// share the store; the store keeps the parsed texts that its values point into.
struct Store {
    explicit Store(std::shared_ptr<PagePool> pool) : arena(std::move(pool)) {}

    std::shared_ptr<const XmlTexts> texts;
    Arena arena;
    std::vector<SimplifiedElement> externals;  // sized once, so that values can point at them
    // The texts read as std::string so far: the answer keeps them, so that a reference to one
    // outlives the handle it was read through. Reads all run on the one event thread.
    mutable std::unordered_map<std::string_view, std::string> textsRead;
};

}  // namespace zv::kit::xml_internal
