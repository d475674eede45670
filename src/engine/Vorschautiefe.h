#pragma once

#include <cstdint>
#include <optional>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// The most symbols that the word of a small picture of a figure may have: rewriting and
// drawing it then take a few milliseconds.
inline constexpr std::uint64_t VorschauHoechstsymbole = 200000;

// The depth at which a small picture of the figure is drawn: the definition's own depth,
// lowered until its word, and every word on the way to it, has at most `hoechstens` symbols
// (the words on the way are built too, so a word that shrinks after a larger one does not
// make the picture cheap), and no deeper than the growth table counts (WachstumHoechsttiefe).
// A depth of 0 or less stays as it is when the start word is short enough. Empty when even
// the start word is longer.
//
// The passes are counted without building the word. Where they cannot be counted (a symbol
// behind an argument sign), the word is built pass by pass for as long as the next pass
// cannot outgrow the bound; a pass that fails raises its Fehler, as the drawing would.
std::optional<std::int32_t> vorschautiefe(const Kurvendefinition& def,
                                          std::uint64_t hoechstens = VorschauHoechstsymbole);

}  // namespace zolmira
