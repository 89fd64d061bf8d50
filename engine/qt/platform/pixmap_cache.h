#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <string>

namespace zv::engine::qt {

// Decoded images of the resources, by name and the resolution drawn at the content scale. A file
// that is missing or unreadable is remembered as a null pixmap, so it is looked for only once.
class PixmapCache {
  public:
    const QPixmap& get(const std::string& resourcePath, double contentScale);
    void clear() { byName_.clear(); }

  private:
    QHash<QString, QPixmap> byName_;
};

}  // namespace zv::engine::qt
