#include "engine/paragraph.h"

#include <algorithm>

#include "engine/font_engine.h"

namespace zv::engine {

namespace {

std::string trimTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Pieces that a line may end after: each runs up to and including a blank or a "-".
std::vector<std::string> breakPieces(const std::string& line) {
    std::vector<std::string> pieces;
    std::string cur;
    for (char c : line) {
        cur.push_back(c);
        if (c == ' ' || c == '-') {
            pieces.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty()) pieces.push_back(std::move(cur));
    return pieces;
}

}  // namespace

std::vector<std::string> Paragraph::wrap(const std::string& text, const ParagraphStyle& style) {
    FontEngine& fe = fonts::current();
    auto fits = [&](const std::string& s) {
        return fe.measure(style.font, style.size, trimTrailingBlanks(s)).width <= style.width;
    };
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        const std::string hard = trimTrailingBlanks(text.substr(start, nl - start));
        std::string cur;
        // Whether cur is known to fit. A blank added to cur leaves that answer as it was, so a
        // long run of blanks costs one measure, not one copy of the growing line per blank.
        bool curFits = false;
        for (auto& piece : breakPieces(hard)) {
            if (!cur.empty()) {
                if (piece != " ") {
                    curFits = fits(cur + piece);
                } else if (!curFits) {
                    curFits = fits(cur);
                }
                if (!curFits) {
                    lines.push_back(trimTrailingBlanks(cur));
                    cur.clear();
                }
            }
            cur += piece;
        }
        lines.push_back(trimTrailingBlanks(cur));
        start = nl + 1;
    }
    return lines;
}

std::shared_ptr<Paragraph> Paragraph::make(const std::string& text, const ParagraphStyle& style) {
    auto p = std::shared_ptr<Paragraph>(new Paragraph());
    const double lineHeight = fonts::current().measure(style.font, style.size, "H").height;
    std::vector<std::shared_ptr<Text>> lines;
    double widest = 0;
    for (auto& s : wrap(text, style)) {
        auto t = Text::make(std::move(s), style.font, style.size);
        widest = std::max(widest, t->width());
        lines.push_back(std::move(t));
    }
    const double pitch = lineHeight + style.lineSpace;
    double top = 0;
    for (auto& t : lines) {
        t->setReferencePoint(ReferencePoint::TopLeft);
        double x = 0;
        if (style.align == TextAlign::Center) x = (widest - t->width()) / 2;
        if (style.align == TextAlign::Right) x = widest - t->width();
        t->setPosition(x, top);
        p->insert(std::move(t));
        top += pitch;
    }
    return p;
}

void Paragraph::setTextColor(Color c) {
    for (auto& child : children()) static_cast<Text&>(*child).setTextColor(c);
}

const Text& Paragraph::line(std::size_t i) const {
    return static_cast<const Text&>(*child(i));
}

}  // namespace zv::engine
