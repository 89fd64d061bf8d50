// Reading listing answers: ParseXmlText + simplify against pugixml's parse of the same text.
// Run: build/bench/xml/bench_xml [--benchmark_repetitions=5]; the summary at the end takes the best
// run of each.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "kit/xml/xml_parser.h"

namespace {

using zv::kit::SimplifiedElement;
using zv::kit::XmlParser;

constexpr std::array<std::string_view, 8> kKinds{"HOSPITAL ZONAL GENERAL DE AGUDOS",
                                                 "CENTRO DE SALUD",
                                                 "UNIDAD SANITARIA",
                                                 "CLÍNICA PRIVADA",
                                                 "SANATORIO",
                                                 "POSTA SANITARIA",
                                                 "CENTRO DE ATENCIÓN PRIMARIA",
                                                 "HOSPITAL MATERNO INFANTIL"};
constexpr std::array<std::string_view, 8> kNames{
    "DR. ARTURO OÑATIVIA", "SAN JOSÉ",   "Nº 12 VILLA ESPAÑA", "SANTA LUCÍA & ASOCIADOS",
    "EVA PERÓN",           "9 DE JULIO", "RAMÓN CARRILLO",     "NUESTRA SEÑORA DEL ROSARIO"};
constexpr std::array<std::string_view, 6> kProvinces{"Buenos Aires", "Córdoba",    "Santa Fe",
                                                     "Tucumán",      "Entre Ríos", "Neuquén"};
constexpr std::array<std::string_view, 6> kPlaces{"Rafael Calzada",        "Villa María", "Rosario",
                                                  "San Miguel de Tucumán", "Paraná",      "Zapala"};
constexpr std::array<std::string_view, 3> kDependencies{"Provincial", "Municipal", "Privado"};

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else {
            out += c;
        }
    }
    return out;
}

// An answer of establecimiento/buscar as the registry sends it: indented, with a declaration,
// accented names, an occasional reference and empty elements.
std::string ListingAnswer(int rows) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<establecimientosReducidosResult>\n"
        "  <resultado>OK</resultado>\n"
        "  <cantidadDeResultados>" +
        std::to_string(rows) +
        "</cantidadDeResultados>\n"
        "  <establecimientos>\n";
    for (int i = 0; i < rows; ++i) {
        const auto pick = [i](const auto& table, int salt) {
            return table[static_cast<std::size_t>((i * 7 + salt * 13 + i / 5) % table.size())];
        };
        const std::string code = std::to_string(10020012200000LL + i * 37LL);
        xml += "    <establecimientoReducido>\n";
        xml += "      <codigo>" + code + "</codigo>\n";
        xml += "      <nombre>" + std::string(pick(kKinds, 1)) + " " + Escaped(pick(kNames, 2)) +
               "</nombre>\n";
        xml += "      <provincia>" + std::string(pick(kProvinces, 3)) + "</provincia>\n";
        xml += "      <localidad>" + std::string(pick(kPlaces, 4)) + "</localidad>\n";
        xml += "      <tipologia>" + std::string(i % 3 ? "ESCIG" : "ESSIDT") + "</tipologia>\n";
        xml += "      <dependencia>" + std::string(pick(kDependencies, 5)) + "</dependencia>\n";
        xml += "      <origenDelFinanciamiento>" + std::string(i % 4 ? "P&#250;blico" : "Privado") +
               "</origenDelFinanciamiento>\n";
        xml += i % 2 ? "      <telefono/>\n"
                     : "      <telefono>(0341) 480-" + code.substr(9) + "</telefono>\n";
        xml += "    </establecimientoReducido>\n";
    }
    xml += "  </establecimientos>\n</establecimientosReducidosResult>\n";
    return xml;
}

const std::string& Answer(int rows) {
    static std::map<int, std::string> answers;
    auto [it, added] = answers.try_emplace(rows);
    if (added) it->second = ListingAnswer(rows);
    return it->second;
}

using Clock = std::chrono::steady_clock;

// Every run sets the same counters: the csv and json outputs want each counter in each run.
// `keptBytes` is the memory the parser keeps for the next document. The time per row is the
// loop's, begun at `loopStart`, as a plain number: a rate counter would print in seconds.
void Report(benchmark::State& state, std::size_t bytes, int rows, std::size_t keptBytes,
            Clock::time_point loopStart) {
    const std::chrono::duration<double, std::nano> loop = Clock::now() - loopStart;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["rows"] = rows;
    state.counters["kept_MB"] = static_cast<double>(keptBytes) / (1 << 20);
    state.counters["ns_per_row"] =
        loop.count() / (static_cast<double>(state.iterations()) * static_cast<double>(rows));
}

void Fail(const char* what) {
    std::cerr << "bench_xml: " << what << "\n";
    std::exit(1);
}

