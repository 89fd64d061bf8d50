#pragma once

// Scanning a text sixteen bytes at a time where SSE2 is there, else eight; seen only by the
// reader's own sources.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zv::kit::xml_internal {

inline std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

constexpr std::uint64_t Repeated(unsigned char byte) {
    return 0x0101010101010101ull * byte;
}

// 0x80 in each byte of `word` that is zero, 0 in the others (exact, no false hits).
inline std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = Repeated(0x7F);
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
    return ZeroBytes(word ^ Repeated(byte));
}

// The index of the first byte flagged in a ZeroBytes-style mask, in text order.
inline unsigned FirstFlagged(std::uint64_t mask) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<unsigned>(std::countr_zero(mask)) / 8;
    } else {
        return static_cast<unsigned>(std::countl_zero(mask)) / 8;
    }
}

// The first byte at or after `at` that is not a space, a tab, a line feed or a carriage
// return; `end` when there is none. (Rarer blanks stop the skip early, which only costs time.)
inline const char* SkipBlanks(const char* at, const char* end) {
#if defined(__SSE2__)
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i blank =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
        if (other) return at + std::countr_zero(other);
        at += 16;
    }
#endif
    while (end - at >= 8) {
        const std::uint64_t word = Load8(at);
        const std::uint64_t blank = BytesEqual(word, ' ') | BytesEqual(word, '\n') |
                                    BytesEqual(word, '\t') | BytesEqual(word, '\r');
        const std::uint64_t other = ~blank & Repeated(0x80);
        if (other) return at + FirstFlagged(other);
        at += 8;
    }
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\t' || *at == '\r')) ++at;
    return at;
}

// The first "<" at or after `at`, or `end`; sets `reference` when a "&" comes before it.
inline const char* FindTagStart(const char* at, const char* end, bool& reference) {
#if defined(__SSE2__)
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')))));
        if (found) {
            const unsigned first = static_cast<unsigned>(std::countr_zero(found));
            if (at[first] == '<') return at + first;
            reference = true;
            at += first + 1;
            continue;
        }
        at += 16;
    }
#endif
    while (end - at >= 8) {
        const std::uint64_t word = Load8(at);
        const std::uint64_t lt = BytesEqual(word, '<');
        const std::uint64_t amp = BytesEqual(word, '&');
        if (lt | amp) {
            const unsigned first = FirstFlagged(lt | amp);
            if (at[first] == '<') return at + first;
            reference = true;
            at += first + 1;
            continue;
        }
        at += 8;
    }
    for (; at < end; ++at) {
        if (*at == '<') return at;
        if (*at == '&') reference = true;
    }
    return end;
}

// Whether the `size` bytes at `a` and `b` are equal; quick for the short names of tags.
inline bool SameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8) {
        std::size_t i = 0;
        for (; i + 8 < size; i += 8) {
            if (Load8(a + i) != Load8(b + i)) return false;
        }
        return Load8(a + size - 8) == Load8(b + size - 8);
    }
    if (size >= 4) {
        std::uint32_t x, y, u, v;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        std::memcpy(&u, a + size - 4, 4);
        std::memcpy(&v, b + size - 4, 4);
        return x == y && u == v;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace zv::kit::xml_internal
