#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kit/xml/xml_attributes.h"
#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_references.h"
#include "kit/xml/xml_scan.h"
#include "kit/xml/xml_tree.h"

namespace zv::kit {
namespace {

using xml_internal::AttributeRecord;
using xml_internal::NodeRecord;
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

// Sizes are kept in 32 bits.
constexpr std::size_t kMaxTextSize = std::numeric_limits<std::uint32_t>::max();

using ParseResult = XmlResult<std::optional<XmlNode>>;

struct OpenElement {
    NodeRecord* node;          // null for the unnamed node that holds the document
    const NodeRecord* model;   // an element of the same name, whose children predict these
    std::uint32_t firstChild;  // index in pendingChildren of this element's first child
    // Whether child content split the element's text, which is then joined in mixedTexts.
    bool mixed = false;
};

// The working memory of a parse, kept by each thread from one parse to the next so that a
// parse takes nothing from the system once answers of its size have been read.
struct ParseScratch {
    std::vector<OpenElement> open;
    std::vector<const NodeRecord*> pendingChildren;
    // One per open element with mixed content, innermost last; the strings are reused.
    std::vector<std::string> mixedTexts;
    std::size_t mixedUsed = 0;
    std::vector<xml_internal::RawAttribute> rawAttributes;
    std::string decoded;

    void reset() {
        open.clear();
        pendingChildren.clear();
        mixedUsed = 0;
    }
};

ParseScratch& ThreadScratch() {
    thread_local ParseScratch scratch;
    return scratch;
}

// One run over one text. The tree starts with a copy of the text in its texts, so names and
// texts are pieces of it: texts with references are decoded in place, as a decoded text is never
// longer than its source. Finished children wait in `pendingChildren` until their parent closes,
// which then takes them as one adjacent run.
class TextParse {
  public:
    TextParse(std::string_view text, ParseScratch& scratch)
        : text_(text),
          s_(scratch),
          tree_(std::make_shared<XmlTree>(xml_internal::PagePool::ofThisThread())),
          arena_(tree_->arena),
          texts_(tree_->texts->arena) {
        s_.reset();
        s_.open.push_back({nullptr, nullptr, 0, false});
    }

    ParseResult Run() {
        if (text_.size() > kMaxTextSize) return ParseResult::Failure("XmlParser: text too large");
        const std::size_t size = text_.size();
        if (size > 0) {
            copy_ = texts_.allocate<char>(size);
            std::memcpy(copy_, text_.data(), size);
        }
        const char* const begin = text_.data();
        const char* const end = begin + size;
        std::size_t pos = 0;     // start of the character data not yet taken
        std::size_t search = 0;  // where to look for the next "<"
        bool reference = false;  // whether the character data from `pos` on holds a "&"
        for (;;) {
            // Most character data between tags is blank: skip it on the way to the "<".
            bool blank = search == pos;
            std::size_t lt = search;
            if (blank) {
                lt = static_cast<std::size_t>(xml_internal::SkipBlanks(begin + lt, end) - begin);
            }
            if (lt >= size || text_[lt] != '<') {
                blank = false;
                lt = static_cast<std::size_t>(
                    xml_internal::FindTagStart(begin + lt, end, reference) - begin);
                if (lt >= size) break;
            }
            std::size_t nameStart = lt + 1;
            const bool endTag = nameStart < size && text_[nameStart] == '/';
            if (endTag) ++nameStart;
            if (nameStart >= size || !IsNameCharacter(text_[nameStart])) {
                search = lt + 1;  // a "<" that starts no tag stays character data
                continue;
            }
            const NodeRecord* model = nullptr;
            std::size_t nameEnd =
                endTag ? EndOfExpectedName(nameStart) : EndOfPredictedName(nameStart, model);
            const bool expectedEnd = endTag && nameEnd != 0;
            if (nameEnd == 0) {
                nameEnd = nameStart + 1;
                while (nameEnd < size && IsNameCharacter(text_[nameEnd])) ++nameEnd;
            }
            const std::size_t gt =
                nameEnd < size && text_[nameEnd] == '>' ? nameEnd : text_.find('>', nameEnd);
            if (gt == std::string_view::npos) break;  // no tag is left at all

            if (!blank && !AddCharacterData(pos, lt, reference)) return std::move(failure_);
            const std::string_view name = Piece(nameStart, nameEnd);
            const std::string_view rest = text_.substr(nameEnd, gt - nameEnd);
            bool ok;
            if (text_[gt - 1] == '/') {
                ok = EmptyElement(name, rest);
            } else if (endTag) {
                ok = Close(name, expectedEnd);
            } else {
                NodeRecord* node = NewNode(name, rest);
                if (!node) return std::move(failure_);
                // Most elements hold just a text: take it and the end tag in one step when the
                // next tag closes the element, else go on from the tag found.
                pos = gt + 1;
                reference = false;
                search = static_cast<std::size_t>(
                    xml_internal::FindTagStart(begin + pos, end, reference) - begin);
                const std::size_t closeEnd = search + 2 < size && text_[search + 1] == '/'
                                                 ? EndOfName(search + 2, *node)
                                                 : 0;
                if (closeEnd != 0 && text_[closeEnd] == '>') {
                    if (!SetText(*node, pos, search, reference)) return std::move(failure_);
                    AddChild(node, s_.open.size() == 1);
                    pos = search = closeEnd + 1;
                    reference = false;
                } else {
                    Open(node, model);
                }
                continue;
            }
            if (!ok) return std::move(failure_);
            pos = search = gt + 1;
            reference = false;
        }
        // The scan may have stopped before the end: look for references again.
        if (!AddCharacterData(pos, size, true)) return std::move(failure_);
        if (s_.open.size() > 1) {
            return ParseResult::Failure("XmlParser: unclosed " +
                                        std::string(s_.open.back().node->nameView()));
        }
        ParseResult result;
        if (root_) {
            tree_->root = root_;
            result.value = xml_internal::makeNode(std::move(tree_), root_);
        }
        return result;
    }

