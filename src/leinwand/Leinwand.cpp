#include "leinwand/Leinwand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zolmira {
namespace {

// Products of two 32-bit spans (and their squares) need more than 64 bits.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint32_t Deckend = 0xFF000000u;
constexpr std::uint32_t Farbbits = 0x00FFFFFFu;

// 0x00BBGGRR to the buffer's 0xFFRRGGBB.
std::uint32_t alsPixel(Farbe farbe) {
    return Deckend | farbe::rot(farbe) << 16 | farbe::gruen(farbe) << 8 | farbe::blau(farbe);
}

Farbe alsFarbe(std::uint32_t pixel) {
    return farbe::ausRgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

struct Ueberschreiben {
    std::uint32_t wert;
    void operator()(std::uint32_t& pixel) const { pixel = wert; }
};

// NOT (colour XOR pixel) on the colour bits equals pixel XOR (NOT colour); alpha stays opaque.
struct NichtXorVerknuepfen {
    std::uint32_t maske;
    void operator()(std::uint32_t& pixel) const { pixel ^= maske; }
};

// Calls zeichnen with the pixel operation for the given mode and colour, so that the inner
// loops are compiled once per mode instead of testing it per pixel.
template <class Zeichnen>
void mitMischung(Stiftmodus modus, Farbe farbe, Zeichnen&& zeichnen) {
    const std::uint32_t pixel = alsPixel(farbe);
    if (modus == Stiftmodus::NichtXor) {
        zeichnen(NichtXorVerknuepfen{~pixel & Farbbits});
    } else {
        zeichnen(Ueberschreiben{pixel});
    }
}

struct Puffer {
    std::uint32_t* daten;
    std::int64_t breite;
    std::int64_t hoehe;

    std::uint32_t& at(std::int64_t x, std::int64_t y) const { return daten[y * breite + x]; }
};

bool imPuffer(const Puffer& puffer, std::int64_t x, std::int64_t y) {
    return x >= 0 && x < puffer.breite && y >= 0 && y < puffer.hoehe;
}

// A half-open interval of 64-bit integers.
struct Bereich {
    std::int64_t von;
    std::int64_t bis;

    bool leer() const { return von >= bis; }
    Bereich geschnitten(Bereich anderer) const {
        return {std::max(von, anderer.von), std::min(bis, anderer.bis)};
    }
};

// The box of a figure, corners in any order, right and bottom edges exclusive.
struct Kasten {
    std::int64_t links;
    std::int64_t oben;
    std::int64_t rechts;
    std::int64_t unten;

    static Kasten normalisiert(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    std::int64_t breite() const { return rechts - links; }
    std::int64_t hoehe() const { return unten - oben; }
    bool leer() const { return breite() <= 0 || hoehe() <= 0; }
};

// Which pixels of an outline a pen sets: all, or (dotted) every other one, the box's top left
// corner on. Along any 4-connected run of pixels the parity of x + y alternates, so this is
// the on/off pattern along the outline.
struct Punktung {
    bool gepunktet = false;
    std::int64_t ursprung = 0;

    bool an(std::int64_t x, std::int64_t y) const {
        return !gepunktet || ((x + y - ursprung) & 1) == 0;
    }
};

Punktung punktungFuer(const Stift& stift, const Kasten& kasten) {
    return {stift.stil == Stiftstil::Gepunktet, kasten.links + kasten.oben};
}

// Paints the pixels (x, y) with x in spalten (right exclusive), clipped to the buffer.
template <class Mischen>
void zeileMalen(const Puffer& puffer, std::int64_t y, Bereich spalten, const Punktung& punktung,
                Mischen mischen) {
    if (y < 0 || y >= puffer.hoehe) return;
    const Bereich sichtbar = spalten.geschnitten({0, puffer.breite});
    if (sichtbar.leer()) return;
    const std::int64_t erste = punktung.an(sichtbar.von, y) ? sichtbar.von : sichtbar.von + 1;
    const std::int64_t schritt = punktung.gepunktet ? 2 : 1;
    std::uint32_t* zeile = &puffer.at(0, y);
    for (std::int64_t x = erste; x < sichtbar.bis; x += schritt) mischen(zeile[x]);
}

// Paints the pixels (x, y) with y in zeilen (bottom exclusive), clipped to the buffer.
template <class Mischen>
void spalteMalen(const Puffer& puffer, std::int64_t x, Bereich zeilen, const Punktung& punktung,
                 Mischen mischen) {
    if (x < 0 || x >= puffer.breite) return;
    const Bereich sichtbar = zeilen.geschnitten({0, puffer.hoehe});
    for (std::int64_t y = sichtbar.von; y < sichtbar.bis; ++y) {
        if (punktung.an(x, y)) mischen(puffer.at(x, y));
    }
}

template <class Mischen>
void flaecheMalen(const Puffer& puffer, const Kasten& kasten, Mischen mischen) {
    const Bereich zeilen = Bereich{kasten.oben, kasten.unten}.geschnitten({0, puffer.hoehe});
    for (std::int64_t y = zeilen.von; y < zeilen.bis; ++y) {
        zeileMalen(puffer, y, {kasten.links, kasten.rechts}, Punktung{}, mischen);
    }
}

// The line from (x0, y0) to (x1, y1) without its last pixel: n = the longer of |dx|, |dy|
// pixels; pixel i lies i steps along the major axis and round(i * m / n) along the minor axis
// (m = the shorter of |dx|, |dy|, a half rounded away from the start). Clipping only narrows
// the range of i, so a clipped line sets exactly the visible pixels of the whole line.
class Linie {
  public:
    Linie(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        const std::int64_t dx = std::int64_t{x1} - x0;
        const std::int64_t dy = std::int64_t{y1} - y0;
        xHaupt_ = std::abs(dx) >= std::abs(dy);
        haupt0_ = xHaupt_ ? x0 : y0;
        neben0_ = xHaupt_ ? y0 : x0;
        const std::int64_t hauptweg = xHaupt_ ? dx : dy;
        const std::int64_t nebenweg = xHaupt_ ? dy : dx;
        hauptrichtung_ = hauptweg < 0 ? -1 : 1;
        nebenrichtung_ = nebenweg < 0 ? -1 : 1;
        anzahl_ = std::abs(hauptweg);
        nebenlaenge_ = std::abs(nebenweg);
    }

    std::int64_t anzahl() const { return anzahl_; }

    // The steps i whose pixel lies inside the buffer. The minor coordinate never decreases
    // along the line, so these form one interval.
    Bereich sichtbareSchritte(const Puffer& puffer) const {
        const std::int64_t hauptausdehnung = xHaupt_ ? puffer.breite : puffer.hoehe;
        const std::int64_t nebenausdehnung = xHaupt_ ? puffer.hoehe : puffer.breite;
        const Bereich haupt = schritteIn(haupt0_, hauptrichtung_, hauptausdehnung);
        // The offsets along the minor axis that stay inside, found like the major steps.
        const Bereich nebenversatz = schritteIn(neben0_, nebenrichtung_, nebenausdehnung);
        const Bereich neben = {ersterSchrittMitVersatz(nebenversatz.von),
                               ersterSchrittMitVersatz(nebenversatz.bis)};
        return Bereich{0, anzahl_}.geschnitten(haupt).geschnitten(neben);
    }

    // Sets the pixels of the steps in schritte, which must all be visible.
    template <bool gepunktet, class Mischen>
    void malen(const Puffer& puffer, Bereich schritte, Mischen mischen) const {
        const std::int64_t zweiN = 2 * anzahl_;
        const std::int64_t zweiM = 2 * nebenlaenge_;
        std::int64_t versatz = 0;
        std::int64_t rest = anzahl_;
        if (schritte.von > 0) {
            const Int128 zaehler = Int128{2} * schritte.von * nebenlaenge_ + anzahl_;
            versatz = static_cast<std::int64_t>(zaehler / zweiN);
            rest = static_cast<std::int64_t>(zaehler % zweiN);
        }
        const std::int64_t haupt = haupt0_ + hauptrichtung_ * schritte.von;
        const std::int64_t neben = neben0_ + nebenrichtung_ * versatz;
        const std::int64_t schrittX = xHaupt_ ? hauptrichtung_ : nebenrichtung_;
        const std::int64_t schrittY = (xHaupt_ ? nebenrichtung_ : hauptrichtung_) * puffer.breite;
        const std::int64_t hauptschritt = xHaupt_ ? schrittX : schrittY;
        const std::int64_t nebenschritt = xHaupt_ ? schrittY : schrittX;
        std::int64_t index =
            xHaupt_ ? neben * puffer.breite + haupt : haupt * puffer.breite + neben;
        for (std::int64_t i = schritte.von; i < schritte.bis; ++i) {
            if (!gepunktet || (i & 1) == 0) mischen(puffer.daten[index]);
            index += hauptschritt;
            rest += zweiM;
            if (rest >= zweiN) {
                rest -= zweiN;
                index += nebenschritt;
            }
        }
    }

  private:
    // The i with start + richtung * i in [0, ausdehnung).
    static Bereich schritteIn(std::int64_t start, std::int64_t richtung, std::int64_t ausdehnung) {
        if (richtung > 0) return {-start, ausdehnung - start};
        return {start - ausdehnung + 1, start + 1};
    }

    // The first step whose minor offset round(i * m / n) reaches k: i >= (2k - 1) n / 2m.
    std::int64_t ersterSchrittMitVersatz(std::int64_t k) const {
        if (k <= 0) return 0;
        if (nebenlaenge_ == 0) return anzahl_;
        const Int128 zaehler = Int128{2 * k - 1} * anzahl_;
        const Int128 nenner = 2 * nebenlaenge_;
        const Int128 schritt = (zaehler + nenner - 1) / nenner;
        return static_cast<std::int64_t>(std::min<Int128>(schritt, anzahl_));
    }

    bool xHaupt_;
    std::int64_t haupt0_;
    std::int64_t neben0_;
    std::int64_t hauptrichtung_;
    std::int64_t nebenrichtung_;
    std::int64_t anzahl_;
    std::int64_t nebenlaenge_;
};

// The ellipse inscribed in a box of w x h pixels. Pixel centres are measured in half pixels
// from the box centre: u = 2 (x - links) + 1 - w, v = 2 (y - oben) + 1 - h. A pixel belongs to
// the ellipse when u² h² + v² w² <= w² h² (exact in 128 bits), and also when it lies in the
// middle row(s) or column(s) of the box, so that a thin ellipse still reaches all four edges.
// Every row is a span |u| <= U(row), symmetric about the centre.
class Ellipse {
  public:
    explicit Ellipse(const Kasten& kasten)
        : kasten_(kasten),
          w_(kasten.breite()),
          h_(kasten.hoehe()),
          wQuadrat_(static_cast<std::uint64_t>(w_) * static_cast<std::uint64_t>(w_)),
          hQuadrat_(static_cast<std::uint64_t>(h_) * static_cast<std::uint64_t>(h_)),
          wQuadratMalHQuadrat_(UInt128{wQuadrat_} * hQuadrat_),
          kleinsteHalbbreite_(w_ % 2 == 0 ? 1 : 0) {}

    // U for the row y; -1 for a row outside the box. U has the parity of w - 1.
    std::int64_t halbbreite(std::int64_t y) const {
        if (y < kasten_.oben || y >= kasten_.unten) return -1;
        const std::int64_t v = 2 * (y - kasten_.oben) + 1 - h_;
        if (std::abs(v) <= 1) return w_ - 1;
        std::int64_t u = geschaetzteHalbbreite(v);
        while (u + 2 <= w_ - 1 && innen(u + 2, v)) u += 2;
        while (u > kleinsteHalbbreite_ && !innen(u, v)) u -= 2;
        return u;
    }

    // The first pixel x of the span |u| <= halbbreite.
    std::int64_t linkesEnde(std::int64_t halbbreite) const {
        return kasten_.links + (w_ - 1 - halbbreite) / 2;
    }

  private:
    // From the real-valued half width; off by at most a step or two, corrected by the caller.
    std::int64_t geschaetzteHalbbreite(std::int64_t v) const {
        const long double w = static_cast<long double>(w_);
        const long double h = static_cast<long double>(h_);
        const long double v2 = static_cast<long double>(v);
        const long double schaetzung = std::floor(w * std::sqrt((h - v2) * (h + v2)) / h);
        std::int64_t u = static_cast<std::int64_t>(
            std::clamp<long double>(schaetzung, kleinsteHalbbreite_, w_ - 1));
        if ((u - kleinsteHalbbreite_) % 2 != 0) --u;
        return u;
    }

    bool innen(std::int64_t u, std::int64_t v) const {
        const UInt128 uTeil = UInt128{quadrat(u)} * hQuadrat_;
        const UInt128 vTeil = UInt128{quadrat(v)} * wQuadrat_;
        return uTeil <= wQuadratMalHQuadrat_ && vTeil <= wQuadratMalHQuadrat_ - uTeil;
    }

    static std::uint64_t quadrat(std::int64_t a) {
        const auto betrag = static_cast<std::uint64_t>(std::abs(a));
        return betrag * betrag;
    }

    Kasten kasten_;
    std::int64_t w_;
    std::int64_t h_;
    std::uint64_t wQuadrat_;
    std::uint64_t hQuadrat_;
    UInt128 wQuadratMalHQuadrat_;
    std::int64_t kleinsteHalbbreite_;
};

// The pixel columns [von, bis) of a span |u| <= halbbreite; empty for halbbreite < 0.
Bereich ellipsenspanne(const Ellipse& ellipse, std::int64_t halbbreite) {
    if (halbbreite < 0) return {0, 0};
    const std::int64_t von = ellipse.linkesEnde(halbbreite);
    return {von, von + halbbreite + 1};
}

// Where the nearest pixel of a stretched copy comes from: target offset k of ziel pixels maps
// to the source offset whose pixel centre is nearest, floor((2k + 1) * quelle / (2 * ziel)).
std::int64_t quellversatz(std::int64_t k, std::int64_t quelle, std::int64_t ziel) {
    return static_cast<std::int64_t>(Int128{2 * k + 1} * quelle / (Int128{2} * ziel));
}

// How many pixels a line sets at most: none when it ends where it starts, its first alone when
// it ends at one of the eight neighbours.
enum class Kuerze { Null, EinPixel, Laenger };

Kuerze kuerzeVon(const Schritt& schritt) {
    const std::int64_t dx = std::int64_t{schritt.nachX} - schritt.vonX;
    const std::int64_t dy = std::int64_t{schritt.nachY} - schritt.vonY;
    if ((dx | dy) == 0) return Kuerze::Null;
    // -1, 0 and 1 are the offsets whose successor lies in 0..2.
    const bool nachbar =
        static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2;
    return nachbar ? Kuerze::EinPixel : Kuerze::Laenger;
}

}  // namespace

Leinwand::Leinwand(std::int32_t breite, std::int32_t hoehe)
    : breite_(std::max(breite, 0)),
      hoehe_(std::max(hoehe, 0)),
      daten_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_),
             alsPixel(farbe::Weiss)) {}

