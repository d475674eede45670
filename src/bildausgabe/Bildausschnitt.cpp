#include "bildausgabe/Bildausschnitt.h"

#include <algorithm>

namespace zolmira {

namespace {

__extension__ typedef __int128 Int128;

// How far beyond the picture's pixel centres a 1-pixel stroke through pixel centres can still
// colour a pixel of it: half a pixel of the pixel itself, half a pixel of stroke, and the
// point of a mitred corner, which SVG's default limit of 4 lets reach 2 pixels past the
// corner.
constexpr std::int64_t Rand = 3;

// Whether the box with the opposite corners (x0, y0) and (x1, y1) overlaps the given one:
// nothing of it lies beyond the same edge.
bool ueberlappt(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                const Pixelkasten& kasten) {
    return std::max(x0, x1) >= kasten.links && std::min(x0, x1) <= kasten.rechts &&
           std::max(y0, y1) >= kasten.oben && std::min(y0, y1) <= kasten.unten;
}

// On which side of the line through (x0, y0) and (x1, y1) the point (x, y) lies: 1, -1, or 0
// on it. Differences of 32-bit coordinates need 33 bits, their products 66.
int seite(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t x,
          std::int64_t y) {
    const Int128 kreuz = Int128{x1 - x0} * (y - y0) - Int128{y1 - y0} * (x - x0);
    return (kreuz > 0) - (kreuz < 0);
}

}  // namespace

bool streckeTrifft(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                   const Pixelkasten& kasten) {
    // Separated along an axis of the box: both ends lie beyond the same edge.
    if (!ueberlappt(x0, y0, x1, y1, kasten)) return false;
    // Otherwise only the segment's own line can separate them: it does when all four corners
    // lie strictly on one side of it.
    const int seiten[] = {seite(x0, y0, x1, y1, kasten.links, kasten.oben),
                          seite(x0, y0, x1, y1, kasten.rechts, kasten.oben),
                          seite(x0, y0, x1, y1, kasten.links, kasten.unten),
                          seite(x0, y0, x1, y1, kasten.rechts, kasten.unten)};
    const auto [kleinste, groesste] = std::minmax_element(std::begin(seiten), std::end(seiten));
    return *kleinste <= 0 && *groesste >= 0;
}

Pixelkasten Bildausschnitt::reichweite() {
    return {-Rand, -Rand, std::int64_t{ziel_.breite()} - 1 + Rand,
            std::int64_t{ziel_.hoehe()} - 1 + Rand};
}

void Bildausschnitt::moveTo(std::int32_t x, std::int32_t y) {
    stiftX_ = x;
    stiftY_ = y;
    // A move near the picture goes on at once, as every call of a figure in the picture does;
    // one outside waits for a line that it leads to.
    zugOffen_ = !streckeTrifft(x, y, x, y, reichweite());
    if (!zugOffen_) ziel_.moveTo(x, y);
}

void Bildausschnitt::lineTo(std::int32_t x, std::int32_t y) {
    if (streckeTrifft(stiftX_, stiftY_, x, y, reichweite())) {
        // Of the moves that led here, only the last counts.
        if (zugOffen_) ziel_.moveTo(stiftX_, stiftY_);
        ziel_.lineTo(x, y);
        zugOffen_ = false;
    } else {
        // The target's pen stays where the last call it got left it.
        zugOffen_ = true;
    }
    stiftX_ = x;
    stiftY_ = y;
}

void Bildausschnitt::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (ueberlappt(x1, y1, x2, y2, reichweite())) ziel_.ellipse(x1, y1, x2, y2);
}

}  // namespace zolmira
