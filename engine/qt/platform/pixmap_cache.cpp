#include "engine/qt/platform/pixmap_cache.h"

#include "engine/resources.h"

namespace zv::engine::qt {

const QPixmap& PixmapCache::get(const std::string& resourcePath, double contentScale) {
    const std::string file = resources::fileForScale(resourcePath, contentScale);
    const QString key = QString::fromStdString(file);
    auto it = byFile_.find(key);
    if (it == byFile_.end()) {
        QPixmap pixmap;
        if (resources::exists(file)) pixmap.load(QString::fromStdString(resources::filePath(file)));
        it = byFile_.insert(key, pixmap);
    }
    return it.value();
}

}  // namespace zv::engine::qt
