#pragma once

#include <optional>
#include <string>

namespace zv::engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The app's resource folder ("assets/..." paths are relative to its parent) and the content
// scale, which decides whether the "@2x" file of an image is drawn.
namespace resources {
void setRoot(std::string directory);
const std::string& root();
// Full file path of a resource path such as "assets/navBar/back.png".
std::string filePath(const std::string& path);
bool exists(const std::string& path);
// Pixel size of a PNG resource, read from its header; empty when unreadable.
std::optional<ImageSize> pngSize(const std::string& path);
// The "@2x" name of a path: "a/b.png" -> "a/b@2x.png".
std::string doubleResolutionPath(const std::string& path);
// The file a platform draws for an image at the given content scale.
std::string fileForScale(const std::string& path, double contentScale);
constexpr double kDoubleResolutionScale = 1.6;
}  // namespace resources

}  // namespace zv::engine
