#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display_object.h"

namespace zv::engine {

enum class TextInputKind { SingleLine, MultiLine };

enum class TextInputPhase { Began, Editing, Submitted, Ended };

struct TextInputEvent {
    TextInputPhase phase = TextInputPhase::Began;
    std::string text;
};

// A native text field (one line) or text box (several lines) over a rectangle of the content area.
// The engine keeps its state; the platform shows a native widget at the object's content bounds,
// while the object is shown, and reports the user's typing back through the platform* calls.
class TextInput : public DisplayObject {
  public:
    static std::shared_ptr<TextInput> make(TextInputKind kind, double width, double height);

    TextInputKind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    double fontSize() const { return fontSize_; }
    void setFont(std::string font, double size);
    void setListener(std::function<void(const TextInputEvent&)> listener);

    // Called by the platform: the user changed the text, or began, submitted or ended editing.
    void platformEdited(std::string text);
    void platformEvent(TextInputPhase phase);

    Bounds localBounds() const override { return Bounds::of(0, 0, w_, h_); }
    void accept(DisplayVisitor& visitor) const override;

  private:
    TextInput() = default;
    TextInputKind kind_ = TextInputKind::SingleLine;
    std::string text_, font_;
    double fontSize_ = 14, w_ = 0, h_ = 0;
    std::function<void(const TextInputEvent&)> listener_;
};

}  // namespace zv::engine
