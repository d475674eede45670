// zolmira-render as a user runs it: a whole process, depth 10 to PNG. Reports the wall time
// and the peak resident memory of the child.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Figuren.h"
#include "files/Definitionsdatei.h"

extern char** environ;

namespace {

struct Prozessergebnis {
    double sekunden;
    long spitzenspeicherKiB;
};

Prozessergebnis ausfuehren(std::vector<std::string> argumente) {
    std::vector<char*> argv;
    for (auto& argument : argumente) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto beginn = std::chrono::steady_clock::now();
    pid_t kind = 0;
    if (posix_spawn(&kind, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("zolmira-render startet nicht");
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - beginn;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("zolmira-render ist gescheitert");
    }
    return {dauer.count(), verbrauch.ru_maxrss};
}

void renderMessen(benchmark::State& state, std::int32_t tiefe) {
    const auto ordner =
        std::filesystem::temp_directory_path() / ("zolmira-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto definition = (ordner / "schneeflocke.txt").string();
    zolmira::Zeilen defZeilen;
    auto def = schneeflocke10();
    def.Tiefe = tiefe;
    zolmira::definitionSchreiben(definition, def, defZeilen);
    long spitze = 0;
    for (auto _ : state) {
        const auto ergebnis =
            ausfuehren({ZOLMIRA_RENDER, definition, (ordner / "bild.png").string()});
        state.SetIterationTime(ergebnis.sekunden);
        spitze = std::max(spitze, ergebnis.spitzenspeicherKiB);
    }
    state.counters["Spitzenspeicher_MiB"] = static_cast<double>(spitze) / 1024.0;
    std::filesystem::remove_all(ordner);
}

void BM_Render_Prozess_Tiefe10_Png(benchmark::State& state) { renderMessen(state, 10); }
BENCHMARK(BM_Render_Prozess_Tiefe10_Png)->UseManualTime()->Unit(benchmark::kMillisecond);

// 29,360,128 symbols.
void BM_Render_Prozess_Tiefe11_Png(benchmark::State& state) { renderMessen(state, 11); }
BENCHMARK(BM_Render_Prozess_Tiefe11_Png)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
