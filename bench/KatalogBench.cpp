// Every shipped catalogue entry as a drawing run on the design-size canvas: rewriting, the
// turtle and the raster canvas, as a pick in the menu runs them (without the window).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Zeichenlauf.h"
#include "files/Definitionsdatei.h"
#include "platform/Leinwand.h"

namespace {

namespace fs = std::filesystem;

class Leinwandlauf : public zolmira::Laufumgebung {
  public:
    zolmira::Leinwand leinwand{700, 580};
    zolmira::Zeichenflaeche& flaeche() override { return leinwand; }
    bool bedientEreignisse() override { return false; }
};

void zeichnen(benchmark::State& state, const fs::path& datei, bool blaetter) {
    zolmira::Zeilen zeilen;
    zolmira::definitionLesen(datei, zeilen);
    zolmira::Kurvendefinition def;
    def.Blaetter = blaetter;
    zolmira::zeilenInDefinition(zeilen, def);
    for (auto _ : state) {
        Leinwandlauf lauf;
        zolmira::zeichenlauf(def, lauf);
        benchmark::DoNotOptimize(lauf.leinwand.daten());
    }
}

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
