/*
 * Draws a dark rounded square with a white arc turning over a faint ring. Turning it on shows the
 * widget and runs the callback; each step then sets the square's place and the arc's angle, which
 * painting only reads.
 */
#include "engine/qt/platform/activity_spinner.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zv::engine::qt {

namespace {
constexpr double kSizePoints = 44;  // side of the spinner's square, in content points
constexpr double kTurnMs = 900;     // one full turn
}  // namespace

ActivitySpinner::ActivitySpinner(QWidget& window, std::function<void()> started)
    : QWidget(&window), started_(std::move(started)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ActivitySpinner::setActive(bool active) {
    // Repeating the current state ends here, so started_ runs once per switch from off to on.
    if (active_ == active) return;
    active_ = active;
    setVisible(active);
    if (!active) return;
    // Sibling widgets created or raised later would otherwise cover the spinner.
    raise();
    if (started_) started_();
}

void ActivitySpinner::step(double nowMs, double contentScale) {
    if (!active_ || !parentWidget()) return;
    const int side = static_cast<int>(std::lround(kSizePoints * contentScale));
    const QRect r(parentWidget()->width() / 2 - side / 2, parentWidget()->height() / 2 - side / 2,
                  side, side);
    if (geometry() != r) setGeometry(r);
    // Taken from the clock, not a count of steps, so the speed is the same at any frame rate: 1125
    // ms is 1.25 turns, and the fraction 0.25 gives 90 degrees.
    angle_ = std::fmod(nowMs / kTurnMs, 1.0) * 360.0;
    update();
}

void ActivitySpinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.2, side * 0.2);
    // A side of 44 gives a pen of 3.52; below 25 the minimum of 2 applies.
    const double pen = std::max(2.0, side * 0.08);
    const QRectF arc(side * 0.25, side * 0.25, side * 0.5, side * 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), pen));
    p.drawEllipse(arc);
    p.setPen(QPen(Qt::white, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles anticlockwise in 1/16 degree; the arc turns clockwise.
    p.drawArc(arc, static_cast<int>(-angle_ * 16), 100 * 16);
}

}  // namespace zv::engine::qt
