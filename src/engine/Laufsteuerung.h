#pragma once

#include <cstddef>
#include <string>

#include "engine/Ansicht.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

// A word whose fixed points are far apart, or a word that has none, would keep the window
// frozen for as long as it takes to get through it: minutes for a few hundred million
// symbols. So rewriting serves events after a pass once this many symbols were read and
// written since the last serving, and the turtle at the end of each stretch of this many
// word positions that had no serving.
inline constexpr std::size_t FreieStrecke = 65536;

// Work on a large word, in characters read, written, converted or given back, after which a
// run serves events at the latest: a pass over hundreds of millions of symbols takes seconds.
inline constexpr std::size_t GrosserAbschnitt = std::size_t{1} << 22;

// How rewriting and the turtle reach the window system during a drawing run: they serve
// pending events at their fixed points and test the abort flag afterwards. The defaults
// serve nothing and never abort, which is what a run without a window needs.
//
// Every place where a run serves events, each time with the memory it holds recorded as
// BelegterSpeicher:
// - rewriting a stored word (Ersetzung.cpp): after every 40th pass; after a pass that ends a
//   FreieStrecke of symbols read and written; inside a pass over a word of more than
//   GrosserAbschnitt symbols, between its pieces of counting, writing and comparing; between
//   the pieces in which a large word is given back (wortFreigeben, also after the walk);
// - streaming (Zeichenlauf.cpp, Wortstrom.cpp, Baumstrom.cpp): while the argument signs are
//   checked before drawing, after every GrosserAbschnitt characters read at all levels; during
//   the walk after GrosserAbschnitt of the stream's own work without a serving of the turtle;
// - the turtle (Schildkroete.cpp): at a step at every 40th word position when a serving is
//   due (asked at every 16th such step where that is a matter of time), at the end of every
//   FreieStrecke positions that had no serving, and, when a serving is due, after pieces
//   left out that carried it past the end of such a stretch;
// - the window's display of the word (ui): between the GrosserAbschnitt pieces in which it
//   converts the word, and while the display is open.
// A command served there may change the definition, the abort flag, a restart request and
// the surface with its flip height (the window may have been resized), so the run reads them
// anew after each serving: rewriting the generators at each pass (a word that stayed as it
// was is rewritten again), the turtle the step length, the angle step, the leaves, the
// surface and the flip height, and abbruch() the flag and the request. The depth stays the
// one the run started with.
class Laufsteuerung {
  public:
    virtual ~Laufsteuerung() = default;

    // Called at the fixed points (every 40th rewriting pass, a step at every 40th word
    // position) and after a FreieStrecke without them.
    // An implementation may decide cheaply that nothing is due yet.
    virtual void ereignisseBedienen() {}
    // Abbruch: asks the run to stop at its next test. Only a command served in
    // ereignisseBedienen can set it, so the turtle tests it right after a serving and nowhere
    // else.
    virtual bool abbruch() { return false; }
    // Whether the run has events to serve at all. A run without a window answers false: its
    // turtle then passes its fixed points by, and with them the abort tests.
    virtual bool bedientEreignisse() { return true; }
    // Whether a serving now would serve anything. The turtle passes a fixed point by when it
    // would not, keeping its steps for the surface and skipping the abort test, since nothing
    // could have set the flag; an implementation that decides by time answers here.
    virtual bool bedienenFaellig() { return true; }
    // Whether bedienenFaellig answers by the time since the last serving alone, so that a
    // serving a few microseconds of walking later serves the same: the turtle then asks only
    // at every 16th fixed point. One that answers by anything else is asked at each.
    virtual bool faelligNachZeit() { return false; }
};

// What a drawing run needs of the window around it: the servings above, where it draws and
// how the figure lies there, and the steps of the run's frame. The window, the headless
// renderer and the tests implement it; rewriting and the measuring walk need only its
// servings. The surface and the view are fetched anew after every serving: a resize served
// there replaces the window's picture, a zoom changes the view, and nothing else can change
// either meanwhile.
class Laufumgebung : public Laufsteuerung {
  public:
    virtual Zeichenflaeche& flaeche() = 0;
    virtual Ansicht ansicht() { return {}; }

    // Auswahl := no selection.
    virtual void auswahlZuruecksetzen() {}
    virtual void abbruchLoeschen() {}
    // Busy cursor over all windows, then the picture hidden.
    virtual void beschaeftigtAnzeigen() {}
    // Normal cursor, picture shown.
    virtual void leerlaufHerstellen() {}
    // The check mark of "Speicher anzeigen".
    virtual bool wortAnzeigen() { return false; }
    // Shows the rewritten word and returns when its box is closed.
    virtual void wortZeigen(const std::string& /*wort*/) {}
    // The system's decimal separator unless an implementation names another.
    virtual char dezimaltrenner();
    // Whether the run fits the figure into the surface ("Bild einpassen"): it measures the
    // word first and draws it with the view that eingepasst finds.
    virtual bool einpassen() { return false; }
    // The view that fitting found; ansicht() answers it from now on.
    virtual void ansichtSetzen(const Ansicht& /*ansicht*/) {}
};

// How a part of the run ended when it did not fail (failures are Fehler exceptions).
enum class Ausgang { Fertig, Abgebrochen };

}  // namespace zolmira
