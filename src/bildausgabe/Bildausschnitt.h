#pragma once

#include <cstdint>
#include <optional>

#include "engine/Zeichenflaeche.h"

namespace zolmira {

// Whether the segment between two pixel centres meets the box, edges included; exact for
// every 32-bit coordinate.
bool streckeTrifft(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                   const Pixelkasten& kasten);

// A surface in front of another that passes on only what can show in a picture of the other's
// size: a line or leaf that lies wholly outside it is left out, and so are the moves outside
// that lead to no line; a line that reaches into the picture goes on whole, with its own
// coordinates. A figure within the picture passes on every call as it came. The window's SVG
// export draws through it: a figure far larger than the window would otherwise write every
// line it has, gigabytes of them.
class Bildausschnitt : public Vorsatzflaeche {
  public:
    explicit Bildausschnitt(Zeichenflaeche& ziel) : Vorsatzflaeche(ziel) {}

    // The size, the pen, the brush and the background (all of the picture) go on as they came.
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

    // What can still show: the picture's pixel centres and a margin around them that a
    // 1-pixel stroke, its mitred corners included, can reach into the picture from.
    Pixelkasten reichweite();
    // Calls wholly outside reichweite reach the target as nothing at all.
    std::optional<Pixelkasten> sichtbarerBereich() override { return reichweite(); }

  private:
    std::int32_t stiftX_ = 0;
    std::int32_t stiftY_ = 0;
    // The pen stands at (stiftX_, stiftY_) for this surface's caller, elsewhere for the target.
    bool zugOffen_ = false;
};

}  // namespace zolmira