void Leinwand::stiftSetzen(Farbe farbe) {
    stift_.stil = Stiftstil::Durchgezogen;
    stift_.farbe = farbe;
}

void Leinwand::pinselfarbeSetzen(Farbe farbe) {
    pinsel_.stil = Pinselstil::Voll;
    pinsel_.farbe = farbe;
}

void Leinwand::fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                        std::int32_t unten) {
    if (pinsel_.stil == Pinselstil::Leer) return;
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    flaecheMalen(puffer, Kasten::normalisiert(links, oben, rechts, unten),
                 Ueberschreiben{alsPixel(pinsel_.farbe)});
}

void Leinwand::moveTo(std::int32_t x, std::int32_t y) {
    stiftX_ = x;
    stiftY_ = y;
}

void Leinwand::lineTo(std::int32_t x, std::int32_t y) {
    linieZiehen(stiftX_, stiftY_, x, y);
    stiftX_ = x;
    stiftY_ = y;
}

// The moves of the batch change nothing but the pen position, which ends at the last step.
// A figure drawn small, fitted or zoomed out, takes most of its steps within one pixel: a line
// that ends where it starts sets nothing, and one that ends at a neighbour sets only its first
// pixel. Both are settled here without the line's arithmetic.
void Leinwand::schritteZeichnen(std::span<const Schritt> schritte) {
    if (schritte.empty()) return;
    for (const Schritt& schritt : schritte) {
        if (!schritt.linie ||
            jenseitsEinerKante(schritt.vonX, schritt.vonY, schritt.nachX, schritt.nachY)) {
            continue;
        }
        switch (kuerzeVon(schritt)) {
            case Kuerze::Null:
                break;
            case Kuerze::EinPixel:
                erstesPixelZiehen(schritt.vonX, schritt.vonY);
                break;
            case Kuerze::Laenger:
                linieImBildZiehen(schritt.vonX, schritt.vonY, schritt.nachX, schritt.nachY);
                break;
        }
    }
    stiftX_ = schritte.back().nachX;
    stiftY_ = schritte.back().nachY;
}

