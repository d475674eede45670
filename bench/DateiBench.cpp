#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Kurvendefinition.h"
#include "files/Definitionsdatei.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t k100MB = 100u << 20;

// A file in memory where there is such a file system, so that reading measures the reader.
fs::path dateiAblegen(const std::string& name, const std::string& inhalt) {
    const fs::path ordner = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    const fs::path datei = ordner / name;
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
    return datei;
}

double hoechsterSpeicherverbrauchMB() {
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
}

// Reading, the size rule and the take-over of a file of 100 MB, as the load command does.
void lesenUndUebernehmen(benchmark::State& state, const std::string& inhalt) {
    const fs::path datei = dateiAblegen("zolmira-bench-100mb.txt", inhalt);
    for (auto _ : state) {
        zolmira::Zeilen defZeilen;
        zolmira::definitionLesen(datei, defZeilen);
        if (zolmira::groesseStimmt(defZeilen)) {
            zolmira::Kurvendefinition def;
            zolmira::zeilenInDefinition(defZeilen, def);
            benchmark::DoNotOptimize(def.Axiom.data());
        }
        state.counters["Zeilen"] = static_cast<double>(defZeilen.size());
    }
    fs::remove(datei);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inhalt.size()));
    state.counters["Spitze_MB"] = hoechsterSpeicherverbrauchMB();
}

// A valid definition whose axiom is 100 MB long: read and taken over.
void BM_Datei100MB_LangesAxiom(benchmark::State& state) {
    std::string inhalt(k100MB, 'F');
    inhalt += "\r\n\r\n\r\nF+F--F+F\r\n\r\n\r\n\r\n\r\n175\r\n386\r\n0\r\n10\r\n0\r\n60\r\n";
    lesenUndUebernehmen(state, inhalt);
}
BENCHMARK(BM_Datei100MB_LangesAxiom)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 MB of line breaks: a hundred million empty lines, refused by the size rule.
void BM_Datei100MB_NurZeilenumbrueche(benchmark::State& state) {
    lesenUndUebernehmen(state, std::string(k100MB, '\n'));
}
BENCHMARK(BM_Datei100MB_NurZeilenumbrueche)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
