// The main window as the user meets it, on the offscreen platform: a depth-10 drawing run of
// the start-up snowflake with the window's picture, event serving, cursor and hidden image,
// the "Speicherinhalt" box opening on that run's word of 7,340,032 symbols, how long the
// window goes without serving its events during large runs, and the SVG export of that
// snowflake at depth 12.
//
// Every window is created in the staged data folder of the build, whatever folder the
// benchmark was started in, and no box ever waits for an answer: a box that a run shows is
// answered at once and fails the benchmark with its text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Figuren.h"
#include "engine/Zeichensatz.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"
#include "platform/Wortanzeige.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace {

// Takes the place of the modal boxes: answers each at once with its default button and keeps
// its text. The word display returns at once.
class SofortBeantwortet : public zolmira::Meldungsanzeige {
  public:
    zolmira::Knopf zeigen(const zolmira::Meldung& meldung) override {
        texte.append(meldung.text);
        return zolmira::standardknopf(meldung.knoepfe);
    }
    void wortZeigen(const QString& /*wort*/) override {}

    QStringList texte;
};

// The windows of the program, created in the staged data folder, which the catalogue scan
// needs below it and which the scan leaves for one of its catalogue folders; destroyed with
// the object. Boxes shown meanwhile fail the benchmark.
class Fenster {
  public:
    explicit Fenster(benchmark::State& state) : state_(state), boxen_(anzeige_) {
        std::filesystem::current_path(ZOLMIRA_LAUFORDNER);
        zolmira::fensterErzeugen();
        zolmira::Kurven->show();
    }

    ~Fenster() {
        zolmira::fensterZerstoeren();
        if (!anzeige_.texte.isEmpty()) {
            fehler_ = ("Meldung: " + anzeige_.texte.join(" | ")).toStdString();
            state_.SkipWithError(fehler_.c_str());
        }
    }

    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

  private:
    benchmark::State& state_;
    std::string fehler_;
    SofortBeantwortet anzeige_;
    zolmira::MeldungsanzeigeErsetzen boxen_;
};

// The whole drawing run as StartClick makes it: rewriting, the picture of Bild, event
// serving, cursor and hidden image.
void startlaufMessen(benchmark::State& state, const zolmira::Kurvendefinition& def) {
    const Fenster fenster(state);
    zolmira::Kurven->Definition = def;
    for (auto _ : state) zolmira::Kurven->StartClick();
}