bool Leinwand::linienOhneWirkung(const Pixelkasten& kasten) {
    if (stift_.modus != Stiftmodus::Kopieren) return false;
    const std::uint32_t stiftpixel = alsPixel(stift_.farbe);
    const std::int64_t links = std::max<std::int64_t>(kasten.links, 0);
    const std::int64_t rechts = std::min<std::int64_t>(kasten.rechts, breite_ - 1);
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    for (std::int64_t y = std::max<std::int64_t>(kasten.oben, 0);
         y <= std::min<std::int64_t>(kasten.unten, hoehe_ - 1); ++y) {
        for (std::int64_t x = links; x <= rechts; ++x) {
            if (puffer.at(x, y) != stiftpixel) return false;
        }
    }
    return true;
}

// The first pixel of a dotted line is on, so every pen sets it.
void Leinwand::erstesPixelZiehen(std::int32_t x, std::int32_t y) {
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    if (!imPuffer(puffer, x, y)) return;
    mitMischung(stift_.modus, stift_.farbe, [&](auto mischen) { mischen(puffer.at(x, y)); });
}

void Leinwand::linieZiehen(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    if (!jenseitsEinerKante(x0, y0, x1, y1)) linieImBildZiehen(x0, y0, x1, y1);
}

// A line's pixels lie between its ends: two ends beyond the same edge leave nothing to draw.
// Deep figures reach far beyond the picture, and this is most of their lines.
bool Leinwand::jenseitsEinerKante(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                  std::int32_t y1) const {
    return (x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= breite_ && x1 >= breite_) ||
           (y0 >= hoehe_ && y1 >= hoehe_);
}

