#pragma once

namespace zolmira {

// How rewriting and the turtle reach the window system during a drawing run: they serve
// pending events at their fixed points and test the abort flag afterwards. The defaults
// serve nothing and never abort, which is what a run without a window needs.
class Laufsteuerung {
  public:
    virtual ~Laufsteuerung() = default;

    // Called at the fixed points (every 40th rewriting pass, a step at every 40th word
    // position, the end of 65,536 word positions that had none of these).
    // An implementation may decide cheaply that nothing is due yet.
    virtual void ereignisseBedienen() {}
    // Abbruch: asks the run to stop at its next test.
    virtual bool abbruch() { return false; }
};

// How a part of the run ended when it did not fail (failures are Fehler exceptions).
enum class Ausgang { Fertig, Abgebrochen };

}  // namespace zolmira
