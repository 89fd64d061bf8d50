#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/text.h"

namespace zv::engine {

enum class TextAlign { Left, Center, Right };

struct ParagraphStyle {
    double width = 0;      // the width lines wrap to
    std::string font;      // font name, see font_engine.h
    double size = 12;      // font size
    double lineSpace = 0;  // extra space between consecutive lines
    TextAlign align = TextAlign::Left;
};

// A text wrapped to a width: a group of one-line texts. Lines break after a blank or a "-"; a word
// wider than the width stands on a line of its own; a line break in the text begins a new line and
// drops the blanks just before it. The first line's top is the paragraph's origin and each next
// line stands one pitch lower, the pitch being the line height (that of a line holding "H") plus
// the line space; so the paragraph's height is the extent of its lines. An empty text has no
// lines and no height. Lines align against the widest one.
class Paragraph : public Group {
  public:
    static std::shared_ptr<Paragraph> make(const std::string& text, const ParagraphStyle& style);

    // Colours every line.
    void setTextColor(Color c);
    std::size_t lineCount() const { return numChildren(); }
    const Text& line(std::size_t i) const;

    // The line texts the layout makes, without building display objects.
    static std::vector<std::string> wrap(const std::string& text, const ParagraphStyle& style);

  private:
    Paragraph() = default;
};

}  // namespace zv::engine
