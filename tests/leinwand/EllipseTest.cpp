#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "LeinwandTestHilfen.h"

namespace zolmira::test {
namespace {

Leinwand leinwandFuerEllipse(std::int32_t breite, std::int32_t hoehe) {
    Leinwand leinwand(breite, hoehe);
    leinwand.stiftSetzen(Schwarz);
    leinwand.pinselfarbeSetzen(Rot);
    return leinwand;
}

// A leaf of the turtle: branch end at (95, 461), the box reaching 4 pixels right and up.
TEST(Ellipse, BlattIstEineKleineScheibe) {
    const std::vector<std::string> erwartet = {"......", "..gg..", ".grrg.",
                                               ".grrg.", "..gg..", "......"};
    for (const auto& [x1, y1, x2, y2] :
         {std::array{95, 461, 99, 457}, std::array{99, 457, 95, 461}, std::array{95, 457, 99, 461},
          std::array{99, 461, 95, 457}}) {
        Leinwand leinwand(110, 470);
        leinwand.stiftSetzen(Gruen);
        leinwand.pinselfarbeSetzen(Rot);
        leinwand.ellipse(x1, y1, x2, y2);
        EXPECT_EQ(alsText(leinwand, 94, 456, 100, 462), erwartet);
        EXPECT_EQ(punkteMitFarbe(leinwand, Weiss).size(), 110u * 470u - 12u);
    }
}

struct Groesse {
    std::int32_t w;
    std::int32_t h;
};
void PrintTo(const Groesse& g, std::ostream* aus) { *aus << g.w << "x" << g.h; }

class EllipsenGroessen : public testing::TestWithParam<Groesse> {
  protected:
    static constexpr std::int32_t Rand = 2;

