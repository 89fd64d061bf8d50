// A result list on a 50,000-row listing answer: the time from the answer's arrival (parse,
// simplify, store, open the list) to its first frame stepped and painted, and the cost of one
// page when the list holds 50 and 5,000 rows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "app/app_start.h"
#include "bench/offscreen.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/testing/headless_platform.h"
#include "kit/request/request_channel.h"
#include "kit/xml/xml_parser.h"
#include "screens/lists/result_list.h"
#include "shell/state/bottom_bar.h"

namespace {

using zv::engine::SceneEffect;
using zv::engine::testing::HeadlessPlatform;
using zv::shell::RegistryTag;

constexpr std::size_t kListingRows = 50000;

// A listing answer of the shape the registry sends: status, count, and the summaries.
const std::string& listingAnswer() {
    static const std::string xml = [] {
        std::string s = "<respuestaBusqueda><resultado>OK</resultado><cantidadDeResultados>" +
                        std::to_string(kListingRows) + "</cantidadDeResultados><establecimientos>";
        for (std::size_t i = 1; i <= kListingRows; ++i) {
            s += "<establecimientoReducido><codigo>" + std::to_string(10700000000000 + i) +
                 "</codigo><nombre>HOSPITAL REGIONAL SAN JOSÉ NÚMERO " + std::to_string(i) +
                 "</nombre><localidad>CAFAYATE</localidad><provincia>SALTA</provincia>"
                 "</establecimientoReducido>";
        }
        return s + "</establecimientos></respuestaBusqueda>";
    }();
    return xml;
}

struct App {
    HeadlessPlatform p;
    std::shared_ptr<zv::shell::AppState> state =
        zv::app::start(p.engine(), {.serviceBase = "https://registry.test"});
    App() {
        p.advance(4000);  // past the splash; its news request stays unanswered
        state->bar(1).setVisible(true);
    }
    zv::screens::ResultList* list() {
        return dynamic_cast<zv::screens::ResultList*>(p.engine().scenes().current().get());
    }
};

// From the listing answer's arrival to the list's first frame: the request convention reads the
// answer, the rows go to dataTableTirva, the list opens with its slide, and its first frame is
// stepped and painted at content scale 2.
void BM_AnswerToFirstListFrame(benchmark::State& bench) {
    App app;
    zv::engine::qt::QtFontEngine fonts(ZV_SOURCE_DIR "/assets/fonts");
    zv::engine::qt::ContentRenderer renderer(fonts);
    QImage frame(640, 960, QImage::Format_ARGB32_Premultiplied);
    zv::kit::RequestChannel channel(app.p.engine(), app.state->settings.serviceBase);
    const std::string& xml = listingAnswer();
    std::size_t rows = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        app.state->sceneTableTirva = {"tirvaScene"};
        app.p.engine().scenes().gotoScene("tirvaScene", SceneEffect::None);
        app.p.advance(1000);
        channel.send("establecimiento/buscar", "nombre=hospital", [&](const auto& answer) {
            const auto found =
                answer.path({"establecimientos", "establecimientoReducido"}).asList();
            app.state->dataTableTirva.assign(found.begin(), found.end());
            app.state->reportTableTirva.clear();
            app.state->sceneTableTirva.push_back("listViewTirvaScene");
            app.p.engine().scenes().gotoScene("listViewTirvaScene", SceneEffect::SlideFromRight);
        });
        const std::size_t request = app.p.requests().size() - 1;
        bench.ResumeTiming();

        app.p.respond(request, xml);
        app.p.frames(1);
        QPainter painter(&frame);
        renderer.render(painter, frame.size(), 2, *app.p.engine().stage());
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());

        bench.PauseTiming();
        rows = app.list() ? app.list()->rowList()->rowCount() : 0;
        bench.ResumeTiming();
    }
    bench.counters["records"] = static_cast<double>(app.state->dataTableTirva.size());
    bench.counters["rowsBuilt"] = static_cast<double>(rows);
}
BENCHMARK(BM_AnswerToFirstListFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One page (five rows with their two lines built under the last one, and their glide started)
// on the Tirva list over the 50,000 records, when it holds range(0) rows.
void BM_PageAt(benchmark::State& bench) {
    App app;
    const auto answer = [] {
        auto parsed = zv::kit::XmlParser::ParseXmlText(listingAnswer());
        return zv::kit::XmlParser::simplify(*parsed.value)
            .path({"establecimientos", "establecimientoReducido"});
    }();
    app.state->dataTableTirva.assign(answer.begin(), answer.end());
    app.state->sceneTableTirva = {"tirvaScene", "listViewTirvaScene"};
    app.p.engine().scenes().gotoScene("listViewTirvaScene", SceneEffect::None);
    auto& list = *app.list()->rowList();
    while (list.rowCount() < static_cast<std::size_t>(bench.range(0))) list.showHideItems();
    for (auto _ : bench) {
        list.showHideItems();
        benchmark::DoNotOptimize(list.rowCount());
    }
    bench.counters["rowsAtEnd"] = static_cast<double>(list.rowCount());
}
BENCHMARK(BM_PageAt)->Arg(50)->Arg(5000)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// The application lives in main: one destroyed among the exit handlers would find Qt's font
// database already gone.
int main(int argc, char** argv) {
    zv::bench::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
