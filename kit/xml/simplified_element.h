#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::kit {

namespace xml_internal {
struct Store;
struct Value;
struct Field;
}  // namespace xml_internal

// A simplified answer, or a part of one: a text, a record of named fields in document order, or a
// list; or absent, which is what every failed lookup yields, so chains of reads never fail.
// Handles are cheap to copy and share immutable data: a record taken out of a list is the very
// same record. A handle keeps alive the whole answer (or built value) it belongs to.
class SimplifiedElement {
  public:
    enum class Kind { Absent, Text, Record, List };
    class Iterator;

    SimplifiedElement() = default;

    static SimplifiedElement Text(std::string text);
    // A repeated name keeps its last value; absent values make no field.
    static SimplifiedElement Record(std::vector<std::pair<std::string, SimplifiedElement>> fields);
    // Absent items are left out.
    static SimplifiedElement List(std::vector<SimplifiedElement> items);

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isText() const { return kind() == Kind::Text; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isList() const { return kind() == Kind::List; }

    // The text; empty for anything that is not a text. The reference stays valid while any
    // handle into the same answer lives (made on the first read, then kept with the answer).
    const std::string& text() const;
    // The same without a copy, valid as long.
    std::string_view textView() const;

    // A field of a record by name; absent for a missing field and for a text or a list.
    SimplifiedElement field(std::string_view name) const;
    // Fields read one after the other; absent from the first missing link on.
    SimplifiedElement path(std::initializer_list<std::string_view> names) const;

    // Fields of a record in document order (none for a text or a list).
    std::size_t fieldCount() const;
    std::string_view fieldName(std::size_t index) const;
    SimplifiedElement fieldValue(std::size_t index) const;

    // A new record: this record's fields with `name` set to `value` (appended when new, removed
    // when `value` is absent). A text or a list counts as a record without fields.
    SimplifiedElement withField(std::string_view name, const SimplifiedElement& value) const;

    // The list rule for an element that may repeat: a list is itself, absent an empty list, a text
    // or a record a list of one.
    SimplifiedElement asList() const;

    // Items of a list (none for anything else).
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    SimplifiedElement item(std::size_t index) const;
    Iterator begin() const;
    Iterator end() const;

    // True only for a text equal to `text`: absent, a record and a list equal no text.
    friend bool operator==(const SimplifiedElement& element, std::string_view text) {
        return element.isText() && element.textView() == text;
    }

  private:
    friend class XmlParser;
    using StorePtr = std::shared_ptr<const xml_internal::Store>;

    SimplifiedElement(StorePtr store, const xml_internal::Value& value);
    const xml_internal::Field* fields() const;
    const xml_internal::Value* items() const;
    enum class Shape { Record, List };
    // A new store holding one record or list of these elements (names unused for a list).
    static SimplifiedElement Build(std::vector<std::pair<std::string, SimplifiedElement>> elements,
                                   Shape shape);

    StorePtr store_;
    const void* ref_ = nullptr;  // as in xml_internal::Value, never External
    std::uint32_t size_ = 0;
    Kind kind_ = Kind::Absent;
};

class SimplifiedElement::Iterator {
  public:
    using iterator_category = std::input_iterator_tag;  // items are made on reading
    using iterator_concept = std::forward_iterator_tag;
    using value_type = SimplifiedElement;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SimplifiedElement;

    Iterator() = default;
    Iterator(const SimplifiedElement* list, std::size_t index) : list_(list), index_(index) {}

    SimplifiedElement operator*() const { return list_->item(index_); }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

  private:
    const SimplifiedElement* list_ = nullptr;
    std::size_t index_ = 0;
};

inline SimplifiedElement::Iterator SimplifiedElement::begin() const {
    return {this, 0};
}
inline SimplifiedElement::Iterator SimplifiedElement::end() const {
    return {this, size()};
}

}  // namespace zv::kit
