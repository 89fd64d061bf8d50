/*
 * Checks the rules that bound a web popup, against a small tree of empty files built afresh for
 * each test. webPageAddress turns a page name and a query into a file address, or into nothing
 * when the name is refused. A WebPagePolicy then decides what the open page may load and what may
 * show in its place, while mayOpenOutside judges an address without a policy.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/qt/platform/web_page_address.h"
#include "engine/qt/platform/web_page_policy.h"

namespace zv::engine::qt {
namespace {

class WebPageAddress : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir(dir_.path()).mkpath("root/assets/map");
        touch("root/assets/mapGeoLocated.html");
        touch("root/assets/map/inner.html");
        touch("secret.html");
        // The link's own path lies inside assets but its target does not, so a test of the path's
        // text alone would accept it.
        QFile::link(dir_.filePath("secret.html"), dir_.filePath("root/assets/link.html"));
        root_ = dir_.filePath("root").toStdString();
    }
    // Opening for writing creates the empty file but no directories, so SetUp makes the
    // directories first.
    void touch(const QString& path) {
        QFile f(dir_.filePath(path));
        f.open(QIODevice::WriteOnly);
    }
    QTemporaryDir dir_;
    std::string root_;
};

TEST_F(WebPageAddress, ResolvesInsideAssetsWithTheQueryIntact) {
    // The title decodes to "Clínica & $#?". Decoded too early, its "&" would start another
    // parameter and its "#" would cut the query short.
    const std::string query =
        "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$Cl%C3%ADnica%20%26%20%24%23%3F$";
    const auto url = webPageAddress(root_, "mapGeoLocated.html", query);
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isLocalFile());
    // Canonical on both sides, since the temporary directory may itself be reached through a
    // symbolic link.
    EXPECT_EQ(url->toLocalFile(),
              QFileInfo(dir_.filePath("root/assets/mapGeoLocated.html")).canonicalFilePath());
    EXPECT_EQ(url->query(QUrl::FullyEncoded).toStdString(), query);
    EXPECT_TRUE(url->toString(QUrl::FullyEncoded).endsWith("?" + QString::fromStdString(query)));

    const auto inner = webPageAddress(root_, "map/inner.html", "");
    ASSERT_TRUE(inner);
    // An empty query leaves no query at all, not a bare "?".
    EXPECT_FALSE(inner->hasQuery());
}

TEST_F(WebPageAddress, RejectsPagesOutsideAssets) {
    // Besides paths that climb out, a directory, a full address, a name carrying its own query and
    // a backslash separator are refused.
    for (const char* page :
         {"../secret.html", "map/../../secret.html", "/etc/passwd", "link.html", "missing.html", "",
          "map", "file:///etc/passwd", "mapGeoLocated.html?x=1", "map\\inner.html"}) {
        EXPECT_FALSE(webPageAddress(root_, page, "a=1")) << page;
    }
}

TEST_F(WebPageAddress, ThePageLoadsItselfItsOwnFilesAndTheTilesAlone) {
    const QString assets = QFileInfo(dir_.filePath("root/assets")).canonicalFilePath();
    const WebPagePolicy policy{assets + "/mapGeoLocated.html", assets + "/map",
                               "tile.openstreetmap.org"};
    auto file = [&](const char* path) { return QUrl::fromLocalFile(dir_.filePath(path)); };
    for (const QUrl& url :
         {file("root/assets/mapGeoLocated.html"), file("root/assets/map/inner.html"),
          QUrl("https://tile.openstreetmap.org/15/1/2.png"), QUrl("about:blank")}) {
        EXPECT_TRUE(mayLoad(policy, url, ResourceKind::Other)) << url.toString().toStdString();
    }
    // The tile host counts only over HTTPS, on the default port, with no user name and as the
    // whole host name, not as a part of a longer one.
    for (const QUrl& url :
         {file("secret.html"), file("root/assets/link.html"),
          file("root/assets/map/../../secret.html"), file("root/assets/missing.js"),
          QUrl("http://tile.openstreetmap.org/15/1/2.png"),
          QUrl("https://tile.openstreetmap.org:8443/1.png"), QUrl("https://evil.test/x.png"),
          QUrl("https://u@tile.openstreetmap.org/1.png"),
          QUrl("https://a.tile.openstreetmap.org.evil/1"), QUrl("ftp://tile.openstreetmap.org/1"),
          QUrl("qrc:/x"), QUrl("file:///etc/passwd")}) {
        for (auto kind : {ResourceKind::Image, ResourceKind::Style, ResourceKind::Other})
            EXPECT_FALSE(mayLoad(policy, url, kind)) << url.toString().toStdString();
    }
    // A data: address serves an image or a style, never a script or a frame.
    const QUrl data("data:text/plain;base64,AAAA");
    EXPECT_TRUE(mayLoad(policy, data, ResourceKind::Image));
    EXPECT_TRUE(mayLoad(policy, data, ResourceKind::Style));
    EXPECT_FALSE(mayLoad(policy, data, ResourceKind::Other));
    // The popup shows the page alone; a link leaves it for the browser only over HTTPS.
    EXPECT_TRUE(mayShowInPopup(policy, file("root/assets/mapGeoLocated.html")));
    EXPECT_TRUE(mayShowInPopup(policy, QUrl("about:blank")));
    // The page may load this file as a resource, yet it may not take the page's place.
    EXPECT_FALSE(mayShowInPopup(policy, file("root/assets/map/inner.html")));
    EXPECT_FALSE(mayShowInPopup(policy, QUrl("https://www.openstreetmap.org/copyright")));
    EXPECT_TRUE(mayOpenOutside(QUrl("https://www.openstreetmap.org/copyright")));
    EXPECT_FALSE(mayOpenOutside(QUrl("http://www.openstreetmap.org/")));
    EXPECT_FALSE(mayOpenOutside(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(mayOpenOutside(QUrl("javascript:alert(1)")));
}

}  // namespace
}  // namespace zv::engine::qt
