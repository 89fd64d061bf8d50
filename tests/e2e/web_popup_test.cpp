#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/qt/platform/web_page_address.h"

namespace zv::engine::qt {
namespace {

class WebPageAddress : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir(dir_.path()).mkpath("root/assets/map");
        touch("root/assets/mapGeoLocated.html");
        touch("root/assets/map/inner.html");
        touch("secret.html");
        QFile::link(dir_.filePath("secret.html"), dir_.filePath("root/assets/link.html"));
        root_ = dir_.filePath("root").toStdString();
    }
    void touch(const QString& path) {
        QFile f(dir_.filePath(path));
        f.open(QIODevice::WriteOnly);
    }
    QTemporaryDir dir_;
    std::string root_;
};

TEST_F(WebPageAddress, ResolvesInsideAssetsWithTheQueryIntact) {
    const std::string query =
        "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$Cl%C3%ADnica%20%26%20%24%23%3F$";
    const auto url = webPageAddress(root_, "mapGeoLocated.html", query);
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isLocalFile());
    EXPECT_EQ(url->toLocalFile(),
              QFileInfo(dir_.filePath("root/assets/mapGeoLocated.html")).canonicalFilePath());
    EXPECT_EQ(url->query(QUrl::FullyEncoded).toStdString(), query);
    EXPECT_TRUE(url->toString(QUrl::FullyEncoded).endsWith("?" + QString::fromStdString(query)));

    const auto inner = webPageAddress(root_, "map/inner.html", "");
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->hasQuery());
}

TEST_F(WebPageAddress, RejectsPagesOutsideAssets) {
    for (const char* page :
         {"../secret.html", "map/../../secret.html", "/etc/passwd", "link.html", "missing.html", "",
          "map", "file:///etc/passwd", "mapGeoLocated.html?x=1", "map\\inner.html"}) {
        EXPECT_FALSE(webPageAddress(root_, page, "a=1")) << page;
    }
}

}  // namespace
}  // namespace zv::engine::qt
