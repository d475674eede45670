#pragma once

// The turtle's heading and the cosine and sine that a step needs of it. Internal to the
// turtle; the hot path lives here, inline.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace zolmira {

// The heading in degrees. Richtung, Winkelzuwachs, the half turn and nearly every argument
// are integers, and an extended sum of integers stays exact below 2^64; so while the heading
// is such an integer it is kept as an int64, whose sums are the extended sums bit for bit, at
// the cost of an integer addition instead of an 80-bit store and reload. A fractional
// argument, or a heading beyond 2^62, moves it to the extended value for good.
// The heading is never NaN, and it is -0 only if it starts so (a sum is -0 only when an operand
// already is); the integer form reads such a start as 0, which no pixel can tell apart.
class Kurs {
  public:
    Kurs() = default;  // 0
    explicit Kurs(long double start) {
        if (kleineGanzzahl(start)) {
            ganz_ = static_cast<std::int64_t>(start);
        } else {
            ganzzahlig_ = false;
            wert_ = start;
        }
    }

    // Winkel := Winkel + betrag.
    void drehen(std::int64_t betrag) {
        if (ganzzahlig_) {
            const std::int64_t summe = ganz_ + betrag;
            if (summe >= -kGrenze && summe <= kGrenze) {
                ganz_ = summe;
                return;
            }
            aufGleitkommaWechseln();
        }
        wert_ = wert_ + static_cast<long double>(betrag);
    }

    // The heading of an entry of the Richtungstabelle, which the walk's fast loop keeps.
    static Kurs ausGanzzahl(std::int64_t ganz) {
        Kurs kurs(0.0L);
        kurs.ganz_ = ganz;
        return kurs;
    }

    // Winkel := Winkel + betrag, for an argument.
    void drehen(long double betrag) {
        if (ganzzahlig_ && kleineGanzzahl(betrag)) {
            drehen(static_cast<std::int64_t>(betrag));
            return;
        }
        if (ganzzahlig_) aufGleitkommaWechseln();
        wert_ = wert_ + betrag;
    }

    bool ganzzahlig() const { return ganzzahlig_; }
    std::int64_t ganz() const { return ganz_; }
    long double wert() const { return ganzzahlig_ ? static_cast<long double>(ganz_) : wert_; }

  private:
    static constexpr std::int64_t kGrenze = std::int64_t{1} << 62;

    // An integer of at most 2^32, as arguments and integer fields are.
    static bool kleineGanzzahl(long double zahl) {
        return zahl >= -0x1p32L && zahl <= 0x1p32L &&
               static_cast<long double>(static_cast<std::int64_t>(zahl)) == zahl;
    }

    void aufGleitkommaWechseln() {
        wert_ = static_cast<long double>(ganz_);  // exact below 2^64
        ganzzahlig_ = false;
    }

    bool ganzzahlig_ = true;
    std::int64_t ganz_ = 0;
    long double wert_ = 0;
};

// cos and sin of a heading, computed with cosl and sinl once per distinct heading: a word of
// millions of steps turns through only a few dozen headings. Direct-mapped; an entry is
// confirmed by the exact heading, so a hit returns the very values a computation would.
class Richtungstabelle {
  public:
    // An extended value as the sum of two doubles, which is exact: the high part holds its
    // first 53 bits and the low part the remaining 11. The fast loop loads it so, since the
    // x87 loads an 80-bit value from memory several times slower than two doubles.
    struct Zerlegt {
        double hoch;
        double tief;

        static Zerlegt aus(long double wert) {
            const auto hoch = static_cast<double>(wert);
            return {hoch, static_cast<double>(wert - hoch)};
        }
        [[gnu::always_inline]] long double wert() const {
            return static_cast<long double>(hoch) + tief;
        }
    };

    // What a fractional heading, or an empty entry, has for ganz: no integer heading is it.
    static constexpr std::int64_t kKeinGanzer = std::numeric_limits<std::int64_t>::min();

    struct Richtung {
        long double cos = 0;
        long double sin = 0;
        Zerlegt cosZerlegt{};
        Zerlegt sinZerlegt{};
        // The integer heading of the entry, or kKeinGanzer.
        std::int64_t ganz = kKeinGanzer;
        // The entries that a turn to the left and one to the right led to when the walk last
        // turned from here; they still count while they hold the heading turned to. The fast
        // loop turns by them instead of looking the heading up.
        mutable std::array<const Richtung*, 2> nachbarn{};
        // cos and sin times the table's step length. A step of that length adds them as they
        // are, which is the very sum of the product and the position, without multiplying.
        Zerlegt schrittX{};
        Zerlegt schrittY{};
    };

