/*
 * Checks which source pixel stretchDraw picks for each target pixel when it enlarges, shrinks,
 * clips or copies a canvas onto itself. Small pictures are compared as text through alsText;
 * larger ones use a pattern of distinct colours, so that a target pixel's colour tells where it
 * came from. Rectangles are given as left, top, right, bottom, with right and bottom exclusive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

// Index i runs row by row: i % 2 is the column and i / 2 the row, so i = 2 fills (0, 1) with
// green. Each fill is one pixel because the far edges are exclusive.
Leinwand vierFarben() {
    Leinwand quelle(2, 2);
    const Farbe farben[] = {Rot, Schwarz, Gruen, Weiss};
    for (std::int32_t i = 0; i < 4; ++i) {
        quelle.pinselfarbeSetzen(farben[i]);
        quelle.fillRect(i % 2, i / 2, i % 2 + 1, i / 2 + 1);
    }
    return quelle;
}

TEST(StretchDraw, VergroessertMitDemNaechstenPixel) {
    Leinwand ziel(5, 5);
    ziel.stretchDraw({0, 0, 4, 4}, vierFarben(), {0, 0, 2, 2});
    EXPECT_EQ(alsText(ziel),
              (std::vector<std::string>{"rr##.", "rr##.", "gg...", "gg...", "....."}));
}

// A target pixel takes the source pixel under its centre. At a ratio of 2, the centre of target 0
// lies at 0.5 * 2 = 1 and that of target 1 at 1.5 * 2 = 3, hence source pixels 1 and 3 rather than
// 0 and 2.
TEST(StretchDraw, VerkleinertMitDenMittlerenPixeln) {
    Leinwand quelle(4, 4);
    musterFuellen(quelle);
    Leinwand ziel(2, 2);
    ziel.stretchDraw({0, 0, 2, 2}, quelle, {0, 0, 4, 4});
    EXPECT_EQ(ziel.pixel(0, 0), quelle.pixel(1, 1));
    EXPECT_EQ(ziel.pixel(1, 0), quelle.pixel(3, 1));
    EXPECT_EQ(ziel.pixel(0, 1), quelle.pixel(1, 3));
    EXPECT_EQ(ziel.pixel(1, 1), quelle.pixel(3, 3));
}

// The selection export: 199 x 149 source pixels squeezed into 198 x 148. Each target pixel
// comes from the source in order, from the first to the last, with one column and one row
// left out.
TEST(StretchDraw, UmEinPixelGestauchtLaesstGenauEineSpalteUndZeileAus) {
    Leinwand bild(400, 300);
    musterFuellen(bild);
    Leinwand ablage(198, 148);
    ablage.stretchDraw({0, 0, 198, 148}, bild, {101, 101, 300, 250});
    // Finds the source position of a target pixel by searching for its colour, which works only
    // because musterFuellen gives no colour twice. The result is (-1, -1) if nothing matches.
    const auto herkunft = [&](std::int32_t x, std::int32_t y) {
        for (std::int32_t qy = 0; qy < 300; ++qy) {
            for (std::int32_t qx = 0; qx < 400; ++qx) {
                if (bild.pixel(qx, qy) == ablage.pixel(x, y)) return Punkt{qx, qy};
            }
        }
        return Punkt{-1, -1};
    };
    const auto pruefen = [&](std::int32_t anzahl, auto quelle) {
        std::int64_t spruenge = 0;
        EXPECT_EQ(quelle(0), 101);
        // The last source index is one further than the target count suggests: 101 + 198 = 299
        // across and 101 + 148 = 249 down. Covering 198 columns in 197 steps of 1 or 2 leaves room
        // for exactly one step of 2.
        EXPECT_EQ(quelle(anzahl - 1), 101 + anzahl);
        for (std::int32_t k = 1; k < anzahl; ++k) {
            const std::int64_t schritt = quelle(k) - quelle(k - 1);
            EXPECT_TRUE(schritt == 1 || schritt == 2) << k;
            if (schritt == 2) ++spruenge;
        }
        EXPECT_EQ(spruenge, 1);
    };
    pruefen(198, [&](std::int32_t x) { return herkunft(x, 0).x; });
    pruefen(148, [&](std::int32_t y) { return herkunft(0, y).y; });
    EXPECT_EQ(herkunft(197, 147), (Punkt{299, 249}));
}

struct Kopie {
    std::string name;
    Rechteck ziel;
    Rechteck quelle;
    std::vector<std::string> bild;  // 4 x 4 target, white before
};

void PrintTo(const Kopie& fall, std::ostream* aus) { *aus << fall.name; }

class StretchDrawGeschnitten : public testing::TestWithParam<Kopie> {};

// The 2 x 2 source has red, black / green, white; pixels that would come from outside it
// stay as they were.
TEST_P(StretchDrawGeschnitten, LaesstPixelAusserhalbBeiderLeinwaendeAus) {
    const Kopie& k = GetParam();
    Leinwand ziel(4, 4);
    // alsText has no letter for blue, so '?' marks a pixel the copy left alone. On a white target,
    // an untouched pixel would look like a copied white one.
    ziel.pinselfarbeSetzen(Blau);
    ziel.fillRect(0, 0, 4, 4);
    ziel.stretchDraw(k.ziel, vierFarben(), k.quelle);
    EXPECT_EQ(alsText(ziel), k.bild);
}

// Clipping must not shift the scale. In ZielTeilsDraussen the target is 4 wide but starts at -2,
// so the visible pixel 0 is the third of four and takes source column 1, the white one. Empty
// rectangles and a target with swapped corners draw nothing; they are neither sorted nor mirrored.
INSTANTIATE_TEST_SUITE_P(
    Kopien, StretchDrawGeschnitten,
    testing::Values(
        Kopie{
            "QuelleTeilsDraussen", {0, 0, 4, 4}, {-2, -2, 2, 2}, {"????", "????", "??r#", "??g."}},
        Kopie{"ZielTeilsDraussen", {-2, -2, 2, 2}, {0, 0, 2, 2}, {"..??", "..??", "????", "????"}},
        Kopie{"ZielRiesig",
              {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
              {0, 0, 1, 1},
              {"rrrr", "rrrr", "rrrr", "rrrr"}},
        Kopie{"QuelleRiesig",
              {0, 0, 4, 4},
              {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
              {"????", "????", "????", "????"}},
        Kopie{"ZielLeer", {1, 1, 1, 3}, {0, 0, 2, 2}, {"????", "????", "????", "????"}},
        Kopie{"ZielVerkehrt", {3, 3, 1, 1}, {0, 0, 2, 2}, {"????", "????", "????", "????"}},
        Kopie{"QuelleLeer", {0, 0, 4, 4}, {0, 0, 0, 2}, {"????", "????", "????", "????"}}),
    [](const auto& info) { return info.param.name; });

// Shifting a row right by one within the same canvas: a copy that read while writing would
// repeat the first pixel.
TEST(StretchDraw, AufDieEigeneLeinwandLiestDasBildVorDemKopieren) {
    Leinwand leinwand(4, 1);
    const Farbe farben[] = {Rot, Schwarz, Gruen, Weiss};
    for (std::int32_t x = 0; x < 4; ++x) {
        leinwand.pinselfarbeSetzen(farben[x]);
        leinwand.fillRect(x, 0, x + 1, 1);
    }
    // Source columns 0 to 2 hold red, black, green and land on columns 1 to 3, while column 0
    // keeps its red: "rr#g". Copying from left to right in place would give "rrrr".
    leinwand.stretchDraw({1, 0, 4, 1}, leinwand, {0, 0, 3, 1});
    EXPECT_EQ(alsText(leinwand), (std::vector<std::string>{"rr#g"}));
}

}  // namespace
}  // namespace zolmira::test
