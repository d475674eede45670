#include "engine/Zeichenlauf.h"

#include <new>
#include <optional>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Kastenrechnung.h"
#include "engine/Kastenspeicher.h"
#include "engine/Speicherbudget.h"
#include "engine/Wortstrom.h"

namespace zolmira {

namespace {

// The box that a fitted run may take instead of measuring, for the definition as the run
// began: the one kept for it, or the one computed from its rules. Either fits only while the
// definition stays that one: a change served at any point, even one undone by the next, gives
// the walk other steps and turns from there on. So every serving until the fit is done is
// followed by a look at the definition.
class Kastenwahl {
  public:
    explicit Kastenwahl(const Kurvendefinition& def, Kastenspeicher* speicher = nullptr)
        : speicher_(speicher), anfang_(def) {}

    // After a serving of events.
    void bedient(const Kurvendefinition& def) {
        if (!(def == anfang_)) veraendert_ = true;
    }

    // The box without a walk, while the definition has stayed the one the run began with.
    std::optional<Ausdehnung> ohneGang(Laufumgebung& umgebung) {
        if (veraendert_) return std::nullopt;
        const char dezimaltrenner = umgebung.dezimaltrenner();
        if (speicher_ != nullptr) {
            if (auto gespeichert = speicher_->kasten(anfang_, dezimaltrenner)) return gespeichert;
        }
        auto berechnet = berechneteAusdehnung(anfang_);
        if (berechnet) merken(dezimaltrenner, *berechnet);
        return berechnet;
    }

    // Keeps a box found throughout with the definition the run began with.
    void merken(char dezimaltrenner, const Ausdehnung& ausdehnung) {
        if (speicher_ != nullptr && !veraendert_)
            speicher_->merken(anfang_, dezimaltrenner, ausdehnung);
    }

    const Kurvendefinition& anfang() const { return anfang_; }

  private:
    Kastenspeicher* speicher_ = nullptr;
    Kurvendefinition anfang_;
    bool veraendert_ = false;
};

// The run's own control, passed through to the measuring walk with a look at the definition
// after every serving.
class Messsteuerung final : public Laufsteuerung {
  public:
    Messsteuerung(Laufsteuerung& steuerung, const Kurvendefinition& def, Kastenwahl& kaesten)
        : steuerung_(steuerung), def_(def), kaesten_(kaesten) {}

    void ereignisseBedienen() override {
        steuerung_.ereignisseBedienen();
        kaesten_.bedient(def_);
    }
    bool abbruch() override { return steuerung_.abbruch(); }
    bool bedientEreignisse() override { return steuerung_.bedientEreignisse(); }
    bool bedienenFaellig() override { return steuerung_.bedienenFaellig(); }
    bool faelligNachZeit() override { return steuerung_.faelligNachZeit(); }

