/*
 * Keeps texts, records and lists as flat arrays in a store's arena and hands out handles that
 * share the store. Text, Record and List each end in a fresh store, the last two by way of Build,
 * which copies texts in and keeps other elements as externals. Reading goes the other way: a
 * lookup finds a Value in an array, and the private constructor turns it into a handle. Changing a
 * record means building a new one, so existing handles never see a change.
 */
#include "kit/xml/simplified_element.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "kit/xml/simplified_value.h"

namespace zv::kit {

namespace xml_internal {

namespace {

// The index begins where the fields end, as WriteRecord lays it out. It exists only for records of
// at least kIndexedFrom fields.
const std::uint32_t* SortedIndex(const Field* fields, std::size_t count) {
    return reinterpret_cast<const std::uint32_t*>(fields + count);
}

}  // namespace

// Copies the fields in their given order and, from kIndexedFrom fields on, adds an array of their
// positions sorted by name. In an indexed record that starts out as b, a, c the fields stay so,
// and the index reads 1, 0, 2. This gives quick lookups without losing document order.
Value WriteRecord(Arena& arena, const Field* fields, std::size_t count) {
    const bool indexed = count >= kIndexedFrom;
    const std::size_t bytes = count * sizeof(Field) + (indexed ? count * sizeof(std::uint32_t) : 0);
    auto* kept = static_cast<Field*>(arena.allocateBytes(bytes, alignof(Field)));
    // Only the entries are copied: the characters their names and texts refer to must live as long
    // as the record. With no fields the source may be null, which memcpy does not allow.
    if (count > 0) std::memcpy(kept, fields, count * sizeof(Field));
    if (indexed) {
        // Field is a multiple of 4 bytes long, so the index after the fields is aligned.
        static_assert(sizeof(Field) % alignof(std::uint32_t) == 0);
        auto* sorted = reinterpret_cast<std::uint32_t*>(kept + count);
        std::iota(sorted, sorted + count, 0u);
        std::sort(sorted, sorted + count,
                  [kept](std::uint32_t x, std::uint32_t y) { return kept[x].name < kept[y].name; });
    }
    return {kept, static_cast<std::uint32_t>(count), ValueKind::Record};
}

Value WriteList(Arena& arena, const Value* items, std::size_t count) {
    Value* kept = arena.allocate<Value>(count);
    if (count > 0) std::memcpy(kept, items, count * sizeof(Value));
    return {kept, static_cast<std::uint32_t>(count), ValueKind::List};
}

// Scans a short record from the front and searches a longer one by halves through its index. The
// threshold must be the one WriteRecord uses, or the search would read an index that was never
// written. The record's kind is not checked here; field does that first.
const Value* FindField(const Value& record, std::string_view key) {
    const auto* first = static_cast<const Field*>(record.ref);
    const std::uint32_t count = record.size;
    if (count < kIndexedFrom) {
        for (const Field* f = first; f != first + count; ++f) {
            if (f->name == key) return &f->value;
        }
        return nullptr;
    }
    const std::uint32_t* sorted = SortedIndex(first, count);
    const std::uint32_t* end = sorted + count;
    const std::uint32_t* it = std::lower_bound(
        sorted, end, key,
        [first](std::uint32_t index, std::string_view k) { return first[index].name < k; });
    // lower_bound stops at the first name not less than the key, which may be another name: a
    // search for "b" among "a" and "c" stops at "c".
    if (it == end || first[*it].name != key) return nullptr;
    return &first[*it].value;
}

}  // namespace xml_internal

using xml_internal::Field;
using xml_internal::Store;
using xml_internal::Value;
using xml_internal::ValueKind;

SimplifiedElement::SimplifiedElement(StorePtr store, const Value& value) {
    // An external stands for a whole handle kept in the building store. Copying that handle takes
    // over its own store too, so the result no longer needs the store passed in.
    if (value.kind == ValueKind::External) {
        *this = *static_cast<const SimplifiedElement*>(value.ref);
        return;
    }
    if (value.kind == ValueKind::Absent) return;
    store_ = std::move(store);
    ref_ = value.ref;
    size_ = value.size;
    // This holds only while both enums give Text, Record and List the same numbers.
    kind_ = static_cast<Kind>(value.kind);
}

// Works in two passes: the first measures, the second copies. Both must skip the same absent
// elements, or the space reserved would not match what is written.
SimplifiedElement SimplifiedElement::Build(
    std::vector<std::pair<std::string, SimplifiedElement>> elements, Shape shape) {
    // A built value is small and made seldom: it takes blocks of its own size, no pages.
    auto store = std::make_shared<Store>(nullptr);
    std::size_t charCount = 0;
    std::size_t externalCount = 0;
    for (const auto& [name, element] : elements) {
        if (element.isAbsent()) continue;
        // Fields "id" with the text "42" and "tags" with a list need 2 + 2 + 4 = 8 characters and
        // one external, as a list's textView is empty.
        charCount += name.size() + element.textView().size();
        externalCount += element.isText() ? 0 : 1;
    }
    char* chars = store->arena.allocate<char>(charCount);
    // Copies a text to the next free place in the block and moves chars past it; the view returned
    // points into the arena.
    const auto keep = [&chars](std::string_view text) {
        const std::string_view kept(chars, text.size());
        if (!text.empty()) std::memcpy(chars, text.data(), text.size());
        chars += text.size();
        return kept;
    };
    // Values hold pointers to entries of externals, so all the room is reserved first: growing
    // later would move the entries and leave those pointers dangling.
    store->externals.reserve(externalCount);
    std::vector<Field> fields;
    fields.reserve(elements.size());
    for (auto& [name, element] : elements) {
        if (element.isAbsent()) continue;
        Value value;
        if (element.isText()) {
            value = Value::Text(keep(element.textView()));
        } else {
            store->externals.push_back(std::move(element));
            value = {&store->externals.back(), 0, ValueKind::External};
        }
        fields.push_back({keep(name), value});
    }
    Value built;
    if (shape == Shape::List) {
        std::vector<Value> items;
        items.reserve(fields.size());
        for (const Field& field : fields) items.push_back(field.value);
        built = xml_internal::WriteList(store->arena, items.data(), items.size());
    } else {
        built = xml_internal::WriteRecord(store->arena, fields.data(), fields.size());
    }
    return SimplifiedElement(std::move(store), built);
}

SimplifiedElement SimplifiedElement::Text(std::string text) {
    auto store = std::make_shared<Store>(nullptr);
    char* chars = store->arena.allocate<char>(text.size());
    if (!text.empty()) std::memcpy(chars, text.data(), text.size());
    return SimplifiedElement(std::move(store), Value::Text({chars, text.size()}));
}

// A repeated name takes the later value but keeps its first place: a=1, b=2, a=3 becomes a=3, b=2.
// When the later value is absent, Build drops the field altogether, earlier value included.
SimplifiedElement SimplifiedElement::Record(
    std::vector<std::pair<std::string, SimplifiedElement>> fields) {
    std::vector<std::pair<std::string, SimplifiedElement>> kept;
    kept.reserve(fields.size());
    for (auto& field : fields) {
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&field](const auto& k) { return k.first == field.first; });
        if (same == kept.end()) {
            kept.push_back(std::move(field));
        } else {
            same->second = std::move(field.second);
        }
    }
    return Build(std::move(kept), Shape::Record);
}

