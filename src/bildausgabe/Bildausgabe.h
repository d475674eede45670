#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Kurvendefinition.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

class Leinwand;

// Runs the drawing run on the surface, without a window: nothing to hide, no events to serve,
// never aborted. Returns the text of its failure, if any; what was drawn up to it stays.
std::optional<std::string> zeichnenAuf(Zeichenflaeche& flaeche, const Kurvendefinition& def);

// Writes the canvas's pixels as a PNG file, atomically. Raises the file layer's errors.
void alsPngSchreiben(const Leinwand& leinwand, const std::filesystem::path& ausgabe);

// Draws the definition once more, without a window, through the SVG writer on a surface of
// the given size, and writes the SVG file atomically. Returns the text of the drawing run's
// failure, if any; what was drawn up to it is written all the same. Raises the file layer's
// errors when the file cannot be written.
std::optional<std::string> alsSvgZeichnen(const Kurvendefinition& def, std::int32_t breite,
                                          std::int32_t hoehe, const std::filesystem::path& ausgabe);

}  // namespace zolmira
