// One frame painted at content scale 2 into a window-sized image, as the window does: a synthetic
// screen with a 50-row list (a row image, an arrow image and two lines of text per row) under a
// bar, and the app's heaviest screens, reached through the app as a person reaches them: the
// fullest establishment detail on its General view, a 50-row result list with its report tab, and
// a listing with the picker sheet of its longest table open.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <functional>

#include "app/app_start.h"
#include "bench/offscreen.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/qt/platform/letterbox.h"
#include "engine/resources.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"
#include "engine/text.h"
#include "screens/details/detail_screen.h"
#include "screens/listings/listing_screen.h"
#include "screens/lists/result_list.h"
#include "screens/menus/search_screen.h"
#include "shell/state/bottom_bar.h"
#include "tests/screens/details/records.h"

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

// The Qt side of a frame: the bundled fonts and the painter, drawing into a window-sized image that
// puts content scale 2 on the screen.
struct Painting {
    Painting() {
        resources::setRoot(ZV_SOURCE_DIR);
        fonts::install(fonts);
    }
    void paint(const DisplayObject& stage) {
        QPainter painter(&frame);
        renderer.render(painter, frame.size(), 1, stage);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }

    static constexpr QSize kWindow{640, 960};
    std::shared_ptr<qt::QtFontEngine> fonts =
        std::make_shared<qt::QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    qt::ContentRenderer renderer{*fonts};
    QImage frame{kWindow, QImage::Format_ARGB32_Premultiplied};
};

void BM_ListFrameAtScale2(benchmark::State& state) {
    Painting painting;
    Screen screen = makeScreen();
    double scroll = 0;
    for (auto _ : state) {
        // The list moves between frames, as while it scrolls.
        scroll = scroll > 2000 ? 0 : scroll + 7.5;
        screen.list->setY(64 - scroll);
        painting.paint(*screen.stage);
    }
}
BENCHMARK(BM_ListFrameAtScale2)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

// The whole app on the headless platform, laid out for the benchmark's window, with the moves
// that lead to a screen: taps, and the registry's answers.
struct App {
    static testing::HeadlessOptions options() {
        testing::HeadlessOptions o;
        o.metrics = qt::Letterbox::fit(QSizeF(Painting::kWindow)).metrics;
        return o;
    }
    testing::HeadlessPlatform p{options()};
    std::shared_ptr<zv::shell::AppState> state =
        zv::app::start(p.engine(), {.serviceBase = "https://registry.test"});

    SceneHost& host() { return p.engine().scenes(); }
    template <class S>
    S* current() {
        return dynamic_cast<S*>(host().current().get());
    }
    void settle() { p.advance(1000); }
    void tapMiddle(const Bounds& b) { p.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2); }
    // Shows the registry's bar and its stack's top module, as its tab does.
    void open(zv::shell::SceneStack stack) {
        state->sceneTableTirva = std::move(stack);
        state->bar(1).setVisible(true);
        host().gotoScene(state->sceneTableTirva.back(), SceneEffect::CrossFade);
        settle();
    }
    void respondLast(const std::string& xml) { p.respondLast(xml); }
    void tapText(const std::string& text) {
        for (const auto& shown : p.shownTexts()) {
            if (shown.text != text) continue;
            tapMiddle(shown.bounds);
            settle();
            return;
        }
    }
    // One frame: the engine's step, then the whole window painted.
    void frame(Painting& painting) {
        p.frames(1);
        painting.paint(*p.engine().stage());
    }
    static std::string module(zv::shell::ScreenKind kind) {
        return zv::shell::moduleName(kind, zv::shell::RegistryTag::Tirva);
    }
};

std::string summaries(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += "<establecimientoReducido><codigo>" + std::to_string(10700000000000 + i) +
                "</codigo><nombre>HOSPITAL REGIONAL SAN JOSÉ NÚMERO " + std::to_string(i) +
                "</nombre><localidad>CAFAYATE</localidad><provincia>SALTA</provincia>"
                "</establecimientoReducido>";
    }
    return "<respuesta><resultado>OK</resultado><cantidadDeResultados>" + std::to_string(count) +
           "</cantidadDeResultados><establecimientos>" + rows + "</establecimientos></respuesta>";
}

// A count report as the registry sends it for an establishment listing.
std::string countReport(int items) {
    std::string xml = "<respuesta><ItemList>";
    for (int i = 1; i <= items; ++i) {
        xml += "<item><descripcion>Con Internación de tipo " + std::to_string(i) +
               "</descripcion><cantidad>" + std::to_string(10 * i) + "</cantidad><porcentaje>" +
               std::to_string(100 / items) + "</porcentaje></item>";
    }
    return xml + "</ItemList><cantidadTotal>" + std::to_string(5 * items * (items + 1)) +
           "</cantidadTotal></respuesta>";
}

