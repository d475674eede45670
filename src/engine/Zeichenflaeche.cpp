/*
 * Builds batch drawing and clearing from a surface's own virtual calls, so any implementation gets
 * both.
 */
#include "engine/Zeichenflaeche.h"

namespace zolmira {

void Zeichenflaeche::schritteZeichnen(std::span<const Schritt> schritte) {
    for (const Schritt& schritt : schritte) {
        // lineTo starts at the pen position, so steps need not join up.
        moveTo(schritt.vonX, schritt.vonY);
        if (schritt.linie) {
            lineTo(schritt.nachX, schritt.nachY);
        } else {
            moveTo(schritt.nachX, schritt.nachY);
        }
    }
}

void bildLoeschen(Zeichenflaeche& flaeche, Farbe hintergrundfarbe) {
    flaeche.pinselfarbeSetzen(hintergrundfarbe);
    // Exclusive edges: width 100 fills columns 0 to 99.
    flaeche.fillRect(0, 0, flaeche.breite(), flaeche.hoehe());
}

}  // namespace zolmira
