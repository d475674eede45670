#include "bildausgabe/SvgFlaeche.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace zolmira {

namespace {

// "#RRGGBB" from 0x00BBGGRR.
std::string farbtext(Farbe farbe) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint32_t anteil :
         {farbe::rot(farbe), farbe::gruen(farbe), farbe::blau(farbe)}) {
        text += kZiffern[anteil >> 4];
        text += kZiffern[anteil & 0xF];
    }
    return text;
}

// Integers and halves, written the same under every locale.
std::string zahl(std::int64_t wert) {
    std::array<char, 24> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr;
    return std::string(puffer.data(), ende);
}

std::string haelfte(std::int64_t doppelt) {
    const bool negativ = doppelt < 0;
    const std::int64_t betrag = negativ ? -doppelt : doppelt;
    std::string text = negativ ? "-" : "";
    text += zahl(betrag / 2);
    if (betrag % 2 != 0) text += ".5";
    return text;
}

}  // namespace

SvgFlaeche::SvgFlaeche(std::ostream& ziel, std::int32_t breite, std::int32_t hoehe)
    : ziel_(ziel), breite_(breite), hoehe_(hoehe) {
    ziel_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << zahl(breite) << "\" height=\""
          << zahl(hoehe) << "\" viewBox=\"0 0 " << zahl(breite) << ' ' << zahl(hoehe)
          << "\">\n"
          // Pixel (x, y) covers the square from x to x + 1: strokes run through pixel centres.
          << "<g transform=\"translate(0.5 0.5)\" stroke-width=\"1\">\n";
}

void SvgFlaeche::stiftSetzen(Farbe farbe) {
    if (farbe != stiftfarbe_) pfadSchliessen();
    stiftfarbe_ = farbe;
}

void SvgFlaeche::pinselfarbeSetzen(Farbe farbe) { pinselfarbe_ = farbe; }

void SvgFlaeche::fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                          std::int32_t unten) {
    pfadSchliessen();
    const std::int64_t l = std::min(links, rechts);
    const std::int64_t o = std::min(oben, unten);
    ziel_ << "<rect x=\"" << haelfte(2 * l - 1) << "\" y=\"" << haelfte(2 * o - 1) << "\" width=\""
          << zahl(std::max(links, rechts) - l) << "\" height=\"" << zahl(std::max(oben, unten) - o)
          << "\" fill=\"" << farbtext(pinselfarbe_) << "\" stroke=\"none\"/>\n";
}

void SvgFlaeche::moveTo(std::int32_t x, std::int32_t y) { pfadbefehl('M', x, y); }

void SvgFlaeche::lineTo(std::int32_t x, std::int32_t y) { pfadbefehl('L', x, y); }

void SvgFlaeche::ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    pfadSchliessen();
    const std::int64_t links = std::min(x1, x2);
    const std::int64_t rechts = std::max(x1, x2);
    const std::int64_t oben = std::min(y1, y2);
    const std::int64_t unten = std::max(y1, y2);
    // The box's right and bottom edges are exclusive: its pixels run from links to rechts - 1.
    ziel_ << "<ellipse cx=\"" << haelfte(links + rechts - 1) << "\" cy=\""
          << haelfte(oben + unten - 1) << "\" rx=\"" << haelfte(rechts - links) << "\" ry=\""
          << haelfte(unten - oben) << "\" fill=\"" << farbtext(pinselfarbe_) << "\" stroke=\""
          << farbtext(stiftfarbe_) << "\"/>\n";
}

void SvgFlaeche::abschliessen() {
    pfadSchliessen();
    ziel_ << "</g>\n</svg>\n";
}

void SvgFlaeche::pfadbefehl(char befehl, std::int32_t x, std::int32_t y) {
    if (!pfadOffen_) {
        ziel_ << "<path fill=\"none\" stroke=\"" << farbtext(stiftfarbe_) << "\" d=\"" << befehl;
        pfadOffen_ = true;
    } else {
        ziel_ << ' ' << befehl;
    }
    ziel_ << ' ' << zahl(x) << ' ' << zahl(y);
}

void SvgFlaeche::pfadSchliessen() {
    if (!pfadOffen_) return;
    ziel_ << "\"/>\n";
    pfadOffen_ = false;
}

}  // namespace zolmira
