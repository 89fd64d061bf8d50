#include "tools/assetgen/text.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace assetgen {
namespace {

// Glyph outlines are taken at one large reference size and scaled down, so that neither
// hinting nor the machine's font settings move a single pixel between runs.
constexpr qreal kReferenceSize = 100.0;

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

QString& family() {
    static QString name;
    return name;
}

QFont referenceFont(Weight weight) {
    QFont font(family());
    font.setPixelSize(static_cast<int>(kReferenceSize));
    font.setWeight(weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QString registerFont(const char* file) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace

QString loadFonts() {
    const QString regular = registerFont(kRegularFile);
    const QString bold = registerFont(kBoldFile);
    if (regular.isEmpty() || bold.isEmpty() || regular != bold) {
        return QStringLiteral("cannot load %1 and %2 (Debian package fonts-noto-core)")
            .arg(QString::fromUtf8(kRegularFile), QString::fromUtf8(kBoldFile));
    }
    family() = regular;
    return {};
}

qreal textWidth(const QString& text, TextStyle style) {
    const QFontMetricsF metrics(referenceFont(style.weight));
    return metrics.horizontalAdvance(text) * style.pixelSize / kReferenceSize;
}

qreal fittingSize(const QString& text, Weight weight, qreal maxWidth, qreal preferred,
                  qreal smallest) {
    for (qreal size = preferred; size >= smallest; size -= 0.25) {
        if (textWidth(text, {weight, size}) <= maxWidth) return size;
    }
    return smallest;
}

void drawText(QPainter& painter, const QString& text, TextStyle style, const QColor& color,
              QPointF anchor, Align align) {
    const QFont font = referenceFont(style.weight);
    const QFontMetricsF metrics(font);
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);

    const qreal scale = style.pixelSize / kReferenceSize;
    const qreal width = metrics.horizontalAdvance(text) * scale;
    qreal left = anchor.x();
    if (align == Align::Center) left -= width / 2;
    if (align == Align::Right) left -= width;
    const qreal baseline = anchor.y() + metrics.capHeight() * scale / 2;

    QTransform placement;
    placement.translate(left, baseline);
    placement.scale(scale, scale);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(placement.map(outline));
    painter.restore();
}

}  // namespace assetgen
