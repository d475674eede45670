#pragma once

// The turtle's heading and the cosine and sine that a step needs of it. Internal to the
// turtle; the hot path lives here, inline.

#include <cmath>
#include <cstdint>
#include <cstring>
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
    struct Richtung {
        long double cos;
        long double sin;
    };

    const Richtung& fuer(const Kurs& kurs) {
        if (kurs.ganzzahlig()) {
            const auto zahl = static_cast<std::uint64_t>(kurs.ganz());
            Eintrag& eintrag = eintraege_[platz(zahl)];
            if (eintrag.art != Art::Ganz || eintrag.ganz != kurs.ganz()) {
                eintrag = {Art::Ganz, kurs.ganz(), 0, berechnen(kurs.wert())};
            }
            return eintrag.richtung;
        }
        const long double winkel = kurs.wert();
        Eintrag& eintrag = eintraege_[platz(doppelbits(winkel))];
        if (eintrag.art != Art::Gleitkomma || eintrag.winkel != winkel) {
            eintrag = {Art::Gleitkomma, 0, winkel, berechnen(winkel)};
        }
        return eintrag.richtung;
    }

  private:
    enum class Art : std::uint8_t { Leer, Ganz, Gleitkomma };
    struct Eintrag {
        Art art = Art::Leer;
        std::int64_t ganz = 0;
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

    static Richtung berechnen(long double winkel) {
        const long double bogen = (winkel / 180.0L) * kPi;
        return {cosl(bogen), sinl(bogen)};
    }

    std::vector<Eintrag> eintraege_ = std::vector<Eintrag>(std::size_t{1} << kPlatzbits);
};

}  // namespace zolmira