void BM_Fenster_Startlauf_Tiefe10(benchmark::State& state) {
    startlaufMessen(state, schneeflocke10());
}
BENCHMARK(BM_Fenster_Startlauf_Tiefe10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Fenster_Pflanze7(benchmark::State& state) { startlaufMessen(state, pflanze7()); }
BENCHMARK(BM_Fenster_Pflanze7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start once more with "Bild einpassen" on, as a new window size draws too: the box of the
// first run fits the figure without measuring. Beside BM_Fenster_Startlauf_Tiefe10.
void BM_Fenster_Startlauf_Tiefe10_Eingepasst(benchmark::State& state) {
    const Fenster fenster(state);
    zolmira::Kurven->Definition = schneeflocke10();
    zolmira::Kurven->BildEinpassen->setChecked(true);
    zolmira::Kurven->StartClick();
    for (auto _ : state) zolmira::Kurven->StartClick();
    zolmira::Kurven->BildEinpassen->setChecked(false);
}
BENCHMARK(BM_Fenster_Startlauf_Tiefe10_Eingepasst)->Unit(benchmark::kMillisecond)->UseRealTime();

// A zoom step of the fitted snowflake, in and out in turn: the figure drawn again through the
// new view, without measuring.
void BM_Fenster_Zoomschritt_Tiefe10(benchmark::State& state) {
    const Fenster fenster(state);
    zolmira::Kurven->Definition = schneeflocke10();
    zolmira::Kurven->EinpassenClick();
    bool hinein = true;
    for (auto _ : state) {
        if (hinein) {
            zolmira::Kurven->VergroessernClick();
        } else {
            zolmira::Kurven->VerkleinernClick();
        }
        hinein = !hinein;
    }
}
BENCHMARK(BM_Fenster_Zoomschritt_Tiefe10)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The longest time during a command in which the window served no events, by a timer of
// 1 ms that fires only while events are served; the command's start and end count as ticks.
qint64 laengsteStrecke(const std::function<void()>& befehl) {
    QElapsedTimer uhr;
    qint64 letzterTakt = 0;
    qint64 laengste = 0;
    const auto takt = [&] {
        laengste = std::max(laengste, uhr.elapsed() - letzterTakt);
        letzterTakt = uhr.elapsed();
    };
    QTimer zeitgeber;
    zeitgeber.setInterval(1);
    QObject::connect(&zeitgeber, &QTimer::timeout, takt);
    zeitgeber.start();
    uhr.start();
    befehl();
    takt();
    return laengste;
}

void laengsteStreckeMessen(benchmark::State& state, const zolmira::Kurvendefinition& def,
                           bool wortAnzeigen) {
    const Fenster fenster(state);
    zolmira::Kurven->Definition = def;
    zolmira::Kurven->Anzeige->setChecked(wortAnzeigen);
    qint64 laengste = 0;
    for (auto _ : state) {
        laengste = std::max(laengste, laengsteStrecke([] { zolmira::Kurven->StartClick(); }));
    }
    state.counters["LaengsteStrecke_ms"] = static_cast<double>(laengste);
}

// Large runs, one per row: the start-up snowflake, a bracketed plant whose word grows fivefold
// in each pass, and a generator of a million symbols; each with the word shown ("Speicher
// anzeigen", which keeps the whole word) and without.
struct GrosserLauf {
    const char* name;
    zolmira::Kurvendefinition def;
};

std::vector<GrosserLauf> grosseLaeufe() {
    zolmira::Kurvendefinition schneeflocke = schneeflocke10();
    schneeflocke.Tiefe = 12;
    zolmira::Kurvendefinition verzweigt;
    verzweigt.Axiom = "F";
    verzweigt.GeneratorF = "F[+F]F[-F]F";
    verzweigt.Tiefe = 11;
    verzweigt.Laenge = 1;
    verzweigt.Winkelzuwachs = 25;
    zolmira::Kurvendefinition langerGenerator;
    langerGenerator.Axiom = std::string(100, 'F');
    langerGenerator.GeneratorF = std::string(1'000'000, 'G') + "F";
    langerGenerator.Tiefe = 2;
    return {{"Schneeflocke12", schneeflocke},
            {"Verzweigt11", verzweigt},
            {"LangerGenerator", langerGenerator}};
}

const bool kGrosseLaeufeAngemeldet = [] {
    for (const GrosserLauf& lauf : grosseLaeufe()) {
        for (const bool wortAnzeigen : {false, true}) {
            const std::string name = std::string("BM_Fenster_LaengsteStrecke/") + lauf.name +
                                     (wortAnzeigen ? "/SpeicherAnzeigen" : "");
            benchmark::RegisterBenchmark(name.c_str(), laengsteStreckeMessen, lauf.def,
                                         wortAnzeigen)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
        }
    }
    return true;
}();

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

// "Bild exportieren" as SVG of the start-up snowflake at depth 12 in the 700 x 580 window:
// a figure far larger than the picture, nearly all of its lines beyond it. Counts the bytes and
// the longest stretch without serving events.
void BM_Fenster_SvgExport_Tiefe12(benchmark::State& state) {
    const Fenster fenster(state);
    zolmira::Kurven->Definition = schneeflocke10();
    zolmira::Kurven->Definition.Tiefe = 12;
    const auto datei = std::filesystem::temp_directory_path() / "zolmira-fensterbench.svg";
    Exportziel ziel(datei);
    const zolmira::DateiauswahlanzeigeErsetzen ersetzen(ziel);
    qint64 laengste = 0;
    for (auto _ : state) {
        laengste =
            std::max(laengste, laengsteStrecke([] { zolmira::Kurven->BildExportierenClick(); }));
    }
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(datei));
    state.counters["LaengsteStrecke_ms"] = static_cast<double>(laengste);
    std::filesystem::remove(datei);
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
