#include "engine/Auslassung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolmira {

namespace {

__extension__ typedef __int128 Int128;

// A coordinate of a computed piece is a sum of up to 2^40 steps in another order than the
// walk's; each sum of the walk rounds by at most half a unit in the last of 64 places, and so
// do the computation's, so a point may be off by far less than 2^-20 of its value. Pieces with
// more steps are walked.
constexpr std::uint64_t kHoechsteSchritte = std::uint64_t{1} << 40;
constexpr int kBinadenrand = 20;

// Pixels as the walk converts them: flipped, then placed by the view; unrounded.
long double bildX(long double x, const Bildabbildung& abbildung) {
    const Ansicht& ansicht = abbildung.ansicht;
    return ansicht.identisch() ? x : ansicht.massstab * x + ansicht.versatzX;
}

long double bildY(long double y, const Bildabbildung& abbildung) {
    const Ansicht& ansicht = abbildung.ansicht;
    const long double gekippt = abbildung.kipphoehe - y;
    return ansicht.identisch() ? gekippt : ansicht.massstab * gekippt + ansicht.versatzY;
}

// How far the pixels of points up to groesster from the origin may be off: the points' sums of
// up to schritte steps, and the conversion's own, each round by half a unit in the last of 64
// places of values that large.
long double abweichung(long double groesster, long double versatz, std::uint64_t schritte,
                       const Ansicht& ansicht) {
    return static_cast<long double>(schritte + 4) * 0x1p-62L *
           (std::fabs(ansicht.massstab) * groesster + std::fabs(versatz));
}

// The whole pixels that the values from a to b, give or take fehler, round to, as the walk
// rounds them; none when one may lie beyond the 32-bit range. Rounding keeps the order.
struct Spanne {
    std::int64_t von;
    std::int64_t bis;
};

std::optional<Spanne> gerundeteSpanne(long double a, long double b, long double fehler) {
    const long double von = std::min(a, b) - fehler;
    const long double bis = std::max(a, b) + fehler;
    // NaN, from a view beyond every range, compares false.
    if (!(von >= std::numeric_limits<std::int32_t>::min() &&
          bis <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return Spanne{std::llrint(von), std::llrint(bis)};
}

}  // namespace

std::optional<Pixelkasten> bildpunkte(const Kasten& kasten, std::uint64_t schritte,
                                      const Bildabbildung& abbildung) {
    const Ansicht& ansicht = abbildung.ansicht;
    const long double weitesteX = std::max(std::fabs(kasten.links), std::fabs(kasten.rechts));
    const long double weitesteY =
        std::max(std::fabs(kasten.unten), std::fabs(kasten.oben)) + std::abs(abbildung.kipphoehe);
    const std::optional<Spanne> x =
        gerundeteSpanne(bildX(kasten.links, abbildung), bildX(kasten.rechts, abbildung),
                        abweichung(weitesteX, ansicht.versatzX, schritte, ansicht));
    const std::optional<Spanne> y =
        gerundeteSpanne(bildY(kasten.unten, abbildung), bildY(kasten.oben, abbildung),
                        abweichung(weitesteY, ansicht.versatzY, schritte, ansicht));
    if (!x || !y) return std::nullopt;
    return Pixelkasten{x->von, y->von, x->bis, y->bis};
}

Sichtbarkeit sichtbarkeit(const Pixelkasten& bildpunkte, const Pixelkasten& sichtbar) {
    if (bildpunkte.rechts < sichtbar.links || bildpunkte.links > sichtbar.rechts ||
        bildpunkte.unten < sichtbar.oben || bildpunkte.oben > sichtbar.unten) {
        return Sichtbarkeit::Unsichtbar;
    }
    if (bildpunkte.links >= sichtbar.links && bildpunkte.rechts <= sichtbar.rechts &&
        bildpunkte.oben >= sichtbar.oben && bildpunkte.unten <= sichtbar.unten) {
        return Sichtbarkeit::Ganz;
    }
    return Sichtbarkeit::Teilweise;
}

std::optional<int> gemeinsameBinade(long double wert, long double von, long double bis,
                                    std::uint64_t schritte) {
    if (schritte > kHoechsteSchritte || wert == 0 || !std::isfinite(wert)) return std::nullopt;
    // |wert| lies in [2^exponent, 2^(exponent + 1)), where the grid is 2^(exponent - 63).
    const int exponent = std::ilogb(wert);
    const long double betragVon = wert > 0 ? wert + von : -(wert + bis);
    const long double betragBis = wert > 0 ? wert + bis : -(wert + von);
    const long double rand = std::ldexp(1.0L, exponent - kBinadenrand);
    if (!(betragVon >= std::ldexp(1.0L, exponent) + rand &&
          betragBis <= std::ldexp(1.0L, exponent + 1) - rand)) {
        return std::nullopt;
    }
    return exponent;
}

std::optional<long double> imGitterGegangen(long double wert, int exponent, const Schrittliste& weg,
                                            bool waagerecht, Stueckrechnung& rechnung) {
    // Far down, the grid's units in a value would lie beyond the extended range.
    if (!weg.zaehlbar || exponent < std::numeric_limits<long double>::min_exponent + 64) {
        return std::nullopt;
    }
    // A power of two: the products are exact.
    const long double einheitenJeWert = std::ldexp(1.0L, 63 - exponent);
    Int128 summe = 0;
    for (const Schrittzahl& zahl : weg.zahlen) {
        const auto [schrittX, schrittY] = rechnung.schritt(zahl.kurs);
        const long double inEinheiten = (waagerecht ? schrittX : schrittY) * einheitenJeWert;
        // A step far beyond the binade's own size has no place in it.
        if (!(std::fabs(inEinheiten) < 0x1p62L)) return std::nullopt;
        const std::int64_t gerundet = std::llrint(inEinheiten);
        if (std::fabs(inEinheiten - static_cast<long double>(gerundet)) == 0.5L)
            return std::nullopt;
        summe += Int128{gerundet} * static_cast<Int128>(zahl.anzahl);
    }
    constexpr Int128 kGrenze = Int128{1} << 64;
    if (summe >= kGrenze || summe <= -kGrenze) return std::nullopt;
    // Both lie on the grid and so does their sum, within the binade: the sum is exact.
    return wert + std::ldexp(static_cast<long double>(summe), exponent - 63);
}

}  // namespace zolmira
