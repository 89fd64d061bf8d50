/*
 * Checks how BodyDecoder turns identity, gzip and deflate bodies into text, however they are cut
 * into pieces. The tests compress a page in memory, feed it until it runs out or a feed is
 * refused, then look at the last feed's result, at ended() and at the text. The two flags tell
 * different failures apart: a stream cut short can be fed without complaint and still not end,
 * while corrupt data or a body past the bound makes feed() return false. After such a refusal the
 * text is empty, even if part of the body had decoded.
 */
#include "engine/qt/platform/body_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compressed_body.h"

namespace zv::engine::qt {
namespace {

using Coding = BodyDecoder::Coding;

using testing::compressedBody;
using testing::Framing;

std::string gzip(const std::string& plain) {
    return compressedBody(plain, Framing::Gzip);
}
std::string zlibDeflate(const std::string& plain) {
    return compressedBody(plain, Framing::Zlib);
}
std::string rawDeflate(const std::string& plain) {
    return compressedBody(plain, Framing::Bare);
}

// `fed` is false once a feed is refused, and the pieces after that one are not offered.
struct Result {
    bool fed;
    bool ended;
    std::string text;
};

// Feeds `body` in pieces of `piece` bytes (0: whole), as the network would hand it over.
Result decode(Coding coding, const std::string& body, std::size_t piece = 0,
              std::size_t bound = std::size_t{64} << 20) {
    BodyDecoder decoder(coding, bound);
    bool fed = true;
    // At least 1, so that an empty body does not give a step of 0.
    const std::size_t step = piece == 0 ? std::max<std::size_t>(body.size(), 1) : piece;
    // substr shortens the last piece: 10 bytes in pieces of 7 are fed as 7 and 3. An empty body is
    // never fed at all.
    for (std::size_t at = 0; at < body.size() && fed; at += step) {
        fed = decoder.feed(std::string_view(body).substr(at, step));
    }
    // Braces evaluate left to right, so ended() is read before takeText() takes the text out.
    return {fed, decoder.ended(), decoder.takeText()};
}

// 3043 bytes, nearly all one repeated letter: compressed it is far smaller, so a bound close to
// its full size can be passed only by counting decoded bytes.
const std::string kPage =
    "<html><body><h1>Not here</h1><p>" + std::string(3000, 'x') + "</p></html>";

TEST(BodyDecoder, NamesTheCodingsItDecodes) {
    struct Case {
        const char* value;
        std::optional<Coding> coding;
    };
    // Case and surrounding white space do not matter, but the whole value must be one known name:
    // "gzipped" and the list "gzip, deflate" give nullopt.
    for (const Case& c : {Case{"", Coding::Identity}, Case{"identity", Coding::Identity},
                          Case{"none", Coding::Identity}, Case{"gzip", Coding::Gzip},
                          Case{" GZip\t", Coding::Gzip}, Case{"x-gzip", Coding::Gzip},
                          Case{"deflate", Coding::Deflate}, Case{"Deflate", Coding::Deflate},
                          Case{"br", std::nullopt}, Case{"compress", std::nullopt},
                          Case{"gzip, deflate", std::nullopt}, Case{"gzipped", std::nullopt}}) {
        EXPECT_EQ(BodyDecoder::codingOf(c.value), c.coding) << c.value;
    }
}

// Whole or in pieces of any size, down to single bytes that split the headers.
TEST(BodyDecoder, DecodesEachCodingInAnyPieces) {
    struct Case {
        const char* name;
        Coding coding;
        std::string body;
    };
    // Two gzip members in a row are one body, so the decoder must go on after the first one's
    // trailer. Both deflate forms come under the same Coding: the decoder has to tell from the
    // data whether the wrapper is there.
    const std::vector<Case> cases = {
        {"plain", Coding::Identity, kPage},
        {"gzip", Coding::Gzip, gzip(kPage)},
        {"two gzip members", Coding::Gzip, gzip(kPage.substr(0, 100)) + gzip(kPage.substr(100))},
        {"zlib-wrapped deflate", Coding::Deflate, zlibDeflate(kPage)},
        {"bare deflate", Coding::Deflate, rawDeflate(kPage)},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {0, 1, 2, 7, 100}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            const Result r = decode(c.coding, c.body, piece);
            EXPECT_TRUE(r.fed);
            EXPECT_TRUE(r.ended);
            // Compared inside EXPECT_TRUE so that a failure prints the size and not the whole
            // page.
            EXPECT_TRUE(r.text == kPage) << r.text.size();
        }
    }
}

TEST(BodyDecoder, AnEmptyBodyIsEmptyWhateverItsCoding) {
    for (const Coding coding : {Coding::Identity, Coding::Gzip, Coding::Deflate}) {
        // No feed is made here, so a decoder given nothing must already count as ended.
        const Result r = decode(coding, "");
        EXPECT_TRUE(r.ended);
        EXPECT_EQ(r.text, "");
    }
}

// A compressed stream that stops short decodes as far as it goes, but does not end.
TEST(BodyDecoder, EveryCutOfACompressedStreamDoesNotEnd) {
    for (const auto& [coding, body] : {std::pair{Coding::Gzip, gzip(kPage)},
                                       {Coding::Deflate, zlibDeflate(kPage)},
                                       {Coding::Deflate, rawDeflate(kPage)}}) {
        // Starts at 1 because an empty body does end, and stops one byte short of the whole
        // stream.
        for (std::size_t size = 1; size < body.size(); ++size) {
            const Result r = decode(coding, body.substr(0, size));
            EXPECT_FALSE(r.fed && r.ended) << size << " of " << body.size();
        }
    }
}

TEST(BodyDecoder, ABodyThatDoesNotDecodeFailsAndTakesNothingMore) {
    // 0x06 is 110 in binary: deflate reads the low bit, 0, as "not the last block" and the next
    // two, 11, as the reserved type.
    const std::string junk(4096, '\x06');  // a block of a type that deflate does not have
    // The length is given because the header holds zero bytes, at the first of which a plain C
    // string would stop.
    const std::string gzipHead("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    struct Case {
        const char* name;
        Coding coding;
        std::string body;
    };
    // The check that does not match is made by putting junk over gzip's 8-byte trailer, so the
    // fault shows only after the whole page has decoded. Unlike gzip members, a second deflate
    // stream after the first is refused.
    const std::vector<Case> cases = {
        {"corrupt gzip", Coding::Gzip, gzipHead + junk},
        {"not gzip at all", Coding::Gzip, kPage},
        {"a gzip page, then junk", Coding::Gzip, gzip(kPage) + junk},
        {"a gzip page whose check does not match", Coding::Gzip,
         gzip(kPage).substr(0, gzip(kPage).size() - 8) + junk.substr(0, 8)},
        {"corrupt zlib deflate", Coding::Deflate, std::string("\x78\xda", 2) + junk},
        {"a zlib deflate page, then more", Coding::Deflate, zlibDeflate(kPage) + zlibDeflate("x")},
        {"a bare deflate page, then more", Coding::Deflate, rawDeflate(kPage) + "x"},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {0, 1, 1000}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            // The bound is far above the page's size, so these bodies fail for their content and
            // not for their length.
            BodyDecoder decoder(c.coding, 1 << 20);
            bool fed = true;
            const std::size_t step = piece == 0 ? c.body.size() : piece;
            for (std::size_t at = 0; at < c.body.size() && fed; at += step) {
                fed = decoder.feed(std::string_view(c.body).substr(at, step));
            }
            EXPECT_FALSE(fed);
            EXPECT_FALSE(decoder.ended());
            // Failed for good: a good piece after it is not taken either.
            EXPECT_FALSE(decoder.feed(gzip("more")));
            // Empty even where a whole page decoded before the fault, as in the page followed by
            // junk.
            EXPECT_EQ(decoder.takeText(), "");
        }
    }
}

