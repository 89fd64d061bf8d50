#include "tools/assetgen/render.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace assetgen {
namespace {

// A fixed resolution tag, so the files do not depend on the machine's screen settings.
constexpr int kDotsPerMeterAt1x = 3780;  // 96 dpi

bool fullyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255) return false;
        }
    }
    return true;
}

QString save(const QImage& drawn, const QString& file) {
    // Opaque images go out without an alpha channel, which keeps the files smaller.
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    if (fullyOpaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return QStringLiteral("cannot create the folder of %1").arg(file);
    }
    QImageWriter writer(file, "png");
    writer.setQuality(0);  // the strongest compression
    if (!writer.write(image)) {
        return QStringLiteral("cannot write %1: %2").arg(file, writer.errorString());
    }
    return {};
}

}  // namespace

QString scaledPath(const QString& path, int scale) {
    if (scale == 1) return path;
    const QString suffix = QStringLiteral(".png");
    const QString stem = path.endsWith(suffix) ? path.chopped(suffix.size()) : path;
    return stem + QStringLiteral("@%1x").arg(scale) + suffix;
}

QImage render(const Asset& asset, int scale) {
    QImage image(asset.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeterAt1x * scale);
    image.setDotsPerMeterY(kDotsPerMeterAt1x * scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    asset.draw(painter, QSizeF(asset.size));
    painter.end();
    return image;
}

QString writeAll(const std::vector<Asset>& assets, const QString& root) {
    const QDir dir(root);
    for (const Asset& asset : assets) {
        for (const int scale : kScales) {
            const QString error =
                save(render(asset, scale), dir.filePath(scaledPath(asset.path, scale)));
            if (!error.isEmpty()) return error;
        }
    }
    return {};
}

}  // namespace assetgen
