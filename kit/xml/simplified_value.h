#pragma once

// The storage behind SimplifiedElement handles; seen only by the reader's own sources.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kit/xml/simplified_element.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit::xml_internal {

enum class ValueKind : std::uint8_t {
    Absent,
    Text,      // `a` and `b` are the offset and size of the text in the store's chars
    Record,    // `a` indexes Store::records
    List,      // `a` indexes Store::lists
    External,  // `a` indexes Store::externals: a value that another store holds
};

struct Value {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    ValueKind kind = ValueKind::Absent;

    static Value Text(TextSpan span) { return {span.at, span.size, ValueKind::Text}; }
    static Value Of(ValueKind kind, std::size_t index) {
        return {static_cast<std::uint32_t>(index), 0, kind};
    }
};

struct Field {
    TextSpan name;
    Value value;
};

struct RecordData {
    std::uint32_t firstField = 0;  // its fields are adjacent in Store::fields, in document order
    std::uint32_t fieldCount = 0;
    // For records large enough that a scan would cost: where their field indexes, sorted by
    // name, start in Store::byName.
    std::uint32_t firstSorted = 0;
};

struct ListData {
    std::uint32_t firstItem = 0;  // its items are adjacent in Store::items
    std::uint32_t itemCount = 0;
};

// All the values of one simplified answer (or of one built value) in flat arrays, so that
// simplifying allocates per answer, not per record. Handles share the store.
struct Store {
    static constexpr std::uint32_t kIndexedFrom = 16;

    std::shared_ptr<const std::string> chars;
    std::vector<Field> fields;
    std::vector<RecordData> records;
    std::vector<ListData> lists;
    std::vector<Value> items;
    std::vector<std::uint32_t> byName;  // relative field indexes, in runs per large record
    std::vector<SimplifiedElement> externals;
    // The texts read as std::string so far, by offset and size: the answer keeps them, so that
    // a reference to one outlives the handle it was read through. Reads all run on the one
    // event thread.
    mutable std::unordered_map<std::uint64_t, std::string> textsRead;

    std::string_view text(TextSpan span) const { return {chars->data() + span.at, span.size}; }
    std::string_view text(const Value& value) const { return {chars->data() + value.a, value.b}; }
    std::string_view name(const Field& field) const { return text(field.name); }

    // Appends a record of the given fields; returns its value.
    Value addRecord(const std::vector<Field>& recordFields);
    // Appends a list of the given items; returns its value.
    Value addList(const std::vector<Value>& listItems);
    // The field's value, or null when the record has no field of that name.
    const Value* find(const RecordData& record, std::string_view name) const;
};

}  // namespace zv::kit::xml_internal
