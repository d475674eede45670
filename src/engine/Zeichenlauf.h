#pragma once

#include <optional>
#include <string>

#include "engine/Kurvendefinition.h"
#include "engine/Laufsteuerung.h"
#include "engine/Schildkroete.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

// A run on one surface that nothing replaces, without a window: nothing to hide, no events
// to serve, never aborted. The renderer, the figures of the About window, the benchmarks and
// the tests draw this way. The decimal separator is the system's unless one is given. A run
// given a Laufsteuerung serves and aborts through it instead, as the tests count and stop
// runs.
class Flaechenlauf final : public Laufumgebung {
  public:
    explicit Flaechenlauf(Zeichenflaeche& flaeche,
                          std::optional<char> dezimaltrenner = std::nullopt)
        : flaeche_(flaeche), dezimaltrenner_(dezimaltrenner) {}
    Flaechenlauf(Zeichenflaeche& flaeche, Laufsteuerung& steuerung,
                 std::optional<char> dezimaltrenner = std::nullopt)
        : flaeche_(flaeche), steuerung_(&steuerung), dezimaltrenner_(dezimaltrenner) {}

    Zeichenflaeche& flaeche() override { return flaeche_; }
    Ansicht ansicht() override { return ansicht_; }
    void ereignisseBedienen() override {
        if (steuerung_ != nullptr) steuerung_->ereignisseBedienen();
    }
    bool abbruch() override { return steuerung_ != nullptr && steuerung_->abbruch(); }
    bool bedientEreignisse() override {
        return steuerung_ != nullptr && steuerung_->bedientEreignisse();
    }
    bool bedienenFaellig() override {
        return steuerung_ == nullptr || steuerung_->bedienenFaellig();
    }
    bool faelligNachZeit() override {
        return steuerung_ != nullptr && steuerung_->faelligNachZeit();
    }
    char dezimaltrenner() override { return dezimaltrenner_.value_or(systemDezimaltrenner()); }
    bool einpassen() override { return einpassen_; }
    void ansichtSetzen(const Ansicht& ansicht) override { ansicht_ = ansicht; }

    // The runs from now on fit the figure into the surface.
    void einpassenEinschalten() { einpassen_ = true; }

  private:
    Zeichenflaeche& flaeche_;
    Laufsteuerung* const steuerung_ = nullptr;
    std::optional<char> dezimaltrenner_;
    bool einpassen_ = false;
    Ansicht ansicht_;
};

// The drawing pass on one surface that nothing replaces.
Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Zeichenflaeche& flaeche, Laufsteuerung& steuerung, char dezimaltrenner);

// StartClick's body: the whole drawing run of the current definition. A failed run
// restores the idle state, then raises its Fehler; an abandoned run leaves cursor and
// picture to the abort command that set the flag.
Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung);

}  // namespace zolmira
