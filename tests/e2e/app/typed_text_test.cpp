// A typed name on the real Qt platform: the field's text goes into the request percent-encoded,
// and the sample registry's log of request lines shows the bytes as they reached the server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "engine/font_engine.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "qt_wait.h"
#include "screens/menus/search_screen.h"
#include "app/app_start.h"
#include "shell/state/app_state.h"
#include "support/registry_process.h"

namespace {

using zv::engine::qt::testing::waitUntil;

QStringList loggedLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Types as a keyboard does, one key event a character (QTest's own typing knows ASCII only).
void typeInto(QLineEdit& line, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&line, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&line, &release);
    }
}

TEST(TypedText, ReachesTheServerPercentEncodedWithinItsQueryValue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("requests.log");
    sample_registry::testing::RegistryProcess registry({"--log-requests", log});
    ASSERT_TRUE(registry.failure().isEmpty()) << registry.failure().toStdString();

    zv::engine::resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<zv::engine::qt::QtFontEngine>(std::string(ZV_SOURCE_DIR) +
                                                                "/assets/fonts");
    zv::engine::fonts::install(fonts);
    zv::engine::qt::QtPlatform platform({}, fonts);
    const std::string base = "http://127.0.0.1:" + std::to_string(registry.port());
    const auto state = zv::app::start(platform.engine(), {base, "soporte@zelbor.example"});
    platform.start();
    auto& engine = platform.engine();
    ASSERT_TRUE(waitUntil([&] { return engine.scenes().currentName() == "homeScene"; }, 15000));

    // The TIRVA search, as its menu's button leaves it.
    state->sceneTableTirva = {"tirvaScene", "buscarTirvaScene"};
    engine.scenes().gotoScene("buscarTirvaScene", zv::engine::SceneEffect::None);
    auto* search = dynamic_cast<zv::screens::SearchScreen*>(engine.scenes().current().get());
    ASSERT_NE(search, nullptr);
    const auto& name = search->controls().at(0);
    QLineEdit* line = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        line = qobject_cast<QLineEdit*>(platform.textInputs().widgetOf(*name.field));
        return line != nullptr && line->isVisible();
    }));

    const QString typed = QString::fromUtf8("Hospital & Niño/1+2 #");
    line->setFocus();
    typeInto(*line, typed);
    ASSERT_EQ(name.field->text(), typed.toStdString());

    const QPointF press =
        platform.window().letterbox().toWindow(name.button->contentBounds()).center();
    QTest::mouseClick(&platform.window(), Qt::LeftButton, {}, press.toPoint());

    QString sent;
    ASSERT_TRUE(waitUntil([&] {
        for (const QString& l : loggedLines(log)) {
            if (l.contains("establecimiento/buscar")) sent = l;
        }
        return !sent.isEmpty();
    }));
    EXPECT_EQ(sent.toStdString(),
              "GET /zelbor/services/rest/establecimiento/buscar"
              "?nombre=Hospital%20%26%20Ni%C3%B1o%2F1%2B2%20%23 HTTP/1.1");
    // No character that would end the value, start a pair, a segment or a fragment, and no
    // blank, is on the wire as itself.
    const QString query = sent.section('?', 1).section(' ', 0, 0);
    for (const char* raw : {"&", "/", "+", "#"}) EXPECT_FALSE(query.contains(raw)) << raw;
    EXPECT_TRUE(waitUntil([&] { return !platform.activityIndicator().active(); }));
}

}  // namespace
