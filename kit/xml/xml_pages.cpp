#include "kit/xml/xml_pages.h"

#include <algorithm>
#include <cstdint>

namespace zv::kit::xml_internal {

const std::shared_ptr<PagePool>& PagePool::ofThisThread() {
    thread_local const std::shared_ptr<PagePool> pool = std::make_shared<PagePool>();
    return pool;
}

PagePool::~PagePool() {
    for (const auto& pages : pages_) {
        for (const Page& page : pages) Unpoison(page.bytes.get(), page.size);
    }
    for (const Page& page : blocks_) Unpoison(page.bytes.get(), page.size);
}

namespace {

// The index in PagePool::pages_ of the smallest page of at least `bytes`.
std::size_t PageClass(std::size_t bytes) {
    std::size_t index = 0;
    for (std::size_t size = PagePool::kSmallestPage; size < bytes; size *= 2) ++index;
    return index;
}

}  // namespace

Page PagePool::take(std::size_t bytes) {
    const bool large = bytes > kPageSize;
    const std::size_t pageClass = large ? 0 : PageClass(bytes);
    {
        const std::lock_guard lock(mutex_);
        std::vector<Page>& free = large ? blocks_ : pages_[pageClass];
        auto best = free.end();
        if (!large && !free.empty()) best = free.end() - 1;
        if (large) {
            // The smallest kept block that is large enough.
            for (auto it = free.begin(); it != free.end(); ++it) {
                if (it->size >= bytes && (best == free.end() || it->size < best->size)) best = it;
            }
        }
        if (best != free.end()) {
            Page page = std::move(*best);
            *best = std::move(free.back());
            free.pop_back();
            kept_ -= page.size;
            return page;
        }
    }
    // A new block has an eighth to spare, so that a slightly longer answer can reuse it.
    const std::size_t size = large ? (bytes + bytes / 8 + kPageSize - 1) / kPageSize * kPageSize
                                   : kSmallestPage << pageClass;
    Page page{std::make_unique_for_overwrite<std::byte[]>(size), size};
    Poison(page.bytes.get(), size);
    return page;
}

void PagePool::giveBack(std::vector<Page>& pages) {
    const std::lock_guard lock(mutex_);
    for (Page& page : pages) {
        if (kept_ + page.size > kMaxKeptBytes) {
            Unpoison(page.bytes.get(), page.size);  // freed with `pages`
            continue;
        }
        Poison(page.bytes.get(), page.size);
        kept_ += page.size;
        (page.size > kPageSize ? blocks_ : pages_[PageClass(page.size)]).push_back(std::move(page));
    }
    pages.clear();
}

std::size_t PagePool::keptBytes() const {
    const std::lock_guard lock(mutex_);
    return kept_;
}

Arena::~Arena() {
    if (pool_) pool_->giveBack(pages_);
}

void* Arena::allocateSlow(std::size_t bytes, std::size_t align) {
    if (!pool_) {
        Page block{std::make_unique_for_overwrite<std::byte[]>(std::max<std::size_t>(bytes, 1)),
                   bytes};
        pages_.push_back(std::move(block));
        return pages_.back().bytes.get();
    }
    // A piece too large to leave most of a page free gets a page or a block of its own, and the
    // current page stays in use for the pieces after it.
    if (bytes + align > PagePool::kPageSize / 4) {
        pages_.push_back(pool_->take(bytes));
        Unpoison(pages_.back().bytes.get(), bytes);
        return pages_.back().bytes.get();
    }
    pages_.push_back(pool_->take(std::max(nextPage_, bytes + align)));
    nextPage_ = std::min(pages_.back().size * 2, PagePool::kPageSize);
    at_ = pages_.back().bytes.get();
    end_ = at_ + pages_.back().size;
    return allocateBytes(bytes, align);
}

std::size_t Arena::heldBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_) bytes += page.size;
    return bytes;
}

}  // namespace zv::kit::xml_internal
