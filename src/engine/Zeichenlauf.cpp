#include "engine/Zeichenlauf.h"

#include <new>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"

namespace zolmira {

namespace {

// The surface of the run as the turtle sees it: every operation asks the environment for
// the surface anew, because a resize served during the run replaces it.
class Laufflaeche final : public Weiterleitungsflaeche {
  public:
    explicit Laufflaeche(Laufumgebung& umgebung) : umgebung_(umgebung) {}

  protected:
    Zeichenflaeche& ziel() override { return umgebung_.flaeche(); }

  private:
    Laufumgebung& umgebung_;
};

Ausgang ablaufen(const Kurvendefinition& def, Laufumgebung& umgebung) {
    umgebung.auswahlZuruecksetzen();
    std::string wort = def.Axiom;
    const Zustand zustand = startzustand(def);
    Laufflaeche flaeche(umgebung);
    bildLoeschen(flaeche, def.Hintergrundfarbe);
    flaeche.stiftSetzen(def.Zeichenfarbe);
    umgebung.abbruchLoeschen();
    umgebung.beschaeftigtAnzeigen();

    if (ersetzen(def, wort, umgebung) == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    if (umgebung.wortAnzeigen()) umgebung.wortZeigen(wort);
    const char dezimaltrenner = umgebung.dezimaltrenner();
    if (zeichnen(wort, def, zustand, flaeche, umgebung, dezimaltrenner) == Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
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
