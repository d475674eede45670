// The raster canvas against a slow, obvious second implementation of its pixel rules: for
// every operation the second one asks each pixel of the canvas whether the figure covers it,
// straight from the rule, with no spans, no clipping and no incremental steps. The input is a
// program of pen, brush, move, line, ellipse, rectangle, fill and stretch operations on two
// small canvases, with coordinates anywhere in 32 bits; after each operation both canvases
// must agree pixel for pixel.

#include "leinwand/Leinwand.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Befund.h"

namespace {

using zolmira::Farbe;
using zolmira::Leinwand;
using zolmira::Pinselstil;
using zolmira::Stiftmodus;
using zolmira::Stiftstil;
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr int kKante = 24;
constexpr int kBefehle = 48;
constexpr Farbe kFarben[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x008000,
                             0x123456, 0xA5A5A5, 0x00FFFF, 0x7F0080};

// Reads the program. A coordinate is mostly near the canvases, sometimes at the ends of the
// 32-bit range, sometimes any 32 bits.
class Leser {
  public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}

    bool ende() const { return stelle_ >= groesse_; }
    std::uint8_t byte() { return stelle_ < groesse_ ? daten_[stelle_++] : 0; }
    Farbe farbe() { return kFarben[byte() % std::size(kFarben)]; }

    std::int32_t koordinate() {
        const std::uint8_t art = byte();
        if (art < 0xE0) return static_cast<std::int32_t>(art) - 48;
        if (art < 0xE8) return INT32_MIN + (art - 0xE0);
        if (art < 0xF0) return INT32_MAX - (art - 0xE8);
        if (art < 0xF8) return (art & 1 ? 1 : -1) * (1 << (24 + (art & 6) / 2));
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
        return static_cast<std::int32_t>(bits);
    }

  private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t stelle_ = 0;
};

// The second implementation: colours as 0x00BBGGRR, one per pixel.
struct Referenz {
    std::int64_t breite;
    std::int64_t hoehe;
    std::vector<Farbe> pixel;
    Stiftstil stil = Stiftstil::Durchgezogen;
    Stiftmodus modus = Stiftmodus::Kopieren;
    Farbe stiftfarbe = 0x000000;
    Pinselstil pinselstil = Pinselstil::Voll;
    Farbe pinselfarbe = 0xFFFFFF;
    std::int64_t stiftX = 0;
    std::int64_t stiftY = 0;

    Referenz(std::int64_t b, std::int64_t h)
        : breite(b), hoehe(h), pixel(static_cast<std::size_t>(b * h), 0xFFFFFF) {}

    Farbe& at(std::int64_t x, std::int64_t y) {
        return pixel[static_cast<std::size_t>(y * breite + x)];
    }

    // The pen's mode: copy, or NOT (colour XOR pixel).
    void setzen(std::int64_t x, std::int64_t y, Farbe farbe) {
        Farbe& ziel = at(x, y);
        ziel = modus == Stiftmodus::NichtXor ? ~(farbe ^ ziel) & 0xFFFFFF : farbe;
    }
};

struct Box {
    std::int64_t links, oben, rechts, unten;
    bool enthaelt(std::int64_t x, std::int64_t y) const {
        return x >= links && x < rechts && y >= oben && y < unten;
    }
};

