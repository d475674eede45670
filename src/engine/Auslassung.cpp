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

// The pixels of an interval of turtle values on one axis, with the margin of the digits its
// sums may have lost, of the conversion's own rounding, and of a pixel's rounding and more.
struct Spanne {
    long double von;
    long double bis;
};

Spanne pixelspanne(long double a, long double b, long double groesster, std::uint64_t schritte,
                   long double versatz, const Ansicht& ansicht) {
    const long double fehler = std::ldexp(static_cast<long double>(schritte + 4), -62) *
                               (std::fabs(ansicht.massstab) * groesster + std::fabs(versatz));
    const long double rand = 2 + fehler;
    return {std::min(a, b) - rand, std::max(a, b) + rand};
}

}  // namespace

Sichtbarkeit sichtbarkeit(const Kasten& kasten, std::uint64_t schritte,
                          const Bildabbildung& abbildung) {
    if (kasten.leer()) return Sichtbarkeit::Unsichtbar;
    const Ansicht& ansicht = abbildung.ansicht;
    const long double weitesteX = std::max(std::fabs(kasten.links), std::fabs(kasten.rechts));
    const long double weitesteY =
        std::max(std::fabs(kasten.unten), std::fabs(kasten.oben)) + std::abs(abbildung.kipphoehe);
    const Spanne x = pixelspanne(bildX(kasten.links, abbildung), bildX(kasten.rechts, abbildung),
                                 weitesteX, schritte, ansicht.versatzX, ansicht);
    const Spanne y = pixelspanne(bildY(kasten.unten, abbildung), bildY(kasten.oben, abbildung),
                                 weitesteY, schritte, ansicht.versatzY, ansicht);
    // NaN, from a view beyond every range, compares false throughout and shows.
    constexpr long double kKleinste = std::numeric_limits<std::int32_t>::min();
    constexpr long double kGroesste = std::numeric_limits<std::int32_t>::max();
    if (!(x.von >= kKleinste && x.bis <= kGroesste && y.von >= kKleinste && y.bis <= kGroesste)) {
        return Sichtbarkeit::Teilweise;
    }
    const Pixelkasten& sichtbar = abbildung.sichtbar;
    if (x.bis < sichtbar.links || x.von > sichtbar.rechts || y.bis < sichtbar.oben ||
        y.von > sichtbar.unten) {
        return Sichtbarkeit::Unsichtbar;
    }
    if (x.von >= sichtbar.links && x.bis <= sichtbar.rechts && y.von >= sichtbar.oben &&
        y.bis <= sichtbar.unten) {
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
        const long double ganz = std::floor(inEinheiten);
        const long double bruch = inEinheiten - ganz;
        if (bruch == 0.5L) return std::nullopt;
        const std::int64_t gerundet = static_cast<std::int64_t>(ganz) + (bruch > 0.5L ? 1 : 0);
        summe += Int128{gerundet} * static_cast<Int128>(zahl.anzahl);
    }
    constexpr Int128 kGrenze = Int128{1} << 64;
    if (summe >= kGrenze || summe <= -kGrenze) return std::nullopt;
    // Both lie on the grid and so does their sum, within the binade: the sum is exact.
    return wert + std::ldexp(static_cast<long double>(summe), exponent - 63);
}

}  // namespace zolmira
