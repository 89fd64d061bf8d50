/*
 * Turns resource paths into files under one root folder, reads PNG sizes and picks the "@2x" file
 * for dense screens. The root and the size cache are shared by the whole process, and setting the
 * root empties the cache. The choice of a file rests on a check of the disk at each call, while
 * sizes are read once per path.
 */
#include "engine/resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

namespace zv::engine::resources {

namespace {
std::string& rootDir() {
    // Until setRoot() is called, paths resolve against the working directory.
    static std::string dir = ".";
    return dir;
}
std::map<std::string, std::optional<ImageSize>>& sizeCache() {
    static std::map<std::string, std::optional<ImageSize>> cache;
    return cache;
}
}  // namespace

void setRoot(std::string directory) {
    rootDir() = std::move(directory);
    // The cache is keyed by the resource path without the root, so sizes from the old folder would
    // otherwise answer for the new one.
    sizeCache().clear();
}

const std::string& root() {
    return rootDir();
}

std::string filePath(const std::string& path) {
    return rootDir() + "/" + path;
}

bool exists(const std::string& path) {
    // Resource names come from the app's own tables; still, never look outside the root.
    if (path.find("..") != std::string::npos) return false;
    // With an error code the check returns false on a file system error instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(filePath(path), ec);
}

std::optional<ImageSize> pngSize(const std::string& path) {
    // The empty entry goes in before the file is opened, so each early return below leaves a
    // remembered failure: a missing or malformed file is not tried again until setRoot() clears
    // the cache.
    auto [it, inserted] = sizeCache().try_emplace(path);
    if (!inserted) return it->second;
    std::ifstream in(filePath(path), std::ios::binary);
    // 24 bytes reach just to the end of the height (20 + 4); a shorter file fails the read and has
    // no size.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                             0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the high byte first: bytes 0, 0, 1, 64 give 256 + 64 = 320.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    // The IHDR chunk comes first: width and height at bytes 16 and 20.
    it->second = ImageSize{be32(16), be32(20)};
    return it->second;
}

std::string doubleResolutionPath(const std::string& path) {
    const auto dot = path.rfind('.');
    // A name without a dot takes the suffix at its end: "icon" becomes "icon@2x".
    if (dot == std::string::npos) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

std::string fileForScale(const std::string& path, double contentScale) {
    if (contentScale >= kDoubleResolutionScale) {
        const std::string hd = doubleResolutionPath(path);
        if (exists(hd)) return hd;
    }
    return path;
}

}  // namespace zv::engine::resources
