#include "engine/qt/platform/display_painter.h"

#include <QPainterPath>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/pixmap_cache.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/text_input.h"

namespace zv::engine::qt {

namespace {
// The object's local frame in its parent's, read off localToParent so that painting and touch
// agree on where the reference point and the scale put it.
QTransform localToParent(const DisplayObject& o) {
    const Point p0 = o.localToParent({0, 0});
    const Point px = o.localToParent({1, 0});
    const Point py = o.localToParent({0, 1});
    return QTransform(px.x - p0.x, px.y - p0.y, py.x - p0.x, py.y - p0.y, p0.x, p0.y);
}

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b, c.a);
}
}  // namespace

DisplayPainter::DisplayPainter(QPainter& painter, const QtFontEngine& fonts, PixmapCache& pixmaps,
                               const QTransform& contentToDevice, double contentScale,
                               QRectF deviceClip)
    : painter_(painter),
      fonts_(fonts),
      pixmaps_(pixmaps),
      contentScale_(contentScale),
      clip_(deviceClip),
      transform_(contentToDevice) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setPen(Qt::NoPen);
}

void DisplayPainter::paint(const DisplayObject& root) {
    draw(root);
}

void DisplayPainter::draw(const DisplayObject& object) {
    if (!object.isVisible() || object.alpha() <= 0) return;
    const QTransform outer = transform_;
    const double outerOpacity = opacity_;
    transform_ = localToParent(object) * outer;
    opacity_ = outerOpacity * object.alpha();
    object.accept(*this);
    transform_ = outer;
    opacity_ = outerOpacity;
}

bool DisplayPainter::outside(const DisplayObject& leaf) const {
    const Bounds b = leaf.localBounds();
    if (b.empty()) return true;
    const QRectF r = transform_.mapRect(QRectF(b.xMin, b.yMin, b.width(), b.height()));
    return !r.intersects(clip_);
}

void DisplayPainter::visit(const Group& group) {
    for (const auto& child : group.children()) draw(*child);
}

void DisplayPainter::visit(const Rectangle& rect) {
    if (outside(rect) || rect.fillColor().a == 0) return;
    painter_.setTransform(transform_);
    painter_.setOpacity(opacity_);
    const QRectF box(0, 0, rect.width(), rect.height());
    const QColor fill = toQColor(rect.fillColor());
    if (rect.cornerRadius() > 0) {
        painter_.setBrush(fill);
        painter_.drawRoundedRect(box, rect.cornerRadius(), rect.cornerRadius());
    } else {
        painter_.fillRect(box, fill);
    }
}

void DisplayPainter::visit(const Image& image) {
    if (outside(image)) return;
    const QPixmap& pixmap = pixmaps_.get(image.path(), contentScale_);
    if (pixmap.isNull()) return;
    painter_.setTransform(transform_);
    painter_.setOpacity(opacity_);
    painter_.drawPixmap(QRectF(0, 0, image.width(), image.height()), pixmap, QRectF(pixmap.rect()));
}

void DisplayPainter::visit(const Text& text) {
    if (text.text().empty() || outside(text)) return;
    painter_.setTransform(transform_);
    painter_.setOpacity(opacity_);
    painter_.setFont(fonts_.qfont(text.font(), text.size()));
    painter_.setPen(toQColor(text.color()));
    painter_.drawText(QPointF(0, text.ascent()), QString::fromStdString(text.text()));
    painter_.setPen(Qt::NoPen);
}

void DisplayPainter::visit(const TextInput&) {
    // A native widget stands over it; the engine object only holds its place and state.
}

}  // namespace zv::engine::qt
