#pragma once

#include <compare>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "leinwand/Leinwand.h"

namespace zolmira::test {

inline constexpr Farbe Schwarz = 0x000000;
inline constexpr Farbe Weiss = 0xFFFFFF;
inline constexpr Farbe Rot = 0x0000FF;
inline constexpr Farbe Blau = 0xFF0000;
inline constexpr Farbe Gruen = 0x008000;

struct Punkt {
    std::int64_t x;
    std::int64_t y;
    auto operator<=>(const Punkt&) const = default;
};
void PrintTo(const Punkt& punkt, std::ostream* aus);

using Punktmenge = std::set<Punkt>;

// The pixels whose colour differs between two canvases of the same size.
Punktmenge geaendertePunkte(const Leinwand& vorher, const Leinwand& nachher);
// The pixels of the given colour.
Punktmenge punkteMitFarbe(const Leinwand& leinwand, Farbe farbe);
// Only the points inside a canvas of the given size.
Punktmenge sichtbar(const std::vector<Punkt>& punkte, std::int64_t breite, std::int64_t hoehe);

// A line drawn by plain stepping: pixel i of n = max(|dx|, |dy|) goes i along the longer axis
// and i * shorter / n, rounded half away from the start, along the other; the end left out.
// Every other pixel (the first on) when gepunktet. Only for moderate lengths.
std::vector<Punkt> referenzlinie(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                                 bool gepunktet = false);

// The rows of a part of the canvas as text, a character per pixel: '.' white, '#' black,
// 'r' red, 'g' green, '?' any other colour.
std::vector<std::string> alsText(const Leinwand& leinwand, std::int32_t links = 0,
                                 std::int32_t oben = 0, std::int32_t rechts = -1,
                                 std::int32_t unten = -1);

// Gives every pixel a different colour, so that a changed pixel cannot hide.
void musterFuellen(Leinwand& leinwand);

// A canvas with a black solid pen at the given mode.
Leinwand leinwandMitStift(std::int32_t breite, std::int32_t hoehe,
                          Stiftstil stil = Stiftstil::Durchgezogen,
                          Stiftmodus modus = Stiftmodus::Kopieren);

}  // namespace zolmira::test
