#pragma once

// Leaving out a piece of the word that changes nothing a picture shows: which pixels the
// piece's points convert to, whether they can show, and where the turtle stands after the
// piece, bit for bit as if it had walked it. Internal to the engine.

#include <cstdint>
#include <optional>

#include "engine/Ansicht.h"
#include "engine/Stueckrechnung.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

// How turtle points become pixels on a surface.
struct Bildabbildung {
    Ansicht ansicht;
    std::int32_t kipphoehe = 0;
};

// The pixels that the points of a box convert to, rounded, each point's pixel within, when the
// box's sums of up to schritte steps may have lost some of their last digits. Lines between the
// points and the leaves among them set only pixels within. None when a point may convert beyond
// the 32-bit range.
std::optional<Pixelkasten> bildpunkte(const Kasten& kasten, std::uint64_t schritte,
                                      const Bildabbildung& abbildung);

enum class Sichtbarkeit {
    Unsichtbar,  // nothing of it lies in what shows
    Teilweise,
    Ganz  // all of it does
};

// Where pixels lie on a surface that shows sichtbar.
Sichtbarkeit sichtbarkeit(const Pixelkasten& bildpunkte, const Pixelkasten& sichtbar);

// Where the walk needs no walking, on one axis: while every point of a piece keeps within the
// binade of its start wert (the values of the same sign and power of two), every sum of the
// walk rounds to the same grid, so each step moves by its own value rounded to the grid,
// wherever it begins, and those add up exactly. von and bis are the piece's extent from its
// start on this axis, the sums of up to schritte steps. Returns the grid's binade, as the
// exponent of wert; none when the piece may leave it.
std::optional<int> gemeinsameBinade(long double wert, long double von, long double bis,
                                    std::uint64_t schritte);

// wert moved along weg on one axis, as the walk's sums take it, within the binade exponent
// that gemeinsameBinade found. None when a step lies halfway between two points of the grid,
// which would round by the position, and for a way not counted.
std::optional<long double> imGitterGegangen(long double wert, int exponent, const Schrittliste& weg,
                                            bool waagerecht, Stueckrechnung& rechnung);

}  // namespace zolmira
