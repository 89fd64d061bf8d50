#include "engine/qt/platform/web_page_address.h"

#include <QDir>
#include <QFileInfo>

namespace zv::engine::qt {

std::optional<QUrl> webPageAddress(const std::string& resourceRoot, const std::string& page,
                                   const std::string& query) {
    const QString name = QString::fromStdString(page);
    if (name.isEmpty() || name.startsWith('/') || name.contains('\\') || name.contains(':') ||
        name.contains('?') || name.contains('#')) {
        return std::nullopt;
    }
    for (const QString& part : name.split('/')) {
        if (part == "..") return std::nullopt;
    }
    const QString assets =
        QFileInfo(QString::fromStdString(resourceRoot) + "/assets").canonicalFilePath();
    if (assets.isEmpty()) return std::nullopt;
    // A symbolic link inside assets/ could still point outside: compare the resolved paths.
    const QString file = QFileInfo(assets + "/" + name).canonicalFilePath();
    if (file.isEmpty() || !file.startsWith(assets + "/") || !QFileInfo(file).isFile()) {
        return std::nullopt;
    }
    QUrl url = QUrl::fromLocalFile(file);
    // The query goes in as it is, already encoded by the caller: nothing is decoded or re-encoded.
    if (!query.empty()) url.setQuery(QString::fromStdString(query), QUrl::TolerantMode);
    return url;
}

}  // namespace zv::engine::qt
