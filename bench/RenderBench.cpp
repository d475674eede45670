// zolmira-render as a user runs it: a whole process drawing to PNG. Reports the wall time, the
// CPU time and the peak resident memory of the child.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Figuren.h"
#include "bildausgabe/Bildausgabe.h"
#include "bildausgabe/PngKodierer.h"
#include "files/Definitionsdatei.h"
#include "leinwand/Leinwand.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Prozessergebnis {
    double sekunden;
    double rechenzeit;  // user and system, seconds
};

Prozessergebnis ausfuehren(std::vector<std::string> argumente) {
    std::vector<char*> argv;
    for (auto& argument : argumente) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto beginn = std::chrono::steady_clock::now();
    pid_t kind = 0;
    if (posix_spawn(&kind, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(argumente[0] + " startet nicht");
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - beginn;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(argumente[0] + " ist gescheitert");
    }
    const auto sekunden = [](const timeval& zeit) { return zeit.tv_sec + zeit.tv_usec / 1e6; };
    return {dauer.count(), sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime)};
}

// The peak resident memory of one more run in MiB, as /usr/bin/time reads it. A child that
// this process starts itself reports at least what this process held: the kernel counts the
// memory held before the program was loaded. time starts it from its own small process.
double spitzenspeicherMiB(const std::vector<std::string>& argumente, const fs::path& ordner) {
    const fs::path bericht = ordner / "spitze.txt";
    std::vector<std::string> mitZeit = {"/usr/bin/time", "-f", "%M", "-o", bericht.string()};
    mitZeit.insert(mitZeit.end(), argumente.begin(), argumente.end());
    ausfuehren(mitZeit);
    std::ifstream datei(bericht);
    double kib = 0;
    datei >> kib;
    return kib / 1024;
}

void renderMessen(benchmark::State& state, const zolmira::Kurvendefinition& def,
                  const std::vector<std::string>& optionen = {}) {
    const auto ordner = fs::temp_directory_path() / ("zolmira-bench-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const auto definition = (ordner / "figur.txt").string();
    zolmira::Zeilen defZeilen;
    zolmira::definitionSchreiben(definition, def, defZeilen);
    std::vector<std::string> aufruf = {ZOLMIRA_RENDER};
    aufruf.insert(aufruf.end(), optionen.begin(), optionen.end());
    aufruf.insert(aufruf.end(), {definition, (ordner / "bild.png").string()});
    double rechenzeit = 0;
    for (auto _ : state) {
        const auto ergebnis = ausfuehren(aufruf);
        state.SetIterationTime(ergebnis.sekunden);
        rechenzeit += ergebnis.rechenzeit;
    }
    state.counters["Rechenzeit_ms"] =
        benchmark::Counter(1000 * rechenzeit, benchmark::Counter::kAvgIterations);
    if (access("/usr/bin/time", X_OK) == 0) {
        state.counters["Spitzenspeicher_MiB"] = spitzenspeicherMiB(aufruf, ordner);
    }
    fs::remove_all(ordner);
}

zolmira::Kurvendefinition schneeflocke(std::int32_t tiefe) {
    auto def = schneeflocke10();
    def.Tiefe = tiefe;
    return def;
}

// Depth 10 and 11 (29,360,128 symbols), 13 (469,762,048) and 15 (7,516,192,768); nearly all of
// the lines lie beyond the picture, and the pieces they make are left out.
void BM_Render_Prozess_Schneeflocke_Png(benchmark::State& state) {
    renderMessen(state, schneeflocke(static_cast<std::int32_t>(state.range(0))));
}
BENCHMARK(BM_Render_Prozess_Schneeflocke_Png)
    ->Arg(10)
    ->Arg(11)
    ->Arg(13)
    ->Arg(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Fitted: every line lands on the picture, and only the pieces over pixels drawn already are
// left out.
void BM_Render_Prozess_SchneeflockeEingepasst_Png(benchmark::State& state) {
    renderMessen(state, schneeflocke(static_cast<std::int32_t>(state.range(0))), {"--fit"});
}
BENCHMARK(BM_Render_Prozess_SchneeflockeEingepasst_Png)
    ->Arg(10)
    ->Arg(13)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every line in the picture.
void BM_Render_Prozess_Pflanze7_Png(benchmark::State& state) { renderMessen(state, pflanze7()); }
BENCHMARK(BM_Render_Prozess_Pflanze7_Png)->UseManualTime()->Unit(benchmark::kMillisecond);

// The PNG writer alone, on the window's 700 x 580: a line drawing with leaves (a palette of a
// few colours), and a gradient of a colour per pixel (RGB): the slowest and largest case for
// rows that are neither filtered nor made of runs.
void pngMessen(benchmark::State& state, const zolmira::Leinwand& bild) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = zolmira::alsPngKodieren(bild).size();
    state.counters["PNG_KiB"] = static_cast<double>(bytes) / 1024;
}

void BM_Png_Kodieren_Pflanze7(benchmark::State& state) {
    zolmira::Leinwand bild(700, 580);
    zolmira::zeichnenAuf(bild, pflanze7());
    pngMessen(state, bild);
}
BENCHMARK(BM_Png_Kodieren_Pflanze7)->Unit(benchmark::kMillisecond);

void BM_Png_Kodieren_Farbverlauf(benchmark::State& state) {
    zolmira::Leinwand bild(700, 580);
    for (std::int32_t y = 0; y < bild.hoehe(); ++y) {
        for (std::int32_t x = 0; x < bild.breite(); ++x) {
            bild.daten()[y * bild.breite() + x] = 0xFF000000u | (x << 12) | (y << 2);
        }
    }
    pngMessen(state, bild);
}
BENCHMARK(BM_Png_Kodieren_Farbverlauf)->Unit(benchmark::kMillisecond);

}  // namespace
