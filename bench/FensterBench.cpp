// The main window as the user meets it, on the offscreen platform: a depth-10 drawing run of
// the start-up snowflake with the window's picture, event serving, cursor and hidden image,
// the "Speicherinhalt" box opening on that run's word of 7,340,032 symbols, and the SVG export
// of that snowflake at depth 12.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "Figuren.h"
#include "engine/Zeichensatz.h"
#include "platform/Dateiauswahl.h"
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

// Answers the export's file dialog with one SVG file.
class Exportziel : public zolmira::Dateiauswahlanzeige {
  public:
    explicit Exportziel(const std::filesystem::path& datei) : datei_(datei) {}
    std::optional<zolmira::Dateiwahl> waehlen(const zolmira::Dateiauswahl&) override {
        return zolmira::Dateiwahl{QString::fromStdString(datei_.string()), 1};
    }

  private:
    std::filesystem::path datei_;
};

// The longest time between two timeouts of a 1 ms timer: the longest stretch in which the
// window served no events.
class Bedienluecken {
  public:
    Bedienluecken() {
        QObject::connect(&takt_, &QTimer::timeout,
                         [this] { laengste_ = std::max(laengste_, uhr_.restart()); });
        takt_.start(1);
        uhr_.start();
    }
    qint64 laengsteMs() const { return laengste_; }

  private:
    QTimer takt_;
    QElapsedTimer uhr_;
    qint64 laengste_ = 0;
};

// "Bild exportieren" as SVG of the start-up snowflake at depth 12 in the 700 x 580 window:
// a figure far larger than the picture, nearly all of its lines beyond it. Counts the bytes and
// the longest stretch without serving events.
void BM_Fenster_SvgExport_Tiefe12(benchmark::State& state) {
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    zolmira::Kurven->Definition = schneeflocke10();
    zolmira::Kurven->Definition.Tiefe = 12;
    const auto datei = std::filesystem::temp_directory_path() / "zolmira-fensterbench.svg";
    Exportziel ziel(datei);
    const zolmira::DateiauswahlanzeigeErsetzen ersetzen(ziel);
    const Bedienluecken luecken;
    for (auto _ : state) zolmira::Kurven->BildExportierenClick();
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(datei));
    state.counters["LaengsteLueckeMs"] = static_cast<double>(luecken.laengsteMs());
    std::filesystem::remove(datei);
    zolmira::fensterZerstoeren();
}
BENCHMARK(BM_Fenster_SvgExport_Tiefe12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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
