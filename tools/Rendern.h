#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Kurvendefinition.h"
#include "tools/Renderauftrag.h"

namespace zolmira {

// Reads the definition, draws it and writes the picture. Returns the exit status: 0 when all
// went well, 1 when the file could not be read, the drawing run failed (the picture drawn up
// to the failure is still written) or the picture could not be written. Messages go to
// meldungen exactly as the program's error box shows them.
int rendern(const Renderauftrag& auftrag, std::ostream& meldungen);

class Leinwand;

// Writes the canvas's pixels as a PNG file, atomically. Raises the file layer's errors.
void alsPngSchreiben(const Leinwand& leinwand, const std::filesystem::path& ausgabe);

// Draws the definition once more, without a window, through the SVG writer on a surface of
// the given size, and writes the SVG file atomically. Returns the text of the drawing run's
// failure, if any; what was drawn up to it is written all the same. Raises the file layer's
// errors when the file cannot be written.
std::optional<std::string> alsSvgZeichnen(const Kurvendefinition& def, std::int32_t breite,
                                          std::int32_t hoehe, const std::filesystem::path& ausgabe);

}  // namespace zolmira
