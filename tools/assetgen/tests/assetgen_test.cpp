#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

#include "tools/assetgen/asset.h"
#include "tools/assetgen/render.h"
#include "tools/assetgen/text.h"

namespace assetgen {
namespace {

QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Qt's raster engine picks its blending code by the processor's instruction set, and the
// variants round anti-aliased edges differently by one step; a changed drawing moves far more.
bool sameWithinRounding(const QImage& committed, const QImage& drawn) {
    constexpr int kRoundingSteps = 2;
    const QImage a = committed.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const int delta = int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff);
                if (std::abs(delta) > kRoundingSteps) return false;
            }
        }
    }
    return true;
}

QSet<QString> generatedNames() {
    QSet<QString> names;
    for (const Asset& asset : catalogue()) {
        for (const int scale : kScales) names.insert(scaledPath(asset.path, scale));
    }
    return names;
}

TEST(AssetgenOutput, TwoRunsWriteTheSameBytes) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const auto assets = catalogue();
    ASSERT_EQ(writeAll(assets, first.path()), QString());
    ASSERT_EQ(writeAll(assets, second.path()), QString());
    for (const QString& name : generatedNames()) {
        const QByteArray bytes = readAll(first.filePath(name));
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_EQ(bytes, readAll(second.filePath(name))) << name.toStdString();
    }
}

// The committed images are the generator's output: a drawing changed without regenerating,
// or an image left behind after it left the catalogue, shows up here.
TEST(AssetgenOutput, CommittedImagesAreCurrent) {
    const QString root = QStringLiteral(ZV_ASSETS_DIR);
    const QDir dir(root);
    for (const Asset& asset : catalogue()) {
        for (const int scale : kScales) {
            const QString name = scaledPath(asset.path, scale);
            const QImage committed(dir.filePath(name));
            ASSERT_FALSE(committed.isNull()) << "missing " << name.toStdString();
            EXPECT_EQ(committed.size(), asset.size * scale) << name.toStdString();
            EXPECT_TRUE(sameWithinRounding(committed, render(asset, scale)))
                << "stale " << name.toStdString() << ": run assetgen " << root.toStdString();
        }
    }
    const QSet<QString> known = generatedNames();
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = dir.relativeFilePath(it.next());
        // The map library and the fonts bring images of their own.
        if (name.startsWith(QStringLiteral("map/")) || name.startsWith(QStringLiteral("fonts/")))
            continue;
        EXPECT_TRUE(known.contains(name)) << "not drawn by assetgen: " << name.toStdString();
    }
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    // Test discovery runs this binary too, before ctest sets any environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const QString error = assetgen::loadFonts();
    if (!error.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
