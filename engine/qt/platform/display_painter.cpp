#include "engine/qt/platform/display_painter.h"

#include <QPainterPath>
#include <cmath>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/pixmap_cache.h"
#include "engine/qt/platform/whole_pixels.h"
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

// Whether a frame draws its box as an upright rectangle of the device, not mirrored.
bool upright(const QTransform& t) {
    return t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
}

// The whole pixels an upright filled piece covers: its edges rounded by the clips' rule, so that
// pieces whose edges meet in points meet on one pixel edge at every scale, with no pixel left
// half covered by each. A piece thinner than a pixel that rounds to nothing keeps the pixel that
// holds its middle, so a hairline still shows.
QRect filledPixels(const QRectF& device) {
    QRect pixels = wholePixels(device);
    if (pixels.width() <= 0 && device.width() > 0) {
        const int x = static_cast<int>(std::floor(device.center().x()));
        pixels.setLeft(x);
        pixels.setRight(x);
    }
    if (pixels.height() <= 0 && device.height() > 0) {
        const int y = static_cast<int>(std::floor(device.center().y()));
        pixels.setTop(y);
        pixels.setBottom(y);
    }
    return pixels;
}

// A one-colour shape or text drawn at an opacity looks the same as drawn opaque in its colour
// with the alpha multiplied in; the raster engine's plain paths take the latter, while text at a
// painter opacity below 1 goes through its slow emulated path.
QColor toQColor(Color c, double opacity) {
    QColor color(c.r, c.g, c.b, c.a);
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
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
    const auto clip = group.clip();
    if (!clip) {
        for (const auto& child : group.children()) draw(*child);
        return;
    }
    if (clip->empty()) return;
    // On whole device pixels, so the raster engine keeps a rectangle clip and its plain fills.
    const QRect pixels = wholePixels(
        transform_.mapRect(QRectF(clip->xMin, clip->yMin, clip->width(), clip->height())));
    const QRectF outer = clip_;
    clip_ = clip_.intersected(QRectF(pixels));
    if (!clip_.isEmpty()) {
        painter_.save();
        painter_.setTransform(QTransform());
        painter_.setClipRect(pixels, Qt::IntersectClip);
        for (const auto& child : group.children()) draw(*child);
        painter_.restore();
    }
    clip_ = outer;
}

void DisplayPainter::visit(const Rectangle& rect) {
    if (outside(rect) || rect.fillColor().a == 0) return;
    painter_.setOpacity(1);
    const QRectF box(0, 0, rect.width(), rect.height());
    const QColor fill = toQColor(rect.fillColor(), opacity_);
    if (!upright(transform_)) {
        painter_.setTransform(transform_);
        if (rect.cornerRadius() > 0) {
            painter_.setBrush(fill);
            painter_.drawRoundedRect(box, rect.cornerRadius(), rect.cornerRadius());
        } else {
            painter_.fillRect(box, fill);
        }
        return;
    }
    const QRect pixels = filledPixels(transform_.mapRect(box));
    painter_.setTransform(QTransform());
    if (rect.cornerRadius() > 0) {
        // Only the corners are smoothed; the straight edges lie on the pixels' edges.
        painter_.setBrush(fill);
        painter_.drawRoundedRect(QRectF(pixels), rect.cornerRadius() * transform_.m11(),
                                 rect.cornerRadius() * transform_.m22());
        return;
    }
    // Whole pixels need no edge smoothing: the raster engine's plain fill takes them.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(pixels, fill);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void DisplayPainter::visit(const Image& image) {
    if (outside(image)) return;
    const QPixmap& pixmap = pixmaps_.get(image.path(), contentScale_);
    if (pixmap.isNull()) return;
    painter_.setOpacity(opacity_);
    const QRectF box(0, 0, image.width(), image.height());
    if (!upright(transform_)) {
        painter_.setTransform(transform_);
        painter_.drawPixmap(box, pixmap, QRectF(pixmap.rect()));
        return;
    }
    // The file's pixels are drawn onto the whole pixels the image covers, by the rule the
    // rectangles keep. Where these are as many as the file's (every "@2x" file at content scale
    // 2), the raster engine copies them instead of filtering each through a transform; the
    // file's device pixel ratio plays no part, source and target being in pixels.
    painter_.setTransform(QTransform());
    painter_.drawPixmap(filledPixels(transform_.mapRect(box)), pixmap, pixmap.rect());
}

void DisplayPainter::visit(const Text& text) {
    if (text.text().empty() || outside(text)) return;
    painter_.setTransform(transform_);
    painter_.setOpacity(1);
    painter_.setFont(fonts_.qfont(text.font(), text.size()));
    painter_.setPen(toQColor(text.color(), opacity_));
    painter_.drawText(QPointF(0, text.ascent()), QString::fromStdString(text.text()));
    painter_.setPen(Qt::NoPen);
}

void DisplayPainter::visit(const TextInput&) {
    // A native widget stands over it; the engine object only holds its place and state.
}

}  // namespace zv::engine::qt