void Leinwand::linieImBildZiehen(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                 std::int32_t y1) {
    const Linie linie(x0, y0, x1, y1);
    if (linie.anzahl() == 0) return;
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    // Most lines of a figure lie wholly on the canvas; they need no clipping arithmetic.
    const bool ganzSichtbar = imPuffer(puffer, x0, y0) && imPuffer(puffer, x1, y1);
    const Bereich schritte =
        ganzSichtbar ? Bereich{0, linie.anzahl()} : linie.sichtbareSchritte(puffer);
    if (schritte.leer()) return;
    mitMischung(stift_.modus, stift_.farbe, [&](auto mischen) {
        if (stift_.stil == Stiftstil::Gepunktet) {
            linie.malen<true>(puffer, schritte, mischen);
        } else {
            linie.malen<false>(puffer, schritte, mischen);
        }
    });
}

void Leinwand::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const Kasten kasten = Kasten::normalisiert(x1, y1, x2, y2);
    if (kasten.leer()) return;
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    const Ellipse ellipse(kasten);
    const Punktung punktung = punktungFuer(stift_, kasten);
    const bool fuellen = pinsel_.stil == Pinselstil::Voll;
    const Bereich zeilen = Bereich{kasten.oben, kasten.unten}.geschnitten({0, hoehe_});
    if (zeilen.leer()) return;
    std::int64_t oberhalb = ellipse.halbbreite(zeilen.von - 1);
    std::int64_t hier = ellipse.halbbreite(zeilen.von);
    for (std::int64_t y = zeilen.von; y < zeilen.bis; ++y) {
        const std::int64_t unterhalb = ellipse.halbbreite(y + 1);
        // A pixel is inside when all four neighbours belong to the ellipse; the rest of the
        // span is the outline.
        const Bereich spanne = ellipsenspanne(ellipse, hier);
        const Bereich innen = ellipsenspanne(ellipse, std::min({hier - 2, oberhalb, unterhalb}));
        const Bereich links = {spanne.von, innen.leer() ? spanne.bis : innen.von};
        const Bereich rechts = {innen.leer() ? spanne.bis : innen.bis, spanne.bis};
        mitMischung(stift_.modus, stift_.farbe, [&](auto mischen) {
            zeileMalen(puffer, y, links, punktung, mischen);
            zeileMalen(puffer, y, rechts, punktung, mischen);
        });
        if (fuellen) {
            mitMischung(stift_.modus, pinsel_.farbe,
                        [&](auto mischen) { zeileMalen(puffer, y, innen, Punktung{}, mischen); });
        }
        oberhalb = hier;
        hier = unterhalb;
    }
}

