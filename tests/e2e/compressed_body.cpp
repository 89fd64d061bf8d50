/*
 * Compresses a whole string with a single zlib deflate call.
 */
#include "compressed_body.h"

#include <zlib.h>

namespace zv::engine::qt::testing {

std::string compressedBody(std::string_view plain, Framing framing) {
    // zlib takes 15 + 16 = 31 as gzip framing, 15 as its own wrapper and -15 as no framing.
    const int windowBits = framing == Framing::Gzip ? 15 + 16 : framing == Framing::Zlib ? 15 : -15;
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Room enough for one Z_FINISH call to end the stream; the resize cuts what is left.
    std::string out(deflateBound(&z, plain.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

}  // namespace zv::engine::qt::testing
