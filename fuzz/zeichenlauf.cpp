// A whole drawing run from any 14-line definition on a small raster canvas: rewriting with a
// low memory budget, then the turtle. Bytes behind a NUL (which ends the file's text) choose
// the canvas size, the leaves and the decimal separator. A run must end drawn, abandoned or
// with one of the engine's German errors, and must not touch memory outside the canvas.

#include "engine/Zeichenlauf.h"

#include <algorithm>
#include <cstdint>
#include <string>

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
    Umgebung(zolmira::Leinwand& leinwand, const Optionen& optionen)
        : leinwand_(leinwand), optionen_(optionen) {}

    zolmira::Zeichenflaeche& flaeche() override { return leinwand_; }
    void ereignisseBedienen() override { ++bedient_; }
    bool abbruch() override {
        return bedient_ >= kLetzteBedienung ||
               (optionen_.abbrechenBei != 0 && bedient_ >= optionen_.abbrechenBei);
    }
    char dezimaltrenner() override { return optionen_.dezimaltrenner; }

  private:
    zolmira::Leinwand& leinwand_;
    const Optionen& optionen_;
    int bedient_ = 0;
};

bool bekannterFehler(const std::string& text) {
    namespace t = zolmira::fehlertext;
    for (const char* bekannt : {t::Bereichspruefung, t::Arbeitsspeicher, t::DivisionDurchNull,
                                t::UngueltigeOperation, t::Ueberlauf}) {
        if (text == bekannt) return true;
    }
    return text.starts_with("'") && text.ends_with("' ist kein gültiger Gleitkommawert");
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
    try {
        zolmira::zeichenlauf(def, umgebung);
    } catch (const zolmira::Fehler& fehler) {
        pruefen(bekannterFehler(fehler.what()),
                std::string("unbekannter Fehler: ") + fehler.what());
    }
    // Only the line colour, the leaves' red and the background can be on the canvas.
    for (std::int32_t y = 0; y < leinwand.hoehe(); ++y) {
        for (std::int32_t x = 0; x < leinwand.breite(); ++x) {
            const zolmira::Farbe farbe = leinwand.pixel(x, y);
            pruefen(farbe == 0x000000 || farbe == 0xFFFFFF || farbe == 0x0000FF, "fremde Farbe");
        }
    }
    return 0;
}
