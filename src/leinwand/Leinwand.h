#pragma once

#include <cstdint>
#include <vector>

#include "engine/Zeichenflaeche.h"

namespace zolmira {

enum class Stiftstil { Durchgezogen, Gepunktet };
enum class Stiftmodus { Kopieren, NichtXor };
enum class Pinselstil { Voll, Leer };

struct Stift {
    Stiftstil stil = Stiftstil::Durchgezogen;
    Stiftmodus modus = Stiftmodus::Kopieren;
    Farbe farbe = 0x000000;
};

struct Pinsel {
    Pinselstil stil = Pinselstil::Voll;
    Farbe farbe = farbe::Weiss;
};

// A rectangle of pixels, right and bottom edges exclusive.
struct Rechteck {
    std::int32_t links = 0;
    std::int32_t oben = 0;
    std::int32_t rechts = 0;
    std::int32_t unten = 0;
};

// The raster canvas: a 32-bit pixel buffer (0xFFRRGGBB per pixel, rows top to bottom, the
// layout of QImage::Format_RGB32) with a pen, a brush and a pen position. Every 32-bit
// coordinate is safe: drawing is clipped to the buffer. As a drawing surface its flip
// height is its own height.
class Leinwand : public Zeichenflaeche {
  public:
    // A canvas filled white.
    Leinwand(std::int32_t breite, std::int32_t hoehe);

    std::int32_t breite() override { return breite_; }
    std::int32_t hoehe() override { return hoehe_; }
    std::int32_t kipphoehe() override { return hoehe_; }
    std::int32_t breite() const { return breite_; }
    std::int32_t hoehe() const { return hoehe_; }

    Stift& stift() { return stift_; }
    Pinsel& pinsel() { return pinsel_; }

    void stiftSetzen(Farbe farbe) override;
    void pinselfarbeSetzen(Farbe farbe) override;
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void schritteZeichnen(std::span<const Schritt> schritte) override;
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    // Drawing is clipped to the buffer.
    std::optional<Pixelkasten> sichtbarerBereich() override {
        return Pixelkasten{0, 0, std::int64_t{breite_} - 1, std::int64_t{hoehe_} - 1};
    }
    // In the copying mode, when every pixel of the box within the buffer has the pen's colour.
    bool linienOhneWirkung(const Pixelkasten& kasten) override;
    // Outlined with the pen, filled with the brush; corners in any order.
    void rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Copies the source rectangle of another canvas into the target rectangle of this one,
    // stretched or shrunk to fit (nearest pixel).
    void stretchDraw(const Rechteck& ziel, const Leinwand& quelle, const Rechteck& quellbereich);

    // The colour of a pixel as 0x00BBGGRR; outside the buffer: 0.
    Farbe pixel(std::int32_t x, std::int32_t y) const;
    const std::uint32_t* daten() const { return daten_.data(); }
    std::uint32_t* daten() { return daten_.data(); }
    // Bytes per row.
    std::int32_t zeilenlaenge() const { return breite_ * 4; }

  private:
    // The line from (x0, y0) to (x1, y1) in the pen, its last pixel left out.
    void linieZiehen(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // Whether both ends lie beyond the same edge of the canvas.
    bool jenseitsEinerKante(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                            std::int32_t y1) const;
    // linieZiehen for a line that jenseitsEinerKante leaves to draw.
    void linieImBildZiehen(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // A line from (x, y) to one of its eight neighbours: its first pixel alone.
    void erstesPixelZiehen(std::int32_t x, std::int32_t y);

    std::int32_t breite_;
    std::int32_t hoehe_;
    std::vector<std::uint32_t> daten_;
    Stift stift_;
    Pinsel pinsel_;
    std::int32_t stiftX_ = 0;
    std::int32_t stiftY_ = 0;
};

}  // namespace zolmira
