#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <string>

namespace zv::engine::qt {

// Decoded images of the resources, by the file drawn at the current content scale. A file that is
// missing or unreadable is remembered as a null pixmap, so it is looked for only once.
class PixmapCache {
  public:
    const QPixmap& get(const std::string& resourcePath, double contentScale);
    void clear() { byFile_.clear(); }

  private:
    QHash<QString, QPixmap> byFile_;
};

}  // namespace zv::engine::qt