    // The step length whose products the entries hold: the fast loop sets the line length
    // before it steps, which changes only when events are served. The products split
    // exactly: a product of at most 64 bits from a cosine or sine and an integer length is
    // far from the ends of the doubles' range.
    void schrittweiteSetzen(double weite) {
        if (std::bit_cast<std::uint64_t>(weite) == std::bit_cast<std::uint64_t>(schrittweite_)) {
            return;
        }
        schrittweite_ = weite;
        for (Eintrag& eintrag : eintraege_) {
            if (eintrag.art != Art::Leer) schrittBerechnen(eintrag.richtung);
        }
    }

    const Richtung& fuer(const Kurs& kurs) {
        if (kurs.ganzzahlig()) {
            Eintrag& eintrag = eintraege_[platz(static_cast<std::uint64_t>(kurs.ganz()))];
            if (eintrag.richtung.ganz != kurs.ganz()) {
                eintrag = {Art::Ganz, 0, berechnen(kurs.wert(), kurs.ganz())};
            }
            return eintrag.richtung;
        }
        const long double winkel = kurs.wert();
        Eintrag& eintrag = eintraege_[platz(doppelbits(winkel))];
        if (eintrag.art != Art::Gleitkomma || eintrag.winkel != winkel) {
            eintrag = {Art::Gleitkomma, winkel, berechnen(winkel, kKeinGanzer)};
        }
        return eintrag.richtung;
    }

    // The entry of an integer heading if there is one; none without calling anything, for
    // the walk's fast loop.
    const Richtung* gespeichert(std::int64_t ganz) const {
        const Eintrag& eintrag = eintraege_[platz(static_cast<std::uint64_t>(ganz))];
        return eintrag.richtung.ganz == ganz ? &eintrag.richtung : nullptr;
    }

    // The entry that the integer heading von turned by betrag leads to, if the walk found it
    // from there before and it still holds that heading.
    static const Richtung* nachbar(const Richtung& von, std::int64_t betrag) {
        const Richtung* nach = von.nachbarn[betrag < 0];
        return nach != nullptr && nach->ganz == von.ganz + betrag ? nach : nullptr;
    }

    static void verknuepfen(const Richtung& von, std::int64_t betrag, const Richtung& nach) {
        von.nachbarn[betrag < 0] = &nach;
    }

  private:
    enum class Art : std::uint8_t { Leer, Ganz, Gleitkomma };
    struct Eintrag {
        Art art = Art::Leer;
        long double winkel = 0;
        Richtung richtung{};
    };
    static constexpr unsigned kPlatzbits = 9;
    // Pi rounded to the nearest value of the 80-bit extended format.
    static constexpr long double kPi = 3.14159265358979323846264338327950288L;

    // Through double, because reading the 80 bits right after the x87 stored them stalls.
    static std::uint64_t doppelbits(long double winkel) {
        const double doppelt = static_cast<double>(winkel);
        std::uint64_t bits;
        std::memcpy(&bits, &doppelt, sizeof bits);
        return bits;
    }

    static std::size_t platz(std::uint64_t schluessel) {
        return static_cast<std::size_t>((schluessel * 0x9E3779B97F4A7C15ULL) >> (64 - kPlatzbits));
    }

    Richtung berechnen(long double winkel, std::int64_t ganz) const {
        const long double bogen = (winkel / 180.0L) * kPi;
        const long double cos = cosl(bogen);
        const long double sin = sinl(bogen);
        Richtung richtung{cos, sin, Zerlegt::aus(cos), Zerlegt::aus(sin), ganz};
        schrittBerechnen(richtung);
        return richtung;
    }

    void schrittBerechnen(Richtung& richtung) const {
        richtung.schrittX = Zerlegt::aus(richtung.cosZerlegt.wert() * schrittweite_);
        richtung.schrittY = Zerlegt::aus(richtung.sinZerlegt.wert() * schrittweite_);
    }

    std::vector<Eintrag> eintraege_ = std::vector<Eintrag>(std::size_t{1} << kPlatzbits);
    double schrittweite_ = std::numeric_limits<double>::quiet_NaN();  // none set yet
};

}  // namespace zolmira
