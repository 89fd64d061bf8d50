/*
 * Keeps the cached width, height and ascent in step with the string by measuring it when the text
 * is made and whenever it changes.
 */
#include "engine/text.h"

#include "engine/display_visitor.h"
#include "engine/font_engine.h"

namespace zv::engine {

std::shared_ptr<Text> Text::make(std::string text, std::string font, double size) {
    auto t = std::shared_ptr<Text>(new Text());
    t->text_ = std::move(text);
    t->font_ = std::move(font);
    t->size_ = size;
    t->measure();
    return t;
}

void Text::measure() {
    const TextMetrics m = fonts::current().measure(font_, size_, text_);
    w_ = m.width;
    h_ = m.height;
    ascent_ = m.ascent;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    const double px = x(), py = y();
    text_ = std::move(text);
    measure();
    // Measuring changed the box, so the position read beforehand is set again.
    setPosition(px, py);
    markChanged();
}

void Text::setTextColor(Color c) {
    color_ = c;
    markChanged();
}

void Text::accept(DisplayVisitor& visitor) const {
    visitor.visit(*this);
}

}  // namespace zv::engine
