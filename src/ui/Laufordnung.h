#pragma once

#include <functional>

namespace zolmira {

// How the main window's drawing runs nest, restart and stop. A run serves events at the
// points that engine/Laufsteuerung.h lists, and a command served there may start a run,
// abort, or open the parameter dialog, whose OK starts one:
// - A start inside a run runs a complete inner run, after which the interrupted run goes on.
// - Runs nest no deeper than two. A start inside the inner run asks that run to begin anew at
//   its next abort test instead of nesting a third: dragging the frame sends a size
//   notification at every serving, and each would nest a run with its own word until the
//   stack or the memory ran out.
// - Abbruch asks the run in progress to stop at its next abort test. Every run clears it at
//   its start; a start inside the inner run clears it as the nested run would have, and an
//   abort given after such a start stops both runs for good.
// - While the parameter dialog's OK or Übernehmen draws, a second OK starts nothing, an
//   Übernehmen makes the run begin anew, and the dialog's Cancel, Escape and close box ask
//   for the abort instead of closing it.
// What a waiting run keeps in memory counts against the budget of a run started meanwhile
// (BelegterSpeicher, engine/Speicherbudget.h).
class Laufordnung {
  public:
    // Runs the drawing run under these rules.
    void starten(const std::function<void()>& lauf);

    // Asks the innermost run in progress to begin anew at its next abort test, as a start
    // inside the inner run does.
    void neuBeginnen() {
        abbruch_ = false;
        neustart_ = true;
    }
    void abbrechen() { abbruch_ = true; }
    void abbruchLoeschen() { abbruch_ = false; }
    bool abgebrochen() const { return abbruch_; }
    // Whether a run is in progress, so that work done between events can wait for its end.
    bool laeuft() const { return laufende_ > 0; }
    // What a run tests after serving events: an abort, or a request to begin anew.
    bool laufBeenden() const { return abbruch_ || neustart_; }

    // Runs the OK or Übernehmen of the parameter dialog, which okLaeuft() tells while it
    // draws.
    void okAusfuehren(const std::function<void()>& ok);
    bool okLaeuft() const { return okLauf_; }

  private:
    static constexpr int HoechsteSchachtelung = 2;

    // Runs in progress, the outer one included.
    int laufende_ = 0;
    bool neustart_ = false;
    bool abbruch_ = false;
    bool okLauf_ = false;
};

}  // namespace zolmira