void BM_Pugixml(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& text = Answer(rows);
    const auto loopStart = Clock::now();
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size())) Fail("pugixml did not parse");
        benchmark::DoNotOptimize(document);
    }
    // Each document frees its own memory.
    Report(state, text.size(), rows, 0, loopStart);
}

void BM_ReaderParse(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& text = Answer(rows);
    const auto loopStart = Clock::now();
    for (auto _ : state) {
        auto parsed = XmlParser::ParseXmlText(text);
        if (!parsed.ok() || !parsed.value) Fail("the answer did not parse");
        benchmark::DoNotOptimize(parsed);
    }
    Report(state, text.size(), rows, XmlParser::keptMemory(), loopStart);
}

void BM_ReaderParseAndSimplify(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& text = Answer(rows);
    const auto loopStart = Clock::now();
    for (auto _ : state) {
        auto parsed = XmlParser::ParseXmlText(text);
        if (!parsed.ok() || !parsed.value) Fail("the answer did not parse");
        SimplifiedElement answer = XmlParser::simplify(*parsed.value);
        if (answer.path({"establecimientos", "establecimientoReducido"}).size() !=
            static_cast<std::size_t>(rows)) {
            Fail("wrong row count");
        }
        benchmark::DoNotOptimize(answer);
    }
    Report(state, text.size(), rows, XmlParser::keptMemory(), loopStart);
}

void BM_ReaderSimplifyOnly(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string& text = Answer(rows);
    const auto parsed = XmlParser::ParseXmlText(text);
    if (!parsed.value) Fail("the answer did not parse");
    const auto loopStart = Clock::now();
    for (auto _ : state) {
        SimplifiedElement answer = XmlParser::simplify(*parsed.value);
        benchmark::DoNotOptimize(answer);
    }
    Report(state, text.size(), rows, XmlParser::keptMemory(), loopStart);
}

constexpr std::array<int, 3> kSizes{1000, 10000, 50000};

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int rows : kSizes) b->Arg(rows);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Pugixml)->Apply(Sizes);
BENCHMARK(BM_ReaderParse)->Apply(Sizes);
BENCHMARK(BM_ReaderParseAndSimplify)->Apply(Sizes);
BENCHMARK(BM_ReaderSimplifyOnly)->Apply(Sizes);

// Shows the runs as usual and keeps the best time of each benchmark over its repetitions, for
// the summary: the machine is shared, and the best run is the one least disturbed.
class BestTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ms = run.GetAdjustedRealTime();  // in the benchmark's unit, ms
            auto [it, added] = best.try_emplace(run.run_name.str(), ms);
            if (!added && ms < it->second) it->second = ms;
        }
    }

    std::map<std::string, double> best;
};

void PrintSummary(const BestTimes& times) {
    const auto time = [&times](const char* name, int rows) {
        const auto it = times.best.find(std::string(name) + "/" + std::to_string(rows));
        return it == times.best.end() ? 0.0 : it->second;
    };
    std::printf(
        "\nBest times (ms) and speed against pugixml's parse (pugixml time / ours; targets: "
        "parse >= 1.00, parse+simplify >= 0.70)\n");
    std::printf("%8s %10s %10s %15s %8s %16s\n", "rows", "pugixml", "parse", "parse+simplify",
                "parse x", "parse+simplify x");
    // A filter leaves some runs out: their cells show "-".
    const auto cell = [](double value, int width, int decimals) {
        if (value == 0) return std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
        char text[32];
        std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
        return std::string(text);
    };
    for (const int rows : kSizes) {
        const double pugi = time("BM_Pugixml", rows);
        const double parse = time("BM_ReaderParse", rows);
        const double both = time("BM_ReaderParseAndSimplify", rows);
        if (pugi == 0 && parse == 0 && both == 0) continue;
        const auto speed = [pugi](double ours) { return pugi == 0 || ours == 0 ? 0 : pugi / ours; };
        std::printf("%8d %s %s %s %s %s\n", rows, cell(pugi, 10, 3).c_str(),
                    cell(parse, 10, 3).c_str(), cell(both, 15, 3).c_str(),
                    cell(speed(parse), 8, 2).c_str(), cell(speed(both), 16, 2).c_str());
    }
    std::printf("The reader keeps %.1f MB of pages for the next answers.\n",
                static_cast<double>(XmlParser::keptMemory()) / (1 << 20));
}

}  // namespace

int main(int argc, char** argv) {
    // glibc raises its mmap and trim thresholds once a large block has been freed; until then
    // it hands pugixml's pages back to the system after every document, which makes pugixml
    // three times slower. Free one large block first, so that the yardstick runs at its best
    // (the reader keeps its own pages and hardly notices).
    {
        auto settle = std::make_unique_for_overwrite<char[]>(std::size_t{16} << 20);
        benchmark::DoNotOptimize(settle.get());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    PrintSummary(times);
    return 0;
}