constexpr const char* kOneService =
    "<prestacion><nombre>Cardiología pediátrica y del adulto</nombre><disponible>SI</disponible>"
    "</prestacion>";

// The Tirva listing as its menu opens it, with the sheet of its longest option table open; null
// when either is not on show.
zv::screens::ListingScreen* openLongestSheet(App& app) {
    app.open({"tirvaScene", App::module(zv::shell::ScreenKind::Listing)});
    auto* listing = app.current<zv::screens::ListingScreen>();
    if (!listing) return nullptr;
    const auto& rows = zv::screens::listingFamily(zv::shell::RegistryTag::Tirva).rows;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < rows.size() && i < listing->rows().size(); ++i) {
        if (rows[i].table->value.size() > rows[longest].table->value.size()) longest = i;
    }
    app.tapMiddle(listing->rows().at(longest)->buttonList->contentBounds());
    app.settle();
    return listing->sheet() ? listing : nullptr;
}

// The open sheet's wheel turned one row on, slowly enough not to glide, and "Seleccionar".
void chooseSecond(App& app, const zv::screens::ListingScreen& listing) {
    const auto b = listing.sheet()->wheel()->contentBounds();
    const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    app.p.touch(TouchPhase::Began, x, y);
    for (int k = 1; k <= 11; ++k) {
        app.p.frames(1);
        app.p.touch(TouchPhase::Moved, x, y - 4 * k);
    }
    app.p.advance(200);
    app.p.touch(TouchPhase::Ended, x, y - 44);
    app.settle();
    app.tapText("Seleccionar");
}

void runFrames(benchmark::State& bench, App& app, Painting& painting, bool onShow) {
    if (!onShow) {
        bench.SkipWithError("the screen was not reached");
        return;
    }
    for (auto _ : bench) app.frame(painting);
    bench.counters["objects"] = static_cast<double>(DisplayObject::liveCount());
}

// The fullest establishment detail on its General view, reached from a result list's row with
// the lookup, services and beds answered.
void BM_DetailGeneralFrame(benchmark::State& bench) {
    Painting painting;
    App app;
    app.state->dataTableTirva.clear();
    app.open({"tirvaScene", App::module(zv::shell::ScreenKind::Search)});
    app.p.type(app.current<zv::screens::SearchScreen>()->controls().at(0).field, "hospital");
    app.tapText("Buscar");
    app.respondLast(summaries(1));
    app.settle();
    auto* list = app.current<zv::screens::ResultList>();
    if (list) app.tapMiddle(list->rowList()->row(0)->contentBounds());
    std::string services;
    for (int i = 0; i < 30; ++i) services += kOneService;
    app.respondLast(zv::screens::test_support::kFullEstablishment);
    app.respondLast("<respuestaPrestaciones><resultado>OK</resultado><prestaciones>" + services +
                    "</prestaciones></respuestaPrestaciones>");
    app.respondLast(zv::screens::test_support::kBeds);
    app.settle();
    auto* detail = app.current<zv::screens::DetailScreen>();
    runFrames(bench, app, painting, detail && detail->currentTab() == 1);
}
BENCHMARK(BM_DetailGeneralFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

// A result list of 50 rows with its Listado / Reporte tabs, reached from the listing's "Buscar"
// with the listing and its count report answered.
void BM_ReportListFrame(benchmark::State& bench) {
    Painting painting;
    App app;
    if (auto* listing = openLongestSheet(app)) chooseSecond(app, *listing);
    app.tapText("Buscar");
    app.respondLast(summaries(50));
    app.respondLast(countReport(12));
    app.settle();
    auto* list = app.current<zv::screens::ResultList>();
    runFrames(
        bench, app, painting,
        list && app.state->dataTableTirva.size() == 50 && !app.state->reportTableTirva.empty());
}
BENCHMARK(BM_ReportListFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

// The Tirva listing with the picker sheet of its longest option table open.
void BM_ListingPickerFrame(benchmark::State& bench) {
    Painting painting;
    App app;
    runFrames(bench, app, painting, openLongestSheet(app) != nullptr);
}
BENCHMARK(BM_ListingPickerFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->MinTime(0.5);

}  // namespace

// The application lives in main: one destroyed among the exit handlers would find Qt's
// thread storage already gone.
int main(int argc, char** argv) {
    zv::bench::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
