#include "engine/Zeichenflaeche.h"

namespace zolmira {

void bildLoeschen(Zeichenflaeche& flaeche, Farbe hintergrundfarbe) {
    flaeche.pinselfarbeSetzen(hintergrundfarbe);
    flaeche.fillRect(0, 0, flaeche.breite(), flaeche.hoehe());
}

}  // namespace zolmira
