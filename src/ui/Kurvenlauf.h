#pragma once

#include <QString>
#include <string>

#include "engine/Zeichenlauf.h"
#include "platform/Ereignisbedienung.h"
#include "ui/Bild.h"

namespace zolmira {

class TKurven;

// What a drawing run of the main window touches: the window's picture, flags, selection and
// menu mark, the cursor, the event serving and the word display.
class Kurvenlauf final : public Laufumgebung {
  public:
    explicit Kurvenlauf(TKurven& fenster);

    // The picture that Bild holds now; the flip height is the client area's height.
    Zeichenflaeche& flaeche() override;
    // The window's view of the figure.
    Ansicht ansicht() override;
    // "Bild einpassen", or a fit asked for once; never while only the view changed.
    bool einpassen() override;
    void ansichtSetzen(const Ansicht& ansicht) override;
    void auswahlZuruecksetzen() override;
    void abbruchLoeschen() override;
    void beschaeftigtAnzeigen() override;
    void leerlaufHerstellen() override;
    bool wortAnzeigen() override;
    void wortZeigen(const std::string& wort) override;
    void ereignisseBedienen() override;
    bool abbruch() override;
    bool bedienenFaellig() override { return ereignisse_.faellig(); }
    bool faelligNachZeit() override { return ereignisse_.mitAbstand(); }

    Ereignisbedienung& ereignisbedienung() { return ereignisse_; }

  private:
    // The word for the display, converted in pieces with servings between them.
    QString alsText(const std::string& wort);

    TKurven& fenster_;
    Ereignisbedienung ereignisse_;
};

// The drawing run of the picture export, on a surface of its own: it serves the window's
// events and stops at Esc as a drawing run does, and leaves the window's picture, selection
// and word display alone.
class Exportlauf final : public Laufumgebung {
  public:
    Exportlauf(TKurven& fenster, Zeichenflaeche& flaeche);

    Zeichenflaeche& flaeche() override { return flaeche_; }
    // The figure as the window shows it.
    Ansicht ansicht() override;
    void abbruchLoeschen() override;
    void beschaeftigtAnzeigen() override;
    void leerlaufHerstellen() override;
    void ereignisseBedienen() override;
    bool abbruch() override;
    bool bedienenFaellig() override;
    bool faelligNachZeit() override;

  private:
    TKurven& fenster_;
    Zeichenflaeche& flaeche_;
};

}  // namespace zolmira
