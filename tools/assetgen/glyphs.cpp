/*
 * Draws the pictograms as vector shapes in one colour on a 24 x 24 grid, fitted to the box the
 * caller gives. drawGlyph sets up the transform and a Pen, then hands over to one function per
 * glyph; these use plain grid coordinates and know nothing of the box. Pen sets both the pen and
 * the brush for each path, so strokes and fills can follow one another freely. The painter's
 * earlier state comes back at the end, which also undoes the rotation that some glyphs add.
 */
#include "tools/assetgen/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "tools/assetgen/shapes.h"

namespace assetgen {
namespace {

// In grid units, so it scales with the glyph: in a 22-point box a stroke is 2 * 22 / 24, about
// 1.83 points wide.
constexpr qreal kStroke = 2.0;

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Draws on the 24 x 24 grid: `stroke` for outlines, `fill` for solid parts.
class Pen {
  public:
    Pen(QPainter& painter, const QColor& color) : painter_(painter), color_(color) {}

    void stroke(const QPainterPath& path, qreal width = kStroke) {
        // drawPath also fills with the current brush, so without this an outline drawn after a
        // fill would come out solid.
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(color_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPath(path);
    }
    void line(QPointF from, QPointF to, qreal width = kStroke) {
        QPainterPath path(from);
        path.lineTo(to);
        stroke(path, width);
    }
    void fill(const QPainterPath& path) {
        // Without this, a pen left from a stroke would outline the solid and make it fatter.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color_);
        painter_.drawPath(path);
    }
    void fill(const QRectF& rect) {
        QPainterPath path;
        path.addRect(rect);
        fill(path);
    }

  private:
    // A reference, so a Pen must not outlive the painter it was given.
    QPainter& painter_;
    QColor color_;
};

QPainterPath roof() {
    QPainterPath path(QPointF(3, 11.5));
    path.lineTo(12, 3.5);
    path.lineTo(21, 11.5);
    // Starts a second subpath, so no line joins the eave to the wall. The wall tops at y 10 lie
    // within the roof's stroke, whose centre passes y 9.28 at x 5.5.
    path.moveTo(5.5, 10);
    path.lineTo(5.5, 20.5);
    path.lineTo(18.5, 20.5);
    path.lineTo(18.5, 10);
    return path;
}

void drawHome(Pen& pen) {
    pen.stroke(roof());
    pen.fill(roundedRect(QRectF(10, 14, 4, 6.5), {1, 1, 0, 0}));
}

void drawClinic(Pen& pen) {
    pen.stroke(roof());
    pen.fill(crossShape(QPointF(12, 14.5), 3.2, 2.2));
}

void drawHospital(Pen& pen) {
    pen.stroke(roundedRect(QRectF(4, 4, 16, 17), Corners::all(1.5)));
    pen.fill(crossShape(QPointF(12, 10), 3.4, 2.4));
    pen.fill(QRectF(10, 15.5, 4, 5.5));
}

void drawPerson(Pen& pen) {
    pen.fill(circle(QPointF(12, 7.5), 3.8));
    QPainterPath body(QPointF(4.5, 21));
    body.cubicTo(4.5, 15.5, 8, 13, 12, 13);
    body.cubicTo(16, 13, 19.5, 15.5, 19.5, 21);
    body.closeSubpath();
    // The cross is cut out and not painted over, so whatever lies behind the glyph shows through.
    // The drop and the pin get their holes in the same way.
    pen.fill(body.subtracted(crossShape(QPointF(12, 17.3), 2.1, 1.4)));
}

void drawSyringe(QPainter& painter, Pen& pen) {
    // Moves the origin to the middle of the grid before rotating; the other way round, the offset
    // itself would be rotated. From here the coordinates run around the centre, and the upright
    // syringe tips to put its plunger at the upper right. No save is needed, because drawGlyph
    // restores the painter.
    painter.translate(12, 12);
    painter.rotate(45);
    pen.line(QPointF(-3.5, -9.5), QPointF(3.5, -9.5));
    pen.line(QPointF(0, -9.5), QPointF(0, -6));
    pen.stroke(roundedRect(QRectF(-3.2, -6, 6.4, 11), Corners::all(1)));
    pen.line(QPointF(-3.2, -2.5), QPointF(-0.6, -2.5), 1.4);
    pen.line(QPointF(-3.2, 0.6), QPointF(-0.6, 0.6), 1.4);
    pen.line(QPointF(0, 5), QPointF(0, 10.5), 1.4);
}

void drawCapsule(QPainter& painter, Pen& pen) {
    painter.translate(12, 12);
    painter.rotate(45);
    const QPainterPath shell = roundedRect(QRectF(-4.2, -9.5, 8.4, 19), Corners::all(4.2));
    QPainterPath lowerHalf;
    // Wider and longer than the shell, so the intersection cuts it only along y 0 and keeps its
    // rounded end whole.
    lowerHalf.addRect(QRectF(-5, 0, 10, 10));
    pen.fill(shell.intersected(lowerHalf));
    pen.stroke(shell);
    pen.line(QPointF(-4.2, 0), QPointF(4.2, 0));
}

void drawBottle(Pen& pen) {
    pen.fill(roundedRect(QRectF(8.5, 2.5, 7, 3.5), Corners::all(0.8)));
    pen.stroke(roundedRect(QRectF(6, 8, 12, 13.5), Corners::all(2.2)));
    pen.line(QPointF(9.5, 6), QPointF(9.5, 8));
    pen.line(QPointF(14.5, 6), QPointF(14.5, 8));
    pen.fill(crossShape(QPointF(12, 14.8), 3.2, 2));
}

void drawMedicineCase(Pen& pen) {
    QPainterPath handle(QPointF(9, 7));
    handle.lineTo(9, 5);
    handle.quadTo(9, 4, 10, 4);
    handle.lineTo(14, 4);
    handle.quadTo(15, 4, 15, 5);
    handle.lineTo(15, 7);
    pen.stroke(handle);
    pen.stroke(roundedRect(QRectF(3, 7, 18, 13.5), Corners::all(2)));
    // The case runs from y 7 to 20.5, so 13.75 is its exact middle.
    pen.fill(crossShape(QPointF(12, 13.75), 3.6, 2.2));
}

void drawDrop(Pen& pen) {
    QPainterPath drop(QPointF(12, 2.5));
    drop.cubicTo(15, 7, 19, 11, 19, 15);
    drop.cubicTo(19, 19, 15.9, 22, 12, 22);
    drop.cubicTo(8.1, 22, 5, 19, 5, 15);
    drop.cubicTo(5, 11, 9, 7, 12, 2.5);
    drop.closeSubpath();
    pen.fill(drop.subtracted(crossShape(QPointF(12, 15), 2.8, 1.8)));
}

void drawMinistry(Pen& pen) {
    QPainterPath pediment(QPointF(2.5, 8.5));
    pediment.lineTo(12, 3);
    pediment.lineTo(21.5, 8.5);
    pediment.closeSubpath();
    pen.fill(pediment);
    pen.fill(QRectF(3.5, 9.5, 17, 1.8));
    // Each x is a column's centre: 5.6 gives a column from 4.7 to 6.5. They stop at y 18.3, just
    // clear of the step at 19.2.
    for (const qreal x : {5.6, 9.9, 14.1, 18.4}) pen.fill(QRectF(x - 0.9, 12.3, 1.8, 6));
    pen.fill(QRectF(3, 19.2, 18, 1.8));
    pen.fill(QRectF(2, 21.4, 20, 1.6));
}

void drawPin(Pen& pen) {
    QPainterPath point(QPointF(6.1, 12.6));
    point.lineTo(17.9, 12.6);
    point.lineTo(12, 22);
    point.closeSubpath();
    // Joins the disc and the point into one outline before the hole is cut. The triangle's half
    // width of 5.9 is close to the disc's 5.71 at y 12.6, so the sides run on almost without a
    // step.
    const QPainterPath head = circle(QPointF(12, 9.5), 6.5).united(point);
    pen.fill(head.subtracted(circle(QPointF(12, 9.5), 2.6)));
}

void drawEnvelope(Pen& pen) {
    pen.stroke(roundedRect(QRectF(3, 5.5, 18, 13), Corners::all(2)));
    QPainterPath flap(QPointF(3.8, 6.8));
    flap.lineTo(12, 13);
    flap.lineTo(20.2, 6.8);
    pen.stroke(flap);
}

void drawInfo(Pen& pen) {
    pen.stroke(circle(QPointF(12, 12), 9));
    pen.fill(circle(QPointF(12, 7.8), 1.35));
    pen.line(QPointF(12, 11), QPointF(12, 16.8), 2.2);
}

void drawHospitalSign(Pen& pen) {
    pen.stroke(roundedRect(QRectF(3.5, 3.5, 17, 17), Corners::all(3.5)));
    pen.line(QPointF(9, 8), QPointF(9, 16), 2.2);
    pen.line(QPointF(15, 8), QPointF(15, 16), 2.2);
    pen.line(QPointF(9, 12), QPointF(15, 12), 2.2);
}

void drawMagnifier(Pen& pen) {
    pen.stroke(circle(QPointF(10.5, 10.5), 6));
    // Starts at the lens rim, which crosses the diagonal at about 14.74.
    pen.line(QPointF(15, 15), QPointF(20, 20), 2.4);
}

}  // namespace

void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color) {
    painter.save();
    // The translation comes before the scale because the box is in the caller's units; after
    // scaling, its offset would be multiplied too.
    painter.translate(box.topLeft());
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    Pen pen(painter, color);
    // There is no default, so a new Glyph value without a case here leaves its box empty, and
    // compilers can warn about the gap.
    switch (glyph) {
        case Glyph::Home:
            drawHome(pen);
            break;
        case Glyph::Hospital:
            drawHospital(pen);
            break;
        case Glyph::Person:
            drawPerson(pen);
            break;
        case Glyph::Syringe:
            drawSyringe(painter, pen);
            break;
        case Glyph::Capsule:
            drawCapsule(painter, pen);
            break;
        case Glyph::Bottle:
            drawBottle(pen);
            break;
        case Glyph::MedicineCase:
            drawMedicineCase(pen);
            break;
        case Glyph::Drop:
            drawDrop(pen);
            break;
        case Glyph::Ministry:
            drawMinistry(pen);
            break;
        case Glyph::Pin:
            drawPin(pen);
            break;
        case Glyph::Envelope:
            drawEnvelope(pen);
            break;
        case Glyph::Info:
            drawInfo(pen);
            break;
        case Glyph::Clinic:
            drawClinic(pen);
            break;
        case Glyph::HospitalSign:
            drawHospitalSign(pen);
            break;
        case Glyph::Magnifier:
            drawMagnifier(pen);
            break;
    }
    painter.restore();
}

}  // namespace assetgen
