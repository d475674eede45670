#pragma once

#include <string>

#include "engine/Kurvendefinition.h"
#include "engine/Laufsteuerung.h"
#include "engine/Schildkroete.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

// What a drawing run needs of the window around it. The window, the headless renderer and
// the tests implement it.
class Laufumgebung : public Laufsteuerung, public Zeichenziel {
  public:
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
    virtual char dezimaltrenner() { return systemDezimaltrenner(); }
};

// StartClick's body: the whole drawing run of the current definition. A failed run
// restores the idle state, then raises its Fehler; an abandoned run leaves cursor and
// picture to the abort command that set the flag.
Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung);

}  // namespace zolmira
