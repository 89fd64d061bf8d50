// What paging costs when the list already holds 50 or 5,000 rows, and what one frame of a
// scrolling 50-row list costs the engine (tracker, momentum, bar placement, tween step).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/offscreen.h"
#include "engine/testing/headless_platform.h"
#include "kit/scroll/row_list.h"

namespace {

using zv::engine::TouchPhase;
using zv::engine::testing::HeadlessPlatform;
using zv::kit::RowList;
using zv::kit::RowListOptions;

std::shared_ptr<RowList> makeList(HeadlessPlatform& p, std::size_t records, std::size_t built) {
    std::vector<std::string> data;
    data.reserve(records);
    for (std::size_t i = 1; i <= records; ++i)
        data.push_back("Establecimiento " + std::to_string(i));
    auto list = RowList::make(
        p.engine(), RowListOptions<std::string>{
                        .data = std::move(data),
                        .onRelease = [](const zv::kit::RowTouch<std::string>&) { return true; },
                        .top = 64,
                        .bottom = 50,
                        .backgroundColor = zv::engine::Color{255, 255, 255, 0},
                        .maxItems = built,
                        .barMemory = std::make_shared<zv::kit::ScrollBarMemory>()});
    list->addScrollBar();
    p.engine().stage()->insert(list);
    return list;
}

// One page: five rows built under the last one and their glide started. The list starts with
// range(0) rows built; each iteration adds five more.
void BM_Page(benchmark::State& state) {
    HeadlessPlatform p;
    const auto built = static_cast<std::size_t>(state.range(0));
    auto list = makeList(p, built + 5 * 20000, built);
    for (auto _ : state) {
        list->showHideItems();
        benchmark::DoNotOptimize(list->rowCount());
    }
    state.counters["rowsAtEnd"] = static_cast<double>(list->rowCount());
}
BENCHMARK(BM_Page)->Arg(50)->Arg(5000)->Iterations(100)->Unit(benchmark::kMicrosecond);

// One engine frame of a 50-row list coasting after a fling; the fling is renewed whenever the
// list comes to rest, outside the timing.
void BM_ScrollingFrame(benchmark::State& state) {
    HeadlessPlatform p;
    auto list = makeList(p, 50, 50);
    bool down = false;
    auto fling = [&] {
        const double from = down ? 150 : 350;
        const double step = down ? 40 : -40;
        p.touch(TouchPhase::Began, 160, from);
        for (int i = 1; i <= 3; ++i) {
            p.frames(1);
            p.touch(TouchPhase::Moved, 160, from + step * i);
        }
        p.touch(TouchPhase::Ended, 160, from + step * 3);
        down = !down;
    };
    fling();
    std::int64_t flings = 1;
    for (auto _ : state) {
        if (!list->scroller().coasting() && !list->scroller().gliding()) {
            state.PauseTiming();
            fling();
            ++flings;
            state.ResumeTiming();
        }
        p.frames(1);
    }
    state.counters["framesPerFling"] =
        static_cast<double>(state.iterations()) / static_cast<double>(flings);
}
BENCHMARK(BM_ScrollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The bundled fonts measure through Qt.
    zv::bench::useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