Box normalisiert(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A dotted outline sets the pixels whose x + y has the parity of the box's top left corner.
bool punktAn(const Referenz& r, const Box& box, std::int64_t x, std::int64_t y) {
    return r.stil == Stiftstil::Durchgezogen || ((x + y) - (box.links + box.oben)) % 2 == 0;
}

// Pixel i of a line (0 <= i < n, n the longer span) lies i steps along the longer axis and
// round(i * m / n), a half away from the start, along the shorter one.
void linie(Referenz& r, std::int64_t x1, std::int64_t y1) {
    const std::int64_t x0 = r.stiftX, y0 = r.stiftY;
    r.stiftX = x1;
    r.stiftY = y1;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const bool xLaenger = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = xLaenger ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t m = xLaenger ? std::llabs(dy) : std::llabs(dx);
    const std::int64_t richtung = (xLaenger ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t nebenrichtung = (xLaenger ? dy : dx) < 0 ? -1 : 1;
    if (n == 0) return;
    for (std::int64_t y = 0; y < r.hoehe; ++y) {
        for (std::int64_t x = 0; x < r.breite; ++x) {
            const std::int64_t haupt = xLaenger ? x - x0 : y - y0;
            const std::int64_t neben = xLaenger ? y - y0 : x - x0;
            const std::int64_t i = haupt * richtung;
            if (i < 0 || i >= n) continue;
            const Int128 versatz = (Int128{2} * i * m + n) / (Int128{2} * n);
            if (Int128{neben} != versatz * nebenrichtung) continue;
            if (r.stil == Stiftstil::Gepunktet && i % 2 != 0) continue;
            r.setzen(x, y, r.stiftfarbe);
        }
    }
}

// u and v: the pixel centre's offsets from the box centre in half pixels. Inside when
// u²h² + v²w² <= w²h², or in the middle row(s) or column(s).
bool inEllipse(const Box& box, std::int64_t x, std::int64_t y) {
    if (!box.enthaelt(x, y)) return false;
    const std::int64_t w = box.rechts - box.links, h = box.unten - box.oben;
    const std::int64_t u = 2 * (x - box.links) + 1 - w;
    const std::int64_t v = 2 * (y - box.oben) + 1 - h;
    if (std::llabs(u) <= 1 || std::llabs(v) <= 1) return true;
    const UInt128 uu = UInt128(std::llabs(u)) * UInt128(std::llabs(u));
    const UInt128 vv = UInt128(std::llabs(v)) * UInt128(std::llabs(v));
    const UInt128 a = uu * UInt128(h) * UInt128(h);  // each below 2^128
    const UInt128 b = vv * UInt128(w) * UInt128(w);
    const UInt128 summe = a + b;
    if (summe < a) return false;  // beyond 128 bits: far outside
    return summe <= UInt128(w) * UInt128(w) * UInt128(h) * UInt128(h);
}

void ellipse(Referenz& r, const Box& box) {
    if (box.rechts <= box.links || box.unten <= box.oben) return;
    for (std::int64_t y = 0; y < r.hoehe; ++y) {
        for (std::int64_t x = 0; x < r.breite; ++x) {
            if (!inEllipse(box, x, y)) continue;
            const bool innen = inEllipse(box, x - 1, y) && inEllipse(box, x + 1, y) &&
                               inEllipse(box, x, y - 1) && inEllipse(box, x, y + 1);
            if (!innen) {
                if (punktAn(r, box, x, y)) r.setzen(x, y, r.stiftfarbe);
            } else if (r.pinselstil == Pinselstil::Voll) {
                r.setzen(x, y, r.pinselfarbe);
            }
        }
    }
}

void rechteck(Referenz& r, const Box& box) {
    if (box.rechts <= box.links || box.unten <= box.oben) return;
    for (std::int64_t y = 0; y < r.hoehe; ++y) {
        for (std::int64_t x = 0; x < r.breite; ++x) {
            if (!box.enthaelt(x, y)) continue;
            const bool rand =
                x == box.links || x == box.rechts - 1 || y == box.oben || y == box.unten - 1;
            if (rand) {
                if (punktAn(r, box, x, y)) r.setzen(x, y, r.stiftfarbe);
            } else if (r.pinselstil == Pinselstil::Voll) {
                r.setzen(x, y, r.pinselfarbe);
            }
        }
    }
}

void fuellen(Referenz& r, const Box& box) {
    if (r.pinselstil == Pinselstil::Leer) return;
    for (std::int64_t y = 0; y < r.hoehe; ++y) {
        for (std::int64_t x = 0; x < r.breite; ++x) {
            if (box.enthaelt(x, y)) r.at(x, y) = r.pinselfarbe;
        }
    }
}

// Target pixel k of a span of z pixels takes source pixel floor((2k + 1) q / 2z).
void strecken(Referenz& r, const Box& ziel, const Referenz& quelle, const Box& bereich) {
    const std::int64_t zw = ziel.rechts - ziel.links, zh = ziel.unten - ziel.oben;
    const std::int64_t qw = bereich.rechts - bereich.links, qh = bereich.unten - bereich.oben;
    if (zw <= 0 || zh <= 0 || qw <= 0 || qh <= 0) return;
    const std::vector<Farbe> kopie = quelle.pixel;
    for (std::int64_t y = 0; y < r.hoehe; ++y) {
        for (std::int64_t x = 0; x < r.breite; ++x) {
            if (!ziel.enthaelt(x, y)) continue;
            const Int128 qx =
                bereich.links + Int128(2 * (x - ziel.links) + 1) * qw / (2 * Int128(zw));
            const Int128 qy =
                bereich.oben + Int128(2 * (y - ziel.oben) + 1) * qh / (2 * Int128(zh));
            if (qx < 0 || qx >= quelle.breite || qy < 0 || qy >= quelle.hoehe) continue;
            r.at(x, y) = kopie[static_cast<std::size_t>(qy * quelle.breite + qx)];
        }
    }
}

void vergleichen(const Leinwand& leinwand, const Referenz& referenz, int befehl, int art) {
    for (std::int32_t y = 0; y < leinwand.hoehe(); ++y) {
        for (std::int32_t x = 0; x < leinwand.breite(); ++x) {
            const Farbe ist = leinwand.pixel(x, y);
            const Farbe soll = referenz.pixel[static_cast<std::size_t>(y * referenz.breite + x)];
            if (ist != soll) {
                zolmira::fuzz::befund("Befehl " + std::to_string(befehl) + " (Art " +
                                      std::to_string(art) + "): Pixel (" + std::to_string(x) +
                                      ", " + std::to_string(y) + ") ist " + std::to_string(ist) +
                                      ", soll " + std::to_string(soll));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Leser leser(daten, groesse);
    std::vector<Leinwand> leinwaende;
    std::vector<Referenz> referenzen;
    for (int i = 0; i < 2; ++i) {
        const std::int32_t breite = leser.byte() % (kKante + 1);
        const std::int32_t hoehe = leser.byte() % (kKante + 1);
        leinwaende.emplace_back(breite, hoehe);
        referenzen.emplace_back(breite, hoehe);
    }
    for (int befehl = 0; befehl < kBefehle && !leser.ende(); ++befehl) {
        const std::uint8_t kopf = leser.byte();
        const int art = kopf % 10;
        const std::size_t nummer = (kopf >> 4) & 1;
        Leinwand& l = leinwaende[nummer];
        Referenz& r = referenzen[nummer];
        auto koordinaten = [&] {
            const std::int32_t x1 = leser.koordinate(), y1 = leser.koordinate();
            const std::int32_t x2 = leser.koordinate(), y2 = leser.koordinate();
            return std::array<std::int32_t, 4>{x1, y1, x2, y2};
        };
        switch (art) {
            case 0: {  // pen: style, mode, colour
                const std::uint8_t wahl = leser.byte();
                const Farbe farbe = leser.farbe();
                l.stift() = {wahl & 1 ? Stiftstil::Gepunktet : Stiftstil::Durchgezogen,
                             wahl & 2 ? Stiftmodus::NichtXor : Stiftmodus::Kopieren, farbe};
                r.stil = l.stift().stil;
                r.modus = l.stift().modus;
                r.stiftfarbe = farbe;
                break;
            }
            case 1: {  // brush: style, colour
                const std::uint8_t wahl = leser.byte();
                const Farbe farbe = leser.farbe();
                l.pinsel() = {wahl & 1 ? Pinselstil::Leer : Pinselstil::Voll, farbe};
                r.pinselstil = l.pinsel().stil;
                r.pinselfarbe = farbe;
                break;
            }
            case 2: {  // the surface's pen: solid, the mode kept
                const Farbe farbe = leser.farbe();
                l.stiftSetzen(farbe);
                r.stil = Stiftstil::Durchgezogen;
                r.stiftfarbe = farbe;
                break;
            }
            case 3: {
                const Farbe farbe = leser.farbe();
                l.pinselfarbeSetzen(farbe);
                r.pinselstil = Pinselstil::Voll;
                r.pinselfarbe = farbe;
                break;
            }
            case 4: {
                const std::int32_t x = leser.koordinate(), y = leser.koordinate();
                l.moveTo(x, y);
                r.stiftX = x;
                r.stiftY = y;
                break;
            }
            case 5: {
                const std::int32_t x = leser.koordinate(), y = leser.koordinate();
                l.lineTo(x, y);
                linie(r, x, y);
                break;
            }
            case 6: {
                const auto [x1, y1, x2, y2] = koordinaten();
                l.ellipse(x1, y1, x2, y2);
                ellipse(r, normalisiert(x1, y1, x2, y2));
                break;
            }
            case 7: {
                const auto [x1, y1, x2, y2] = koordinaten();
                l.rectangle(x1, y1, x2, y2);
                rechteck(r, normalisiert(x1, y1, x2, y2));
                break;
            }
            case 8: {
                const auto [x1, y1, x2, y2] = koordinaten();
                l.fillRect(x1, y1, x2, y2);
                fuellen(r, normalisiert(x1, y1, x2, y2));
                break;
            }
            case 9: {  // stretching copy, from either canvas; the rectangles as given
                const std::size_t von = (kopf >> 5) & 1;
                const auto [zl, zo, zr, zu] = koordinaten();
                const auto [ql, qo, qr, qu] = koordinaten();
                l.stretchDraw({zl, zo, zr, zu}, leinwaende[von], {ql, qo, qr, qu});
                strecken(r, {zl, zo, zr, zu}, referenzen[von], {ql, qo, qr, qu});
                break;
            }
        }
        vergleichen(l, r, befehl, art);
    }
    return 0;
}
