#include "screens/details/record_reading.h"

namespace zv::screens {

namespace {

// One value of an element that arrived more than once: its first occurrence.
shell::Record single(const shell::Record& element) {
    if (!element.isList()) return element;
    return element.empty() ? shell::Record{} : element.item(0);
}

shell::Record child(const shell::Record& element, std::string_view name) {
    return single(element).field(name);
}

}  // namespace

shell::Record elementAt(const shell::Record& record, const ElementPath& path) {
    shell::Record at = record;
    for (auto name : path) at = child(at, name);
    return single(at);
}

std::optional<std::string> textAt(const shell::Record& record, const ElementPath& path) {
    const shell::Record at = elementAt(record, path);
    if (at.isAbsent()) return std::nullopt;
    return at.isText() ? at.text() : std::string();
}

shell::Record listAt(const shell::Record& record, const ElementPath& path) {
    if (path.empty()) return record.asList();
    shell::Record at = record;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) at = child(at, path[i]);
    return child(at, path.back()).asList();
}

}  // namespace zv::screens