void Leinwand::rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const Kasten kasten = Kasten::normalisiert(x1, y1, x2, y2);
    if (kasten.leer()) return;
    const Puffer puffer{daten_.data(), breite_, hoehe_};
    if (pinsel_.stil == Pinselstil::Voll) {
        const Kasten innen{kasten.links + 1, kasten.oben + 1, kasten.rechts - 1, kasten.unten - 1};
        mitMischung(stift_.modus, pinsel_.farbe,
                    [&](auto mischen) { flaecheMalen(puffer, innen, mischen); });
    }
    // Each outline pixel once: the rows take the corners, the columns only what lies between.
    const Punktung punktung = punktungFuer(stift_, kasten);
    const Bereich spalten = {kasten.links, kasten.rechts};
    const Bereich zwischen = {kasten.oben + 1, kasten.unten - 1};
    mitMischung(stift_.modus, stift_.farbe, [&](auto mischen) {
        zeileMalen(puffer, kasten.oben, spalten, punktung, mischen);
        if (kasten.hoehe() > 1) zeileMalen(puffer, kasten.unten - 1, spalten, punktung, mischen);
        spalteMalen(puffer, kasten.links, zwischen, punktung, mischen);
        if (kasten.breite() > 1)
            spalteMalen(puffer, kasten.rechts - 1, zwischen, punktung, mischen);
    });
}