  private:
    Laufsteuerung& steuerung_;
    const Kurvendefinition& def_;
    Kastenwahl& kaesten_;
};

// Lets the figure with this box fill the surface from now on.
void einpassenIn(const Ausdehnung& ausdehnung, Laufumgebung& umgebung) {
    // A resize served while measuring has replaced the surface: the size is the one now.
    Zeichenflaeche& flaeche = umgebung.flaeche();
    umgebung.ansichtSetzen(
        eingepasst(ausdehnung, flaeche.breite(), flaeche.hoehe(), flaeche.kipphoehe()));
}

// Measures the word of the quelle and lets the figure fill the surface from now on.
Ausgang einpassen(Wortquelle& quelle, const Kurvendefinition& def, Laufumgebung& umgebung,
                  const Zustand& zustand, Kastenwahl& kaesten) {
    Ausdehnung ausdehnung;
    const char dezimaltrenner = umgebung.dezimaltrenner();
    Messsteuerung steuerung(umgebung, def, kaesten);
    if (vermessen(quelle, def, zustand, steuerung, dezimaltrenner, ausdehnung) ==
        Ausgang::Abgebrochen) {
        return Ausgang::Abgebrochen;
    }
    kaesten.merken(dezimaltrenner, ausdehnung);
    einpassenIn(ausdehnung, umgebung);
    return Ausgang::Fertig;
}

// Rewrites the word in memory, pass by pass, shows it if "Speicher anzeigen" is on, walks it
// and gives its memory back. Such a word is measured every time: its passes read the rules
// anew, and the display serves events of its own.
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
        Kastenwahl gemessen(def);
        if (einpassen(quelle, def, umgebung, zustand, gemessen) == Ausgang::Abgebrochen) {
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
// before anything is drawn. Fitting takes the box without a walk where it can; otherwise it
// rewrites twice, once to measure, once to draw: both streams are of the definition as the
// run began, so they make the same word.
Ausgang stroemendLaufen(const Kurvendefinition& def, Laufumgebung& umgebung, const Zustand& zustand,
                        Kastenwahl& kaesten) {
    Wortstrom strom(def, def.Tiefe);
    const bool mitBedienung = umgebung.bedientEreignisse();
    const bool geprueft = strom.argumentePruefen([&] {
        if (!mitBedienung) return true;
        const BelegterSpeicher belegt(strom.gehalten());
        umgebung.ereignisseBedienen();
        kaesten.bedient(def);
        return !umgebung.abbruch();
    });
    if (!geprueft) return Ausgang::Abgebrochen;
    if (umgebung.einpassen()) {
        if (const auto kasten = kaesten.ohneGang(umgebung)) {
            einpassenIn(*kasten, umgebung);
        } else {
            Wortstrom messstrom(kaesten.anfang(), kaesten.anfang().Tiefe);
            if (einpassen(messstrom, def, umgebung, zustand, kaesten) == Ausgang::Abgebrochen) {
                return Ausgang::Abgebrochen;
            }
        }
    }
    return zeichnen(strom, def, zustand, umgebung, umgebung.dezimaltrenner());
}

Ausgang ablaufen(const Kurvendefinition& def, Laufumgebung& umgebung, Kastenwahl& kaesten) {
    umgebung.auswahlZuruecksetzen();
    const Zustand zustand = startzustand(def);
    bildLoeschen(umgebung.flaeche(), def.Hintergrundfarbe);
    umgebung.flaeche().stiftSetzen(def.Zeichenfarbe);
    umgebung.abbruchLoeschen();
    umgebung.beschaeftigtAnzeigen();

    // The display needs the whole word, and from the 40th pass on rewriting serves events
    // between passes; otherwise nothing needs the word in memory.
    const bool stroemen = !umgebung.wortAnzeigen() && def.Tiefe < StromTiefe;
    const Ausgang ausgang = stroemen ? stroemendLaufen(def, umgebung, zustand, kaesten)
                                     : gespeichertLaufen(def, umgebung, zustand);
    if (ausgang == Ausgang::Abgebrochen) return Ausgang::Abgebrochen;
    umgebung.leerlaufHerstellen();
    return Ausgang::Fertig;
}

// The run, its failures restoring the idle state.
Ausgang ablaufenOderAufraeumen(const Kurvendefinition& def, Laufumgebung& umgebung,
                               Kastenwahl& kaesten) {
    try {
        return ablaufen(def, umgebung, kaesten);
    } catch (const Fehler&) {
        umgebung.leerlaufHerstellen();
        throw;
    } catch (const std::bad_alloc&) {
        umgebung.leerlaufHerstellen();
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
}

}  // namespace

char Laufumgebung::dezimaltrenner() { return systemDezimaltrenner(); }

Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Zeichenflaeche& flaeche, Laufsteuerung& steuerung, char dezimaltrenner) {
    Flaechenlauf lauf(flaeche, steuerung);
    return zeichnen(wort, def, zustand, lauf, dezimaltrenner);
}

Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung) {
    Kastenwahl kaesten(def);
    return ablaufenOderAufraeumen(def, umgebung, kaesten);
}

Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung,
                    Kastenspeicher& kastenspeicher) {
    Kastenwahl kaesten(def, &kastenspeicher);
    return ablaufenOderAufraeumen(def, umgebung, kaesten);
}

}  // namespace zolmira