// Items pass through Build under empty names, which add nothing to its character count.
SimplifiedElement SimplifiedElement::List(std::vector<SimplifiedElement> items) {
    std::vector<std::pair<std::string, SimplifiedElement>> elements;
    elements.reserve(items.size());
    for (SimplifiedElement& item : items) elements.emplace_back(std::string(), std::move(item));
    return Build(std::move(elements), Shape::List);
}

// Null for other kinds; callers first check their index against fieldCount, which is 0 for those,
// so the null is never indexed.
const Field* SimplifiedElement::fields() const {
    return kind_ == Kind::Record ? static_cast<const Field*>(ref_) : nullptr;
}

const Value* SimplifiedElement::items() const {
    return kind_ == Kind::List ? static_cast<const Value*>(ref_) : nullptr;
}

const std::string& SimplifiedElement::text() const {
    static const std::string empty;
    if (kind_ != Kind::Text) return empty;
    const std::string_view view = textView();
    // The string is made empty and filled only when newly added, so later reads return the same
    // one. Unlike textView, a first read therefore writes to the store that other handles share.
    auto [read, added] = store_->textsRead.try_emplace(view);
    if (added) read->second = view;
    return read->second;
}

std::string_view SimplifiedElement::textView() const {
    if (kind_ != Kind::Text) return {};
    return {static_cast<const char*>(ref_), size_};
}

SimplifiedElement SimplifiedElement::field(std::string_view name) const {
    if (kind_ != Kind::Record) return {};
    const Value* value = xml_internal::FindField({ref_, size_, ValueKind::Record}, name);
    if (!value) return {};
    return SimplifiedElement(store_, *value);
}

SimplifiedElement SimplifiedElement::path(std::initializer_list<std::string_view> names) const {
    SimplifiedElement at = *this;
    // No early exit is needed: a field of an absent element is absent again.
    for (std::string_view name : names) at = at.field(name);
    return at;
}

std::size_t SimplifiedElement::fieldCount() const {
    return kind_ == Kind::Record ? size_ : 0;
}

std::string_view SimplifiedElement::fieldName(std::size_t index) const {
    if (index >= fieldCount()) return {};
    return fields()[index].name;
}

SimplifiedElement SimplifiedElement::fieldValue(std::size_t index) const {
    if (index >= fieldCount()) return {};
    return SimplifiedElement(store_, fields()[index].value);
}

// Names and texts are copied into the new store, while records and lists go in as externals that
// still share their old data. The new record therefore keeps their stores alive.
SimplifiedElement SimplifiedElement::withField(std::string_view name,
                                               const SimplifiedElement& value) const {
    std::vector<std::pair<std::string, SimplifiedElement>> fields;
    fields.reserve(fieldCount() + 1);
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        fields.emplace_back(std::string(fieldName(i)), fieldValue(i));
    }
    const auto same = std::find_if(fields.begin(), fields.end(),
                                   [name](const auto& field) { return field.first == name; });
    if (same != fields.end()) {
        same->second = value;  // an absent value drops the field
    } else {
        fields.emplace_back(std::string(name), value);
    }
    return Build(std::move(fields), Shape::Record);
}

SimplifiedElement SimplifiedElement::asList() const {
    switch (kind()) {
        case Kind::List:
            return *this;
        case Kind::Absent: {
            // Made once and then copied as a handle, so absent elements share one empty list.
            static const SimplifiedElement empty = List({});
            return empty;
        }
        default:
            return List({*this});
    }
}

std::size_t SimplifiedElement::size() const {
    return kind_ == Kind::List ? size_ : 0;
}

SimplifiedElement SimplifiedElement::item(std::size_t index) const {
    if (index >= size()) return {};
    return SimplifiedElement(store_, items()[index]);
}

}  // namespace zv::kit
