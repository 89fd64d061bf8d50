/*
 * Keeps a text field's state on the engine side. Setters called by the app store the value and
 * call markChanged; typing reported by the platform is stored without that call and goes to the
 * listener instead, so setText never fires the listener.
 */
#include "engine/text_input.h"

#include "engine/display_visitor.h"
#include "engine/font_engine.h"

namespace zv::engine {

std::shared_ptr<TextInput> TextInput::make(TextInputKind kind, double width, double height) {
    auto t = std::shared_ptr<TextInput>(new TextInput());
    t->kind_ = kind;
    t->w_ = width;
    t->h_ = height;
    t->font_ = kSystemFont;
    return t;
}

void TextInput::setText(std::string text) {
    text_ = std::move(text);
    markChanged();
}

void TextInput::setFont(std::string font, double size) {
    font_ = std::move(font);
    fontSize_ = size;
    markChanged();
}

void TextInput::setListener(std::function<void(const TextInputEvent&)> listener) {
    listener_ = std::move(listener);
}

// Stores the text first, because platformEvent copies text_ into the event.
void TextInput::platformEdited(std::string text) {
    text_ = std::move(text);
    platformEvent(TextInputPhase::Editing);
}

void TextInput::platformEvent(TextInputPhase phase) {
    auto listener = listener_;  // a copy: the listener may drop itself or its screen
    if (listener) listener({phase, text_});
}

void TextInput::accept(DisplayVisitor& visitor) const {
    visitor.visit(*this);
}

}  // namespace zv::engine
