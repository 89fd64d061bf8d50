#include "engine/qt/platform/content_view.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTouchEvent>

#include "engine/group.h"

namespace zv::engine::qt {

ContentView::ContentView(const QtFontEngine& fonts, QSize size) : renderer_(fonts) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Every pixel is painted each time: nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 240);
    resize(size);
    metrics_ = Letterbox::metricsFor(QSizeF(this->size()), devicePixelRatioF());
}

Letterbox ContentView::letterbox() const {
    return Letterbox::fit(QSizeF(size()), metrics_);
}

QRectF ContentView::shownArea() const {
    const auto stage = stage_.lock();
    if (!stage) return {};
    const auto clip = stage->clip();
    if (!clip) return QRectF(rect());
    if (clip->empty()) return {};
    const Point a = stage->localToContent({clip->xMin, clip->yMin});
    const Point b = stage->localToContent({clip->xMax, clip->yMax});
    return letterbox().toWindow(Bounds::of(a.x, a.y, b.x, b.y)).intersected(QRectF(rect()));
}

void ContentView::updateIfChanged() {
    if (dirty_ || DisplayObject::sceneVersion() != paintedVersion_) update();
}

void ContentView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintedVersion_ = DisplayObject::sceneVersion();
    dirty_ = false;
    if (auto stage = stage_.lock()) {
        renderer_.render(painter, size(), letterbox(), *stage, QRectF(event->rect()));
    } else {
        painter.fillRect(rect(), Qt::black);
    }
    painter.end();
    if (firstPaint_) {
        auto fn = std::move(firstPaint_);
        firstPaint_ = nullptr;
        fn();
    }
}

void ContentView::resizeEvent(QResizeEvent*) {
    dirty_ = true;
    if (input_.resized) input_.resized();
}

void ContentView::sendTouch(TouchPhase phase, QPointF windowPoint) {
    lastPoint_ = windowPoint;
    const QPointF p = letterbox().toContent(windowPoint);
    if (input_.touch) input_.touch(phase, {p.x(), p.y()});
}

void ContentView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouseDown_) return;
    mouseDown_ = true;
    sendTouch(TouchPhase::Began, event->position());
}

void ContentView::mouseMoveEvent(QMouseEvent* event) {
    if (mouseDown_) sendTouch(TouchPhase::Moved, event->position());
}

void ContentView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mouseDown_) return;
    mouseDown_ = false;
    sendTouch(TouchPhase::Ended, event->position());
}

bool ContentView::beginsOnNativeWidget(const QTouchEvent& touch) const {
    const QEventPoint* first = firstPressed(touch.points());
    return first && childAt(first->position().toPoint()) != nullptr;
}

bool ContentView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            const auto* touch = static_cast<const QTouchEvent*>(event);
            // A touch begun on a native widget over the stage (a text field) is the widget's, as
            // on the phone, where such widgets lie above the app's view: left untaken, Qt hands
            // it to the widget as the mouse press that focuses it, and the app hears none of its
            // finger. A touch begun on the stage stays the app's wherever it moves.
            if (event->type() == QEvent::TouchBegin && beginsOnNativeWidget(*touch)) break;
            if (const auto step = fingers_.follow(event->type(), touch->points())) {
                sendTouch(step->phase, step->at);
            }
            // Taken also when it changes nothing: Qt turns a touch event left untaken into a
            // mouse press, and the fingers the touch does not follow must not come back as one.
            event->accept();
            return true;
        }
        case QEvent::FocusOut: {
            // A press whose release goes to another window must not leave the touch hanging. Focus
            // that moves to a text field of this window is no such loss: the press goes on.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool windowLost =
                reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (mouseDown_ && windowLost) {
                mouseDown_ = false;
                sendTouch(TouchPhase::Cancelled, lastPoint_);
            }
            break;
        }
        case QEvent::WindowDeactivate:
            // The window that took the keyboard (an alert) takes the held key's release too.
            backDown_ = false;
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void ContentView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
    if (event->isAutoRepeat()) return;
    backDown_ = true;
    if (input_.key) input_.key({"back", KeyPhase::Down});
}

void ContentView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return QWidget::keyReleaseEvent(event);
    // The release of a press that went elsewhere (to the alert it closed) is no back key here.
    if (event->isAutoRepeat() || !backDown_) return;
    backDown_ = false;
    if (input_.key) input_.key({"back", KeyPhase::Up});
}

}  // namespace zv::engine::qt
