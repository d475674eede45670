#pragma once

#include <optional>

#include "engine/Ansicht.h"
#include "engine/Kurvendefinition.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {

// The box of the figure found last, measured or computed from its rules, with the definition
// and the decimal separator it was found for: a fitted run of the same definition again
// (Start once more, a new window size) takes the box from here instead of finding it again.
// Together they decide the box: the word, the start, the steps, the turns, the leaves and how
// arguments read. A run keeps a box only when nothing changed the definition while it was
// measured.
class Kastenspeicher {
  public:
    // The box measured for def and dezimaltrenner; none when the last one was for another.
    std::optional<Ausdehnung> kasten(const Kurvendefinition& def, char dezimaltrenner) const;

    void merken(const Kurvendefinition& def, char dezimaltrenner, const Ausdehnung& ausdehnung);

  private:
    struct Eintrag {
        Kurvendefinition def;
        char dezimaltrenner;
        Ausdehnung ausdehnung;
    };
    std::optional<Eintrag> letzter_;
};

// zeichenlauf, fitting with the box the store holds for the definition as the run begins, if
// any, and keeping the box it measures there.
Ausgang zeichenlauf(const Kurvendefinition& def, Laufumgebung& umgebung,
                    Kastenspeicher& kastenspeicher);

}  // namespace zolmira
