#pragma once

#include <ostream>

#include "tools/Renderauftrag.h"

namespace zolmira {

// Reads the definition, draws it and writes the picture. Returns the exit status: 0 when all
// went well, 1 when the file could not be read, the drawing run failed (the picture drawn up
// to the failure is still written) or the picture could not be written. Messages go to
// meldungen exactly as the program's error box shows them.
int rendern(const Renderauftrag& auftrag, std::ostream& meldungen);

}  // namespace zolmira
