#pragma once

// The memory of parsed and simplified answers; seen only by the reader's own sources.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_XML_PAGES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_XML_PAGES_ASAN 1
#endif
#endif
#if defined(ZV_XML_PAGES_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace zv::kit::xml_internal {

// Under the address sanitizer, the parts of pages that no live piece covers are poisoned, so that
// a read past a piece or into a released answer is caught although the page stays allocated.
inline void Poison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t bytes) {
#if defined(ZV_XML_PAGES_ASAN)
    ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
}

inline void Unpoison([[maybe_unused]] const void* at, [[maybe_unused]] std::size_t bytes) {
#if defined(ZV_XML_PAGES_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
}

// A block of memory that answers hand on to each other through a PagePool.
struct Page {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size = 0;
};

// Pages that answers gave back, kept for the next answers, so that reading one answer after
// another takes no memory from the system once the first answers have been read. Each thread
// reads into a pool of its own; a page goes back to the pool it came from, whichever thread
// releases the answer.
class PagePool {
  public:
    // Pages come in sizes that double from the smallest to the largest: an arena starts small,
    // so that a short answer holds little, and doubles its pages up to the largest. A piece
    // larger than the largest page (the copy of a long text, a long list) gets a block of its
    // own, which a later piece of about its size reuses.
    static constexpr std::size_t kSmallestPage = std::size_t{4} << 10;
    static constexpr std::size_t kPageSize = std::size_t{64} << 10;
    static constexpr std::size_t kPageSizes = 5;  // 4, 8, 16, 32 and 64 KB
    // The pool keeps at most this much: enough for a 10,000-row listing's tree and answer
    // (about 12 MB); the rest of a larger answer goes back to the system when it is released.
    static constexpr std::size_t kMaxKeptBytes = std::size_t{16} << 20;

    PagePool() = default;
    PagePool(const PagePool&) = delete;
    PagePool& operator=(const PagePool&) = delete;
    ~PagePool();

    // The pool of the calling thread.
    static const std::shared_ptr<PagePool>& ofThisThread();

    // The smallest page of at least `bytes`, or a block of at least `bytes` when no page is
    // that large.
    Page take(std::size_t bytes);
    // Keeps the pages for later answers, up to kMaxKeptBytes; frees the rest.
    void giveBack(std::vector<Page>& pages);

    // What the pool holds for reuse, in bytes.
    std::size_t keptBytes() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Page> pages_[kPageSizes];  // free pages, by size
    std::vector<Page> blocks_;             // free larger blocks
    std::size_t kept_ = 0;
};

// The memory of one answer: pieces cut one after the other from pages of a pool, all given
// back at once when the arena goes. Without a pool (for small values built by hand), each
// piece is a block of its own size, freed with the arena.
class Arena {
  public:
    explicit Arena(std::shared_ptr<PagePool> pool = nullptr) : pool_(std::move(pool)) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // Room for `count` objects of a trivial type T, not initialised.
    template <class T>
    T* allocate(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
        return static_cast<T*>(allocateBytes(count * sizeof(T), alignof(T)));
    }

    void* allocateBytes(std::size_t bytes, std::size_t align) {
        std::byte* at = at_ + (-reinterpret_cast<std::uintptr_t>(at_) & (align - 1));
        if (at_ != nullptr && static_cast<std::size_t>(end_ - at) >= bytes) {
            at_ = at + bytes;
            Unpoison(at, bytes);
            return at;
        }
        return allocateSlow(bytes, align);
    }

    // The bytes of all the pages and blocks the arena holds.
    std::size_t heldBytes() const;

  private:
    void* allocateSlow(std::size_t bytes, std::size_t align);

    std::shared_ptr<PagePool> pool_;
    std::vector<Page> pages_;
    std::byte* at_ = nullptr;  // the free part of the current page
    std::byte* end_ = nullptr;
    std::size_t nextPage_ = PagePool::kSmallestPage;
};

}  // namespace zv::kit::xml_internal
