#pragma once

#include <optional>

#include "engine/Ansicht.h"
#include "engine/Kurvendefinition.h"

namespace zolmira {

// The box of the figure that the definition's word draws, computed from its rules instead of
// walking the word: the piece that a symbol grows into after n passes, begun at a heading,
// draws the same lines wherever it begins, moved. So each symbol, pass and heading is worked
// out once, and a word of millions of steps is measured from a few hundred pieces.
//
// Only for words that can fail nowhere and whose steps depend on nothing but the heading: the
// axiom and the generators hold just "F", "G", "+", "-", branches "[" ... "]" that close within
// the same word, and characters without an action, and the depth is below 40. Such a walk
// cannot overflow, and its leaves, at the ends of its branches, move with the pieces too.
// The sums run in another order than the walk's, so the box may differ from the measured one
// in the last digits of its doubles, far below a pixel.
//
// None for any other definition, and for one whose pieces are too many to be worth it (headings
// that keep turning further, pass after pass): those are measured by the walk.
std::optional<Ausdehnung> berechneteAusdehnung(const Kurvendefinition& def);

}  // namespace zolmira
