#pragma once

// What each character does when the turtle walks it: the walk and the computation of a
// figure's box go by the same table. Internal to the engine.

#include <array>
#include <cstdint>

namespace zolmira {

// What a character does. The table goes by the folded character ("a" to "z" read as "A" to
// "Z"), except that only an unfolded "F" or "G" takes a step: "f" just resets the step
// length, and "g" does nothing.
enum class Aktion : std::uint8_t {
    Nichts,
    Linie,         // "F": step length := Laenge, then a step that draws
    Bewegung,      // "G": a step that only moves
    LaengeSetzen,  // "f"
    Plus,
    Minus,
    Links,
    Rechts,
    Kehrt,
    Verkleinern,
    Vergroessern,
    Tauschen,
    Merken,
    Zurueck
};

constexpr Aktion aktionVon(unsigned char gefaltet) {
    switch (gefaltet) {
        case 'F':
            return Aktion::LaengeSetzen;
        case '+':
            return Aktion::Plus;
        case '-':
            return Aktion::Minus;
        case '/':
            return Aktion::Links;
        case '\\':
            return Aktion::Rechts;
        case '|':
            return Aktion::Kehrt;
        case '<':
            return Aktion::Verkleinern;
        case '>':
            return Aktion::Vergroessern;
        case '!':
            return Aktion::Tauschen;
        case '[':
            return Aktion::Merken;
        case ']':
            return Aktion::Zurueck;
        default:
            return Aktion::Nichts;
    }
}

constexpr std::array<Aktion, 256> aktionsTabelle() {
    std::array<Aktion, 256> tabelle{};
    for (unsigned zeichen = 0; zeichen < 256; ++zeichen) {
        const bool klein = zeichen >= 'a' && zeichen <= 'z';
        tabelle[zeichen] =
            aktionVon(static_cast<unsigned char>(klein ? zeichen - 'a' + 'A' : zeichen));
    }
    tabelle['F'] = Aktion::Linie;
    tabelle['G'] = Aktion::Bewegung;
    return tabelle;
}

inline constexpr std::array<Aktion, 256> kAktionen = aktionsTabelle();

}  // namespace zolmira
