#include "kit/xml/xml_pages.h"

#include <algorithm>
#include <cstdint>

namespace zv::kit::xml_internal {

const std::shared_ptr<PagePool>& PagePool::ofThisThread() {
    thread_local const std::shared_ptr<PagePool> pool = std::make_shared<PagePool>();
    return pool;
}

Page PagePool::take(std::size_t bytes) {
    const bool large = bytes > kPageSize;
    {
        const std::lock_guard lock(mutex_);
        if (!large && !pages_.empty()) {
            Page page = std::move(pages_.back());
            pages_.pop_back();
            kept_ -= page.size;
            return page;
        }
        if (large) {
            // The smallest kept block that is large enough.
            auto best = blocks_.end();
            for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
                if (it->size >= bytes && (best == blocks_.end() || it->size < best->size)) {
                    best = it;
                }
            }
            if (best != blocks_.end()) {
                Page block = std::move(*best);
                *best = std::move(blocks_.back());
                blocks_.pop_back();
                kept_ -= block.size;
                return block;
            }
        }
    }
    // A new block has an eighth to spare, so that a slightly longer answer can reuse it.
    const std::size_t size =
        large ? (bytes + bytes / 8 + kPageSize - 1) / kPageSize * kPageSize : kPageSize;
    return {std::make_unique_for_overwrite<std::byte[]>(size), size};
}

void PagePool::giveBack(std::vector<Page>& pages) {
    const std::lock_guard lock(mutex_);
    for (Page& page : pages) {
        if (kept_ + page.size > kMaxKeptBytes) continue;  // freed with `pages`
        kept_ += page.size;
        (page.size == kPageSize ? pages_ : blocks_).push_back(std::move(page));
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
        return pages_.back().bytes.get();
    }
    pages_.push_back(pool_->take(PagePool::kPageSize));
    at_ = pages_.back().bytes.get();
    end_ = at_ + PagePool::kPageSize;
    return allocateBytes(bytes, align);
}

std::size_t Arena::heldBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages_) bytes += page.size;
    return bytes;
}

}  // namespace zv::kit::xml_internal
