#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kit/xml/xml_attributes.h"
#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_references.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit {
namespace {

using xml_internal::NodeRecord;
using xml_internal::TextSpan;
using xml_internal::XmlTree;

constexpr std::array<bool, 256> MakeNameCharacters() {
    std::array<bool, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    table[':'] = true;
    table['_'] = true;
    return table;
}
constexpr std::array<bool, 256> kNameCharacters = MakeNameCharacters();

bool IsNameCharacter(char c) {
    return kNameCharacters[static_cast<unsigned char>(c)];
}

constexpr std::array<bool, 256> MakeBlanks() {
    std::array<bool, 256> table{};
    for (const char c : {' ', '\t', '\n', '\r', '\v', '\f'}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}
constexpr std::array<bool, 256> kBlanks = MakeBlanks();

bool IsBlank(char c) {
    return kBlanks[static_cast<unsigned char>(c)];
}

bool IsWhitespaceOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsBlank);
}

// The character store holds the text, then decoded texts (never longer than their source) and
// joined texts (each part stored at most twice): below this size every offset fits in 32 bits.
constexpr std::size_t kMaxTextSize = std::numeric_limits<std::uint32_t>::max() / 4;

constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

constexpr std::string_view kValueName = "value";

using ParseResult = XmlResult<std::optional<XmlNode>>;

// One run over one text. The tree's character store starts as a copy of the text, so names and
// most texts are spans of it. Finished children wait in `pendingChildren_` until their parent
// closes, so that each node's children end up adjacent in the tree.
class TextParse {
  public:
    explicit TextParse(std::string_view text) : text_(text) {
        open_.push_back({kNoNode, 0, false});  // the unnamed node that holds the document
    }

    ParseResult Run() {
        if (text_.size() > kMaxTextSize) return ParseResult::Failure("XmlParser: text too large");
        // Room for the usual few decoded texts, so that the copy is seldom moved.
        chars_.reserve(text_.size() + text_.size() / 8 + kValueName.size());
        chars_.assign(text_);
        // A guess from the usual answer, where an element takes some 40 bytes, so that the
        // arrays are seldom moved while they grow.
        tree_.nodes.reserve(text_.size() / 32 + 1);
        tree_.children.reserve(text_.size() / 32 + 1);
        std::size_t pos = 0;     // start of the character data not yet taken
        std::size_t search = 0;  // where to look for the next "<"
        const std::size_t size = text_.size();
        for (;;) {
            // Most character data between tags is blank: skip it on the way to the "<".
            bool blank = search == pos;
            std::size_t lt = search;
            if (blank) {
                while (lt < size && IsBlank(text_[lt])) ++lt;
            }
            if (lt >= size || text_[lt] != '<') {
                blank = false;
                lt = text_.find('<', lt);
                if (lt == std::string_view::npos) break;
            }
            std::size_t nameStart = lt + 1;
            const bool endTag = nameStart < size && text_[nameStart] == '/';
            if (endTag) ++nameStart;
            if (nameStart >= size || !IsNameCharacter(text_[nameStart])) {
                search = lt + 1;  // a "<" that starts no tag stays character data
                continue;
            }
            std::size_t nameEnd = endTag ? EndOfExpectedName(nameStart) : 0;
            const bool expectedEnd = nameEnd != 0;
            if (!expectedEnd) {
                nameEnd = nameStart + 1;
                while (nameEnd < size && IsNameCharacter(text_[nameEnd])) ++nameEnd;
            }
            const std::size_t gt =
                nameEnd < size && text_[nameEnd] == '>' ? nameEnd : text_.find('>', nameEnd);
            if (gt == std::string_view::npos) break;  // no tag is left at all

            if (!blank && !AddCharacterData(pos, lt)) return std::move(failure_);
            const TextSpan name = Span(nameStart, nameEnd);
            const std::string_view rest = text_.substr(nameEnd, gt - nameEnd);
            bool ok;
            if (text_[gt - 1] == '/') {
                ok = EmptyElement(name, rest);
            } else if (endTag) {
                ok = Close(name, expectedEnd);
            } else {
                ok = Open(name, rest);
            }
            if (!ok) return std::move(failure_);
            pos = search = gt + 1;
        }
        if (!AddCharacterData(pos, size)) return std::move(failure_);
        if (open_.size() > 1) {
            return ParseResult::Failure("XmlParser: unclosed " +
                                        std::string(Text(Node(open_.back()).name)));
        }
        ParseResult result;
        if (root_ != kNoNode) {
            tree_.valueName = Store(kValueName);
            tree_.chars = std::make_shared<const std::string>(std::move(chars_));
            result.value =
                xml_internal::MakeNode(std::make_shared<const XmlTree>(std::move(tree_)), root_);
        }
        return result;
    }

