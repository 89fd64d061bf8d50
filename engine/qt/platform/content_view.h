#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "engine/keys.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/qt/platform/finger_tracker.h"
#include "engine/qt/platform/letterbox.h"
#include "engine/touch.h"

class QTouchEvent;

namespace zv::engine {
class Group;
}

namespace zv::engine::qt {

// The app's window: paints the stage letterboxed and turns the mouse, a touch screen and the
// Escape key into the engine's touches (content coordinates) and "back" key. A touch begun on a
// native widget of the window (a text field) is the widget's, as a mouse press there is; a key
// whose press the app did not hear (it closed an alert) is not the app's back key.
class ContentView : public QWidget {
  public:
    struct Input {
        std::function<void(TouchPhase, Point)> touch;
        std::function<void(const KeyEvent&)> key;
        std::function<void()> resized;
    };

    // The window starts at `size`, and the screen metrics are fixed from that shape for the run.
    ContentView(const QtFontEngine& fonts, QSize size);

    void setStage(std::weak_ptr<Group> stage) { stage_ = std::move(stage); }
    void setInput(Input input) { input_ = std::move(input); }
    // Called once, right after the first frame reached the window.
    void setFirstPaintListener(std::function<void()> fn) { firstPaint_ = std::move(fn); }

    // The metrics of the run: right also before the window is first shown, when the start-up
    // already places the screens with them.
    const ContentMetrics& metrics() const { return metrics_; }
    // Where the fixed screen sits in the window's current size.
    Letterbox letterbox() const;
    // Where the stage shows in the window: its clip, the visible screen, through the letterbox;
    // the whole window for a stage without a clip, nothing without a stage. Native widgets over
    // the stage show only inside it, as the painting does.
    QRectF shownArea() const;
    // Repaints when the display tree changed since the last paint, or the window was resized.
    void updateIfChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void sendTouch(TouchPhase phase, QPointF windowPoint);
    // The touch's first finger came down on a native widget of this window (childAt: not on one
    // that lets mouse events through, nor outside its mask).
    bool beginsOnNativeWidget(const QTouchEvent& touch) const;
    ContentRenderer renderer_;
    ContentMetrics metrics_;
    std::weak_ptr<Group> stage_;
    Input input_;
    std::function<void()> firstPaint_;
    std::uint64_t paintedVersion_ = 0;
    bool dirty_ = true;
    bool mouseDown_ = false;
    // The app heard the back key go down and not yet up.
    bool backDown_ = false;
    FingerTracker fingers_;
    QPointF lastPoint_;
};

}  // namespace zv::engine::qt
