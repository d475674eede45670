#pragma once

#include <cstdint>

namespace zolmira {

// A colour value 0x00BBGGRR: red in the lowest byte, as definitions and colour boxes hold it.
using Farbe = std::uint32_t;

namespace farbe {

inline constexpr Farbe Weiss = 0xFFFFFF;
inline constexpr Farbe Gruen = 0x008000;
inline constexpr Farbe Rot = 0x0000FF;

constexpr std::uint32_t rot(Farbe farbe) { return farbe & 0xFF; }
constexpr std::uint32_t gruen(Farbe farbe) { return (farbe >> 8) & 0xFF; }
constexpr std::uint32_t blau(Farbe farbe) { return (farbe >> 16) & 0xFF; }

// The colour of three components from 0 to 255.
constexpr Farbe ausRgb(std::uint32_t rot, std::uint32_t gruen, std::uint32_t blau) {
    return rot | gruen << 8 | blau << 16;
}

}  // namespace farbe

}  // namespace zolmira
