#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

constexpr std::int32_t Breite = 7;
constexpr std::int32_t Hoehe = 5;

// From every pixel of the canvas and of the ring around it, lines to the points up to two
// pixels away: of length zero, to each of the eight neighbours (across the edges too) and
// longer, with a move after each pixel's lines. Half of the lines, chosen at random, are left
// out: all of them would set every pixel an even number of times, which NOT XOR undoes.
std::vector<Schritt> kurzeSchritte() {
    std::vector<Schritt> schritte;
    std::mt19937 zufall(20261217);
    for (std::int32_t y = -1; y <= Hoehe; ++y) {
        for (std::int32_t x = -1; x <= Breite; ++x) {
            for (std::int32_t dy = -2; dy <= 2; ++dy) {
                for (std::int32_t dx = -2; dx <= 2; ++dx) {
                    if (zufall() % 2 != 0) schritte.push_back({x, y, x + dx, y + dy, true});
                }
            }
            schritte.push_back({x, y, x + 1, y, false});
        }
    }
    return schritte;
}

struct Stiftfall {
    std::string name;
    Stiftstil stil;
    Stiftmodus modus;
};

void PrintTo(const Stiftfall& fall, std::ostream* aus) { *aus << fall.name; }

class SchritteInEinemZug : public testing::TestWithParam<Stiftfall> {};

// The canvas takes a batch of steps its own way; the pixels and the pen position are those of
// a move and a line for each step. Every pixel has its own colour, so that none set too many
// or too few can hide, and under NOT XOR a pixel set twice shows as unset.
TEST_P(SchritteInEinemZug, WieJederSchrittEinzeln) {
    const Stiftfall& fall = GetParam();
    Leinwand zug = leinwandMitStift(Breite, Hoehe, fall.stil, fall.modus);
    musterFuellen(zug);
    Leinwand einzeln = zug;
    const Leinwand vorher = zug;
    const std::vector<Schritt> schritte = kurzeSchritte();
    zug.schritteZeichnen(schritte);
    einzeln.Zeichenflaeche::schritteZeichnen(schritte);
    EXPECT_EQ(alsText(zug), alsText(einzeln));
    EXPECT_EQ(geaendertePunkte(vorher, zug), geaendertePunkte(vorher, einzeln));
    EXPECT_FALSE(geaendertePunkte(vorher, zug).empty());
    // Where the pen stands shows in the next line.
    zug.lineTo(0, 0);
    einzeln.lineTo(0, 0);
    EXPECT_EQ(geaendertePunkte(vorher, zug), geaendertePunkte(vorher, einzeln));
}

INSTANTIATE_TEST_SUITE_P(
    Stifte, SchritteInEinemZug,
    testing::Values(Stiftfall{"Durchgezogen", Stiftstil::Durchgezogen, Stiftmodus::Kopieren},
                    Stiftfall{"Gepunktet", Stiftstil::Gepunktet, Stiftmodus::Kopieren},
                    Stiftfall{"NichtXor", Stiftstil::Durchgezogen, Stiftmodus::NichtXor},
                    Stiftfall{"GepunktetNichtXor", Stiftstil::Gepunktet, Stiftmodus::NichtXor}),
    [](const auto& info) { return info.param.name; });

// A line to a neighbour sets its first pixel alone, one of length zero sets nothing.
TEST(KurzeSchritte, SetzenHoechstensIhrErstesPixel) {
    Leinwand leinwand = leinwandMitStift(Breite, Hoehe);
    const Leinwand vorher = leinwand;
    const std::vector<Schritt> schritte = {
        {2, 2, 2, 2, true}, {3, 1, 4, 0, true},  {5, 3, 4, 3, true},  {-1, 1, 0, 1, true},
        {6, 4, 7, 5, true}, {1, 4, 1, 5, false}, {0, 0, -1, -1, true}};
    leinwand.schritteZeichnen(schritte);
    const Punktmenge erwartet = {{3, 1}, {5, 3}, {6, 4}, {0, 0}};
    EXPECT_EQ(geaendertePunkte(vorher, leinwand), erwartet);
}

}  // namespace
}  // namespace zolmira::test
