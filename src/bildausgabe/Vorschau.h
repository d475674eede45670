#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Kurvendefinition.h"
#include "leinwand/Leinwand.h"

namespace zolmira {

// The error of a figure whose start word alone has more symbols than a small picture may.
inline constexpr const char* VorschauZuGross = "Das Startwort ist für ein Vorschaubild zu lang";

// A small picture of the figure: fitted into breite x hoehe, at the depth of vorschautiefe
// (engine/Vorschautiefe.h), so that it takes a few milliseconds. Raises the Fehler of the run,
// and Fehler(VorschauZuGross) when even the start word is beyond the bound.
Leinwand vorschauZeichnen(Kurvendefinition def, std::int32_t breite, std::int32_t hoehe);

// The small picture of a definition file as a catalogue pick would draw it in a window whose
// definition is `aussehen`: the file read and taken over as the pick does, so that colours and
// leaves stay the window's. Raises the Fehler of reading and taking over too.
Leinwand dateivorschau(const std::filesystem::path& datei, Kurvendefinition aussehen,
                       std::int32_t breite, std::int32_t hoehe);

}  // namespace zolmira
