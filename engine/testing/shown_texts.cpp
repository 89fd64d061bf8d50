/*
 * Walks the display tree and collects its texts in the order they are visited, with their bounds
 * in content coordinates. The clip narrows on the way into a clipping group and is restored on the
 * way out, so siblings do not inherit it. boundsOf() searches the result from the back to meet the
 * front-most match first.
 */
#include "engine/testing/shown_texts.h"

#include <algorithm>

#include "engine/display_visitor.h"
#include "engine/group.h"
#include "engine/text.h"

namespace zv::engine::testing {

namespace {

// The part of `a` that lies inside `b`; empty when they do not meet.
Bounds intersection(const Bounds& a, const Bounds& b) {
    if (a.empty() || b.empty()) return {};
    const Bounds r{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
                   std::min(a.yMax, b.yMax), true};
    // Spans 0 to 10 and 20 to 30 give xMin 20 and xMax 10: no overlap.
    if (r.xMin > r.xMax || r.yMin > r.yMax) return {};
    return r;
}

class TextCollector : public DisplayVisitor {
  public:
    explicit TextCollector(Clipping clipping) : clipping_(clipping) {}
    std::vector<ShownText> out;

    void visit(const Group& g) override {
        const std::optional<Bounds> outer = clip_;
        const auto own = clipping_ == Clipping::Honoured ? g.clip() : std::nullopt;
        if (own) {
            const Point a = g.localToContent({own->xMin, own->yMin});
            const Point b = g.localToContent({own->xMax, own->yMax});
            const Bounds inContent = Bounds::of(a.x, a.y, b.x, b.y);
            // When the two do not meet, the clip is set but empty, unlike no clip at all, and
            // drops every text below.
            clip_ = clip_ ? intersection(*clip_, inContent) : inContent;
        }
        for (const auto& c : g.children()) {
            // Skipping a hidden group skips its whole subtree.
            if (c->isVisible() && c->alpha() > 0) c->accept(*this);
        }
        clip_ = outer;
    }
    void visit(const Rectangle&) override {}
    void visit(const Image&) override {}
    void visit(const Text& t) override {
        Bounds bounds = t.contentBounds();
        if (clip_) bounds = intersection(bounds, *clip_);
        if (!bounds.empty()) out.push_back({t.text(), bounds});
    }
    void visit(const TextInput&) override {}

  private:
    Clipping clipping_;
    std::optional<Bounds> clip_;
};

}  // namespace

std::vector<ShownText> textsOn(const Group& root, Clipping clipping) {
    TextCollector c(clipping);
    root.accept(c);
    return std::move(c.out);
}

std::optional<Bounds> boundsOf(const std::vector<ShownText>& texts, const std::string& text) {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (it->text == text) return it->bounds;
    }
    return std::nullopt;
}

}  // namespace zv::engine::testing
