#pragma once

#include <cstdint>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// What the drawing run needs of a drawing surface: integer pixel coordinates, (0, 0) at the
// top left, y growing downward. The raster canvas, the window's picture, the vector writer
// of the renderer and the recording surface of the tests implement it.
class Zeichenflaeche {
  public:
    virtual ~Zeichenflaeche() = default;

    virtual std::int32_t breite() = 0;
    virtual std::int32_t hoehe() = 0;
    // The flip height H that turns a turtle y (growing upward) into a pixel y. In the window
    // it is the client area's height, which need not be the picture's height.
    virtual std::int32_t kipphoehe() = 0;

    // Pen style solid and colour; the pen mode is left as it is.
    virtual void stiftSetzen(Farbe farbe) = 0;
    // Brush colour; a brush that filled nothing becomes solid again.
    virtual void pinselfarbeSetzen(Farbe farbe) = 0;
    // Fills with the brush; right and bottom edges exclusive.
    virtual void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                          std::int32_t unten) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    // A line in the pen from the pen position to (x, y), the last pixel left out.
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // An ellipse in the box with opposite corners (x1, y1) and (x2, y2), in any order;
    // outlined with the pen, filled with the brush, right and bottom edges exclusive.
    virtual void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
};

// A surface that hands every call on to another one, asked for anew for each call: a surface
// that is replaced meanwhile (a resize served during a run) gets the rest of the calls.
class Weiterleitungsflaeche : public Zeichenflaeche {
  public:
    std::int32_t breite() override { return ziel().breite(); }
    std::int32_t hoehe() override { return ziel().hoehe(); }
    std::int32_t kipphoehe() override { return ziel().kipphoehe(); }
    void stiftSetzen(Farbe farbe) override { ziel().stiftSetzen(farbe); }
    void pinselfarbeSetzen(Farbe farbe) override { ziel().pinselfarbeSetzen(farbe); }
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override {
        ziel().fillRect(links, oben, rechts, unten);
    }
    void moveTo(std::int32_t x, std::int32_t y) override { ziel().moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { ziel().lineTo(x, y); }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        ziel().ellipse(x1, y1, x2, y2);
    }

  protected:
    // The surface that receives the call.
    virtual Zeichenflaeche& ziel() = 0;
};

// BildLoeschen: fills the whole surface with the background colour.
void bildLoeschen(Zeichenflaeche& flaeche, Farbe hintergrundfarbe);

}  // namespace zolmira
