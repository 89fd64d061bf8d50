#include "kit/xml/xml_attributes.h"

#include <unordered_map>

#include "kit/xml/xml_parser.h"
#include "kit/xml/xml_references.h"

namespace zv::kit {
namespace xml_internal {
namespace {

bool IsAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Above this many attributes, repeated names are found through a hash index instead of a scan,
// so a tag with very many attributes still takes linear time.
constexpr std::size_t kIndexedFrom = 16;

// Keeps one entry per name, checking the values that a later one replaces.
std::optional<std::string> KeepLastOfEachName(std::vector<RawAttribute>& found) {
    std::vector<RawAttribute> kept;
    kept.reserve(found.size());
    std::unordered_map<std::string_view, std::size_t> index;
    std::string scratch;
    for (const RawAttribute& raw : found) {
        std::size_t at = kept.size();
        if (found.size() > kIndexedFrom) {
            at = index.try_emplace(raw.name, kept.size()).first->second;
        } else {
            for (std::size_t i = 0; i < kept.size(); ++i) {
                if (kept[i].name == raw.name) at = i;
            }
        }
        if (at == kept.size()) {
            kept.push_back(raw);
            continue;
        }
        scratch.clear();
        if (auto error = appendDecoded(kept[at].value, scratch)) return error;
        kept[at].value = raw.value;
    }
    found = std::move(kept);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findAttributes(std::string_view text, std::vector<RawAttribute>& found) {
    found.clear();
    std::size_t consumed = 0;  // text before this belongs to an earlier match
    std::size_t eq = text.find('=');
    bool repeated = false;
    while (eq != std::string_view::npos) {
        std::size_t nameStart = eq;
        while (nameStart > consumed && IsAsciiAlphanumeric(text[nameStart - 1])) --nameStart;
        const char quote = eq + 1 < text.size() ? text[eq + 1] : '\0';
        if (nameStart < eq && (quote == '"' || quote == '\'')) {
            const std::size_t close = text.find(quote, eq + 2);
            if (close != std::string_view::npos) {
                const std::string_view name = text.substr(nameStart, eq - nameStart);
                // Beyond kIndexedFrom, the hash index sorts out repeated names anyway.
                for (std::size_t i = 0;
                     i < found.size() && !repeated && found.size() <= kIndexedFrom; ++i) {
                    repeated = found[i].name == name;
                }
                found.push_back({name, text.substr(eq + 2, close - eq - 2)});
                consumed = close + 1;
                eq = text.find('=', consumed);
                continue;
            }
        }
        eq = text.find('=', eq + 1);
    }
    if (repeated || found.size() > kIndexedFrom) return KeepLastOfEachName(found);
    return std::nullopt;
}

}  // namespace xml_internal

XmlResult<XmlAttributes> XmlParser::ParseArgs(std::string_view text) {
    std::vector<xml_internal::RawAttribute> found;
    if (auto error = xml_internal::findAttributes(text, found)) {
        return XmlResult<XmlAttributes>::Failure(std::move(*error));
    }
    XmlResult<XmlAttributes> result;
    for (const xml_internal::RawAttribute& raw : found) {
        std::string value;
        if (auto error = xml_internal::appendDecoded(raw.value, value)) {
            return XmlResult<XmlAttributes>::Failure(std::move(*error));
        }
        result.value.push_back({std::string(raw.name), std::move(value)});
    }
    return result;
}

}  // namespace zv::kit
