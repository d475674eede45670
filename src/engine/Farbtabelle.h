#pragma once

#include <span>
#include <string_view>

#include "engine/Kurvendefinition.h"

namespace zolmira {

struct BenannteFarbe {
    std::string_view name;  // UTF-8
    Farbe wert;
};

// The twenty colours that the program offers, in the order of its colour boxes: the sixteen
// standard colours, then four extra ones.
std::span<const BenannteFarbe> farbtabelle();

}  // namespace zolmira
