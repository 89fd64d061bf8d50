#include "kit/xml/simplified_element.h"

#include <algorithm>
#include <numeric>

#include "kit/xml/simplified_value.h"

namespace zv::kit {

namespace xml_internal {

Value Store::addRecord(const std::vector<Field>& recordFields) {
    RecordData record{static_cast<std::uint32_t>(fields.size()),
                      static_cast<std::uint32_t>(recordFields.size()), 0};
    fields.insert(fields.end(), recordFields.begin(), recordFields.end());
    if (record.fieldCount >= kIndexedFrom) {
        record.firstSorted = static_cast<std::uint32_t>(byName.size());
        byName.resize(byName.size() + record.fieldCount);
        const auto sorted = byName.begin() + record.firstSorted;
        std::iota(sorted, byName.end(), 0u);
        std::sort(sorted, byName.end(), [&](std::uint32_t x, std::uint32_t y) {
            return name(fields[record.firstField + x]) < name(fields[record.firstField + y]);
        });
    }
    records.push_back(record);
    return Value::Of(ValueKind::Record, records.size() - 1);
}

Value Store::addList(const std::vector<Value>& listItems) {
    lists.push_back(
        {static_cast<std::uint32_t>(items.size()), static_cast<std::uint32_t>(listItems.size())});
    items.insert(items.end(), listItems.begin(), listItems.end());
    return Value::Of(ValueKind::List, lists.size() - 1);
}

const Value* Store::find(const RecordData& record, std::string_view key) const {
    const Field* first = fields.data() + record.firstField;
    if (record.fieldCount < kIndexedFrom) {
        for (const Field* f = first; f != first + record.fieldCount; ++f) {
            if (name(*f) == key) return &f->value;
        }
        return nullptr;
    }
    const auto sorted = byName.begin() + record.firstSorted;
    const auto end = sorted + record.fieldCount;
    const auto it = std::lower_bound(
        sorted, end, key,
        [&](std::uint32_t index, std::string_view k) { return name(first[index]) < k; });
    if (it == end || name(first[*it]) != key) return nullptr;
    return &first[*it].value;
}

}  // namespace xml_internal

using xml_internal::Field;
using xml_internal::Store;
using xml_internal::TextSpan;
using xml_internal::Value;
using xml_internal::ValueKind;

namespace {

TextSpan Append(std::string& chars, std::string_view text) {
    const TextSpan span{static_cast<std::uint32_t>(chars.size()),
                        static_cast<std::uint32_t>(text.size())};
    chars.append(text);
    return span;
}

}  // namespace

SimplifiedElement::SimplifiedElement(StorePtr store, const Value& value) {
    if (value.kind == ValueKind::External) {
        *this = store->externals[value.a];
        return;
    }
    if (value.kind == ValueKind::Absent) return;
    store_ = std::move(store);
    a_ = value.a;
    b_ = value.b;
    kind_ = static_cast<Kind>(value.kind);
}

SimplifiedElement SimplifiedElement::Build(
    std::vector<std::pair<std::string, SimplifiedElement>> elements, Shape shape) {
    auto store = std::make_shared<Store>();
    std::string chars;
    std::vector<Field> fields;
    fields.reserve(elements.size());
    for (auto& [name, element] : elements) {
        if (element.isAbsent()) continue;
        Value value;
        if (element.isText()) {
            value = Value::Text(Append(chars, element.textView()));
        } else {
            value = Value::Of(ValueKind::External, store->externals.size());
            store->externals.push_back(std::move(element));
        }
        fields.push_back({Append(chars, name), value});
    }
    store->chars = std::make_shared<const std::string>(std::move(chars));
    Value built;
    if (shape == Shape::List) {
        std::vector<Value> items;
        items.reserve(fields.size());
        for (const Field& field : fields) items.push_back(field.value);
        built = store->addList(items);
    } else {
        built = store->addRecord(fields);
    }
    return SimplifiedElement(std::move(store), built);
}

SimplifiedElement SimplifiedElement::Text(std::string text) {
    auto store = std::make_shared<Store>();
    const TextSpan span{0, static_cast<std::uint32_t>(text.size())};
    store->chars = std::make_shared<const std::string>(std::move(text));
    return SimplifiedElement(std::move(store), Value::Text(span));
}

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

SimplifiedElement SimplifiedElement::List(std::vector<SimplifiedElement> items) {
    std::vector<std::pair<std::string, SimplifiedElement>> elements;
    elements.reserve(items.size());
    for (SimplifiedElement& item : items) elements.emplace_back(std::string(), std::move(item));
    return Build(std::move(elements), Shape::List);
}

const xml_internal::RecordData* SimplifiedElement::record() const {
    return kind_ == Kind::Record ? &store_->records[a_] : nullptr;
}

const xml_internal::ListData* SimplifiedElement::list() const {
    return kind_ == Kind::List ? &store_->lists[a_] : nullptr;
}

const std::string& SimplifiedElement::text() const {
    static const std::string empty;
    if (kind_ != Kind::Text) return empty;
    const std::uint64_t key = std::uint64_t{a_} << 32 | b_;
    auto [read, added] = store_->textsRead.try_emplace(key);
    if (added) read->second = textView();
    return read->second;
}

std::string_view SimplifiedElement::textView() const {
    if (kind_ != Kind::Text) return {};
    return {store_->chars->data() + a_, b_};
}

SimplifiedElement SimplifiedElement::field(std::string_view name) const {
    const xml_internal::RecordData* fields = record();
    if (!fields) return {};
    const Value* value = store_->find(*fields, name);
    if (!value) return {};
    return SimplifiedElement(store_, *value);
}

SimplifiedElement SimplifiedElement::path(std::initializer_list<std::string_view> names) const {
    SimplifiedElement at = *this;
    for (std::string_view name : names) at = at.field(name);
    return at;
}

std::size_t SimplifiedElement::fieldCount() const {
    const xml_internal::RecordData* fields = record();
    return fields ? fields->fieldCount : 0;
}

std::string_view SimplifiedElement::fieldName(std::size_t index) const {
    if (index >= fieldCount()) return {};
    return store_->name(store_->fields[record()->firstField + index]);
}

SimplifiedElement SimplifiedElement::fieldValue(std::size_t index) const {
    if (index >= fieldCount()) return {};
    return SimplifiedElement(store_, store_->fields[record()->firstField + index].value);
}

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
            static const SimplifiedElement empty = List({});
            return empty;
        }
        default:
            return List({*this});
    }
}

std::size_t SimplifiedElement::size() const {
    const xml_internal::ListData* items = list();
    return items ? items->itemCount : 0;
}

SimplifiedElement SimplifiedElement::item(std::size_t index) const {
    if (index >= size()) return {};
    return SimplifiedElement(store_, store_->items[list()->firstItem + index]);
}

}  // namespace zv::kit