// The bound counts decoded bytes, and a body is stopped as soon as it passes, however much of it
// is still to come: one feed of some 16 kB that decodes to 16 MB ends after the first megabyte.
TEST(BodyDecoder, ABodyPastTheBoundFailsAsItPasses) {
    const std::string zeros(std::size_t{16} << 20, '\0');
    const std::string bomb = gzip(zeros);
    // The compressed body is far below the 1 MB bound, so only counting decoded bytes can refuse
    // it.
    ASSERT_LT(bomb.size(), std::size_t{32} << 10);
    for (const std::size_t piece : {std::size_t{0}, std::size_t{4096}}) {
        const Result r = decode(Coding::Gzip, bomb, piece, std::size_t{1} << 20);
        EXPECT_FALSE(r.fed);
        EXPECT_FALSE(r.ended);
        EXPECT_EQ(r.text, "");
    }
    for (const auto& [coding, body] : {std::pair{Coding::Identity, kPage},
                                       {Coding::Gzip, gzip(kPage)},
                                       {Coding::Deflate, zlibDeflate(kPage)},
                                       {Coding::Deflate, rawDeflate(kPage)}}) {
        for (const std::size_t piece : {0, 1, 500}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(coding)) + " in pieces of " +
                         std::to_string(piece));
            // The bound itself is still allowed: the 3043-byte page is read with a bound of 3043
            // and refused with 3042, where only its last byte is too many.
            const Result exact = decode(coding, body, piece, kPage.size());
            EXPECT_TRUE(exact.fed && exact.ended && exact.text == kPage);
            const Result past = decode(coding, body, piece, kPage.size() - 1);
            EXPECT_FALSE(past.fed);
            EXPECT_EQ(past.text, "");
        }
    }
}

}  // namespace
}  // namespace zv::engine::qt
