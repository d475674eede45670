#pragma once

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