    // The pixels of the ellipse in the box at (Rand, Rand) of the given size.
    static Punktmenge flaeche(Groesse g) {
        Leinwand leinwand(g.w + 2 * Rand, g.h + 2 * Rand);
        leinwand.stiftSetzen(Schwarz);
        leinwand.pinselfarbeSetzen(Schwarz);
        leinwand.ellipse(Rand, Rand, Rand + g.w, Rand + g.h);
        return punkteMitFarbe(leinwand, Schwarz);
    }
};

// In half pixels from the box centre, a pixel is inside when (u/w)² + (v/h)² <= 1, or when
// it lies in the middle row(s) or column(s) of the box.
TEST_P(EllipsenGroessen, FlaecheIstDieEllipseMitMittlererZeileUndSpalte) {
    const Groesse g = GetParam();
    Punktmenge erwartet;
    for (std::int64_t y = 0; y < g.h; ++y) {
        for (std::int64_t x = 0; x < g.w; ++x) {
            const std::int64_t u = 2 * x + 1 - g.w, v = 2 * y + 1 - g.h;
            const bool innen =
                u * u * g.h * g.h + v * v * g.w * g.w <= std::int64_t{g.w} * g.w * g.h * g.h;
            if (innen || std::abs(u) <= 1 || std::abs(v) <= 1)
                erwartet.insert({x + Rand, y + Rand});
        }
    }
    EXPECT_EQ(flaeche(g), erwartet);
}

TEST_P(EllipsenGroessen, SpiegelbildlichUndVertauschtSymmetrisch) {
    const Groesse g = GetParam();
    const Punktmenge punkte = flaeche(g);
    Punktmenge gespiegelt, gestuerzt, vertauscht;
    for (const Punkt& p : punkte) {
        gespiegelt.insert({2 * Rand + g.w - 1 - p.x, p.y});
        gestuerzt.insert({p.x, 2 * Rand + g.h - 1 - p.y});
        vertauscht.insert({p.y, p.x});
    }
    EXPECT_EQ(gespiegelt, punkte);
    EXPECT_EQ(gestuerzt, punkte);
    EXPECT_EQ(vertauscht, flaeche({g.h, g.w}));
}

TEST_P(EllipsenGroessen, ErreichtAlleVierSeitenDesKastensUndNichtMehr) {
    const Groesse g = GetParam();
    std::vector<bool> zeileBelegt(g.h), spalteBelegt(g.w);
    for (const Punkt& p : flaeche(g)) {
        ASSERT_TRUE(p.x >= Rand && p.x < Rand + g.w && p.y >= Rand && p.y < Rand + g.h)
            << testing::PrintToString(p);
        zeileBelegt[p.y - Rand] = true;
        spalteBelegt[p.x - Rand] = true;
    }
    EXPECT_EQ(std::count(zeileBelegt.begin(), zeileBelegt.end(), false), 0);
    EXPECT_EQ(std::count(spalteBelegt.begin(), spalteBelegt.end(), false), 0);
}

// The outline is the pixels of the ellipse with a 4-neighbour outside it; the brush fills
// the rest, and a clear brush leaves the rest alone.
TEST_P(EllipsenGroessen, UmrissIstDerRandDerFlaeche) {
    const Groesse g = GetParam();
    const Punktmenge punkte = flaeche(g);
    Punktmenge rand, innen;
    for (const Punkt& p : punkte) {
        const bool umschlossen = punkte.contains({p.x - 1, p.y}) &&
                                 punkte.contains({p.x + 1, p.y}) &&
                                 punkte.contains({p.x, p.y - 1}) && punkte.contains({p.x, p.y + 1});
        (umschlossen ? innen : rand).insert(p);
    }
    for (const bool leererPinsel : {false, true}) {
        Leinwand leinwand = leinwandFuerEllipse(g.w + 2 * Rand, g.h + 2 * Rand);
        if (leererPinsel) leinwand.pinsel().stil = Pinselstil::Leer;
        leinwand.ellipse(Rand + g.w, Rand + g.h, Rand, Rand);
        EXPECT_EQ(punkteMitFarbe(leinwand, Schwarz), rand);
        EXPECT_EQ(punkteMitFarbe(leinwand, Rot), leererPinsel ? Punktmenge{} : innen);
    }
}

INSTANTIATE_TEST_SUITE_P(Ellipsen, EllipsenGroessen,
                         testing::Values(Groesse{1, 1}, Groesse{1, 5}, Groesse{2, 2}, Groesse{3, 3},
                                         Groesse{4, 4}, Groesse{5, 3}, Groesse{2, 9},
                                         Groesse{40, 2}, Groesse{13, 7}, Groesse{17, 17},
                                         Groesse{30, 21}, Groesse{64, 63}, Groesse{101, 3}));

TEST(Ellipse, LeererKastenZeichnetNichts) {
    Leinwand leinwand = leinwandFuerEllipse(10, 10);
    leinwand.ellipse(3, 3, 3, 8);
    leinwand.ellipse(3, 3, 8, 3);
    EXPECT_EQ(punkteMitFarbe(leinwand, Weiss).size(), 100u);
}

struct Ausschnitt {
    std::int32_t links;
    std::int32_t oben;
    std::int32_t rechts;
    std::int32_t unten;
    std::int32_t versatzX;  // where the small canvas lies on the large one
    std::int32_t versatzY;
};

void PrintTo(const Ausschnitt& a, std::ostream* aus) {
    *aus << "(" << a.links << "," << a.oben << ")-(" << a.rechts << "," << a.unten << ")_ab_("
         << a.versatzX << "," << a.versatzY << ")";
}

class EllipseGeschnitten : public testing::TestWithParam<Ausschnitt> {};

// A canvas of 30 x 20 that shows part of a larger one sees the same pixels there.
TEST_P(EllipseGeschnitten, ZeigtDenselbenAusschnittWieEineGrosseLeinwand) {
    const Ausschnitt a = GetParam();
    Leinwand gross = leinwandFuerEllipse(300, 300);
    gross.stift().stil = Stiftstil::Gepunktet;
    gross.ellipse(a.links, a.oben, a.rechts, a.unten);
    Leinwand klein = leinwandFuerEllipse(30, 20);
    klein.stift().stil = Stiftstil::Gepunktet;
    klein.ellipse(a.links - a.versatzX, a.oben - a.versatzY, a.rechts - a.versatzX,
                  a.unten - a.versatzY);
    EXPECT_EQ(alsText(klein),
              alsText(gross, a.versatzX, a.versatzY, a.versatzX + 30, a.versatzY + 20));
}

INSTANTIATE_TEST_SUITE_P(
    Ellipsen, EllipseGeschnitten,
    testing::Values(Ausschnitt{10, 10, 290, 200, 0, 0}, Ausschnitt{10, 10, 290, 200, 5, 95},
                    Ausschnitt{10, 10, 290, 200, 265, 97}, Ausschnitt{10, 10, 290, 200, 130, 2},
                    Ausschnitt{10, 10, 290, 200, 140, 185}, Ausschnitt{100, 50, 111, 250, 95, 40},
                    Ausschnitt{100, 50, 111, 250, 95, 240}));

struct RiesigeEllipse {
    std::string name;
    std::int32_t links;
    std::int32_t oben;
    std::int32_t rechts;
    std::int32_t unten;
    std::vector<std::string> bild;  // 6 x 5
};

void PrintTo(const RiesigeEllipse& fall, std::ostream* aus) { *aus << fall.name; }

class EllipseRiesig : public testing::TestWithParam<RiesigeEllipse> {};

TEST_P(EllipseRiesig, BesuchtNurSichtbareZeilenUndRechnetGenau) {
    const RiesigeEllipse& e = GetParam();
    Leinwand leinwand = leinwandFuerEllipse(6, 5);
    leinwand.ellipse(e.links, e.oben, e.rechts, e.unten);
    EXPECT_EQ(alsText(leinwand), e.bild);
}

INSTANTIATE_TEST_SUITE_P(
    Ellipsen, EllipseRiesig,
    testing::Values(RiesigeEllipse{"UmschliesstAlles",
                                   INT32_MIN,
                                   INT32_MIN,
                                   INT32_MAX,
                                   INT32_MAX,
                                   {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}},
                    RiesigeEllipse{"LinkerScheitel",
                                   0,
                                   -1000000000,
                                   2000000000,
                                   1000000000,
                                   {"#rrrrr", "#rrrrr", "#rrrrr", "#rrrrr", "#rrrrr"}},
                    RiesigeEllipse{"RechterScheitel",
                                   INT32_MIN,
                                   -1000000000,
                                   3,
                                   1000000000,
                                   {"rr#...", "rr#...", "rr#...", "rr#...", "rr#..."}},
                    RiesigeEllipse{"Daneben",
                                   INT32_MIN,
                                   INT32_MIN,
                                   0,
                                   INT32_MAX,
                                   {"......", "......", "......", "......", "......"}}),
    [](const auto& info) { return info.param.name; });

TEST(EllipseRiesig, ExtremeEckenBleibenImPuffer) {
    const std::int32_t werte[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 3, 6, INT32_MAX - 1, INT32_MAX};
    Leinwand leinwand = leinwandFuerEllipse(6, 5);
    leinwand.stift().modus = Stiftmodus::NichtXor;
    leinwand.stift().stil = Stiftstil::Gepunktet;
    for (const std::int32_t x1 : werte) {
        for (const std::int32_t y1 : werte) {
            for (const std::int32_t x2 : werte) {
                for (const std::int32_t y2 : werte) {
                    leinwand.ellipse(x1, y1, x2, y2);
                    leinwand.rectangle(x1, y1, x2, y2);
                }
            }
        }
    }
    for (std::int32_t i = 0; i < 30; ++i) EXPECT_EQ(leinwand.daten()[i] >> 24, 0xFFu);
}

}  // namespace
}  // namespace zolmira::test
