// A whole drawing run from any 14-line definition on a small raster canvas: rewriting with a
// low memory budget, then the turtle. Bytes behind a NUL (which ends the file's text) choose
// the canvas size, the leaves and the decimal separator. A run must end drawn, abandoned or
// with one of the engine's German errors, and must not touch memory outside the canvas. The
// run leaves out the pieces of its word that draw nothing on the canvas; one that walks them
// all, through a surface that keeps every call, must leave the same canvas and error.

#include "engine/Zeichenlauf.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "../tests/engine/Aufzeichnung.h"
#include "Befund.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"
#include "files/Definitionsdatei.h"
#include "leinwand/Leinwand.h"

namespace {

using zolmira::fuzz::pruefen;

// Small enough that one input takes milliseconds: a word in memory of at most this many
// bytes, a depth of at most kTiefste, a canvas of at most kKante pixels square, and a run
// abandoned at its kLetzteBedienung-th serving of events, which bounds the runs that rewrite
// while they walk and keep no word.
constexpr std::size_t kBudget = 64 * 1024;
constexpr std::int32_t kTiefste = 12;
constexpr std::int32_t kKante = 64;
constexpr int kLetzteBedienung = 16;

struct Optionen {
    std::int32_t breite = 48;
    std::int32_t hoehe = 40;
    bool blaetter = false;
    char dezimaltrenner = '.';
    // Abandon the run at this serving of events; 0: never.
    int abbrechenBei = 0;
};

Optionen optionenLesen(const std::string& bytes) {
    Optionen optionen;
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string::npos) return optionen;
    const std::string rest = bytes.substr(nul + 1);
    auto byte = [&](std::size_t i) {
        return i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0;
    };
    if (rest.size() >= 2) {
        optionen.breite = byte(0) % (kKante + 1);
        optionen.hoehe = byte(1) % (kKante + 1);
    }
    optionen.blaetter = (byte(2) & 1) != 0;
    optionen.dezimaltrenner = (byte(2) & 2) != 0 ? ',' : '.';
    optionen.abbrechenBei = byte(3) % 8;
    return optionen;
}

class Umgebung : public zolmira::Laufumgebung {
  public:
    Umgebung(zolmira::Zeichenflaeche& flaeche, const Optionen& optionen)
        : flaeche_(flaeche), optionen_(optionen) {}

    zolmira::Zeichenflaeche& flaeche() override { return flaeche_; }
    void ereignisseBedienen() override { ++bedient_; }
    bool abbruch() override {
        abgebrochen_ = bedient_ >= kLetzteBedienung ||
                       (optionen_.abbrechenBei != 0 && bedient_ >= optionen_.abbrechenBei);
        return abgebrochen_;
    }
    char dezimaltrenner() override { return optionen_.dezimaltrenner; }
    bool abgebrochen() const { return abgebrochen_; }

  private:
    zolmira::Zeichenflaeche& flaeche_;
    const Optionen& optionen_;
    int bedient_ = 0;
    bool abgebrochen_ = false;
};

bool bekannterFehler(const std::string& text) {
    namespace t = zolmira::fehlertext;
    for (const char* bekannt : {t::Bereichspruefung, t::Arbeitsspeicher, t::DivisionDurchNull,
                                t::UngueltigeOperation, t::Ueberlauf}) {
        if (text == bekannt) return true;
    }
    return text.starts_with("'") && text.ends_with("' ist kein gültiger Gleitkommawert");
}

// The run's error, empty when it had none.
std::string laufen(const zolmira::Kurvendefinition& def, Umgebung& umgebung) {
    try {
        zolmira::zeichenlauf(def, umgebung);
    } catch (const zolmira::Fehler& fehler) {
        pruefen(bekannterFehler(fehler.what()),
                std::string("unbekannter Fehler: ") + fehler.what());
        return fehler.what();
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const zolmira::SpeicherbudgetSetzen budget(kBudget);
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const zolmira::Zeilen zeilen = zolmira::zeilenTrennen(bytes);
    if (!zolmira::groesseStimmt(zeilen)) return -1;
    zolmira::Kurvendefinition def;
    try {
        zolmira::zeilenInDefinition(zeilen, def);
    } catch (const zolmira::Fehler&) {
        return -1;
    }
    const Optionen optionen = optionenLesen(bytes);
    def.Tiefe = std::min(def.Tiefe, kTiefste);
    def.Blaetter = optionen.blaetter;
    def.Zeichenfarbe = 0x000000;
    def.Hintergrundfarbe = 0xFFFFFF;

    zolmira::Leinwand leinwand(optionen.breite, optionen.hoehe);
    Umgebung umgebung(leinwand, optionen);
    const std::string fehler = laufen(def, umgebung);
    // Only the line colour, the leaves' red and the background can be on the canvas.
    for (std::int32_t y = 0; y < leinwand.hoehe(); ++y) {
        for (std::int32_t x = 0; x < leinwand.breite(); ++x) {
            const zolmira::Farbe farbe = leinwand.pixel(x, y);
            pruefen(farbe == 0x000000 || farbe == 0xFFFFFF || farbe == 0x0000FF, "fremde Farbe");
        }
    }

    // Runs that serve less often are abandoned elsewhere.
    zolmira::Leinwand vergleich(optionen.breite, optionen.hoehe);
    zolmira::test::Durchreichung durchreichung(vergleich);
    Umgebung vollstaendig(durchreichung, optionen);
    const std::string vergleichsfehler = laufen(def, vollstaendig);
    if (umgebung.abgebrochen() || vollstaendig.abgebrochen()) return 0;
    pruefen(fehler == vergleichsfehler, "anderer Fehler beim Auslassen: " + fehler);
    const auto pixelzahl =
        static_cast<std::size_t>(leinwand.breite()) * static_cast<std::size_t>(leinwand.hoehe());
    pruefen(std::equal(leinwand.daten(), leinwand.daten() + pixelzahl, vergleich.daten()),
            "andere Pixel beim Auslassen");
    pruefen(leinwand.pinsel().farbe == vergleich.pinsel().farbe, "anderer Pinsel beim Auslassen");
    return 0;
}
