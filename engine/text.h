#pragma once

#include <memory>
#include <string>

#include "engine/display_object.h"

namespace zv::engine {

// One line of text in a font, a size and a colour (white unless set).
class Text : public DisplayObject {
  public:
    static std::shared_ptr<Text> make(std::string text, std::string font, double size);

    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    double size() const { return size_; }
    Color color() const { return color_; }
    // The distance from the top of the box to the baseline.
    double ascent() const { return ascent_; }

    // Keeps the reference point where it is.
    void setText(std::string text);
    void setTextColor(Color c);

    Bounds localBounds() const override { return Bounds::of(0, 0, w_, h_); }
    void accept(DisplayVisitor& visitor) const override;

  private:
    Text() = default;
    void measure();
    std::string text_, font_;
    double size_ = 0, w_ = 0, h_ = 0, ascent_ = 0;
    Color color_;
};

}  // namespace zv::engine
