#include "engine/qt/platform/native_text_inputs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/whole_pixels.h"
#include "engine/text_input.h"

namespace zv::engine::qt {

namespace {
// Watches a field's widget: reports its focus changes, and hands Escape to the window, where it
// is the back key also while the field holds the keyboard (left to the widget, a line edit would
// keep the key's release, and the app would never hear the back key go up).
class FieldWatcher : public QObject {
  public:
    FieldWatcher(QObject* parent, QPointer<ContentView> window,
                 std::function<void(TextInputPhase)> fn)
        : QObject(parent), window_(std::move(window)), fn_(std::move(fn)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) fn_(TextInputPhase::Began);
        if (event->type() == QEvent::FocusOut) fn_(TextInputPhase::Ended);
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && window_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            QCoreApplication::sendEvent(window_, event);
            return true;
        }
        return false;
    }

  private:
    QPointer<ContentView> window_;
    std::function<void(TextInputPhase)> fn_;
};

QString widgetText(const QWidget& w) {
    if (auto* line = qobject_cast<const QLineEdit*>(&w)) return line->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(&w)) return box->toPlainText();
    return {};
}
}  // namespace

NativeTextInputs::NativeTextInputs(ContentView& window, const QtFontEngine& fonts, Deliver deliver)
    : window_(&window), fonts_(fonts), deliver_(std::move(deliver)) {}

NativeTextInputs::~NativeTextInputs() = default;

void NativeTextInputs::attach(const std::shared_ptr<TextInput>& input) {
    if (!input || !window_) return;
    for (const auto& e : entries_) {
        if (e.input.lock() == input) return;
    }
    std::weak_ptr<TextInput> weak = input;
    auto report = [deliver = deliver_, weak](TextInputPhase phase) {
        deliver([weak, phase] {
            if (auto in = weak.lock(); in && !in->isRemoved()) in->platformEvent(phase);
        });
    };
    auto edited = [deliver = deliver_, weak](const QString& text) {
        deliver([weak, text = text.toStdString()] {
            if (auto in = weak.lock(); in && !in->isRemoved()) in->platformEdited(text);
        });
    };
    std::unique_ptr<QWidget> widget;
    const QString text = QString::fromStdString(input->text());
    if (input->kind() == TextInputKind::SingleLine) {
        auto line = std::make_unique<QLineEdit>(text, window_);
        QObject::connect(line.get(), &QLineEdit::textEdited, line.get(), edited);
        QObject::connect(line.get(), &QLineEdit::returnPressed, line.get(),
                         [report] { report(TextInputPhase::Submitted); });
        widget = std::move(line);
    } else {
        auto box = std::make_unique<QPlainTextEdit>(text, window_);
        QPlainTextEdit* raw = box.get();
        // textChanged also fires when the engine's text is put in; only the user's edits count.
        QObject::connect(raw, &QPlainTextEdit::textChanged, raw, [raw, weak, edited] {
            auto in = weak.lock();
            if (in && raw->toPlainText().toStdString() != in->text()) edited(raw->toPlainText());
        });
        widget = std::move(box);
    }
    widget->installEventFilter(new FieldWatcher(widget.get(), window_, report));
    widget->hide();
    entries_.push_back({weak, std::move(widget)});
    place(entries_.back(), window_->letterbox(), window_->shownArea());
}

void NativeTextInputs::setKeyboardFocus(const std::shared_ptr<TextInput>& input) {
    for (auto& e : entries_) {
        if (input && e.input.lock() == input) {
            e.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // No input: the keyboard goes back to the window itself (so Escape is the back key again).
    if (!input && window_) window_->setFocus(Qt::OtherFocusReason);
}

void NativeTextInputs::place(Entry& e, const Letterbox& box, const QRectF& shown) {
    auto input = e.input.lock();
    if (!input) return;
    const QRect r = box.toWindow(input->contentBounds()).toAlignedRect();
    if (e.widget->geometry() != r) e.widget->setGeometry(r);
    const QFont font = fonts_.qfont(input->font(), input->fontSize() * box.scale);
    if (e.widget->font() != font) e.widget->setFont(font);
    const QString text = QString::fromStdString(input->text());
    if (widgetText(*e.widget) != text) {
        if (auto* line = qobject_cast<QLineEdit*>(e.widget.get())) line->setText(text);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(e.widget.get())) plain->setPlainText(text);
    }
    // Cut to the shown area on the pixels the painting keeps, so that a field sliding in with
    // its screen never covers a letterbox band.
    const QRect part = r.intersected(wholePixels(shown));
    const bool visible = input->isShown() && !part.isEmpty();
    if (visible) {
        const QRegion mask = part == r ? QRegion() : QRegion(part.translated(-r.topLeft()));
        if (e.widget->mask() != mask) {
            if (mask.isEmpty()) {
                e.widget->clearMask();
            } else {
                e.widget->setMask(mask);
            }
        }
    }
    if (e.widget->isVisible() != visible) e.widget->setVisible(visible);
}

void NativeTextInputs::sync(const Letterbox& box, const QRectF& shown) {
    std::erase_if(entries_, [this](const Entry& e) {
        auto input = e.input.lock();
        const bool gone = !input || input->isRemoved();
        // Focus would otherwise pass on to another field, which would then report a spurious Began.
        if (gone && e.widget->hasFocus() && window_) window_->setFocus(Qt::OtherFocusReason);
        return gone;
    });
    for (auto& e : entries_) place(e, box, shown);
}

QWidget* NativeTextInputs::widgetOf(const TextInput& input) const {
    for (const auto& e : entries_) {
        if (e.input.lock().get() == &input) return e.widget.get();
    }
    return nullptr;
}

}  // namespace zv::engine::qt
