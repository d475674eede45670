#include "engine/Zeichenlauf.h"

#include <new>
#include <optional>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"
#include "engine/Wortstrom.h"

namespace zolmira {

namespace {

// Measures the word of the quelle and lets the figure fill the surface from now on.
Ausgang einpassen(Wortquelle& quelle, const Kurvendefinition& def, Laufumgebung& umgebung,
                  const Zustand& zustand) {
    Ausdehnung ausdehnung;
    if (vermessen(quelle, def, zustand, umgebung, umgebung.dezimaltrenner(), ausdehnung) ==
        Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
    // A resize served while measuring has replaced the surface: the size is the one now.
    Zeichenflaeche& flaeche = umgebung.flaeche();
    umgebung.ansichtSetzen(
        eingepasst(ausdehnung, flaeche.breite(), flaeche.hoehe(), flaeche.kipphoehe()));
    return Ausgang::Fertig;
}

// Rewrites the word in memory, pass by pass, shows it if "Speicher anzeigen" is on, walks it
// and gives its memory back.
Ausgang gespeichertLaufen(const Kurvendefinition& def, Laufumgebung& umgebung,
                          const Zustand& zustand) {
    std::string wort = def.Axiom;
    if (ersetzen(def, wort, umgebung) == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    if (umgebung.wortAnzeigen()) {
        // The display serves events while it is open.
        const BelegterSpeicher belegt(wort.capacity());
        umgebung.wortZeigen(wort);
    }
    if (umgebung.einpassen()) {
        GespeichertesWort quelle(wort);
        if (einpassen(quelle, def, umgebung, zustand) == Ausgang::Abgebrochen) {
            return Ausgang::Abgebrochen;
        }
    }
    const char dezimaltrenner = umgebung.dezimaltrenner();
    if (zeichnen(wort, def, zustand, umgebung, dezimaltrenner) == Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
    return wortFreigeben(wort, umgebung);
}

// Rewrites and walks together, without the word in memory; the errors of rewriting come
// before anything is drawn. Fitting rewrites twice, once to measure, once to draw: both
// streams copy the definition now, so they make the same word.
Ausgang stroemendLaufen(const Kurvendefinition& def, Laufumgebung& umgebung,
                        const Zustand& zustand) {
    Wortstrom strom(def, def.Tiefe);
    std::optional<Wortstrom> messstrom;
    if (umgebung.einpassen()) messstrom.emplace(def, def.Tiefe);
    const bool mitBedienung = umgebung.bedientEreignisse();
    const bool geprueft = strom.argumentePruefen([&] {
        if (!mitBedienung) return true;
        const BelegterSpeicher belegt(strom.gehalten());
        umgebung.ereignisseBedienen();
        return !umgebung.abbruch();
    });
    if (!geprueft) return Ausgang::Abgebrochen;
    if (messstrom && einpassen(*messstrom, def, umgebung, zustand) == Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
    return zeichnen(strom, def, zustand, umgebung, umgebung.dezimaltrenner());
}

Ausgang ablaufen(const Kurvendefinition& def, Laufumgebung& umgebung) {
    umgebung.auswahlZuruecksetzen();
    const Zustand zustand = startzustand(def);
    bildLoeschen(umgebung.flaeche(), def.Hintergrundfarbe);
    umgebung.flaeche().stiftSetzen(def.Zeichenfarbe);
    umgebung.abbruchLoeschen();
    umgebung.beschaeftigtAnzeigen();

    // The display needs the whole word, and from the 40th pass on rewriting serves events
    // between passes; otherwise nothing needs the word in memory.
    const bool stroemen = !umgebung.wortAnzeigen() && def.Tiefe < StromTiefe;
    const Ausgang ausgang = stroemen ? stroemendLaufen(def, umgebung, zustand)
                                     : gespeichertLaufen(def, umgebung, zustand);
    if (ausgang == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    umgebung.leerlaufHerstellen();
    return Ausgang::Fertig;
}

}  // namespace

char Laufumgebung::dezimaltrenner() { return systemDezimaltrenner(); }

Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Zeichenflaeche& flaeche, Laufsteuerung& steuerung, char dezimaltrenner) {
    Flaechenlauf lauf(flaeche, steuerung);
    return zeichnen(wort, def, zustand, lauf, dezimaltrenner);
}

Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung) {
    try {
        return ablaufen(def, umgebung);
    } catch (const Fehler&) {
        umgebung.leerlaufHerstellen();
        throw;
    } catch (const std::bad_alloc&) {
        umgebung.leerlaufHerstellen();
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
}

}  // namespace zolmira
