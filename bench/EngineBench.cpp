#include <benchmark/benchmark.h>

#include "Schneeflocke.h"
#include "engine/Schildkroete.h"
#include "platform/Leinwand.h"

namespace {

void BM_Ersetzen_Tiefe10(benchmark::State& state) {
    const auto def = schneeflocke10();
    zolmira::Laufsteuerung ohneFenster;
    for (auto _ : state) {
        std::string wort = def.Axiom;
        zolmira::ersetzen(def, wort, ohneFenster);
        benchmark::DoNotOptimize(wort.data());
    }
    state.counters["Symbole"] = static_cast<double>(schneeflockenwort10().size());
}
BENCHMARK(BM_Ersetzen_Tiefe10)->Unit(benchmark::kMillisecond);

// The turtle's walk and the raster canvas together, on the window's design size.
void BM_Zeichnen_Tiefe10_700x580(benchmark::State& state) {
    const auto def = schneeflocke10();
    const std::string wort = schneeflockenwort10();
    zolmira::Laufsteuerung ohneFenster;
    for (auto _ : state) {
        zolmira::Leinwand leinwand(700, 580);
        leinwand.stiftSetzen(def.Zeichenfarbe);
        zolmira::zeichnen(wort, def, zolmira::startzustand(def), leinwand, ohneFenster, '.');
        benchmark::DoNotOptimize(leinwand.daten());
    }
}
BENCHMARK(BM_Zeichnen_Tiefe10_700x580)->Unit(benchmark::kMillisecond);

}  // namespace
