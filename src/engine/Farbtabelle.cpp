/*
 * Holds a constant table of named colours and hands it out as a read-only view.
 */
#include "engine/Farbtabelle.h"

#include <array>

namespace zolmira {

namespace {

// Values read 0x00BBGGRR, so Himmelblau 0xF0CAA6 is red 166, green 202, blue 240.
constexpr std::array<BenannteFarbe, 20> kFarben = {{
    {"Schwarz", 0x000000},  {"Braun", 0x000080},      {"Grün", 0x008000},
    {"Olivgrün", 0x008080}, {"Dunkelblau", 0x800000}, {"Purpur", 0x800080},
    {"Grünblau", 0x808000}, {"Grau", 0x808080},       {"Silber", 0xC0C0C0},
    {"Rot", 0x0000FF},      {"Limone", 0x00FF00},     {"Gelb", 0x00FFFF},
    {"Blau", 0xFF0000},     {"Fuchsie", 0xFF00FF},    {"Aquamarin", 0xFFFF00},
    {"Weiß", 0xFFFFFF},     {"Dollargrün", 0xC0DCC0}, {"Himmelblau", 0xF0CAA6},
    {"Creme", 0xF0FBFF},    {"Mittelgrau", 0xA4A0A0},
}};

}  // namespace

// The span points into static storage, so it stays valid.
std::span<const BenannteFarbe> farbtabelle() { return kFarben; }

}  // namespace zolmira
