/*
 * Checks which pixels lineTo sets, from short lines in every direction to lines between the ends
 * of the 32-bit range. linieZiehen draws one line and returns the points that changed. The
 * expectation is written by hand for short and huge lines and comes from referenzlinie, cut down
 * by sichtbar, for those in between. The main rule behind the clipping tests is that cutting a
 * line at the canvas edge must not move its visible pixels or dots.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

// The copy taken before drawing is the baseline for the comparison. A pixel that already has the
// resulting colour is not reported, so callers use a black pen on white or a mode that changes the
// pixel. The coordinates must fit into 32 bits because they are narrowed for the canvas.
Punktmenge linieZiehen(Leinwand& leinwand, Punkt von, Punkt nach) {
    const Leinwand vorher = leinwand;
    leinwand.moveTo(static_cast<std::int32_t>(von.x), static_cast<std::int32_t>(von.y));
    leinwand.lineTo(static_cast<std::int32_t>(nach.x), static_cast<std::int32_t>(nach.y));
    return geaendertePunkte(vorher, leinwand);
}

// The name becomes part of the test name, so it must be unique within its list and made of
// letters, digits or underscores.
struct KurzeLinie {
    std::string name;
    Punkt nach;
    Punktmenge pixel;
};

void PrintTo(const KurzeLinie& fall, std::ostream* aus) { *aus << fall.name; }

class Oktanten : public testing::TestWithParam<KurzeLinie> {};

// From (10, 10); the end point itself is never set.
TEST_P(Oktanten, SetztGenauDiePixelOhneDenLetzten) {
    Leinwand leinwand = leinwandMitStift(20, 20);
    EXPECT_EQ(linieZiehen(leinwand, {10, 10}, GetParam().nach), GetParam().pixel);
}

// The side step is rounded to the nearest pixel: towards (13, 11) it is 1/3 at the second pixel,
// still row 10, and 2/3 at the third, already row 11. The other directions mirror this. A line of
// length null sets nothing, not even its start.
INSTANTIATE_TEST_SUITE_P(
    Linien, Oktanten,
    testing::Values(KurzeLinie{"FlachRechtsAb", {13, 11}, {{10, 10}, {11, 10}, {12, 11}}},
                    KurzeLinie{"FlachRechtsAuf", {13, 9}, {{10, 10}, {11, 10}, {12, 9}}},
                    KurzeLinie{"FlachLinksAb", {7, 11}, {{10, 10}, {9, 10}, {8, 11}}},
                    KurzeLinie{"FlachLinksAuf", {7, 9}, {{10, 10}, {9, 10}, {8, 9}}},
                    KurzeLinie{"SteilRechtsAb", {11, 13}, {{10, 10}, {10, 11}, {11, 12}}},
                    KurzeLinie{"SteilLinksAb", {9, 13}, {{10, 10}, {10, 11}, {9, 12}}},
                    KurzeLinie{"SteilRechtsAuf", {11, 7}, {{10, 10}, {10, 9}, {11, 8}}},
                    KurzeLinie{"SteilLinksAuf", {9, 7}, {{10, 10}, {10, 9}, {9, 8}}},
                    KurzeLinie{"Diagonale", {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
                    KurzeLinie{"DiagonaleLinksAuf", {7, 7}, {{10, 10}, {9, 9}, {8, 8}}},
                    KurzeLinie{"Waagerecht", {14, 10}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
                    KurzeLinie{"WaagerechtLinks", {8, 10}, {{10, 10}, {9, 10}}},
                    KurzeLinie{"Senkrecht", {10, 12}, {{10, 10}, {10, 11}}},
                    KurzeLinie{"SenkrechtAuf", {10, 6}, {{10, 10}, {10, 9}, {10, 8}, {10, 7}}},
                    KurzeLinie{"EinSchritt", {11, 10}, {{10, 10}}},
                    KurzeLinie{"LaengeNull", {10, 10}, {}}),
    [](const auto& info) { return info.param.name; });

// The 19 x 19 end points lie between 1 and 19, so no line leaves the 21 x 21 canvas. Here sichtbar
// only turns the list into a set.
TEST(Linie, AlleRichtungenWieEinfachesSchreiten) {
    for (std::int64_t dy = -9; dy <= 9; ++dy) {
        for (std::int64_t dx = -9; dx <= 9; ++dx) {
            for (const bool gepunktet : {false, true}) {
                Leinwand leinwand = leinwandMitStift(
                    21, 21, gepunktet ? Stiftstil::Gepunktet : Stiftstil::Durchgezogen);
                const Punktmenge erwartet =
                    sichtbar(referenzlinie(10, 10, 10 + dx, 10 + dy, gepunktet), 21, 21);
                EXPECT_EQ(linieZiehen(leinwand, {10, 10}, {10 + dx, 10 + dy}), erwartet)
                    << "nach (" << 10 + dx << ", " << 10 + dy << ") gepunktet " << gepunktet;
            }
        }
    }
}

TEST(Linie, StiftpositionWirdDerEndpunkt) {
    Leinwand leinwand = leinwandMitStift(10, 10);
    const Leinwand vorher = leinwand;
    leinwand.moveTo(2, 2);
    leinwand.lineTo(5, 2);
    leinwand.lineTo(5, 5);
    // A line to the current position sets no pixel and does not move the pen. The corner (5, 2) is
    // set only because the second line starts there, while (5, 5) and (8, 9) stay white as end
    // points that no line leaves from.
    leinwand.lineTo(5, 5);
    leinwand.moveTo(8, 8);
    leinwand.lineTo(8, 9);
    const Punktmenge erwartet = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {8, 8}};
    EXPECT_EQ(geaendertePunkte(vorher, leinwand), erwartet);
}

TEST(Linie, GepunktetBeginntAmErstenPixelMitPunkt) {
    Leinwand leinwand = leinwandMitStift(10, 3, Stiftstil::Gepunktet);
    // Steps 0, 2 and 4 carry a dot. Step 6 would be x = 7, the end point, which is left out.
    const Punktmenge erwartet = {{1, 1}, {3, 1}, {5, 1}};
    EXPECT_EQ(linieZiehen(leinwand, {1, 1}, {7, 1}), erwartet);
}

TEST(Linie, GepunktetNichtXorZweimalStelltAllesWiederHer) {
    Leinwand leinwand = leinwandMitStift(30, 30, Stiftstil::Gepunktet, Stiftmodus::NichtXor);
    musterFuellen(leinwand);
    const Leinwand vorher = leinwand;
    // The path crosses itself, repeats a point and runs off the canvas to x = -40. Each pass
    // inverts a given pixel equally often, so after two passes the count is even and the picture
    // is back, provided the dots fall on the same pixels both times.
    const std::vector<Punkt> zug = {{3, 4}, {25, 9}, {-40, 28}, {17, 2}, {17, 2}, {29, 29}, {3, 4}};
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        leinwand.moveTo(3, 4);
        for (const Punkt& p : zug) {
            leinwand.lineTo(static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y));
        }
        if (durchgang == 0) {
            // Without this check the test would also pass if nothing were drawn at all.
            EXPECT_FALSE(geaendertePunkte(vorher, leinwand).empty());
        }
    }
    EXPECT_TRUE(geaendertePunkte(vorher, leinwand).empty());
}

// Lines that leave the canvas set exactly the visible pixels of the whole line, dots included.
TEST(LinieGeschnitten, ZufaelligeLinienWieDieSichtbarenPixelDerGanzenLinie) {
    // The fixed seed makes a failing case come up again on the next run.
    std::mt19937 zufall(20240611);
    // The range reaches about 300 pixels beyond the 40 x 30 canvas on each side, so lines may
    // cross it, touch it or miss it.
    std::uniform_int_distribution<int> koordinate(-300, 340);
    for (int fall = 0; fall < 3000; ++fall) {
        const Punkt von{koordinate(zufall), koordinate(zufall)};
        const Punkt nach{koordinate(zufall), koordinate(zufall)};
        const bool gepunktet = fall % 2 == 1;
        Leinwand leinwand =
            leinwandMitStift(40, 30, gepunktet ? Stiftstil::Gepunktet : Stiftstil::Durchgezogen);
        const Punktmenge erwartet =
            sichtbar(referenzlinie(von.x, von.y, nach.x, nach.y, gepunktet), 40, 30);
        // ASSERT ends the test at the first wrong line instead of reporting up to 3000 of them.
        ASSERT_EQ(linieZiehen(leinwand, von, nach), erwartet)
            << testing::PrintToString(von) << " nach " << testing::PrintToString(nach);
    }
}

struct LangeLinie {
    std::string name;
    Punkt von;
    Punkt nach;
};

void PrintTo(const LangeLinie& fall, std::ostream* aus) { *aus << fall.name; }

class LinieGeschnittenLang : public testing::TestWithParam<LangeLinie> {};

// These lines are long enough for small slope errors to add up, yet short enough for the reference
// to step through every point, about 200000 for FlachDurch.
TEST_P(LinieGeschnittenLang, WieDieSichtbarenPixelDerGanzenLinie) {
    const LangeLinie l = GetParam();
    Leinwand leinwand = leinwandMitStift(40, 30);
    EXPECT_EQ(linieZiehen(leinwand, l.von, l.nach),
              sichtbar(referenzlinie(l.von.x, l.von.y, l.nach.x, l.nach.y), 40, 30));
}

// EndeAufDerLeinwand must leave its visible end (20, 15) white. EndeKnappDraussen ends at x = 40,
// the first column outside, so its last set pixel is in column 39.
INSTANTIATE_TEST_SUITE_P(
    Linien, LinieGeschnittenLang,
    testing::Values(LangeLinie{"FlachDurch", {-100000, 3}, {100000, 25}},
                    LangeLinie{"FlachZurueck", {100000, 25}, {-100000, 3}},
                    LangeLinie{"SteilDurch", {-7, -90001}, {50, 90001}},
                    LangeLinie{"UeberEcke", {-50, 10}, {10, -50}},
                    LangeLinie{"KnappVorbei", {-50, 9}, {9, -50}},
                    LangeLinie{"EndeAufDerLeinwand", {-123457, -98765}, {20, 15}},
                    LangeLinie{"BeginnAufDerLeinwand", {20, 15}, {123457, 98765}},
                    LangeLinie{"EndeKnappDraussen", {5, 5}, {40, 29}},
                    LangeLinie{"GanzDraussen", {-500, -1}, {500, -3}}),
    [](const auto& info) { return info.param.name; });

// Stepping through some four billion points would take far too long, so the visible pixels are
// written down here.
struct RiesigeLinie {
    std::string name;
    Punkt von;
    Punkt nach;
    Punktmenge pixel;  // on a 5 x 4 canvas
};

void PrintTo(const RiesigeLinie& fall, std::ostream* aus) { *aus << fall.name; }

// The bounds 5 here and 4 in spalte are the size of the canvas used by LinieRiesig and must change
// with it.
Punktmenge zeile(std::int64_t y) {
    Punktmenge punkte;
    for (std::int64_t x = 0; x < 5; ++x) punkte.insert({x, y});
    return punkte;
}

Punktmenge spalte(std::int64_t x) {
    Punktmenge punkte;
    for (std::int64_t y = 0; y < 4; ++y) punkte.insert({x, y});
    return punkte;
}

class LinieRiesig : public testing::TestWithParam<RiesigeLinie> {};

TEST_P(LinieRiesig, SetztDieSichtbarenPixel) {
    Leinwand leinwand = leinwandMitStift(5, 4);
    EXPECT_EQ(linieZiehen(leinwand, GetParam().von, GetParam().nach), GetParam().pixel);
}

// The 64-bit type matches the members of Punkt, so the extremes can stand in braces without
// narrowing.
constexpr std::int64_t Min = INT32_MIN;
constexpr std::int64_t Max = INT32_MAX;

// Between opposite corners of the range the sum x + y stays at Min + Max = -1, so Gegendiagonale
// and EckeZuEcke pass just beside (0, 0) and set nothing. On the main diagonal x equals y, and the
// four rows show four pixels. InDieEcke stops before its end point (4, 3).
INSTANTIATE_TEST_SUITE_P(
    Linien, LinieRiesig,
    testing::Values(RiesigeLinie{"Zeile", {Min, 2}, {Max, 2}, zeile(2)},
                    RiesigeLinie{"ZeileZurueck", {Max, 2}, {Min, 2}, zeile(2)},
                    // At the visible columns the line has climbed half way from row -1 to row 1.
                    RiesigeLinie{"FastWaagerecht", {-2000000000, -1}, {2000000000, 1}, zeile(0)},
                    RiesigeLinie{"Spalte", {3, Min}, {3, Max}, spalte(3)},
                    RiesigeLinie{
                        "Diagonale", {Min, Min}, {Max, Max}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                    RiesigeLinie{"Gegendiagonale", {Max, Min}, {Min, Max}, {}},
                    RiesigeLinie{"EckeZuEcke", {Min, Max}, {Max, Min}, {}},
                    RiesigeLinie{"AusDerEcke", {0, 0}, {Max, 0}, zeile(0)},
                    RiesigeLinie{"InDieEcke", {Min, 3}, {4, 3}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}}),
    [](const auto& info) { return info.param.name; });

// Run under the address sanitizer, this shows that no combination of extreme end points
// reaches outside the buffer or overflows.
TEST(LinieRiesig, ExtremeEndpunkteBleibenImPuffer) {
    // The values are the ends of the range and the places around the canvas edges: column 4 and
    // row 3 are the last inside, column 5 and row 4 the first outside. Nine values for four
    // coordinates make 6561 lines per style.
    const std::int32_t werte[] = {INT32_MIN, INT32_MIN + 1, -1,       0, 3, 4,
                                  5,         INT32_MAX - 1, INT32_MAX};
    for (const Stiftstil stil : {Stiftstil::Durchgezogen, Stiftstil::Gepunktet}) {
        Leinwand leinwand = leinwandMitStift(5, 4, stil, Stiftmodus::NichtXor);
        for (const std::int32_t x0 : werte) {
            for (const std::int32_t y0 : werte) {
                for (const std::int32_t x1 : werte) {
                    for (const std::int32_t y1 : werte) {
                        leinwand.moveTo(x0, y0);
                        leinwand.lineTo(x1, y1);
                    }
                }
            }
        }
        // The picture after so many overlapping lines is not predicted. Only the top byte of all 5
        // * 4 words is checked, which no inversion may touch.
        for (std::int32_t i = 0; i < 20; ++i) EXPECT_EQ(leinwand.daten()[i] >> 24, 0xFFu);
    }
}

}  // namespace
}  // namespace zolmira::test
