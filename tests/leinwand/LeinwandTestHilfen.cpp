/*
 * Supplies the measuring tools for the canvas tests. Canvases are turned into sets of points or
 * rows of text that can be compared as a whole, and an independent, simple line calculation
 * provides the expected points. A typical check draws on a canvas, collects the changed points and
 * compares them with the visible part of the reference line.
 */
#include "LeinwandTestHilfen.h"

#include <cstdlib>

namespace zolmira::test {

void PrintTo(const Punkt& punkt, std::ostream* aus) {
    *aus << "(" << punkt.x << ", " << punkt.y << ")";
}

// Both canvases must have the same size, since the loops follow vorher only. The comparison goes
// through pixel(), so a difference in the top byte alone does not show up.
Punktmenge geaendertePunkte(const Leinwand& vorher, const Leinwand& nachher) {
    Punktmenge punkte;
    for (std::int32_t y = 0; y < vorher.hoehe(); ++y) {
        for (std::int32_t x = 0; x < vorher.breite(); ++x) {
            if (vorher.pixel(x, y) != nachher.pixel(x, y)) punkte.insert({x, y});
        }
    }
    return punkte;
}

Punktmenge punkteMitFarbe(const Leinwand& leinwand, Farbe farbe) {
    Punktmenge punkte;
    for (std::int32_t y = 0; y < leinwand.hoehe(); ++y) {
        for (std::int32_t x = 0; x < leinwand.breite(); ++x) {
            if (leinwand.pixel(x, y) == farbe) punkte.insert({x, y});
        }
    }
    return punkte;
}

// The set also sorts the points and merges duplicates, so drawing order and repeated points play
// no part in a comparison.
Punktmenge sichtbar(const std::vector<Punkt>& punkte, std::int64_t breite, std::int64_t hoehe) {
    Punktmenge innen;
    for (const Punkt& p : punkte) {
        if (p.x >= 0 && p.x < breite && p.y >= 0 && p.y < hoehe) innen.insert(p);
    }
    return innen;
}

std::vector<std::string> alsText(const Leinwand& leinwand, std::int32_t links, std::int32_t oben,
                                 std::int32_t rechts, std::int32_t unten) {
    // A negative right or bottom bound stands for the canvas edge. The other bounds are not
    // clipped: a position outside the canvas reads as 0 and would appear as '#'.
    if (rechts < 0) rechts = leinwand.breite();
    if (unten < 0) unten = leinwand.hoehe();
    std::vector<std::string> zeilen;
    for (std::int32_t y = oben; y < unten; ++y) {
        std::string zeile;
        for (std::int32_t x = links; x < rechts; ++x) {
            switch (leinwand.pixel(x, y)) {
                case Weiss:
                    zeile += '.';
                    break;
                case Schwarz:
                    zeile += '#';
                    break;
                case Rot:
                    zeile += 'r';
                    break;
                case Gruen:
                    zeile += 'g';
                    break;
                default:
                    zeile += '?';
            }
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

std::vector<Punkt> referenzlinie(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                                 bool gepunktet) {
    // From (10, 10) to (13, 11), n is 3. The side step is (2 * 1 * 1 + 3) / 6 = 0 at i = 1 and (2
    // * 2 * 1 + 3) / 6 = 1 at i = 2, giving (10, 10), (11, 10), (12, 11). With equal end points n
    // is 0, and the loop never reaches the division.
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    const bool xLaenger = std::abs(dx) >= std::abs(dy);
    std::vector<Punkt> punkte;
    for (std::int64_t i = 0; i < n; i += gepunktet ? 2 : 1) {
        const auto nebenan = [&](std::int64_t d) {
            // The amount is rounded before the sign is applied, so mirrored lines give mirrored
            // points.
            const std::int64_t betrag = (2 * i * std::abs(d) + n) / (2 * n);
            return d < 0 ? -betrag : betrag;
        };
        const auto entlang = [&](std::int64_t d) { return d < 0 ? -i : i; };
        punkte.push_back(xLaenger ? Punkt{x0 + entlang(dx), y0 + nebenan(dy)}
                                  : Punkt{x0 + nebenan(dx), y0 + entlang(dy)});
    }
    return punkte;
}

void musterFuellen(Leinwand& leinwand) {
    std::uint32_t* daten = leinwand.daten();
    const std::size_t anzahl = static_cast<std::size_t>(leinwand.breite()) * leinwand.hoehe();
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The multiplier is odd, so the low 24 bits do not repeat within the first 2^24 pixels.
        // The top byte stays opaque.
        daten[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF);
    }
}

Leinwand leinwandMitStift(std::int32_t breite, std::int32_t hoehe, Stiftstil stil,
                          Stiftmodus modus) {
    Leinwand leinwand(breite, hoehe);
    // This has to come before the style is set, because stiftSetzen resets the style to solid.
    leinwand.stiftSetzen(Schwarz);
    leinwand.stift().stil = stil;
    leinwand.stift().modus = modus;
    return leinwand;
}

}  // namespace zolmira::test
