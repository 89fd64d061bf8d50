/*
 * Holds the fixed table of bottom bar tabs and paints a tab button from one entry. The table is
 * built on the first call and shared by reference afterwards; drawBottomTab depends only on the
 * entry, size and look passed in.
 */
#include "tools/assetgen/bottom_tabs.h"

#include <QPainter>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

namespace assetgen {

const std::vector<BottomTab>& bottomTabs() {
    static const std::vector<BottomTab> tabs{
        {1, QStringLiteral("Inicio"), Glyph::Home},
        {2, QStringLiteral("TIRVA"), Glyph::Hospital},
        {3, QStringLiteral("MOLDEK"), Glyph::Person},
        {4, QStringLiteral("PELUNA"), Glyph::Syringe},
        {5, QStringLiteral("QUIBO"), Glyph::Capsule},
        {6, QStringLiteral("DUNEK"), Glyph::Bottle},
        {7, QStringLiteral("CASPUL"), Glyph::MedicineCase},
        {8, QStringLiteral("HALVIK"), Glyph::Drop},
        {9, QStringLiteral("MINISTERIO"), Glyph::Ministry},
        {10, QStringLiteral("Inicio"), Glyph::Home},
        {11, QStringLiteral("GEOTIRVA"), Glyph::Pin},
        {12, QStringLiteral("Mensajes"), Glyph::Envelope},
        {13, QStringLiteral("Acerca de"), Glyph::Info},
    };
    return tabs;
}

void drawBottomTab(QPainter& painter, const QSizeF& size, const BottomTab& tab, Look look) {
    const bool pressed = look == Look::Pressed;
    const QColor ink = pressed ? palette::primary : palette::inkMuted;
    if (pressed) {
        drawPanel(painter, QRectF(3, 2, size.width() - 6, size.height() - 4), Corners::all(10),
                  palette::primaryTint);
        // Drawn over the pill and inside its lower edge: at 64 x 50 the mark spans x 23 to 41 and
        // y 44 to 46.5, while the pill ends at 48.
        drawPanel(painter, QRectF(size.width() / 2 - 9, size.height() - 6, 18, 2.5),
                  Corners::all(1.25), palette::accent);
    }
    constexpr qreal kGlyph = 22;
    drawGlyph(painter, tab.glyph, QRectF((size.width() - kGlyph) / 2, 5, kGlyph, kGlyph), ink);
    const qreal labelWidth = size.width() - 6;
    // Long labels such as MINISTERIO get their size from the room left: 58 points of a 64-point
    // tab, after 3 on each side.
    const qreal labelSize = fittingSize(tab.label, Weight::Bold, labelWidth, 9.5, 7);
    drawText(painter, tab.label, {Weight::Bold, labelSize}, ink, QPointF(size.width() / 2, 36.5),
             Align::Center);
}

}  // namespace assetgen
