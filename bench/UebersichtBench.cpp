// The catalogue overview opening on a catalogue of 1,000 files (the shipped definitions
// copied under other names) with an empty cache: how long until every tile is drawn, and the
// longest that an input event waited meanwhile. Then the same window opened anew, as at the
// next start of the program, with every picture on disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Einstellungen.h"
#include "ui/Fenster.h"
#include "ui/KatalogUebersicht.h"
#include "ui/Kurven.h"

namespace {

namespace fs = std::filesystem;

constexpr int Dateianzahl = 1000;

fs::path neuerOrdner(const char* muster) {
    std::string name = (fs::temp_directory_path() / muster).string();
    if (::mkdtemp(name.data()) == nullptr) return {};
    return name;
}

// A start folder whose first catalogue holds the shipped definitions again and again.
void tausendDateienAblegen(const fs::path& startordner) {
    std::vector<fs::path> vorlagen;
    for (const char* katalog : {"L-Systeme", "L2-Systeme"}) {
        for (const auto& eintrag : fs::directory_iterator(fs::path(ZOLMIRA_KATALOGE) / katalog)) {
            vorlagen.push_back(eintrag.path());
        }
    }
    std::sort(vorlagen.begin(), vorlagen.end());
    const fs::path ziel = startordner / "Kurven-Definitionen/L-Systeme";
    fs::create_directories(ziel);
    fs::create_directories(startordner / "Kurven-Definitionen/L2-Systeme");
    for (int nummer = 0; nummer < Dateianzahl; ++nummer) {
        const fs::path& vorlage = vorlagen[static_cast<std::size_t>(nummer) % vorlagen.size()];
        char name[16];
        std::snprintf(name, sizeof name, "%04d ", nummer);
        fs::copy_file(vorlage, ziel / (name + vorlage.filename().string()));
    }
}

// Stands in for the user's input: an event posted anew each time it is served, as the window
// system's events come, so that the longest time between two servings is the longest wait
// that a key or a click would have had.
class Eingabeprobe : public QObject {
  public:
    explicit Eingabeprobe(QEventLoop& schleife) : schleife_(schleife) {
        uhr_.start();
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    qint64 laengste() const { return std::max(laengste_, uhr_.elapsed() - letzte_); }

  protected:
    void customEvent(QEvent* /*ereignis*/) override {
        laengste_ = std::max(laengste_, uhr_.elapsed() - letzte_);
        letzte_ = uhr_.elapsed();
        if (zolmira::Kurven->Uebersicht->fertig()) {
            schleife_.quit();
            return;
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

  private:
    QEventLoop& schleife_;
    QElapsedTimer uhr_;
    qint64 letzte_ = 0;
    qint64 laengste_ = 0;
};

// Opens the overview (made anew) and serves events until every tile is drawn, in an event
// loop as the program's, where Qt serves timers of 0 ms after the other events. Returns the
// milliseconds that took; the longest wait of an input event after the opening command goes
// to laengste.
qint64 oeffnenBisFertig(qint64& laengste) {
    delete zolmira::Kurven->Uebersicht;
    zolmira::Kurven->Uebersicht = nullptr;
    QElapsedTimer uhr;
    uhr.start();
    zolmira::Kurven->KatalogUebersichtClick();
    QEventLoop schleife;
    const Eingabeprobe probe(schleife);
    schleife.exec();
    laengste = probe.laengste();
    return uhr.elapsed();
}

void BM_Uebersicht_TausendDateien(benchmark::State& state) {
    const fs::path startordner = neuerOrdner("zolmira-uebersicht-XXXXXX");
    const fs::path zwischenspeicher = neuerOrdner("zolmira-zwischenspeicher-XXXXXX");
    tausendDateienAblegen(startordner);
    const zolmira::ZwischenspeicherordnerSetzen ordner(QString::fromStdString(zwischenspeicher));
    fs::current_path(startordner);
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    qint64 ersteDauer = 0;
    qint64 ersteStrecke = 0;
    qint64 zweiteDauer = 0;
    qint64 zweiteStrecke = 0;
    for (auto _ : state) {
        ersteDauer = oeffnenBisFertig(ersteStrecke);
        state.counters["ErstesOeffnen_Gezeichnet"] = zolmira::Kurven->Uebersicht->gezeichnet();
        zweiteDauer = oeffnenBisFertig(zweiteStrecke);
        state.counters["AusDemZwischenspeicher_Gezeichnet"] =
            zolmira::Kurven->Uebersicht->gezeichnet();
    }
    zolmira::fensterZerstoeren();
    state.counters["ErstesOeffnen_ms"] = static_cast<double>(ersteDauer);
    state.counters["ErstesOeffnen_LaengsteStrecke_ms"] = static_cast<double>(ersteStrecke);
    state.counters["AusDemZwischenspeicher_ms"] = static_cast<double>(zweiteDauer);
    state.counters["AusDemZwischenspeicher_LaengsteStrecke_ms"] =
        static_cast<double>(zweiteStrecke);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(startordner);
    fs::remove_all(zwischenspeicher);
}
BENCHMARK(BM_Uebersicht_TausendDateien)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
