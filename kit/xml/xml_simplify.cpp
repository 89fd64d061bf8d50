#include <algorithm>
#include <deque>
#include <unordered_map>

#include "kit/xml/simplified_value.h"
#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit {
namespace {

using xml_internal::Field;
using xml_internal::NodeRecord;
using xml_internal::Store;
using xml_internal::TextSpan;
using xml_internal::Value;
using xml_internal::ValueKind;
using xml_internal::XmlTree;

// Collects the fields of one record while its element is simplified, then appends the record to
// the store in one piece. Builders are reused from record to record, so they stop allocating.
class RecordBuilder {
  public:
    explicit RecordBuilder(Store& store) : store_(store) {}

    void Start() {
        fields_.clear();
        names_.clear();
        repeat_.clear();
        repeatsUsed_ = 0;
        index_.clear();
        seen_ = 0;
    }

    // Sets a field, replacing an earlier one of that name.
    void Set(TextSpan name, Value value) {
        const std::size_t at = Find(store_.text(name));
        if (at < fields_.size()) {
            fields_[at].value = value;
        } else {
            Append(name, value);
        }
    }

    // Adds a child's value: a name met again turns its field into a list, or extends the list.
    void Add(TextSpan name, Value value) {
        const std::size_t at = Find(store_.text(name));
        if (at == fields_.size()) {
            Append(name, value);
            return;
        }
        if (repeat_[at] < 0) {
            repeat_[at] = static_cast<int>(repeatsUsed_);
            if (repeatsUsed_ == repeats_.size()) repeats_.emplace_back();
            std::vector<Value>& items = repeats_[repeatsUsed_++];
            items.clear();
            const Value first = fields_[at].value;
            if (first.kind == ValueKind::List) {
                // The field already held a list: extend a copy of it.
                const xml_internal::ListData& list = store_.lists[first.a];
                const auto begin = store_.items.begin() + list.firstItem;
                items.assign(begin, begin + list.itemCount);
            } else {
                items.push_back(first);
            }
        }
        repeats_[static_cast<std::size_t>(repeat_[at])].push_back(value);
    }

    // The element's value once all its fields are in.
    Value Finish(TextSpan valueName) {
        if (fields_.empty()) return Value::Text({});
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            if (repeat_[i] >= 0) fields_[i].value = store_.addList(repeats_[repeat_[i]]);
        }
        if (fields_.size() == 1 && names_[0] == store_.text(valueName)) return fields_[0].value;
        return store_.addRecord(fields_);
    }

  private:
    // One bit per name, from its length and its last byte: a clear bit means a new name, which
    // spares the scan for most fields.
    static std::uint64_t Signature(std::string_view name) {
        const auto last = name.empty() ? 0u : static_cast<unsigned char>(name.back());
        return std::uint64_t{1} << ((name.size() * 7 + last) & 63);
    }

    // The index of the field of that name, or the field count when there is none.
    std::size_t Find(std::string_view name) {
        if (!(seen_ & Signature(name))) return fields_.size();
        if (fields_.size() < Store::kIndexedFrom) {
            for (std::size_t i = 0; i < names_.size(); ++i) {
                if (names_[i] == name) return i;
            }
            return fields_.size();
        }
        if (index_.empty()) {
            for (std::size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], i);
        }
        const auto it = index_.find(name);
        return it == index_.end() ? fields_.size() : it->second;
    }

    void Append(TextSpan name, Value value) {
        const std::string_view text = store_.text(name);
        seen_ |= Signature(text);
        if (!index_.empty()) index_.emplace(text, fields_.size());
        fields_.push_back({name, value});
        names_.push_back(text);
        repeat_.push_back(-1);
    }

    Store& store_;
    std::vector<Field> fields_;
    std::vector<std::string_view> names_;  // the names of fields_, for comparing
    std::vector<int> repeat_;  // per field: its index in repeats_ once its name came again
    std::vector<std::vector<Value>> repeats_;
    std::size_t repeatsUsed_ = 0;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::uint64_t seen_ = 0;  // the Signature bits of the names in fields_
};

// Simplifies a tree into a store that shares the tree's characters.
class Simplification {
  public:
    Simplification(const XmlTree& tree, Store& store) : tree_(tree), store_(store) {}

    Value Simplify(std::uint32_t index, std::size_t depth = 0) {
        const NodeRecord& node = tree_.nodes[index];
        if (node.attributeCount == 0 && node.childCount == 0) return Value::Text(node.value);
        while (builders_.size() <= depth) builders_.emplace_back(store_);
        RecordBuilder& builder = builders_[depth];
        builder.Start();
        for (std::uint32_t i = 0; i < node.attributeCount; ++i) {
            const xml_internal::AttributeRecord& a = tree_.attributes[node.firstAttribute + i];
            builder.Set(a.name, Value::Text(a.value));
        }
        if (node.value.size > 0) builder.Set(tree_.valueName, Value::Text(node.value));
        for (std::uint32_t i = 0; i < node.childCount; ++i) {
            const std::uint32_t child = tree_.children[node.firstChild + i];
            builder.Add(tree_.nodes[child].name, Simplify(child, depth + 1));
        }
        return builder.Finish(tree_.valueName);
    }

  private:
    const XmlTree& tree_;
    Store& store_;
    std::deque<RecordBuilder> builders_;  // a deque keeps references stable while it grows
};

}  // namespace

SimplifiedElement XmlParser::simplify(const XmlNode& node) {
    const XmlTree& tree = *node.tree_;
    auto store = std::make_shared<Store>();
    store->chars = tree.chars;
    store->fields.reserve(tree.nodes.size() + tree.attributes.size());
    const Value value = Simplification(tree, *store).Simplify(node.index_);
    return SimplifiedElement(std::move(store), value);
}

}  // namespace zv::kit
