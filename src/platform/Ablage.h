#pragma once

#include "leinwand/Leinwand.h"
#include "platform/Naht.h"

namespace zolmira {

namespace fehlertext {
inline constexpr const char* AblageBelegt = "Zwischenablage kann nicht geöffnet werden";
}  // namespace fehlertext

// The system clipboard as the program uses it: it receives pictures.
class Ablage {
  public:
    virtual ~Ablage() = default;
    // Empties the clipboard, then puts the picture on it as an image that other programs can
    // paste; a picture without pixels leaves it empty. Raises "Zwischenablage kann nicht
    // geöffnet werden" and places nothing when the clipboard cannot be had.
    virtual void bildAblegen(const Leinwand& bild) = 0;
};

// The system clipboard through Qt.
Ablage& echteAblage();
// The instance that every copy of the program goes through, and its replacement in tests.
using Ablagenaht = Naht<Ablage, echteAblage>;
inline Ablage& ablage() { return Ablagenaht::aktuell(); }
using AblageErsetzen = Ablagenaht::Ersetzen;

}  // namespace zolmira
