// Reading a definition file of any bytes, the size rule and the take-over. The lines are
// checked against a plain byte-by-byte splitter; a definition that was taken over must come
// back unchanged from a file written and read again.

#include "files/Definitionsdatei.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Befund.h"
#include "engine/Fehler.h"
#include "engine/Kurvendefinition.h"

namespace {

namespace fs = std::filesystem;
using zolmira::Kurvendefinition;
using zolmira::Zeilen;
using zolmira::fuzz::pruefen;

// CR, LF, CR LF and LF CR (two breaks) end a line, NUL ends the text, a break at the very
// end starts no line.
Zeilen erwarteteZeilen(const std::string& bytes) {
    Zeilen zeilen;
    std::string zeile;
    bool offen = false;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        const char zeichen = bytes[i];
        if (zeichen == '\r' || zeichen == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
            if (zeichen == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            zeile += zeichen;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(zeile);
    return zeilen;
}

// In memory where there is such a file system: every input writes two files. Removed when
// the fuzzer ends normally.
class Arbeitsordner {
  public:
    Arbeitsordner() {
        std::error_code fehler;
        const fs::path wurzel =
            fs::is_directory("/dev/shm", fehler) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string muster = (wurzel / "zolmira-fuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) zolmira::fuzz::befund("kein Arbeitsordner");
        pfad_ = muster;
    }
    ~Arbeitsordner() {
        std::error_code ignoriert;
        fs::remove_all(pfad_, ignoriert);
    }
    const fs::path& pfad() const { return pfad_; }

  private:
    fs::path pfad_;
};

const fs::path& arbeitsordner() {
    static const Arbeitsordner ordner;
    return ordner.pfad();
}

Kurvendefinition vorbelegt() {
    Kurvendefinition def;
    zolmira::startwerteSetzen(def, 700, 580);
    def.Blaetter = true;
    def.Hintergrundfarbe = 0x123456;
    return def;
}

// The take-over failed at a number line: the words and the numbers before it are the file's,
// that number and the rest keep their values, the colours and Blaetter are untouched.
void teilweiseUebernommenPruefen(const Kurvendefinition& def, const Zeilen& zeilen,
                                 const std::string& meldung) {
    const Kurvendefinition vorher = vorbelegt();
    pruefen(def.Axiom == zeilen[0] && def.GeneratorG == zeilen[1] && def.GeneratorZ == zeilen[7],
            "Wörter nicht übernommen");
    const std::int32_t Kurvendefinition::*zahlfelder[] = {
        &Kurvendefinition::XStart, &Kurvendefinition::YStart,   &Kurvendefinition::Tiefe,
        &Kurvendefinition::Laenge, &Kurvendefinition::Richtung, &Kurvendefinition::Winkelzuwachs};
    bool gescheitert = false;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string& zeile = zeilen[8 + k];
        if (!gescheitert) {
            try {
                pruefen(def.*zahlfelder[k] == zolmira::zahlUmwandeln(zeile),
                        "Zahl vor der fehlerhaften Zeile nicht übernommen");
                continue;
            } catch (const zolmira::Fehler& fehler) {
                pruefen(meldung == fehler.what(), "Meldung: " + meldung);
                gescheitert = true;
            }
        }
        pruefen(def.*zahlfelder[k] == vorher.*zahlfelder[k], "Zahl ab der Fehlerzeile verändert");
    }
    pruefen(gescheitert, "Fehler ohne fehlerhafte Zeile: " + meldung);
    pruefen(def.Blaetter && def.Hintergrundfarbe == vorher.Hintergrundfarbe &&
                def.Zeichenfarbe == vorher.Zeichenfarbe,
            "Farben oder Blätter verändert");
}

void zurueckGelesenPruefen(const Kurvendefinition& def) {
    const fs::path datei = arbeitsordner() / "zurueck.txt";
    Zeilen geschrieben;
    zolmira::definitionSchreiben(datei, def, geschrieben);
    std::size_t bytes = 28;
    for (const std::string& zeile : geschrieben) bytes += zeile.size();
    pruefen(fs::file_size(datei) == bytes, "Dateigröße nach dem Schreiben");
    Zeilen gelesen;
    zolmira::definitionLesen(datei, gelesen);
    pruefen(gelesen == geschrieben, "andere Zeilen zurückgelesen");
    Kurvendefinition zurueck = vorbelegt();
    zolmira::zeilenInDefinition(gelesen, zurueck);
    pruefen(zurueck == def, "andere Definition zurückgelesen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    const fs::path datei = arbeitsordner() / "eingabe.txt";
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;

    Zeilen defZeilen{"alter Inhalt"};
    zolmira::definitionLesen(datei, defZeilen);
    // The reader keeps at most one line more than a definition has, and stops reading in it:
    // of the 15th line only its beginning may be there.
    Zeilen erwartet = erwarteteZeilen(bytes);
    if (erwartet.size() > 15) erwartet.resize(15);
    pruefen(defZeilen.size() == erwartet.size(), "Zeilenzahl weicht ab");
    for (std::size_t zeile = 0; zeile < defZeilen.size(); ++zeile) {
        pruefen(zeile < 14 ? defZeilen[zeile] == erwartet[zeile]
                           : erwartet[zeile].starts_with(defZeilen[zeile]),
                "Zeilen weichen ab");
    }
    pruefen(zolmira::groesseStimmt(defZeilen) == (defZeilen.size() == 14), "Größenregel");
    if (!zolmira::groesseStimmt(defZeilen)) return 0;

    Kurvendefinition def = vorbelegt();
    try {
        zolmira::zeilenInDefinition(defZeilen, def);
    } catch (const zolmira::Fehler& fehler) {
        teilweiseUebernommenPruefen(def, defZeilen, fehler.what());
        return 0;
    }
    zurueckGelesenPruefen(def);
    return 0;
}
