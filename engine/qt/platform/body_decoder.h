#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zv::engine::qt {

// Decodes an answer's body, in the pieces in which it arrives, into text that never passes a
// bound: gzip (one member or several), deflate with or without its zlib wrapper, or the bytes as
// they come. Once a piece does not decode, or the text would pass the bound, the decoder fails and
// takes nothing more.
class BodyDecoder {
  public:
    enum class Coding { Identity, Gzip, Deflate };
    // The coding that a Content-Encoding value names; none for a coding that is not decoded here.
    static std::optional<Coding> codingOf(std::string_view contentEncoding);

    BodyDecoder(Coding coding, std::size_t bound);
    BodyDecoder(BodyDecoder&&) noexcept;
    BodyDecoder& operator=(BodyDecoder&&) noexcept;
    ~BodyDecoder();

    // Makes room for this much text at once, so that it is never moved while it grows.
    void reserve(std::size_t bytes);
    // False once the body does not decode or passes the bound.
    bool feed(std::string_view bytes);
    // Whether the body ends where its coding does: a compressed stream cut short does not. An
    // empty body ends, whatever its coding.
    bool ended() const;
    std::string takeText() { return std::move(text_); }

  private:
    struct Stream;
    bool inflateAll(std::string_view bytes);
    // Room in the text for `size` bytes.
    void makeRoom(std::size_t size);
    bool stop();

    Coding coding_;
    std::size_t bound_;
    std::string text_;
    // zlib's state, which must not move once made; made when the first bytes come.
    std::unique_ptr<Stream> stream_;
    // The first byte of a deflate body, held until the second tells which framing it has.
    std::string head_;
    bool fed_ = false;
    bool streamEnded_ = false;
    bool failed_ = false;
};

}  // namespace zv::engine::qt
