#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Farbe.h"

namespace zolmira {

// The complete description of a figure. Words are byte strings in the 8-bit code page
// (Windows-1252); the record enforces no limits.
struct Kurvendefinition {
    Farbe Hintergrundfarbe = farbe::Weiss;
    Farbe Zeichenfarbe = farbe::Gruen;
    std::int32_t XStart = 0;
    std::int32_t YStart = 0;
    std::int32_t Tiefe = 0;
    std::int32_t Laenge = 0;
    std::int32_t Richtung = 0;
    std::int32_t Winkelzuwachs = 0;
    std::string Axiom;
    std::string GeneratorG;
    std::string GeneratorE;
    std::string GeneratorF;
    std::string GeneratorX;
    std::string GeneratorY;
    std::string GeneratorW;
    std::string GeneratorZ;
    bool Blaetter = false;

    bool operator==(const Kurvendefinition&) const = default;
};

// A word of the definition and the symbol that it replaces; the start word replaces none.
struct Wortstelle {
    char symbol;
    std::string Kurvendefinition::*wort;
};

// The eight words in the order of a definition file's lines 1 to 8.
inline constexpr std::array<Wortstelle, 8> Wortstellen = {{
    {'\0', &Kurvendefinition::Axiom},
    {'G', &Kurvendefinition::GeneratorG},
    {'E', &Kurvendefinition::GeneratorE},
    {'F', &Kurvendefinition::GeneratorF},
    {'X', &Kurvendefinition::GeneratorX},
    {'Y', &Kurvendefinition::GeneratorY},
    {'W', &Kurvendefinition::GeneratorW},
    {'Z', &Kurvendefinition::GeneratorZ},
}};

// The six numbers in the order of a definition file's lines 9 to 14.
inline constexpr std::array<std::int32_t Kurvendefinition::*, 6> Zahlstellen = {
    &Kurvendefinition::XStart, &Kurvendefinition::YStart,   &Kurvendefinition::Tiefe,
    &Kurvendefinition::Laenge, &Kurvendefinition::Richtung, &Kurvendefinition::Winkelzuwachs};

// The replacement word of a generator symbol (G, E, F, X, Y, W, Z); nullptr for any other.
const std::string* generatorwort(const Kurvendefinition& def, char symbol);

// The start-up values: the snowflake curve, placed by the client area's size.
void startwerteSetzen(Kurvendefinition& def, std::int32_t clientBreite, std::int32_t clientHoehe);

// The values of "Neu": everything but Hintergrundfarbe and Blaetter.
void neuwerteSetzen(Kurvendefinition& def, std::int32_t clientBreite, std::int32_t clientHoehe,
                    Farbe zeichenfarbe);

// The source of the "Neu" line colours: uniform from 0 to 15, always the same sequence
// from a fixed start state.
class NeuFarbgenerator {
  public:
    Farbe naechste();

  private:
    std::uint64_t zustand_ = 0x5A4F4C4D495241ULL;
};

}  // namespace zolmira
