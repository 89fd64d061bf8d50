#include "tools/assetgen/bars.h"

#include <QPainter>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

namespace assetgen {
namespace {

// The top of both header bars is a darker band where the phone's status bar sits; the
// navigation bar's title and back button are placed in the band below it.
constexpr qreal kStatusBand = 20;

void drawHeader(QPainter& painter, const QSizeF& size) {
    drawRule(painter, QRectF(0, 0, size.width(), kStatusBand), palette::primaryDark);
    drawRule(painter, QRectF(0, kStatusBand, size.width(), size.height() - kStatusBand),
             palette::primary);
    drawRule(painter, QRectF(0, size.height() - 1, size.width(), 1), palette::primaryDark);
}

}  // namespace

void drawNavBar(QPainter& painter, const QSizeF& size) {
    drawHeader(painter, size);
}

void drawBackButton(QPainter& painter, const QSizeF& size) {
    // The button is centred 11 points above the title line, so its visible pill sits low in
    // the image to line up with the title; the clear part above still takes the touch.
    const QRectF pill(2, size.height() - 28, size.width() - 4, 26);
    QColor fill = palette::white;
    fill.setAlpha(46);
    QColor edge = palette::white;
    edge.setAlpha(110);
    drawPanel(painter, pill, Corners::all(pill.height() / 2), fill, edge);
    const qreal middle = pill.center().y();
    drawChevron(painter, QPointF(pill.left() + 11, middle), 10, Direction::Left, palette::white, 2);
    drawText(painter, QStringLiteral("Atrás"), {Weight::Bold, 11}, palette::white,
             QPointF(pill.left() + 18, middle), Align::Left);
}

void drawHomeTopBar(QPainter& painter, const QSizeF& size) {
    drawHeader(painter, size);
    const qreal middle = (kStatusBand + size.height()) / 2;
    drawEmblem(painter, QRectF(14, middle - 13, 26, 26), palette::white);
    drawText(painter, QStringLiteral("Zelbor Vorivi"), {Weight::Bold, 19}, palette::white,
             QPointF(50, middle), Align::Left);
}

void drawCaptionBar(QPainter& painter, const QSizeF& size, CaptionTone tone) {
    const bool strong = tone == CaptionTone::Strong;
    drawRule(painter, QRectF(QPointF(0, 0), size),
             strong ? palette::primaryMid : palette::primaryTint);
    drawRule(painter, QRectF(0, size.height() - 1, size.width(), 1),
             strong ? palette::primary : palette::border);
}

void drawTabBarBackground(QPainter& painter, const QSizeF& size) {
    drawRule(painter, QRectF(QPointF(0, 0), size), palette::white);
    drawRule(painter, QRectF(0, 0, size.width(), 1), palette::line);
}

}  // namespace assetgen
