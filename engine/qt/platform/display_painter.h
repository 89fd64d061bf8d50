#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>

#include "engine/display_visitor.h"

namespace zv::engine {
class DisplayObject;
}

namespace zv::engine::qt {

class PixmapCache;
class QtFontEngine;

// Paints a display tree with QPainter: each object under its parents' transforms (position, scale
// about the reference point) and with its alpha multiplied by theirs, inside every clip of its
// groups. Leaves outside the painter's clip are skipped, so a long list costs what its visible rows
// cost.
class DisplayPainter : public DisplayVisitor {
  public:
    // `contentToDevice` maps content coordinates onto the painter's device; `contentScale` picks
    // the image files.
    DisplayPainter(QPainter& painter, const QtFontEngine& fonts, PixmapCache& pixmaps,
                   const QTransform& contentToDevice, double contentScale, QRectF deviceClip);

    // Draws `root` and everything under it; the root's own position, scale and alpha count.
    void paint(const DisplayObject& root);

    void visit(const Group& group) override;
    void visit(const Rectangle& rect) override;
    void visit(const Image& image) override;
    void visit(const Text& text) override;
    void visit(const TextInput& input) override;

  private:
    // Sets up the painter for one object inside the current frame and draws it.
    void draw(const DisplayObject& object);
    bool outside(const DisplayObject& leaf) const;

    QPainter& painter_;
    const QtFontEngine& fonts_;
    PixmapCache& pixmaps_;
    double contentScale_;
    QRectF clip_;
    QTransform transform_;  // local frame of the object being drawn to the device
    double opacity_ = 1;
};

}  // namespace zv::engine::qt
