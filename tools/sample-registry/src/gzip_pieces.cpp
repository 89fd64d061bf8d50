#include "gzip_pieces.h"

#include <zlib.h>

namespace sample_registry {

namespace {

QByteArray deflatedAlone(const QByteArray& plain) {
    z_stream z{};
    // Raw deflate: the gzip framing is written around the pieces.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, plain.size())) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // A sync flush ends on a byte boundary and leaves the last block open-ended for the next.
    deflate(&z, Z_SYNC_FLUSH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

void appendLittleEndian(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

QByteArray GzipPieces::header() {
    // Magic, deflate, no flags, no time, no extra flags, unknown system.
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
}

QByteArray GzipPieces::piece(const QByteArray& plain) {
    if (plain != lastPlain_ || lastDeflated_.isEmpty()) {
        lastPlain_ = plain;
        lastDeflated_ = deflatedAlone(plain);
        lastCrc_ = static_cast<std::uint32_t>(crc32(
            0, reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uInt>(plain.size())));
    }
    crc_ = static_cast<std::uint32_t>(crc32_combine(crc_, lastCrc_, plain.size()));
    size_ += static_cast<std::uint64_t>(plain.size());
    return lastDeflated_;
}

QByteArray GzipPieces::end() const {
    // A final block of the fixed code that holds only its end.
    QByteArray out("\x03\x00", 2);
    appendLittleEndian(out, crc_);
    appendLittleEndian(out, static_cast<std::uint32_t>(size_ & 0xffffffffu));
    return out;
}

QByteArray corruptGzip(const QByteArray& plain, qsizetype junkBytes) {
    GzipPieces gzip;
    // 0x06: not the last block, block type 3, which deflate does not have.
    return GzipPieces::header() + gzip.piece(plain) + QByteArray(junkBytes, '\x06');
}

}  // namespace sample_registry
