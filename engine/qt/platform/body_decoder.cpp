#include "engine/qt/platform/body_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace zv::engine::qt {

namespace {
// The text grows by this much per call into zlib, so a bomb passes the bound by one byte at most.
constexpr std::size_t kOutputChunk = std::size_t{64} << 10;
constexpr int kWindowBits = 15;
constexpr int kGzipFraming = 16;

bool sameWord(std::string_view value, std::string_view word) {
    return std::equal(value.begin(), value.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// Whether a deflate body opens with the zlib wrapper (RFC 1950's header: method 8, a window of
// 32 kB at most, and a check of the two bytes) rather than with a bare deflate block.
bool zlibWrapped(unsigned char first, unsigned char second) {
    return (first & 0x0f) == 8 && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
}
}  // namespace

struct BodyDecoder::Stream {
    z_stream z{};
    ~Stream() { inflateEnd(&z); }

    static std::unique_ptr<Stream> make(int windowBits) {
        auto stream = std::make_unique<Stream>();
        if (inflateInit2(&stream->z, windowBits) != Z_OK) return nullptr;
        return stream;
    }
};

std::optional<BodyDecoder::Coding> BodyDecoder::codingOf(std::string_view contentEncoding) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!contentEncoding.empty() && space(contentEncoding.front())) {
        contentEncoding.remove_prefix(1);
    }
    while (!contentEncoding.empty() && space(contentEncoding.back())) {
        contentEncoding.remove_suffix(1);
    }
    if (contentEncoding.empty() || sameWord(contentEncoding, "identity") ||
        sameWord(contentEncoding, "none")) {
        return Coding::Identity;
    }
    if (sameWord(contentEncoding, "gzip") || sameWord(contentEncoding, "x-gzip")) {
        return Coding::Gzip;
    }
    if (sameWord(contentEncoding, "deflate")) return Coding::Deflate;
    return std::nullopt;
}

BodyDecoder::BodyDecoder(Coding coding, std::size_t bound) : coding_(coding), bound_(bound) {}
BodyDecoder::BodyDecoder(BodyDecoder&&) noexcept = default;
BodyDecoder& BodyDecoder::operator=(BodyDecoder&&) noexcept = default;
BodyDecoder::~BodyDecoder() = default;

void BodyDecoder::reserve(std::size_t bytes) {
    text_.reserve(std::min(bytes, bound_));
}

bool BodyDecoder::feed(std::string_view bytes) {
    if (failed_) return false;
    if (bytes.empty()) return true;
    fed_ = true;
    switch (coding_) {
        case Coding::Identity:
            if (bytes.size() > bound_ - text_.size()) return stop();
            makeRoom(text_.size() + bytes.size());
            text_.append(bytes);
            return true;
        case Coding::Gzip:
            if (!stream_) stream_ = Stream::make(kWindowBits + kGzipFraming);
            return stream_ ? inflateAll(bytes) : stop();
        case Coding::Deflate:
            break;
    }
    if (stream_) return inflateAll(bytes);
    // Servers send "deflate" both ways: the first two bytes tell which.
    std::string_view start = bytes;
    if (!head_.empty() || bytes.size() < 2) {
        head_.append(bytes);
        if (head_.size() < 2) return true;
        start = head_;
    }
    const bool wrapped =
        zlibWrapped(static_cast<unsigned char>(start[0]), static_cast<unsigned char>(start[1]));
    stream_ = Stream::make(wrapped ? kWindowBits : -kWindowBits);
    const bool ok = stream_ ? inflateAll(start) : stop();
    head_.clear();
    return ok;
}

bool BodyDecoder::inflateAll(std::string_view bytes) {
    z_stream& z = stream_->z;
    while (!bytes.empty()) {
        const std::size_t slice = std::min<std::size_t>(bytes.size(), UINT_MAX);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = static_cast<uInt>(slice);
        bytes.remove_prefix(slice);
        for (;;) {
            if (streamEnded_) {
                if (z.avail_in == 0) break;
                // Another gzip member may follow the first; nothing may follow a deflate stream.
                if (coding_ != Coding::Gzip || inflateReset(&z) != Z_OK) return stop();
                streamEnded_ = false;
            }
            // Room for one byte past the bound, which shows that the body passes it.
            const std::size_t room = std::min(kOutputChunk - 1, bound_ - text_.size()) + 1;
            const std::size_t had = text_.size();
            makeRoom(had + room);
            text_.resize(had + room);
            z.next_out = reinterpret_cast<Bytef*>(text_.data() + had);
            z.avail_out = static_cast<uInt>(room);
            const int result = inflate(&z, Z_NO_FLUSH);
            text_.resize(had + room - z.avail_out);
            if (text_.size() > bound_) return stop();
            if (result == Z_STREAM_END) {
                streamEnded_ = true;
                continue;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) return stop();
            // Room left over: zlib has taken all the input and given all it holds.
            if (z.avail_out != 0) break;
        }
    }
    return true;
}

void BodyDecoder::makeRoom(std::size_t size) {
    if (size <= text_.capacity()) return;
    // Doubled as a string would, but straight to the most the text can hold (one byte past the
    // bound) once that is near: a body that passes the bound is not copied at the bound again.
    const std::size_t doubled = std::max(size, text_.capacity() * 2);
    text_.reserve(doubled >= bound_ ? bound_ + 1 : doubled);
}

bool BodyDecoder::stop() {
    failed_ = true;
    std::string().swap(text_);
    stream_.reset();
    return false;
}

bool BodyDecoder::ended() const {
    return !failed_ && (coding_ == Coding::Identity || !fed_ || streamEnded_);
}

}  // namespace zv::engine::qt
