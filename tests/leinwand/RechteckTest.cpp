/*
 * Checks the outline and filling of rectangle and the filling of fillRect, including boxes partly
 * or wholly outside the canvas. Corners may come in any order, and the right and bottom edges are
 * left out. Solid boxes are compared with a drawn picture, dotted outlines with a set of points
 * calculated in the test. Repeated drawing in not-xor mode serves as a probe, because a pixel
 * touched twice falls back to its old colour.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

// Two opposite corners, not necessarily sorted. Once sorted, the box covers x1 to x2 - 1 and y1 to
// y2 - 1.
struct Ecken {
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};

void PrintTo(const Ecken& e, std::ostream* aus) {
    *aus << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ")";
}

// The same box with its corners given in each of the four orders.
std::array<Ecken, 4> alleReihenfolgen(Ecken e) {
    return {e, Ecken{e.x2, e.y1, e.x1, e.y2}, Ecken{e.x1, e.y2, e.x2, e.y1},
            Ecken{e.x2, e.y2, e.x1, e.y1}};
}

struct RechteckFall {
    std::string name;
    Ecken ecken;
    // With an empty brush the inside keeps what was there, which shows as white in these pictures.
    bool leererPinsel;
    std::vector<std::string> bild;  // 8 x 6
};

void PrintTo(const RechteckFall& fall, std::ostream* aus) { *aus << fall.name; }

class Rechteck : public testing::TestWithParam<RechteckFall> {};

// On white, a black not-xor pen and a red not-xor brush give the same picture as in copy mode
// exactly when every pixel is drawn once (a corner drawn twice would turn white again).
TEST_P(Rechteck, UmrissMitStiftInneresMitPinselRechtsUndUntenAusgelassen) {
    const RechteckFall& fall = GetParam();
    for (const Stiftmodus modus : {Stiftmodus::Kopieren, Stiftmodus::NichtXor}) {
        for (const Ecken& e : alleReihenfolgen(fall.ecken)) {
            // Each combination needs a new canvas, since in not-xor mode a second box on the same
            // pixels would erase the first.
            Leinwand leinwand = leinwandMitStift(8, 6, Stiftstil::Durchgezogen, modus);
            leinwand.pinselfarbeSetzen(Rot);
            // This has to follow pinselfarbeSetzen, which makes the brush solid again.
            if (fall.leererPinsel) leinwand.pinsel().stil = Pinselstil::Leer;
            leinwand.rectangle(e.x1, e.y1, e.x2, e.y2);
            EXPECT_EQ(alsText(leinwand), fall.bild)
                << "Ecken " << e.x1 << ", " << e.y1 << ", " << e.x2 << ", " << e.y2 << " NichtXor "
                << (modus == Stiftmodus::NichtXor);
        }
    }
}

// The box (1, 1)-(6, 5) has its outline in columns 1 and 5 and rows 1 and 4, with red between
// them. At a width of 2 both columns are outline and no inside remains; at a width of 0 nothing is
// drawn. When an edge lies outside the canvas, the outline is not moved to the canvas edge:
// TeilsDraussen shows only its right column 3 and bottom row 2, and Riesig only filling.
INSTANTIATE_TEST_SUITE_P(
    Rechtecke, Rechteck,
    testing::Values(
        RechteckFall{"Gefuellt",
                     {1, 1, 6, 5},
                     false,
                     {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        RechteckFall{"LeererPinsel",
                     {1, 1, 6, 5},
                     true,
                     {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        RechteckFall{"BreiteEins",
                     {2, 1, 3, 4},
                     false,
                     {"........", "..#.....", "..#.....", "..#.....", "........", "........"}},
        RechteckFall{"HoeheEins",
                     {1, 2, 5, 3},
                     false,
                     {"........", "........", ".####...", "........", "........", "........"}},
        RechteckFall{"BreiteZwei",
                     {1, 1, 3, 4},
                     false,
                     {"........", ".##.....", ".##.....", ".##.....", "........", "........"}},
        RechteckFall{"BreiteNull",
                     {2, 1, 2, 4},
                     false,
                     {"........", "........", "........", "........", "........", "........"}},
        RechteckFall{"TeilsDraussen",
                     {-3, -2, 4, 3},
                     false,
                     {"rrr#....", "rrr#....", "####....", "........", "........", "........"}},
        RechteckFall{"Riesig",
                     {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                     false,
                     {"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"}},
        RechteckFall{"RiesigMitEckeAufDerLeinwand",
                     {INT32_MIN, 2, 5, INT32_MAX},
                     false,
                     {"........", "........", "#####...", "rrrr#...", "rrrr#...", "rrrr#..."}}),
    [](const auto& info) { return info.param.name; });

class GepunktetesRechteck : public testing::TestWithParam<Ecken> {};

// The selection outline: dotted, not-xor, clear brush. The first drawing sets every other
// outline pixel (the top left corner on), the second restores the picture.
TEST_P(GepunktetesRechteck, ZweimalGezeichnetStelltJedesPixelWiederHer) {
    const Ecken e = GetParam();
    Leinwand leinwand = leinwandMitStift(20, 15, Stiftstil::Gepunktet, Stiftmodus::NichtXor);
    leinwand.pinsel().stil = Pinselstil::Leer;
    // Varied colours show that every pixel gets its own value back, not merely some common
    // background.
    musterFuellen(leinwand);
    const Leinwand vorher = leinwand;

    leinwand.rectangle(e.x1, e.y1, e.x2, e.y2);
    // The calculation uses 64 bits because x - l exceeds the 32-bit range once l is INT32_MIN.
    const std::int64_t l = std::min(e.x1, e.x2), r = std::max(e.x1, e.x2);
    const std::int64_t t = std::min(e.y1, e.y2), b = std::max(e.y1, e.y2);
    Punktmenge punkte;
    // Limiting the loops to the 20 x 15 canvas keeps the huge boxes cheap. The outline test still
    // uses the true edges, so a hidden edge adds no points. An empty box runs no iteration.
    for (std::int64_t y = std::max<std::int64_t>(t, 0); y < std::min<std::int64_t>(b, 15); ++y) {
        for (std::int64_t x = std::max<std::int64_t>(l, 0); x < std::min<std::int64_t>(r, 20);
             ++x) {
            const bool aufDemRand = x == l || x == r - 1 || y == t || y == b - 1;
            // The dots follow the parity of the distance from the top left corner. For (2, 3)-(12,
            // 10) the top row has x = 2, 4, 6, 8, 10; the corner (11, 3) is at distance 9 and
            // stays free, and (11, 4) at distance 10 is set. The pattern thus runs on around the
            // corner, and it is the same whichever corner is given first.
            if (aufDemRand && (x - l + y - t) % 2 == 0) punkte.insert({x, y});
        }
    }
    EXPECT_EQ(geaendertePunkte(vorher, leinwand), punkte);

    leinwand.rectangle(e.x1, e.y1, e.x2, e.y2);
    EXPECT_TRUE(geaendertePunkte(vorher, leinwand).empty());
}

// The list mixes even and odd side lengths, boxes one pixel wide or high, a 2 x 2 box that is all
// outline, and empty ones. For (INT32_MIN, INT32_MIN)-(7, 6) the visible dots are where x + y is
// even, counted from a corner two billion pixels away. The last box has all its edges outside, so
// nothing may change.
INSTANTIATE_TEST_SUITE_P(Rechtecke, GepunktetesRechteck,
                         testing::Values(Ecken{2, 3, 12, 10}, Ecken{12, 10, 2, 3},
                                         Ecken{2, 3, 13, 11}, Ecken{5, 5, 6, 12},
                                         Ecken{5, 5, 15, 6}, Ecken{5, 5, 7, 7}, Ecken{4, 4, 4, 4},
                                         Ecken{-1, -1, -1, -1}, Ecken{-7, -3, 9, 30},
                                         Ecken{30, 9, -100, -2}, Ecken{INT32_MIN, 4, INT32_MAX, 11},
                                         Ecken{INT32_MIN, INT32_MIN, 7, 6},
                                         Ecken{INT32_MIN + 1, INT32_MIN, INT32_MAX, INT32_MAX}));

struct Fuellung {
    std::string name;
    Ecken ecken;
    std::vector<std::string> bild;  // 6 x 4
};

void PrintTo(const Fuellung& fall, std::ostream* aus) { *aus << fall.name; }

class FillRect : public testing::TestWithParam<Fuellung> {};

// fillRect copies the brush whatever the pen mode; the pattern shows every pixel it touched.
TEST_P(FillRect, FuelltGeschnittenMitDemPinselUnabhaengigVomStiftmodus) {
    const Fuellung& fall = GetParam();
    Leinwand leinwand(6, 4);
    musterFuellen(leinwand);
    const Leinwand vorher = leinwand;
    // The mode is set only to show that it has no influence; an inverting fill would not leave
    // plain red.
    leinwand.stift().modus = Stiftmodus::NichtXor;
    leinwand.pinselfarbeSetzen(Rot);
    leinwand.fillRect(fall.ecken.x1, fall.ecken.y1, fall.ecken.x2, fall.ecken.y2);
    Punktmenge erwartet;
    for (std::int64_t y = 0; y < 4; ++y) {
        for (std::int64_t x = 0; x < 6; ++x) {
            // The picture is indexed by row first, so bild[y][x] belongs to the point (x, y).
            if (fall.bild[y][x] == 'r') erwartet.insert({x, y});
        }
    }
    // The first check shows that no pixel outside the box changed, the second that those inside
    // are exactly red. No pixel of this small pattern is red beforehand, so neither check can be
    // met by chance.
    EXPECT_EQ(geaendertePunkte(vorher, leinwand), erwartet);
    EXPECT_EQ(punkteMitFarbe(leinwand, Rot), erwartet);
}

// Unlike the rectangles of stretchDraw, swapped corners are sorted here and fill the same box.
// Daneben starts at x = 6, the first column past the right edge, and fills nothing.
INSTANTIATE_TEST_SUITE_P(
    Fuellungen, FillRect,
    testing::Values(
        Fuellung{"Innen", {1, 1, 3, 3}, {"......", ".rr...", ".rr...", "......"}},
        Fuellung{"EckenVertauscht", {3, 3, 1, 1}, {"......", ".rr...", ".rr...", "......"}},
        Fuellung{"LinksOben", {-5, -5, 2, 2}, {"rr....", "rr....", "......", "......"}},
        Fuellung{"RechtsUnten", {4, 2, 100, 100}, {"......", "......", "....rr", "....rr"}},
        Fuellung{"Riesig",
                 {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                 {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}},
        Fuellung{"BreiteNull", {2, 1, 2, 3}, {"......", "......", "......", "......"}},
        Fuellung{"Daneben", {6, 0, INT32_MAX, 4}, {"......", "......", "......", "......"}}),
    [](const auto& info) { return info.param.name; });

TEST(FillRectLeererPinsel, FuelltNichts) {
    Leinwand leinwand(6, 4);
    leinwand.pinselfarbeSetzen(Rot);
    // Set after the colour, as the other order would leave a solid brush and fill the canvas.
    leinwand.pinsel().stil = Pinselstil::Leer;
    leinwand.fillRect(0, 0, 6, 4);
    EXPECT_TRUE(punkteMitFarbe(leinwand, Rot).empty());
}

}  // namespace
}  // namespace zolmira::test