void Leinwand::stretchDraw(const Rechteck& ziel, const Leinwand& quelle,
                           const Rechteck& quellbereich) {
    if (&quelle == this) {
        const Leinwand kopie = quelle;
        stretchDraw(ziel, kopie, quellbereich);
        return;
    }
    const Kasten zielkasten{ziel.links, ziel.oben, ziel.rechts, ziel.unten};
    const Kasten quellkasten{quellbereich.links, quellbereich.oben, quellbereich.rechts,
                             quellbereich.unten};
    if (zielkasten.leer() || quellkasten.leer()) return;
    const Bereich spalten = Bereich{zielkasten.links, zielkasten.rechts}.geschnitten({0, breite_});
    const Bereich zeilen = Bereich{zielkasten.oben, zielkasten.unten}.geschnitten({0, hoehe_});
    if (spalten.leer() || zeilen.leer()) return;
    std::vector<std::int64_t> quellspalten;
    quellspalten.reserve(static_cast<std::size_t>(spalten.bis - spalten.von));
    for (std::int64_t x = spalten.von; x < spalten.bis; ++x) {
        quellspalten.push_back(quellkasten.links + quellversatz(x - zielkasten.links,
                                                                quellkasten.breite(),
                                                                zielkasten.breite()));
    }
    const Puffer zielpuffer{daten_.data(), breite_, hoehe_};
    for (std::int64_t y = zeilen.von; y < zeilen.bis; ++y) {
        const std::int64_t qy =
            quellkasten.oben +
            quellversatz(y - zielkasten.oben, quellkasten.hoehe(), zielkasten.hoehe());
        if (qy < 0 || qy >= quelle.hoehe_) continue;
        const std::uint32_t* quellzeile = quelle.daten() + qy * quelle.breite_;
        for (std::int64_t x = spalten.von; x < spalten.bis; ++x) {
            const std::int64_t qx = quellspalten[static_cast<std::size_t>(x - spalten.von)];
            if (qx >= 0 && qx < quelle.breite_) zielpuffer.at(x, y) = quellzeile[qx];
        }
    }
}

Farbe Leinwand::pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= breite_ || y < 0 || y >= hoehe_) return 0;
    return alsFarbe(daten_[static_cast<std::size_t>(y) * breite_ + x]);
}

}  // namespace zolmira
