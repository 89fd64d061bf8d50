#include "engine/qt/platform/pixmap_cache.h"

#include "engine/resources.h"

namespace zv::engine::qt {

const QPixmap& PixmapCache::get(const std::string& resourcePath, double contentScale) {
    // Keyed by the name asked for and the resolution, so that a frame looks up its images without
    // asking the file system which file stands for each.
    const bool hd = contentScale >= resources::kDoubleResolutionScale;
    const QString key = QString::fromStdString(resourcePath) + (hd ? QStringLiteral("|2") : "|1");
    auto it = byName_.find(key);
    if (it == byName_.end()) {
        const std::string file = resources::fileForScale(resourcePath, contentScale);
        QPixmap pixmap;
        if (resources::exists(file)) pixmap.load(QString::fromStdString(resources::filePath(file)));
        it = byName_.insert(key, pixmap);
    }
    return it.value();
}

}  // namespace zv::engine::qt
