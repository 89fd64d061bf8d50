#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/qt/platform/content_view.h"
#include "engine/qt/platform/deliver.h"
#include "engine/qt/platform/letterbox.h"
#include "engine/services.h"

namespace zv::engine {
class TextInput;
}

namespace zv::engine::qt {

class QtFontEngine;

// The native widgets behind TextInput objects: a QLineEdit for a one-line field, a QPlainTextEdit
// for a box, over the object's content rectangle. Each frame they follow the window's scale and
// the object's visibility, and show only the part of them inside the stage's shown area; a
// removed object takes its widget with it. The user's typing, Return (submitted) and the loss of
// focus (editing ended) come back to the object as engine events.
class NativeTextInputs : public NativeWidgets {
  public:
    NativeTextInputs(ContentView& window, const QtFontEngine& fonts, Deliver deliver);
    ~NativeTextInputs() override;

    void attach(const std::shared_ptr<TextInput>& input) override;
    void setKeyboardFocus(const std::shared_ptr<TextInput>& input) override;

    // `shown`: where the stage shows in the window (ContentView::shownArea).
    void sync(const Letterbox& box, const QRectF& shown);
    // The widget of an attached object, for tests; null when it has none.
    QWidget* widgetOf(const TextInput& input) const;

  private:
    struct Entry {
        std::weak_ptr<TextInput> input;
        std::unique_ptr<QWidget> widget;
    };
    void place(Entry& entry, const Letterbox& box, const QRectF& shown);
    QPointer<ContentView> window_;
    const QtFontEngine& fonts_;
    Deliver deliver_;
    std::vector<Entry> entries_;
};

}  // namespace zv::engine::qt
