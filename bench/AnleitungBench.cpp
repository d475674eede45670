// The instructions window opening a hostile "Lindenmayer.rtf" of 32 KiB to 4 MiB, in three
// shapes that once took time quadratic in their size: format runs alternating in one
// paragraph, one line of plain text, and line breaks in one paragraph. Each measurement reads
// the file, puts the document into the viewer and lays it out completely at the viewer's
// width. The complexity fit over the sizes shows whether the time grows linearly.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/HilfeRegeln.h"

namespace {

namespace fs = std::filesystem;

// Repeats the piece between head and tail until the file holds `groesse` bytes.
std::string dokument(const std::string& kopf, const std::string& stueck, const std::string& ende,
                     std::size_t groesse) {
    std::string text = kopf;
    while (text.size() + stueck.size() + ende.size() <= groesse) text += stueck;
    return text + ende;
}

std::string formatwechsel(std::size_t groesse) {
    return dokument("{\\rtf1 ", "{\\b a}{\\i b}", "}", groesse);
}

std::string eineZeile(std::size_t groesse) { return std::string(groesse, 'x'); }

std::string zeilenumbrueche(std::size_t groesse) {
    return dokument("{\\rtf1 ", "\\line ", "}", groesse);
}

// The instructions window of the program, reading its document from a folder of its own.
class Anleitungsfenster {
  public:
    Anleitungsfenster() : ordner_(fs::temp_directory_path() / "zolmira-anleitungbench") {
        fs::create_directories(ordner_);
        vorher_ = fs::current_path();
        fs::current_path(ordner_);
        box_.show();
    }
    ~Anleitungsfenster() {
        fs::current_path(vorher_);
        fs::remove_all(ordner_);
    }

    void ablegen(const std::string& inhalt) {
        std::ofstream(zolmira::anleitung::Dateiname, std::ios::binary) << inhalt;
    }

    // Reads, shows and lays out the whole document, as scrolling to its end would.
    void oeffnen() {
        box_.FormActivate();
        QTextDocument* text = box_.RegelnBox->document();
        benchmark::DoNotOptimize(text->documentLayout()->documentSize());
    }

  private:
    fs::path ordner_;
    fs::path vorher_;
    zolmira::TRegelnBox box_;
};

void anleitungMessen(benchmark::State& state, std::string (*form)(std::size_t)) {
    const auto groesse = static_cast<std::size_t>(state.range(0));
    Anleitungsfenster fenster;
    fenster.ablegen(form(groesse));
    for (auto _ : state) fenster.oeffnen();
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * groesse));
}

void BM_Anleitung_Formatwechsel(benchmark::State& state) { anleitungMessen(state, formatwechsel); }
void BM_Anleitung_EineZeile(benchmark::State& state) { anleitungMessen(state, eineZeile); }
void BM_Anleitung_Zeilenumbrueche(benchmark::State& state) {
    anleitungMessen(state, zeilenumbrueche);
}

constexpr std::int64_t kKlein = 32 << 10;
constexpr std::int64_t kGross = 4 << 20;

BENCHMARK(BM_Anleitung_Formatwechsel)
    ->RangeMultiplier(2)
    ->Range(kKlein, kGross)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Anleitung_EineZeile)
    ->RangeMultiplier(2)
    ->Range(kKlein, kGross)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Anleitung_Zeilenumbrueche)
    ->RangeMultiplier(2)
    ->Range(kKlein, kGross)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
