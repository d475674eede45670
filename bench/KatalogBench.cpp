// Every shipped catalogue entry as a drawing run on the design-size canvas: rewriting, the
// turtle and the raster canvas, as a pick in the menu runs them (without the window); and all
// of them as the catalogue overview's small pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bildausgabe/Vorschau.h"
#include "engine/Zeichenlauf.h"
#include "files/Definitionsdatei.h"
#include "leinwand/Leinwand.h"

namespace {

namespace fs = std::filesystem;

void zeichnen(benchmark::State& state, const fs::path& datei, bool blaetter) {
    zolmira::Zeilen zeilen;
    zolmira::definitionLesen(datei, zeilen);
    zolmira::Kurvendefinition def;
    def.Blaetter = blaetter;
    zolmira::zeilenInDefinition(zeilen, def);
    for (auto _ : state) {
        zolmira::Leinwand leinwand(700, 580);
        zolmira::Flaechenlauf lauf(leinwand);
        zolmira::zeichenlauf(def, lauf);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}

std::vector<fs::path> mitgelieferte() {
    std::vector<fs::path> dateien;
    for (const char* katalog : {"L-Systeme", "L2-Systeme"}) {
        for (const auto& eintrag : fs::directory_iterator(fs::path(ZOLMIRA_KATALOGE) / katalog)) {
            dateien.push_back(eintrag.path());
        }
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// The catalogue overview's pictures of every shipped file, 112 x 112 with leaves, read and
// drawn as its tiles are; the slowest file's time as a counter.
void BM_Vorschau_Mitgelieferte(benchmark::State& state) {
    const std::vector<fs::path> dateien = mitgelieferte();
    zolmira::Kurvendefinition aussehen;
    aussehen.Blaetter = true;
    double langsamste = 0;
    for (auto _ : state) {
        for (const fs::path& datei : dateien) {
            const auto anfang = std::chrono::steady_clock::now();
            const zolmira::Leinwand bild = zolmira::dateivorschau(datei, aussehen, 112, 112);
            benchmark::DoNotOptimize(bild.daten());
            const std::chrono::duration<double, std::milli> dauer =
                std::chrono::steady_clock::now() - anfang;
            langsamste = std::max(langsamste, dauer.count());
        }
    }
    state.counters["Dateien"] = static_cast<double>(dateien.size());
    state.counters["Langsamste_ms"] = langsamste;
}
BENCHMARK(BM_Vorschau_Mitgelieferte)->Unit(benchmark::kMillisecond);

// One benchmark per file, named "Katalog/L2-Systeme/Tanne".
const bool kAngemeldet = [] {
    for (const char* katalog : {"L-Systeme", "L2-Systeme"}) {
        std::vector<fs::path> dateien;
        for (const auto& eintrag : fs::directory_iterator(fs::path(ZOLMIRA_KATALOGE) / katalog)) {
            dateien.push_back(eintrag.path());
        }
        std::sort(dateien.begin(), dateien.end());
        const bool blaetter = std::string(katalog) == "L2-Systeme";
        for (const fs::path& datei : dateien) {
            const std::string name =
                std::string("Katalog/") + katalog + "/" + datei.stem().string();
            benchmark::RegisterBenchmark(name.c_str(), zeichnen, datei, blaetter)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
