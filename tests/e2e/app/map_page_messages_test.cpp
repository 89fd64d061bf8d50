// The first map page starts the web engine in the app's own process: the terminal then shows
// what is wrong, and nothing of Qt's own information.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QWidget>

#include "app/road_steps.h"
#include "qt_messages.h"

namespace zv::e2e {
namespace {

bool webEngineLoaded() {
    void* library = dlopen("libQt6WebEngineCore.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

TEST(MapPageMessages, TheFirstMapPrintsNoneOfQtsOwnInformation) {
#ifdef ZV_SANITIZED
    GTEST_SKIP() << "the sanitized build opens no map page";
#endif
    if (webEngineLoaded()) GTEST_SKIP() << "the web engine started before this test";
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    engine::qt::testing::QtMessages messages;
    for (const Step& s : {home("MINISTERIO"), screen("buscarMinisterioScene"), type("3"),
                          tap("Buscar"), screen("detailMinisterioScene"), map("Mapa")}) {
        ASSERT_TRUE(walk(app, s)) << describe(s);
    }
    // The engine reports as it starts, before the page's document comes in with its title.
    ASSERT_TRUE(webEngineLoaded());
    QWidget* view = nullptr;
    for (auto* w : app.platform().window().findChildren<QWidget*>()) {
        if (w->inherits("QWebEngineView")) view = w;
    }
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(app.waitFor([&] { return view->property("title").toString() == "Mapa"; }, 30000));
    for (const auto& m : messages.taken()) {
        const bool qtsOwnInformation =
            (m.type == QtDebugMsg || m.type == QtInfoMsg) && m.category.rfind("qt.", 0) == 0;
        EXPECT_FALSE(qtsOwnInformation) << m.category << ": " << m.text;
        EXPECT_EQ(m.text.find("must be set before QCoreApplication"), std::string::npos) << m.text;
    }
}

}  // namespace
}  // namespace zv::e2e
