#pragma once

#include <cstdint>
#include <ostream>

#include "engine/Zeichenflaeche.h"

namespace zolmira {

// A drawing surface that writes every call as SVG, in order: the background fill as a rect,
// each run of move-to and line-to calls as one path ("M x y" / "L x y" with the exact
// integer pixels), each leaf as an ellipse filled with the brush and outlined in the pen.
class SvgFlaeche : public Zeichenflaeche {
  public:
    SvgFlaeche(std::ostream& ziel, std::int32_t breite, std::int32_t hoehe);

    std::int32_t breite() override { return breite_; }
    std::int32_t hoehe() override { return hoehe_; }
    std::int32_t kipphoehe() override { return hoehe_; }
    void stiftSetzen(Farbe farbe) override;
    void pinselfarbeSetzen(Farbe farbe) override;
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

    // Closes the open path and the document.
    void abschliessen();

  private:
    void pfadbefehl(char befehl, std::int32_t x, std::int32_t y);
    void pfadSchliessen();

    std::ostream& ziel_;
    std::int32_t breite_;
    std::int32_t hoehe_;
    Farbe stiftfarbe_ = 0x000000;
    Farbe pinselfarbe_ = farbe::Weiss;
    bool pfadOffen_ = false;
};

}  // namespace zolmira
