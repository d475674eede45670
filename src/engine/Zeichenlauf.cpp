#include "engine/Zeichenlauf.h"

#include <new>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"

namespace zolmira {

namespace {

// The surface of the run as the turtle sees it: every operation asks the environment for
// the surface anew, because a resize served during the run replaces it.
class Laufflaeche : public Zeichenflaeche {
  public:
    explicit Laufflaeche(Laufumgebung& umgebung) : umgebung_(umgebung) {}

    std::int32_t breite() override { return umgebung_.flaeche().breite(); }
    std::int32_t hoehe() override { return umgebung_.flaeche().hoehe(); }
    std::int32_t kipphoehe() override { return umgebung_.flaeche().kipphoehe(); }
    void stiftSetzen(Farbe farbe) override { umgebung_.flaeche().stiftSetzen(farbe); }
    void pinselfarbeSetzen(Farbe farbe) override { umgebung_.flaeche().pinselfarbeSetzen(farbe); }
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override {
        umgebung_.flaeche().fillRect(links, oben, rechts, unten);
    }
    void moveTo(std::int32_t x, std::int32_t y) override { umgebung_.flaeche().moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { umgebung_.flaeche().lineTo(x, y); }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        umgebung_.flaeche().ellipse(x1, y1, x2, y2);
    }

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
