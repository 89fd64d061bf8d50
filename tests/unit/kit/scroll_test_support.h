#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources.h"
#include "engine/testing/headless_platform.h"

namespace zv::kit::testing {

// A resource folder of its own with PNG files of given sizes, so tests choose which row image
// variants exist. Image sizes are read from the PNG header only.
class TestAssets {
  public:
    TestAssets() {
        static std::atomic<int> counter{0};
        root_ =
            std::filesystem::temp_directory_path() /
            ("zv_scroll_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "assets");
        engine::resources::setRoot(root_.string());
    }
    ~TestAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // Writes assets/<name> and returns its resource path "assets/<name>".
    std::string png(const std::string& name, int width, int height) {
        const auto file = root_ / "assets" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        const unsigned char head[16] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        for (int v : {width, height}) {
            const unsigned char be[4] = {
                static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
            out.write(reinterpret_cast<const char*>(be), 4);
        }
        return "assets/" + name;
    }

  private:
    std::filesystem::path root_;
};

// A finger that comes down at (x, y), moves `dy` in `steps` moves a frame apart, rests
// `restFrames` frames and lifts.
inline void stroke(engine::testing::HeadlessPlatform& p, double x, double y, double dy, int steps,
                   int restFrames = 0) {
    p.touch(engine::TouchPhase::Began, x, y);
    for (int i = 1; i <= steps; ++i) {
        p.frames(1);
        p.touch(engine::TouchPhase::Moved, x, y + dy * i / steps);
    }
    p.frames(restFrames);
    p.touch(engine::TouchPhase::Ended, x, y + dy);
}

}  // namespace zv::kit::testing
