// One frame of a screen with a 50-row list (a row image, an arrow image and two lines of text per
// row) under a bar, painted at content scale 2 into a window-sized image, as the window does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/resources.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace {

using namespace zv::engine;

constexpr int kRows = 50;
constexpr double kRowHeight = 60;

struct Screen {
    std::shared_ptr<Group> stage = Group::make();
    std::shared_ptr<Group> list = Group::make();
};

Screen makeScreen() {
    Screen s;
    auto backdrop = Rectangle::make(320, 480, {255, 255, 255, 255});
    backdrop->setPosition(160, 240);
    s.stage->insert(backdrop);
    for (int i = 0; i < kRows; ++i) {
        auto row = Group::make();
        auto bg = Image::make("assets/elements/list/listItemBg.png");
        bg->setPosition(160, kRowHeight / 2);
        row->insert(bg);
        auto arrow = Image::make("assets/home/nextButton.png");
        arrow->setPosition(295, kRowHeight / 2);
        row->insert(arrow);
        auto title =
            Text::make("HOSPITAL REGIONAL NÚMERO " + std::to_string(i + 1), kSystemFontBold, 14);
        title->setTextColor({40, 40, 40, 255});
        title->setReferencePoint(ReferencePoint::TopLeft);
        title->setPosition(12, 10);
        row->insert(title);
        auto sub =
            Text::make("Provincia de Salta, código 5000" + std::to_string(i), kSystemFont, 12);
        sub->setTextColor({110, 110, 110, 255});
        sub->setReferencePoint(ReferencePoint::TopLeft);
        sub->setPosition(12, 32);
        row->insert(sub);
        row->setPosition(0, i * kRowHeight);
        s.list->insert(row);
    }
    s.list->setY(64);
    s.stage->insert(s.list);
    auto bar = Image::make("assets/home/homeTopBar.png");
    bar->setReferencePoint(ReferencePoint::TopLeft);
    bar->setPosition(0, 0);
    s.stage->insert(bar);
    return s;
}

void BM_ListFrameAtScale2(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_qt_frame";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<qt::QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    fonts::install(fonts);
    Screen screen = makeScreen();
    qt::ContentRenderer renderer(*fonts);
    QImage frame(640, 960, QImage::Format_ARGB32_Premultiplied);
    double scroll = 0;
    for (auto _ : state) {
        // The list moves between frames, as while it scrolls.
        scroll = scroll > 2000 ? 0 : scroll + 7.5;
        screen.list->setY(64 - scroll);
        QPainter painter(&frame);
        renderer.render(painter, frame.size(), 1, *screen.stage);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ListFrameAtScale2)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
