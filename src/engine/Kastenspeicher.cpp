/*
 * Remembers one box and returns it only for an equal key.
 */
#include "engine/Kastenspeicher.h"

namespace zolmira {

std::optional<Ausdehnung> Kastenspeicher::kasten(const Kurvendefinition& def,
                                                 char dezimaltrenner) const {
    // Every field of the definition counts, so even a changed colour misses.
    if (!letzter_ || letzter_->dezimaltrenner != dezimaltrenner || !(letzter_->def == def)) {
        return std::nullopt;
    }
    return letzter_->ausdehnung;
}

void Kastenspeicher::merken(const Kurvendefinition& def, char dezimaltrenner,
                            const Ausdehnung& ausdehnung) {
    // Replaces the previous entry with copies.
    letzter_ = Eintrag{def, dezimaltrenner, ausdehnung};
}

}  // namespace zolmira
