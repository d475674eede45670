// The PNG writer: read back with libpng, every picture has the canvas's pixels, in the smallest
// format that holds its colours.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bildausgabe/PngKodierer.h"
#include "engine/Fehler.h"
#include "leinwand/Leinwand.h"

namespace {

using zolmira::Leinwand;

struct Gelesen {
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows top to bottom
};

// Decodes with libpng's simplified reader, whatever the file's colour type and bit depth.
Gelesen lesen(const std::string& png) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&bild, png.data(), png.size()) == 0) {
        ADD_FAILURE() << bild.message;
        return {};
    }
    bild.format = PNG_FORMAT_RGB;
    Gelesen gelesen{static_cast<std::int32_t>(bild.width), static_cast<std::int32_t>(bild.height),
                    std::vector<std::uint8_t>(PNG_IMAGE_SIZE(bild))};
    if (png_image_finish_read(&bild, nullptr, gelesen.rgb.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << bild.message;
        return {};
    }
    return gelesen;
}

// The header's colour type and bit depth, at their fixed places after the signature.
int farbtyp(const std::string& png) { return static_cast<std::uint8_t>(png.at(25)); }
int bittiefe(const std::string& png) { return static_cast<std::uint8_t>(png.at(24)); }

// The canvas's red, green and blue, three bytes a pixel.
std::vector<std::uint8_t> rgbDerLeinwand(const Leinwand& leinwand) {
    std::vector<std::uint8_t> rgb;
    const std::size_t anzahl = static_cast<std::size_t>(leinwand.breite()) * leinwand.hoehe();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::uint32_t pixel = leinwand.daten()[i];
        rgb.insert(rgb.end(),
                   {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                    static_cast<std::uint8_t>(pixel)});
    }
    return rgb;
}

// A canvas whose buffer holds muster(x, y) at every pixel.
Leinwand gemustert(std::int32_t breite, std::int32_t hoehe,
                   std::uint32_t (*muster)(std::int32_t, std::int32_t)) {
    Leinwand leinwand(breite, hoehe);
    for (std::int32_t y = 0; y < hoehe; ++y) {
        for (std::int32_t x = 0; x < breite; ++x) leinwand.daten()[y * breite + x] = muster(x, y);
    }
    return leinwand;
}

// n colours spread over all three channels, so that neighbouring ones differ in every byte and
// fall into scattered places of the writer's colour table.
std::uint32_t farbeNummer(std::uint32_t n) { return 0xFF000000u | ((n * 0x9E3779B1u) >> 8); }

// The colours 0 to n - 1 in turn along the rows.
template <std::uint32_t n, std::int32_t breite>
std::uint32_t farbenreihum(std::int32_t x, std::int32_t y) {
    return farbeNummer(static_cast<std::uint32_t>(y * breite + x) % n);
}

constexpr int kPalette = PNG_COLOR_TYPE_PALETTE;
constexpr int kRgb = PNG_COLOR_TYPE_RGB;

struct Bildfall {
    const char* name;
    Leinwand (*bild)();
    int farbtyp;
    int bittiefe;
};

void PrintTo(const Bildfall& fall, std::ostream* aus) { *aus << fall.name; }

// A line drawing as the turtle leaves it: background, lines in two pens, a filled leaf.
Leinwand strichzeichnung() {
    Leinwand leinwand(61, 47);
    leinwand.pinselfarbeSetzen(0xF0FBFF);
    leinwand.fillRect(0, 0, 61, 47);
    leinwand.stiftSetzen(0x008000);
    leinwand.moveTo(3, 40);
    leinwand.lineTo(58, 2);
    leinwand.stiftSetzen(0x0000FF);
    leinwand.lineTo(30, 46);
    leinwand.pinselfarbeSetzen(0x00FF00);
    leinwand.ellipse(20, 10, 31, 19);
    return leinwand;
}

const Bildfall kBildfaelle[] = {
    {"EinPixel", [] { return gemustert(1, 1, [](auto, auto) { return 0xFF123456u; }); }, kPalette,
     1},
    {"WeissUngeradeBreite", [] { return Leinwand(301, 3); }, kPalette, 1},
    {"ZweiFarbenUngeradeBreite", [] { return gemustert(13, 5, farbenreihum<2, 13>); }, kPalette, 1},
    {"DreiFarben", [] { return gemustert(9, 4, farbenreihum<3, 9>); }, kPalette, 2},
    {"SechzehnFarben", [] { return gemustert(19, 3, farbenreihum<16, 19>); }, kPalette, 4},
    {"SiebzehnFarben", [] { return gemustert(19, 3, farbenreihum<17, 19>); }, kPalette, 8},
    {"Strichzeichnung", strichzeichnung, kPalette, 2},
    {"ZweihundertsechsundfuenfzigFarben", [] { return gemustert(31, 17, farbenreihum<256, 31>); },
     kPalette, 8},
    {"ZweihundertsiebenundfuenfzigFarben", [] { return gemustert(31, 17, farbenreihum<257, 31>); },
     kRgb, 8},
    {"VerlaufUngeradeBreite",
     [] {
         return gemustert(
             257, 7, [](std::int32_t x, std::int32_t y) { return 0xFF000000u | (x << 8) | y; });
     },
     kRgb, 8},
    // The fourth byte of a canvas pixel is no part of its colour.
    {"ViertesByteZaehltNicht",
     [] {
         return gemustert(5, 3, [](std::int32_t x, std::int32_t) {
             return (static_cast<std::uint32_t>(x) << 30) | 0x112233u;
         });
     },
     kPalette, 1},
};

class PngKodierer : public ::testing::TestWithParam<Bildfall> {};

TEST_P(PngKodierer, GelesenHatJedesPixelDerLeinwand) {
    const Leinwand leinwand = GetParam().bild();
    const std::string png = zolmira::alsPngKodieren(leinwand);
    const Gelesen gelesen = lesen(png);
    EXPECT_EQ(gelesen.breite, leinwand.breite());
    EXPECT_EQ(gelesen.hoehe, leinwand.hoehe());
    EXPECT_EQ(gelesen.rgb, rgbDerLeinwand(leinwand));
    EXPECT_EQ(farbtyp(png), GetParam().farbtyp);
    EXPECT_EQ(bittiefe(png), GetParam().bittiefe);
}

TEST_P(PngKodierer, DasselbeBildGibtDieselbenBytes) {
    EXPECT_EQ(zolmira::alsPngKodieren(GetParam().bild()),
              zolmira::alsPngKodieren(GetParam().bild()));
}

INSTANTIATE_TEST_SUITE_P(Bilder, PngKodierer, ::testing::ValuesIn(kBildfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A PNG has at least one pixel; the writer fails as a failed write, with nothing to show.
TEST(PngKodiererOhnePixel, ScheitertAlsSchreibfehler) {
    for (const auto& [breite, hoehe] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 5}}) {
        try {
            zolmira::alsPngKodieren(Leinwand(breite, hoehe));
            ADD_FAILURE() << breite << "x" << hoehe << " wurde kodiert";
        } catch (const zolmira::Fehler& fehler) {
            EXPECT_STREQ(fehler.what(), "Stream-Schreibfehler");
        }
    }
}

}  // namespace