  private:
    static std::uint32_t Size(std::size_t size) { return static_cast<std::uint32_t>(size); }

    // The copy of text_[begin, end).
    std::string_view Piece(std::size_t begin, std::size_t end) const {
        return {copy_ + begin, end - begin};
    }

    // Where the name of an end tag starting at `at` ends when it is the innermost open element's
    // name, as it almost always is; 0 otherwise.
    std::size_t EndOfExpectedName(std::size_t at) const {
        const NodeRecord* node = s_.open.back().node;
        return node ? EndOfName(at, *node) : 0;
    }

    // Where the name of a start tag at `at` ends when it is the name that the text so far
    // predicts, which it mostly is in the repeated rows of an answer; 0 otherwise. The
    // prediction is the name of the child at this place in the model of the innermost open
    // element (its previous sibling of the same name, or the element at its place in the
    // parent's model), else the name of the previous sibling. `model` is set to the element
    // that predicted the name, which becomes the new element's model.
    std::size_t EndOfPredictedName(std::size_t at, const NodeRecord*& model) const {
        const OpenElement& parent = s_.open.back();
        const std::size_t index = s_.pendingChildren.size() - parent.firstChild;
        if (parent.model && index < parent.model->childCount) {
            const NodeRecord* guess = parent.model->children[index];
            if (const std::size_t end = EndOfName(at, *guess)) {
                model = guess;
                return end;
            }
        }
        if (index > 0) {
            const NodeRecord* previous = s_.pendingChildren.back();
            if (const std::size_t end = EndOfName(at, *previous)) {
                model = previous;
                return end;
            }
        }
        return 0;
    }

    // Where a name at `at` ends when it is the name of `node`; 0 otherwise.
    std::size_t EndOfName(std::size_t at, const NodeRecord& node) const {
        const std::size_t end = at + node.nameSize;
        if (end >= text_.size() || IsNameCharacter(text_[end])) return 0;
        return xml_internal::SameBytes(text_.data() + at, node.name, node.nameSize) ? end : 0;
    }

    bool Fail(std::string message) {
        failure_ = ParseResult::Failure(std::move(message));
        return false;
    }

    bool Decode(std::string_view text, std::string& out) {
        if (auto error = xml_internal::appendDecoded(text, out)) return Fail(std::move(*error));
        return true;
    }

    // Text_[begin, end) once decoded, in the copy: the text itself when it holds no reference.
    // `reference`: whether the text may hold a "&".
    bool DecodedPiece(std::size_t begin, std::size_t end, std::string_view& piece,
                      bool reference = true) {
        const std::string_view text = text_.substr(begin, end - begin);
        if (reference && text.find('&') != std::string_view::npos) {
            s_.decoded.clear();
            if (!Decode(text, s_.decoded)) return false;
            std::memcpy(copy_ + begin, s_.decoded.data(), s_.decoded.size());
            end = begin + s_.decoded.size();
        }
        piece = Piece(begin, end);
        return true;
    }

    // `reference`: whether the data may hold a "&".
    // The text of an element without children: text_[begin, end), unless it is blank.
    bool SetText(NodeRecord& node, std::size_t begin, std::size_t end, bool reference) {
        if (begin == end || IsWhitespaceOnly(text_.substr(begin, end - begin))) return true;
        std::string_view value;
        if (!DecodedPiece(begin, end, value, reference)) return false;
        node.value = value.data();
        node.valueSize = Size(value.size());
        return true;
    }