  private:
    struct OpenElement {
        std::uint32_t node;
        std::uint32_t firstChild;  // index in pendingChildren_ of this element's first child
        // Whether child content split the element's text, which is then joined in mixedTexts_.
        bool mixed = false;
    };

    NodeRecord& Node(const OpenElement& element) { return tree_.nodes[element.node]; }
    std::string_view Text(TextSpan span) const { return {chars_.data() + span.at, span.size}; }

    static TextSpan Span(std::size_t begin, std::size_t end) {
        return {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)};
    }

    // Where the name of an end tag starting at `at` ends when it is the innermost open element's
    // name, as it almost always is; 0 otherwise.
    std::size_t EndOfExpectedName(std::size_t at) const {
        const OpenElement& element = open_.back();
        if (element.node == kNoNode) return 0;
        const TextSpan expected = tree_.nodes[element.node].name;
        const std::size_t end = at + expected.size;
        if (end >= text_.size() || IsNameCharacter(text_[end])) return 0;
        return text_.compare(at, expected.size, Text(expected)) == 0 ? end : 0;
    }

    bool Fail(std::string message) {
        failure_ = ParseResult::Failure(std::move(message));
        return false;
    }

    TextSpan Store(std::string_view text) {
        const TextSpan span = Span(chars_.size(), chars_.size() + text.size());
        chars_.append(text);
        return span;
    }

    bool Decode(std::string_view text, std::string& out) {
        if (auto error = xml_internal::AppendDecoded(text, out)) return Fail(std::move(*error));
        return true;
    }

    // The span of text_[begin, end) once decoded: the text itself when it holds no reference.
    bool DecodedSpan(std::size_t begin, std::size_t end, TextSpan& span) {
        const std::string_view text = text_.substr(begin, end - begin);
        if (text.find('&') == std::string_view::npos) {
            span = Span(begin, end);
            return true;
        }
        const std::size_t at = chars_.size();
        if (!Decode(text, chars_)) return false;
        span = Span(at, chars_.size());
        return true;
    }

    bool AddCharacterData(std::size_t begin, std::size_t end) {
        const std::string_view fragment = text_.substr(begin, end - begin);
        if (fragment.empty() || IsWhitespaceOnly(fragment)) return true;
        OpenElement& element = open_.back();
        if (element.node == kNoNode) {
            // Text outside the document element is decoded for its errors, then dropped.
            outsideText_.clear();
            return Decode(fragment, outsideText_);
        }
        if (element.mixed) return Decode(fragment, mixedTexts_.back());
        NodeRecord& node = Node(element);
        if (node.value.size == 0) return DecodedSpan(begin, end, node.value);
        // A second fragment always follows child content: join the fragments aside and store
        // them when the element closes.
        element.mixed = true;
        mixedTexts_.emplace_back(Text(node.value));
        return Decode(fragment, mixedTexts_.back());
    }

    // Adds a node with its name and attributes; returns its index, or kNoNode on failure.
    std::uint32_t NewNode(TextSpan name, std::string_view rest) {
        if (open_.size() - 1 >= XmlParser::kMaxDepth) {
            Fail("XmlParser: nesting deeper than " + std::to_string(XmlParser::kMaxDepth) +
                 " levels at " + std::string(Text(name)));
            return kNoNode;
        }
        const auto index = static_cast<std::uint32_t>(tree_.nodes.size());
        tree_.nodes.push_back({name, {}, 0, 0, 0, 0});
        if (rest.empty()) return index;
        if (auto error = xml_internal::FindAttributes(rest, rawAttributes_)) {
            Fail(std::move(*error));
            return kNoNode;
        }
        NodeRecord& node = tree_.nodes.back();
        node.firstAttribute = static_cast<std::uint32_t>(tree_.attributes.size());
        node.attributeCount = static_cast<std::uint32_t>(rawAttributes_.size());
        for (const xml_internal::RawAttribute& raw : rawAttributes_) {
            const std::size_t nameAt = static_cast<std::size_t>(raw.name.data() - text_.data());
            const std::size_t valueAt = static_cast<std::size_t>(raw.value.data() - text_.data());
            xml_internal::AttributeRecord& attribute = tree_.attributes.emplace_back();
            attribute.name = Span(nameAt, nameAt + raw.name.size());
            if (!DecodedSpan(valueAt, valueAt + raw.value.size(), attribute.value)) return kNoNode;
        }
        return index;
    }

    bool EmptyElement(TextSpan name, std::string_view rest) {
        const std::uint32_t node = NewNode(name, rest);
        if (node == kNoNode) return false;
        AddChild(node, open_.size() == 1);
        return true;
    }

    bool Open(TextSpan name, std::string_view rest) {
        const std::uint32_t node = NewNode(name, rest);
        if (node == kNoNode) return false;
        open_.push_back({node, static_cast<std::uint32_t>(pendingChildren_.size()), false});
        return true;
    }

    // `expected`: the name is known to be the innermost open element's.
    bool Close(TextSpan name, bool expected) {
        if (open_.size() == 1) {
            return Fail("XmlParser: nothing to close with " + std::string(Text(name)));
        }
        OpenElement& closed = open_.back();
        NodeRecord& node = Node(closed);
        if (!expected && Text(node.name) != Text(name)) {
            return Fail("XmlParser: trying to close " + std::string(Text(node.name)) + " with " +
                        std::string(Text(name)));
        }
        if (closed.mixed) {
            node.value = Store(mixedTexts_.back());
            mixedTexts_.pop_back();
        }
        const auto first = pendingChildren_.begin() + closed.firstChild;
        node.firstChild = static_cast<std::uint32_t>(tree_.children.size());
        node.childCount = static_cast<std::uint32_t>(pendingChildren_.end() - first);
        tree_.children.insert(tree_.children.end(), first, pendingChildren_.end());
        pendingChildren_.erase(first, pendingChildren_.end());
        const std::uint32_t index = closed.node;
        open_.pop_back();
        AddChild(index, open_.size() == 1);
        return true;
    }

    void AddChild(std::uint32_t node, bool documentLevel) {
        if (!documentLevel) {
            pendingChildren_.push_back(node);
        } else if (root_ == kNoNode) {
            root_ = node;  // later document elements were parsed for their errors only
        }
    }

    std::string_view text_;
    std::string chars_;
    XmlTree tree_;
    std::vector<OpenElement> open_;
    std::vector<std::uint32_t> pendingChildren_;
    std::vector<std::string>
        mixedTexts_;  // one per open element with mixed content, innermost last
    std::vector<xml_internal::RawAttribute> rawAttributes_;
    std::string outsideText_;
    std::uint32_t root_ = kNoNode;
    ParseResult failure_;
};

}  // namespace

XmlResult<std::optional<XmlNode>> XmlParser::ParseXmlText(std::string_view text) {
    return TextParse(text).Run();
}

}  // namespace zv::kit
