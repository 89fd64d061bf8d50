/*
 * Decides by address what a page in the popup may load, what the popup may show and what may open
 * outside it. File addresses are resolved to canonical paths before they are compared, so the
 * policy's paths must be canonical too.
 */
#include "engine/qt/platform/web_page_policy.h"

#include <QFileInfo>

namespace zv::engine::qt {

namespace {

// The file a file: address names, with links and ".." resolved; empty when there is none.
QString canonicalFile(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    const QFileInfo info(url.toLocalFile());
    return info.isFile() ? info.canonicalFilePath() : QString();
}

bool isBlank(const QUrl& url) {
    return url.scheme() == "about" && url.path() == "blank";
}

}  // namespace

bool mayLoad(const WebPagePolicy& policy, const QUrl& url, ResourceKind kind) {
    if (url.scheme() == "https") {
        // Port -1 means that the address names none; port 8443 or a user name is refused even on
        // the right host.
        return !policy.httpsHost.isEmpty() && url.host() == policy.httpsHost &&
               (url.port() == -1 || url.port() == 443) && url.userInfo().isEmpty();
    }
    if (url.scheme() == "data") return kind == ResourceKind::Image || kind == ResourceKind::Style;
    if (isBlank(url)) return true;
    const QString file = canonicalFile(url);
    if (file.isEmpty() || policy.pageFile.isEmpty()) return false;
    // The added slash keeps a sibling out: with filesDir /a/map, /a/map/x.js passes and
    // /a/maps/x.js does not.
    return file == policy.pageFile ||
           (!policy.filesDir.isEmpty() && file.startsWith(policy.filesDir + "/"));
}

bool mayShowInPopup(const WebPagePolicy& policy, const QUrl& url) {
    if (isBlank(url)) return true;
    const QString file = canonicalFile(url);
    // Stricter than mayLoad: a file in filesDir may be loaded by the page but not shown in its
    // place.
    return !file.isEmpty() && file == policy.pageFile;
}

bool mayOpenOutside(const QUrl& url) {
    return url.scheme() == "https" && !url.host().isEmpty();
}

}  // namespace zv::engine::qt