    bool AddCharacterData(std::size_t begin, std::size_t end, bool reference) {
        const std::string_view fragment = text_.substr(begin, end - begin);
        if (fragment.empty() || IsWhitespaceOnly(fragment)) return true;
        OpenElement& element = s_.open.back();
        if (!element.node) {
            // Text outside the document element is decoded for its errors, then dropped.
            s_.decoded.clear();
            return Decode(fragment, s_.decoded);
        }
        if (element.mixed) return Decode(fragment, s_.mixedTexts[s_.mixedUsed - 1]);
        NodeRecord& node = *element.node;
        if (node.valueSize == 0) return SetText(node, begin, end, reference);
        // A second fragment always follows child content: join the fragments aside and store
        // them when the element closes.
        element.mixed = true;
        if (s_.mixedUsed == s_.mixedTexts.size()) s_.mixedTexts.emplace_back();
        std::string& joined = s_.mixedTexts[s_.mixedUsed++];
        joined.assign(node.valueView());
        return Decode(fragment, joined);
    }

    // Adds a node with its name and attributes; null on failure.
    NodeRecord* NewNode(std::string_view name, std::string_view rest) {
        if (s_.open.size() - 1 >= XmlParser::kMaxDepth) {
            Fail("XmlParser: nesting deeper than " + std::to_string(XmlParser::kMaxDepth) +
                 " levels at " + std::string(name));
            return nullptr;
        }
        NodeRecord* node = arena_.allocate<NodeRecord>(1);
        *node = NodeRecord{};
        node->name = name.data();
        node->nameSize = Size(name.size());
        if (rest.empty()) return node;
        if (auto error = xml_internal::findAttributes(rest, s_.rawAttributes)) {
            Fail(std::move(*error));
            return nullptr;
        }
        if (s_.rawAttributes.empty()) return node;
        auto* attributes = arena_.allocate<AttributeRecord>(s_.rawAttributes.size());
        for (std::size_t i = 0; i < s_.rawAttributes.size(); ++i) {
            const xml_internal::RawAttribute& raw = s_.rawAttributes[i];
            const std::size_t nameAt = static_cast<std::size_t>(raw.name.data() - text_.data());
            const std::size_t valueAt = static_cast<std::size_t>(raw.value.data() - text_.data());
            attributes[i].name = Piece(nameAt, nameAt + raw.name.size());
            if (!DecodedPiece(valueAt, valueAt + raw.value.size(), attributes[i].value)) {
                return nullptr;
            }
        }
        node->attributes = attributes;
        node->attributeCount = Size(s_.rawAttributes.size());
        return node;
    }

    bool EmptyElement(std::string_view name, std::string_view rest) {
        const NodeRecord* node = NewNode(name, rest);
        if (!node) return false;
        AddChild(node, s_.open.size() == 1);
        return true;
    }

    void Open(NodeRecord* node, const NodeRecord* model) {
        // Filled in place: a copy of a half-written element on the stack stalls the store.
        OpenElement& element = s_.open.emplace_back();
        element.node = node;
        element.model = model;
        element.firstChild = Size(s_.pendingChildren.size());
    }

    // `expected`: the name is known to be the innermost open element's.
    bool Close(std::string_view name, bool expected) {
        if (s_.open.size() == 1) {
            return Fail("XmlParser: nothing to close with " + std::string(name));
        }
        const OpenElement closed = s_.open.back();
        NodeRecord& node = *closed.node;
        if (!expected && node.nameView() != name) {
            return Fail("XmlParser: trying to close " + std::string(node.nameView()) + " with " +
                        std::string(name));
        }
        if (closed.mixed) {
            const std::string& joined = s_.mixedTexts[--s_.mixedUsed];
            char* value = texts_.allocate<char>(joined.size());
            std::memcpy(value, joined.data(), joined.size());
            node.value = value;
            node.valueSize = Size(joined.size());
        }
        const std::size_t count = s_.pendingChildren.size() - closed.firstChild;
        if (count > 0) {
            auto* children = arena_.allocate<const NodeRecord*>(count);
            std::memcpy(children, s_.pendingChildren.data() + closed.firstChild,
                        count * sizeof(const NodeRecord*));
            node.children = children;
            node.childCount = Size(count);
            s_.pendingChildren.resize(closed.firstChild);
        }
        s_.open.pop_back();
        AddChild(&node, s_.open.size() == 1);
        return true;
    }

    void AddChild(const NodeRecord* node, bool documentLevel) {
        if (!documentLevel) {
            s_.pendingChildren.push_back(node);
        } else if (!root_) {
            root_ = node;  // later document elements were parsed for their errors only
        }
    }

    std::string_view text_;
    ParseScratch& s_;
    std::shared_ptr<XmlTree> tree_;
    xml_internal::Arena& arena_;  // nodes
    xml_internal::Arena& texts_;  // the copy of the text and the joined texts
    char* copy_ = nullptr;
    const NodeRecord* root_ = nullptr;
    ParseResult failure_;
};

}  // namespace

XmlResult<std::optional<XmlNode>> XmlParser::ParseXmlText(std::string_view text) {
    return TextParse(text, ThreadScratch()).Run();
}

}  // namespace zv::kit
