#include <deque>
#include <unordered_map>

#include "kit/xml/simplified_value.h"
#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit {
namespace {

using xml_internal::Arena;
using xml_internal::Field;
using xml_internal::NodeRecord;
using xml_internal::Store;
using xml_internal::Value;
using xml_internal::ValueKind;

// The field name of an element's own text.
constexpr std::string_view kValueName = "value";

// Collects the fields of one record while its element is simplified, then writes the record to
// the answer's arena in one piece. Builders are kept from record to record and from answer to
// answer, so they stop allocating.
class RecordBuilder {
  public:
    void Start() {
        fields_.clear();
        repeat_.clear();
        repeatsUsed_ = 0;
        index_.clear();
        seen_ = 0;
    }

    // Sets a field, replacing an earlier one of that name.
    void Set(std::string_view name, Value value) {
        const std::size_t at = Find(name);
        if (at < fields_.size()) {
            fields_[at].value = value;
        } else {
            Append(name, value);
        }
    }

    // Adds a child's value: a name met again turns its field into a list, or extends the list.
    void Add(std::string_view name, Value value) {
        const std::size_t at = Find(name);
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
                const auto* begin = static_cast<const Value*>(first.ref);
                items.assign(begin, begin + first.size);
            } else {
                items.push_back(first);
            }
        }
        repeats_[static_cast<std::size_t>(repeat_[at])].push_back(value);
    }

    // The element's value once all its fields are in.
    Value Finish(Arena& arena) {
        if (fields_.empty()) return Value::Text({});
        if (repeatsUsed_ > 0) {
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                if (repeat_[i] < 0) continue;
                const std::vector<Value>& items = repeats_[static_cast<std::size_t>(repeat_[i])];
                fields_[i].value = xml_internal::WriteList(arena, items.data(), items.size());
            }
        }
        if (fields_.size() == 1 && fields_[0].name == kValueName) return fields_[0].value;
        return xml_internal::WriteRecord(arena, fields_.data(), fields_.size());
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
        if (fields_.size() < xml_internal::kIndexedFrom) {
            for (std::size_t i = 0; i < fields_.size(); ++i) {
                if (fields_[i].name == name) return i;
            }
            return fields_.size();
        }
        if (index_.empty()) {
            for (std::size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].name, i);
        }
        const auto it = index_.find(name);
        return it == index_.end() ? fields_.size() : it->second;
    }

    void Append(std::string_view name, Value value) {
        seen_ |= Signature(name);
        if (!index_.empty()) index_.emplace(name, fields_.size());
        fields_.push_back({name, value});
        repeat_.push_back(-1);
    }

    std::vector<Field> fields_;
    std::vector<int> repeat_;  // per field: its index in repeats_ once its name came again
    std::vector<std::vector<Value>> repeats_;
    std::size_t repeatsUsed_ = 0;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::uint64_t seen_ = 0;  // the Signature bits of the names in fields_
};

bool IsLeaf(const NodeRecord& node) {
    return node.attributeCount == 0 && node.childCount == 0;
}

// Simplifies a tree into a store whose texts are the tree's. One builder per depth, kept by
// each thread between answers (a deque keeps references stable while it grows).
class Simplification {
  public:
    Simplification(Arena& arena, std::deque<RecordBuilder>& builders)
        : arena_(arena), builders_(builders) {}

    Value Simplify(const NodeRecord& node, std::size_t depth = 0) {
        if (IsLeaf(node)) return Value::Text(node.valueView());
        if (builders_.size() <= depth) builders_.emplace_back();
        RecordBuilder& builder = builders_[depth];
        builder.Start();
        for (std::uint32_t i = 0; i < node.attributeCount; ++i) {
            builder.Set(node.attributes[i].name, Value::Text(node.attributes[i].value));
        }
        if (node.valueSize > 0) builder.Set(kValueName, Value::Text(node.valueView()));
        for (std::uint32_t i = 0; i < node.childCount; ++i) {
            const NodeRecord& child = *node.children[i];
            builder.Add(child.nameView(), IsLeaf(child) ? Value::Text(child.valueView())
                                                        : Simplify(child, depth + 1));
        }
        return builder.Finish(arena_);
    }

  private:
    Arena& arena_;
    std::deque<RecordBuilder>& builders_;
};

}  // namespace

SimplifiedElement XmlParser::simplify(const XmlNode& node) {
    thread_local std::deque<RecordBuilder> builders;
    auto store = std::make_shared<Store>(xml_internal::PagePool::ofThisThread());
    store->texts = node.tree_->texts;
    const Value value = Simplification(store->arena, builders).Simplify(*node.node_);
    return SimplifiedElement(std::move(store), value);
}

}  // namespace zv::kit
