#include "engine/Zeichenlauf.h"

#include <new>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {

namespace {

Ausgang ablaufen(const Kurvendefinition& def, Laufumgebung& umgebung) {
    umgebung.auswahlZuruecksetzen();
    std::string wort = def.Axiom;
    const Zustand zustand = startzustand(def);
    bildLoeschen(umgebung.flaeche(), def.Hintergrundfarbe);
    umgebung.flaeche().stiftSetzen(def.Zeichenfarbe);
    umgebung.abbruchLoeschen();
    umgebung.beschaeftigtAnzeigen();

    if (ersetzen(def, wort, umgebung) == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    if (umgebung.wortAnzeigen()) {
        // The display serves events while it is open.
        const BelegterSpeicher belegt(wort.capacity());
        umgebung.wortZeigen(wort);
    }
    const char dezimaltrenner = umgebung.dezimaltrenner();
    if (zeichnen(wort, def, zustand, umgebung, umgebung, dezimaltrenner) == Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
    if (wortFreigeben(wort, umgebung) == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    umgebung.leerlaufHerstellen();
    return Ausgang::Fertig;
}

}  // namespace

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
