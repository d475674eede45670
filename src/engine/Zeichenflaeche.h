#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// One step of the turtle in pixels.
struct Schritt {
    std::int32_t vonX;
    std::int32_t vonY;
    std::int32_t nachX;
    std::int32_t nachY;
    bool linie;  // "F" draws a line; "G" only moves
};

// A rectangle of pixel centres, edges included.
struct Pixelkasten {
    std::int64_t links;
    std::int64_t oben;
    std::int64_t rechts;
    std::int64_t unten;
};

// What the drawing run needs of a drawing surface: integer pixel coordinates, (0, 0) at the
// top left, y growing downward. The raster canvas (also under the window's picture), the SVG
// writer, the measuring surface of the About window's figures and the recording surface of the
// tests implement it.
class Zeichenflaeche {
  public:
    virtual ~Zeichenflaeche() = default;

    virtual std::int32_t breite() = 0;
    virtual std::int32_t hoehe() = 0;
    // The flip height H that turns a turtle y (growing upward) into a pixel y: the surface's
    // height for a picture, the client area's height in the window, whose picture is made
    // anew at that size whenever the client area changes; a surface that only measures or
    // records may name another. The one place a drawing run takes it from.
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
    // The turtle's steps, in order: each a move to its start, then a line or a move to its
    // end. A surface that draws pixels may skip the moves it does not need to see; the
    // pen position after the batch is the last step's end.
    virtual void schritteZeichnen(std::span<const Schritt> schritte);
    // The pixels where what is drawn can show. Steps and leaves whose pixels all lie outside
    // change nothing the surface shows, so a run may leave them out, setting only the brush
    // and the pen position they would have left. None, the default, for a surface that keeps
    // every call.
    virtual std::optional<Pixelkasten> sichtbarerBereich() { return std::nullopt; }
    // Whether lines in the current pen that set only pixels within the box leave every pixel as
    // it is, as when each already has the pen's colour: a run may leave such steps out too.
    // False, the default, for a surface that keeps every call.
    virtual bool linienOhneWirkung(const Pixelkasten& /*kasten*/) { return false; }
};

// A surface in front of another: it has the other's size and hands every call on as it came,
// until a subclass filters them. A batch of steps reaches the other as single moves and lines
// through this surface's own calls, and the surface names no pixels that show, so a run drawing
// through it keeps every call.
class Vorsatzflaeche : public Zeichenflaeche {
  public:
    explicit Vorsatzflaeche(Zeichenflaeche& ziel) : ziel_(ziel) {}

    std::int32_t breite() override { return ziel_.breite(); }
    std::int32_t hoehe() override { return ziel_.hoehe(); }
    std::int32_t kipphoehe() override { return ziel_.kipphoehe(); }
    void stiftSetzen(Farbe farbe) override { ziel_.stiftSetzen(farbe); }
    void pinselfarbeSetzen(Farbe farbe) override { ziel_.pinselfarbeSetzen(farbe); }
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override {
        ziel_.fillRect(links, oben, rechts, unten);
    }
    void moveTo(std::int32_t x, std::int32_t y) override { ziel_.moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { ziel_.lineTo(x, y); }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        ziel_.ellipse(x1, y1, x2, y2);
    }

  protected:
    Zeichenflaeche& ziel_;
};

// BildLoeschen: fills the whole surface with the background colour.
void bildLoeschen(Zeichenflaeche& flaeche, Farbe hintergrundfarbe);

}  // namespace zolmira
