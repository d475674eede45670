#include <benchmark/benchmark.h>

#include "Figuren.h"
#include "engine/Kastenspeicher.h"
#include "engine/Schildkroete.h"
#include "engine/Wachstum.h"
#include "engine/Zeichenlauf.h"
#include "leinwand/Leinwand.h"

namespace {

void BM_Ersetzen_Tiefe10(benchmark::State& state) {
    const auto def = schneeflocke10();
    OhneFenster ohneFenster;
    for (auto _ : state) {
        std::string wort = def.Axiom;
        zolmira::ersetzen(def, wort, ohneFenster);
        benchmark::DoNotOptimize(wort.data());
    }
    state.counters["Symbole"] = static_cast<double>(schneeflockenwort10().size());
}
BENCHMARK(BM_Ersetzen_Tiefe10)->Unit(benchmark::kMillisecond);

// The growth window's table at its largest: 100 passes counted, no word built.
void BM_Wachstum_100Tiefen(benchmark::State& state) {
    const auto def = schneeflocke10();
    for (auto _ : state) {
        auto stufen = zolmira::wachstumZaehlen(def, zolmira::WachstumHoechsttiefe);
        benchmark::DoNotOptimize(stufen);
    }
}
BENCHMARK(BM_Wachstum_100Tiefen)->Unit(benchmark::kMicrosecond);

// The turtle's walk and the raster canvas together, on the window's design size.
void zeichnenMessen(benchmark::State& state, const zolmira::Kurvendefinition& def) {
    const std::string wort = ersetztesWort(def);
    OhneFenster ohneFenster;
    for (auto _ : state) {
        zolmira::Leinwand leinwand(700, 580);
        leinwand.stiftSetzen(def.Zeichenfarbe);
        zolmira::zeichnen(wort, def, zolmira::startzustand(def), leinwand, ohneFenster, '.');
        benchmark::DoNotOptimize(leinwand.daten());
    }
    state.counters["Symbole"] = static_cast<double>(wort.size());
}

// Nearly all of its 3,145,728 lines lie beyond the picture.
void BM_Zeichnen_Tiefe10_700x580(benchmark::State& state) {
    zeichnenMessen(state, schneeflocke10());
}
BENCHMARK(BM_Zeichnen_Tiefe10_700x580)->Unit(benchmark::kMillisecond);

// Every line and leaf on the picture.
void BM_Zeichnen_Pflanze7_700x580(benchmark::State& state) { zeichnenMessen(state, pflanze7()); }
BENCHMARK(BM_Zeichnen_Pflanze7_700x580)->Unit(benchmark::kMillisecond);

// The whole drawing run without a window, as the renderer makes it: the yardstick of the
// window's run in zolmira-fensterbench. The snowflake's pieces beyond the picture are left out,
// so it walks a seventh of its word; the plant walks all of it.
void laufMessen(benchmark::State& state, const zolmira::Kurvendefinition& def) {
    zolmira::Leinwand leinwand(700, 580);
    zolmira::Flaechenlauf umgebung(leinwand);
    for (auto _ : state) {
        zolmira::zeichenlauf(def, umgebung);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}

void BM_Zeichenlauf_Tiefe10_700x580(benchmark::State& state) {
    laufMessen(state, schneeflocke10());
}
BENCHMARK(BM_Zeichenlauf_Tiefe10_700x580)->Unit(benchmark::kMillisecond);

void BM_Zeichenlauf_Pflanze7_700x580(benchmark::State& state) { laufMessen(state, pflanze7()); }
BENCHMARK(BM_Zeichenlauf_Pflanze7_700x580)->Unit(benchmark::kMillisecond);

// "Bild einpassen": the word is walked twice, once to measure, once to draw, and every line
// now lands on the picture. Its target, set while the unfitted run walked every line too: at
// most 1.5 times BM_Zeichnen_Tiefe10_700x580.
void BM_Zeichenlauf_Tiefe10_Eingepasst_700x580(benchmark::State& state) {
    zolmira::Leinwand leinwand(700, 580);
    zolmira::Flaechenlauf umgebung(leinwand);
    umgebung.einpassenEinschalten();
    for (auto _ : state) {
        zolmira::zeichenlauf(schneeflocke10(), umgebung);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}
BENCHMARK(BM_Zeichenlauf_Tiefe10_Eingepasst_700x580)->Unit(benchmark::kMillisecond);

// "Bild einpassen" in the window once more, for the same definition (Start again, a new
// window size): the box kept from the first run spares the measuring walk.
void BM_Zeichenlauf_Tiefe10_EingepasstGespeichert_700x580(benchmark::State& state) {
    zolmira::Leinwand leinwand(700, 580);
    zolmira::Flaechenlauf umgebung(leinwand);
    umgebung.einpassenEinschalten();
    zolmira::Kastenspeicher kaesten;
    zolmira::zeichenlauf(schneeflocke10(), umgebung, kaesten);
    for (auto _ : state) {
        zolmira::zeichenlauf(schneeflocke10(), umgebung, kaesten);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}
BENCHMARK(BM_Zeichenlauf_Tiefe10_EingepasstGespeichert_700x580)->Unit(benchmark::kMillisecond);

// A zoom step on the fitted snowflake: one run through a view, without measuring. Its target:
// one walk (BM_Zeichnen_Tiefe10_700x580) and the picture fill.
void BM_Zeichenlauf_Tiefe10_Gezoomt_700x580(benchmark::State& state) {
    zolmira::Leinwand leinwand(700, 580);
    zolmira::Flaechenlauf umgebung(leinwand);
    umgebung.einpassenEinschalten();
    zolmira::zeichenlauf(schneeflocke10(), umgebung);
    zolmira::Flaechenlauf gezoomt(leinwand);
    gezoomt.ansichtSetzen(zolmira::gezoomt(umgebung.ansicht(), 1.25L, 350, 290));
    for (auto _ : state) {
        zolmira::zeichenlauf(schneeflocke10(), gezoomt);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}
BENCHMARK(BM_Zeichenlauf_Tiefe10_Gezoomt_700x580)->Unit(benchmark::kMillisecond);

// The parts of a fitted run on the stored word, each alone: the measuring walk, and the
// drawing walk through the view that fitting finds.
zolmira::Ansicht eingepassteAnsicht(const zolmira::Kurvendefinition& def, const std::string& wort) {
    OhneFenster ohneFenster;
    zolmira::GespeichertesWort quelle(wort);
    zolmira::Ausdehnung ausdehnung;
    zolmira::vermessen(quelle, def, zolmira::startzustand(def), ohneFenster, '.', ausdehnung);
    return zolmira::eingepasst(ausdehnung, 700, 580, 580);
}

void BM_Vermessen_Tiefe10(benchmark::State& state) {
    const auto def = schneeflocke10();
    const std::string wort = ersetztesWort(def);
    OhneFenster ohneFenster;
    for (auto _ : state) {
        zolmira::GespeichertesWort quelle(wort);
        zolmira::Ausdehnung ausdehnung;
        zolmira::vermessen(quelle, def, zolmira::startzustand(def), ohneFenster, '.', ausdehnung);
        benchmark::DoNotOptimize(ausdehnung);
    }
}
BENCHMARK(BM_Vermessen_Tiefe10)->Unit(benchmark::kMillisecond);

void ansichtZeichnenMessen(benchmark::State& state, long double zoom) {
    const auto def = schneeflocke10();
    const std::string wort = ersetztesWort(def);
    zolmira::Leinwand leinwand(700, 580);
    OhneFenster ohneFenster;
    zolmira::Flaechenlauf lauf(leinwand, ohneFenster);
    lauf.ansichtSetzen(zolmira::gezoomt(eingepassteAnsicht(def, wort), zoom, 350, 290));
    for (auto _ : state) {
        zolmira::zeichnen(wort, def, zolmira::startzustand(def), lauf, '.');
        benchmark::DoNotOptimize(leinwand.daten());
    }
}

void BM_Zeichnen_Tiefe10_Eingepasst_700x580(benchmark::State& state) {
    ansichtZeichnenMessen(state, 1);
}
BENCHMARK(BM_Zeichnen_Tiefe10_Eingepasst_700x580)->Unit(benchmark::kMillisecond);

void BM_Zeichnen_Tiefe10_Gezoomt_700x580(benchmark::State& state) {
    ansichtZeichnenMessen(state, 1.25L);
}
BENCHMARK(BM_Zeichnen_Tiefe10_Gezoomt_700x580)->Unit(benchmark::kMillisecond);

// The picture fill that every run begins with.
void BM_Bildloeschen_700x580(benchmark::State& state) {
    zolmira::Leinwand leinwand(700, 580);
    for (auto _ : state) {
        zolmira::bildLoeschen(leinwand, zolmira::farbe::Weiss);
        benchmark::DoNotOptimize(leinwand.daten());
    }
}
BENCHMARK(BM_Bildloeschen_700x580)->Unit(benchmark::kMicrosecond);

}  // namespace
