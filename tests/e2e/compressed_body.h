#pragma once

#include <string>
#include <string_view>

namespace zv::engine::qt::testing {

// How a compressed body is framed: gzip's, zlib's wrapper (which HTTP's "deflate" names), or bare
// deflate data (which some servers send for it).
enum class Framing { Gzip, Zlib, Bare };

// `plain` compressed as a server would send it.
std::string compressedBody(std::string_view plain, Framing framing);

}  // namespace zv::engine::qt::testing
