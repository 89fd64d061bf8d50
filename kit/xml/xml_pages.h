#pragma once

// The memory of parsed and simplified answers; seen only by the reader's own sources.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace zv::kit::xml_internal {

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
    // Most of an answer lives in pages of this size; a larger single piece (the copy of the
    // text, a long list) gets a block of its own, which a later piece of about its size reuses.
    static constexpr std::size_t kPageSize = std::size_t{64} << 10;
    // The pool keeps at most this much: about what a 50,000-row listing needs. Memory beyond
    // it goes back to the system when its answer is released.
    static constexpr std::size_t kMaxKeptBytes = std::size_t{16} << 20;

    // The pool of the calling thread.
    static const std::shared_ptr<PagePool>& ofThisThread();

    // A page of kPageSize bytes, or a block of at least `bytes` when that is larger.
    Page take(std::size_t bytes);
    // Keeps the pages for later answers, up to kMaxKeptBytes; frees the rest.
    void giveBack(std::vector<Page>& pages);

    // What the pool holds for reuse, in bytes.
    std::size_t keptBytes() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Page> pages_;   // free pages of kPageSize
    std::vector<Page> blocks_;  // free larger blocks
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
};

}  // namespace zv::kit::xml_internal
