#pragma once

#include <string>

namespace zolmira {

class Leinwand;

// The canvas's pixels as the bytes of a PNG file, encoded for line drawings: a picture of at
// most 256 colours as palette indices of the fewest bits that hold them, any other as 8-bit
// RGB; rows unfiltered and compressed as runs, which is what few colours in long runs of the
// same pixel need. Decoded, every pixel has the canvas's red, green and blue; the canvas's
// fourth byte is not kept. Raises "Stream-Schreibfehler" when libpng fails (a picture without
// pixels among them) and std::bad_alloc when memory runs out.
std::string alsPngKodieren(const Leinwand& leinwand);

}  // namespace zolmira
