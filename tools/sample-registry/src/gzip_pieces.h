#pragma once

#include <QByteArray>
#include <cstdint>

namespace sample_registry {

// A gzip body written piece by piece as a stream goes out. Each piece is deflated on its own and
// ends on a byte boundary without closing the stream, so the pieces join into one valid stream;
// a piece equal to the one before is not deflated again, which keeps a long repetitive stream
// cheap to send.
class GzipPieces {
  public:
    static QByteArray header();
    // The deflated bytes of `plain`, to follow the header or the pieces before.
    QByteArray piece(const QByteArray& plain);
    // The close of the stream: an empty final block, the checksum and the length.
    QByteArray end() const;

  private:
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
    QByteArray lastPlain_;
    QByteArray lastDeflated_;
    std::uint32_t lastCrc_ = 0;
};

// The start of a gzip stream whose deflate data turns invalid after `plain`: a block of a type
// that does not exist, repeated to `junkBytes`.
QByteArray corruptGzip(const QByteArray& plain, qsizetype junkBytes);

}  // namespace sample_registry
