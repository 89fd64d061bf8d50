// xmlcat [FILE]: reads an XML text from FILE (or standard input when FILE is absent or "-") and
// prints its simplified value as JSON. Exit codes: 0 on success, 1 when the text is one the app
// reads as unreadable: empty, holding no element, or not parsing (the reader's message goes to
// standard error), 2 when the input cannot be read.

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "kit/xml/simplified_json.h"
#include "kit/xml/xml_parser.h"

namespace {

constexpr const char* kUsage =
    "usage: xmlcat [FILE]\n"
    "Prints an XML answer (FILE, or standard input when FILE is absent or \"-\") as the app's\n"
    "reader simplifies it, in JSON.\n"
    "Exits 0 when it printed, 1 when the app reads the text as unreadable (empty, holding no\n"
    "element, or not parsing), 2 when the input cannot be read.\n";

std::optional<std::string> ReadAll(std::istream& in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

std::optional<std::string> ReadInput(const std::string& path) {
    if (path == "-") return ReadAll(std::cin);
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return ReadAll(file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string path = argc == 2 ? argv[1] : "-";
    const std::optional<std::string> text = ReadInput(path);
    if (!text) {
        std::cerr << "xmlcat: cannot read " << path << "\n";
        return 2;
    }
    // The app reads an empty answer as unreadable, before it parses.
    if (text->empty()) {
        std::cerr << "xmlcat: the input is empty; the app reads an empty answer as unreadable\n";
        return 1;
    }
    const zv::kit::XmlParser parser = zv::kit::newParser();
    const auto parsed = parser.ParseXmlText(*text);
    if (!parsed.ok()) {
        std::cerr << *parsed.error << "\n";
        return 1;
    }
    if (!parsed.value) {
        std::cerr << "xmlcat: the text holds no element; the app reads such an answer as "
                     "unreadable\n";
        return 1;
    }
    std::cout << zv::kit::toJson(parser.simplify(*parsed.value)) << "\n";
    return 0;
}
