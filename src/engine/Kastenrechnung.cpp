/*
 * Gets a figure's box by having Stueckrechnung expand the axiom relative to the origin, then
 * moving the result to the start point.
 */
#include "engine/Kastenrechnung.h"

#include <algorithm>
#include <cstdint>

#include "engine/Stueckrechnung.h"
#include "engine/Wortstrom.h"

namespace zolmira {

std::optional<Ausdehnung> berechneteAusdehnung(const Kurvendefinition& def) {
    if (def.Tiefe >= StromTiefe) return std::nullopt;
    Stueckrechnung rechnung(def, {def.Laenge, def.Winkelzuwachs, def.Blaetter});
    // A negative depth counts as 0 passes, leaving the axiom itself.
    const Stueck wort = rechnung.folge(def.Axiom, std::max(def.Tiefe, 0), def.Richtung);
    if (!wort.moeglich) return std::nullopt;
    Ausdehnung ausdehnung;
    // A word without lines yields a default Ausdehnung, not nullopt, which means "not computable
    // here".
    if (!wort.linien.leer()) {
        const long double x = def.XStart;
        const long double y = def.YStart;
        ausdehnung.aufnehmen(static_cast<double>(x + wort.linien.links),
                             static_cast<double>(y + wort.linien.unten));
        ausdehnung.aufnehmen(static_cast<double>(x + wort.linien.rechts),
                             static_cast<double>(y + wort.linien.oben));
    }
    return ausdehnung;
}

}  // namespace zolmira
