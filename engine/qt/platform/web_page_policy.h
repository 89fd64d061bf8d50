#pragma once

#include <QString>
#include <QUrl>

namespace zv::engine::qt {

// What a page in the web popup may load: the page itself, the files of its own folder of
// scripts and styles, and resources of one host over HTTPS (the map's tiles). Nothing else, so
// a page shown in the popup can read no other file and reach no other server.
struct WebPagePolicy {
    QString pageFile;   // the page's canonical path
    QString filesDir;   // the canonical folder of the page's own files
    QString httpsHost;  // the one host it may fetch from, over HTTPS on the default port
};

// What the page loads a resource as.
enum class ResourceKind { Image, Style, Other };

// Whether the page may load the resource at `url` as `kind`. A data: address holds only images
// and styles: a script from one would be code that no file of the page's carries.
bool mayLoad(const WebPagePolicy& policy, const QUrl& url, ResourceKind kind);
// Whether the popup's own frame may go to `url`: only the page itself (or the blank page the
// popup shows when it closes). Any other address leaves the popup.
bool mayShowInPopup(const WebPagePolicy& policy, const QUrl& url);
// Whether an address the page leads to (a link) may open in the system's browser: HTTPS only.
bool mayOpenOutside(const QUrl& url);

}  // namespace zv::engine::qt
