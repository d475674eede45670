/*
 * Checks how a canvas stores its pixels and how pen and brush state act on them. Most tests set a
 * colour, fill or draw a few pixels, then look at the result both through pixel(), which gives the
 * colour without a top byte, and through daten(), which gives the raw 32-bit words. The
 * parameterized cases pair an input with its expected size, word or colour. State set on pen or
 * brush stays in force for later drawing calls, so the order of the setters matters throughout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

TEST(LeinwandGroesse, NeueLeinwandIstWeissImFormatRgb32) {
    const Leinwand leinwand(7, 3);
    EXPECT_EQ(leinwand.breite(), 7);
    EXPECT_EQ(leinwand.hoehe(), 3);
    // The row length is in bytes: 7 pixels of 4 bytes make 28. Rows therefore follow each other
    // without padding, and the loop can run through all 7 * 3 = 21 words by a plain index.
    EXPECT_EQ(leinwand.zeilenlaenge(), 28);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(leinwand.daten()[i], 0xFFFFFFFFu) << i;
}

struct Groesse {
    std::int32_t breite;
    std::int32_t hoehe;
    std::int32_t erwarteteBreite;
    std::int32_t erwarteteHoehe;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to show the
// parameter in failure messages.
void PrintTo(const Groesse& g, std::ostream* aus) { *aus << g.breite << "x" << g.hoehe; }

class LeerLeinwand : public testing::TestWithParam<Groesse> {};

// A negative side counts as 0 on its own and leaves the other side alone, so -3 x 4 becomes 0 x 4.
// Every drawing call then has to cope with a canvas that has no pixel at all, even when its
// coordinates span the whole 32-bit range. The final pixel(0, 0) is outside such a canvas and so
// reads 0.
TEST_P(LeerLeinwand, NegativeGroessenGeltenAlsNullUndZeichnenNichts) {
    const Groesse g = GetParam();
    Leinwand leinwand(g.breite, g.hoehe);
    EXPECT_EQ(leinwand.breite(), g.erwarteteBreite);
    EXPECT_EQ(leinwand.hoehe(), g.erwarteteHoehe);
    EXPECT_EQ(leinwand.kipphoehe(), g.erwarteteHoehe);
    leinwand.stift().stil = Stiftstil::Gepunktet;
    leinwand.fillRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    leinwand.moveTo(INT32_MIN, 0);
    leinwand.lineTo(INT32_MAX, 0);
    leinwand.lineTo(0, 0);
    leinwand.ellipse(-5, -5, 10, 10);
    leinwand.rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    const Leinwand quelle(4, 4);
    leinwand.stretchDraw({0, 0, 10, 10}, quelle, {0, 0, 4, 4});
    EXPECT_EQ(leinwand.pixel(0, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Groessen, LeerLeinwand,
                         testing::Values(Groesse{0, 5, 0, 5}, Groesse{5, 0, 5, 0},
                                         Groesse{0, 0, 0, 0}, Groesse{-3, 4, 0, 4},
                                         Groesse{4, -3, 4, 0},
                                         Groesse{INT32_MIN, INT32_MIN, 0, 0}));

// A Farbe has red in its lowest byte and blue in its third, the reverse of the stored word. For
// example 0x123456 is red 0x56, green 0x34, blue 0x12 and is stored as 0xFF563412.
struct Farbwort {
    Farbe farbe;
    std::uint32_t wort;
};

void PrintTo(const Farbwort& f, std::ostream* aus) { *aus << std::hex << "0x" << f.farbe; }

class Farbordnung : public testing::TestWithParam<Farbwort> {};

// The window wraps the buffer as QImage::Format_RGB32: 0xAARRGGBB words with opaque alpha.
TEST_P(Farbordnung, FarbeWirdAlsRgb32WortGespeichertUndZurueckgegeben) {
    const Farbwort f = GetParam();
    Leinwand leinwand(2, 2);
    leinwand.pinselfarbeSetzen(f.farbe);
    leinwand.fillRect(0, 0, 1, 1);
    EXPECT_EQ(leinwand.daten()[0], f.wort);
    EXPECT_EQ(leinwand.pixel(0, 0), f.farbe & 0xFFFFFF);
    // The right edge of fillRect is exclusive, so the neighbour at x = 1 must still be white.
    EXPECT_EQ(leinwand.daten()[1], 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Farben, Farbordnung,
                         testing::Values(Farbwort{0x0000FF, 0xFFFF0000u},
                                         Farbwort{0x00FF00, 0xFF00FF00u},
                                         Farbwort{0xFF0000, 0xFF0000FFu},
                                         Farbwort{0x123456, 0xFF563412u},
                                         Farbwort{0x000000, 0xFF000000u},
                                         // The top byte is no colour and is dropped.
                                         Farbwort{0xAB123456, 0xFF563412u}));

TEST(Pixel, AusserhalbDerLeinwandIstNull) {
    Leinwand leinwand(3, 2);
    // The points lie just past each of the four edges, then at the extremes. A new canvas is
    // white, so a 0 here cannot have come from one of its pixels.
    for (const Punkt p : {Punkt{-1, 0}, Punkt{0, -1}, Punkt{3, 0}, Punkt{0, 2}, Punkt{INT32_MIN, 0},
                          Punkt{0, INT32_MAX}}) {
        EXPECT_EQ(leinwand.pixel(static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)),
                  0u)
            << testing::PrintToString(p);
    }
    EXPECT_EQ(leinwand.pixel(2, 1), Weiss);
}

struct Verknuepfung {
    Farbe stift;
    Farbe vorher;
    Farbe nachher;
};

void PrintTo(const Verknuepfung& v, std::ostream* aus) {
    *aus << std::hex << "Stift_0x" << v.stift << "_auf_0x" << v.vorher;
}

class NichtXor : public testing::TestWithParam<Verknuepfung> {};

// The new colour is the inverse of pen xor pixel, within 24 bits. A black pen on 0x123456 gives
// 0xEDCBA9; a red pen on black gives ~0x0000FF = 0xFFFF00; a white pen changes nothing. Applying
// the same pen again cancels the first pass, which is what lets an outline be removed by redrawing
// it.
TEST_P(NichtXor, PixelWirdNichtStiftXorPixelUndZweimalWiederhergestellt) {
    const Verknuepfung v = GetParam();
    Leinwand leinwand(3, 1);
    leinwand.pinselfarbeSetzen(v.vorher);
    leinwand.fillRect(0, 0, 3, 1);
    leinwand.stiftSetzen(v.stift);
    leinwand.stift().modus = Stiftmodus::NichtXor;
    leinwand.moveTo(0, 0);
    leinwand.lineTo(1, 0);
    EXPECT_EQ(leinwand.pixel(0, 0), v.nachher);
    // The inversion must spare the top byte, or the stored pixel would lose its opaque alpha.
    EXPECT_EQ(leinwand.daten()[0] >> 24, 0xFFu);
    EXPECT_EQ(leinwand.pixel(1, 0), v.vorher);
    // The first line left the pen at (1, 0), so it has to go back to the start to hit the same
    // pixel again.
    leinwand.moveTo(0, 0);
    leinwand.lineTo(1, 0);
    EXPECT_EQ(leinwand.pixel(0, 0), v.vorher);
}

INSTANTIATE_TEST_SUITE_P(Farben, NichtXor,
                         testing::Values(Verknuepfung{Schwarz, Weiss, Schwarz},
                                         Verknuepfung{Schwarz, 0x123456, 0xEDCBA9},
                                         Verknuepfung{Weiss, 0x123456, 0x123456},
                                         Verknuepfung{Rot, Weiss, Rot},
                                         Verknuepfung{Rot, Schwarz, 0xFFFF00}));

// stiftSetzen replaces the colour and resets the style but keeps the mode. Code that wants a
// dotted pen must therefore set the style after the colour.
TEST(Stift, StiftSetzenMachtDurchgezogenUndLaesstDenModus) {
    Leinwand leinwand(1, 1);
    leinwand.stift().stil = Stiftstil::Gepunktet;
    leinwand.stift().modus = Stiftmodus::NichtXor;
    leinwand.stiftSetzen(Rot);
    EXPECT_EQ(leinwand.stift().stil, Stiftstil::Durchgezogen);
    EXPECT_EQ(leinwand.stift().modus, Stiftmodus::NichtXor);
    EXPECT_EQ(leinwand.stift().farbe, Rot);
}

// Choosing a colour also undoes an empty brush. To draw with no filling, the empty style has to be
// set after pinselfarbeSetzen.
TEST(Pinsel, PinselfarbeSetzenMachtDenPinselWiederVoll) {
    Leinwand leinwand(2, 1);
    leinwand.pinsel().stil = Pinselstil::Leer;
    leinwand.pinselfarbeSetzen(Rot);
    EXPECT_EQ(leinwand.pinsel().stil, Pinselstil::Voll);
    leinwand.fillRect(0, 0, 1, 1);
    EXPECT_EQ(leinwand.pixel(0, 0), Rot);
}

}  // namespace
}  // namespace zolmira::test
