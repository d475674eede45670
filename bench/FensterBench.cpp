// The main window as the user meets it, on the offscreen platform: a depth-10 drawing run of
// the start-up snowflake with the window's picture, event serving, cursor and hidden image,
// and the "Speicherinhalt" box opening on that run's word of 7,340,032 symbols.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QString>

#include "Figuren.h"
#include "engine/Zeichensatz.h"
#include "platform/Wortanzeige.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace {

// The whole drawing run as StartClick makes it: rewriting, the picture of Bild, event
// serving, cursor and hidden image.
void startlaufMessen(benchmark::State& state, const zolmira::Kurvendefinition& def) {
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    zolmira::Kurven->Definition = def;
    for (auto _ : state) zolmira::Kurven->StartClick();
    zolmira::fensterZerstoeren();
}

void BM_Fenster_Startlauf_Tiefe10(benchmark::State& state) {
    startlaufMessen(state, schneeflocke10());
}
BENCHMARK(BM_Fenster_Startlauf_Tiefe10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Fenster_Pflanze7(benchmark::State& state) { startlaufMessen(state, pflanze7()); }
BENCHMARK(BM_Fenster_Pflanze7)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the run's 8-bit word to the box on screen with its first rows painted.
void BM_Speicherinhalt_Tiefe10_Oeffnen(benchmark::State& state) {
    const std::string wort = schneeflockenwort10();
    for (auto _ : state) {
        zolmira::Speicherinhaltbox box(QString::fromStdString(zolmira::ansiNachUtf8(wort)));
        box.show();
        benchmark::DoNotOptimize(box.grab());
    }
}
BENCHMARK(BM_Speicherinhalt_Tiefe10_Oeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
