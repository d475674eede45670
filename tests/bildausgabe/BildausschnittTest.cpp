// The surface in front of the window's SVG export: which segments reach the picture, and which
// calls go on to the writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/Aufzeichnung.h"
#include "../engine/Testfiguren.h"
#include "bildausgabe/Bildausschnitt.h"
#include "bildausgabe/SvgFlaeche.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

// A fraction with a positive denominator; small numbers only, compared by cross-multiplying.
struct Bruch {
    std::int64_t zaehler;
    std::int64_t nenner;
};

bool kleiner(Bruch a, Bruch b) { return a.zaehler * b.nenner < b.zaehler * a.nenner; }

// The obvious way: the segment's points are (x0, y0) + t (dx, dy) for t in [0, 1]; each edge of
// the box allows a range of t, and the segment meets the box when the ranges have a t in
// common (Liang and Barsky's clipping, in exact fractions).
bool vergleichTrifft(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                     const Pixelkasten& k) {
    Bruch von{0, 1};
    Bruch bis{1, 1};
    // p t <= q for each edge.
    const std::int64_t p[] = {-(x1 - x0), x1 - x0, -(y1 - y0), y1 - y0};
    const std::int64_t q[] = {x0 - k.links, k.rechts - x0, y0 - k.oben, k.unten - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const Bruch grenze = p[i] > 0 ? Bruch{q[i], p[i]} : Bruch{-q[i], -p[i]};
        if (p[i] > 0 && kleiner(grenze, bis)) bis = grenze;
        if (p[i] < 0 && kleiner(von, grenze)) von = grenze;
    }
    return !kleiner(bis, von);
}

TEST(StreckeTrifft, WieDasAbschneidenInBruechenAufZufaelligenStrecken) {
    const Pixelkasten kasten{-3, -3, 9, 6};
    std::mt19937 zufall(22);
    std::uniform_int_distribution<std::int32_t> koordinate(-20, 25);
    int getroffen = 0;
    for (int versuch = 0; versuch < 200000; ++versuch) {
        const std::int32_t x0 = koordinate(zufall), y0 = koordinate(zufall);
        const std::int32_t x1 = koordinate(zufall), y1 = koordinate(zufall);
        const bool erwartet = vergleichTrifft(x0, y0, x1, y1, kasten);
        ASSERT_EQ(streckeTrifft(x0, y0, x1, y1, kasten), erwartet)
            << x0 << ',' << y0 << " - " << x1 << ',' << y1;
        getroffen += erwartet;
    }
    // Both answers are common.
    EXPECT_GT(getroffen, 20000);
    EXPECT_LT(getroffen, 180000);
}

struct Streckenfall {
    const char* name;
    std::int32_t x0, y0, x1, y1;
    bool trifft;
};

void PrintTo(const Streckenfall& fall, std::ostream* aus) { *aus << fall.name; }

class StreckeTrifftGrosseZahlen : public ::testing::TestWithParam<Streckenfall> {};

// The products of 32-bit differences need more than 64 bits.
TEST_P(StreckeTrifftGrosseZahlen, RechnetGenau) {
    const Streckenfall& fall = GetParam();
    const Pixelkasten bild{-3, -3, 702, 582};
    EXPECT_EQ(streckeTrifft(fall.x0, fall.y0, fall.x1, fall.y1, bild), fall.trifft);
}

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Bildausschnitt, StreckeTrifftGrosseZahlen,
    ::testing::Values(
        Streckenfall{"DiagonaleDurchsBild", Min, Min, Max, Max, true},
        Streckenfall{"DiagonaleDaneben", Min, Min + 2000, Max - 2000, Max, false},
        Streckenfall{"WaagerechtDurchsBild", Min, 100, Max, 100, true},
        Streckenfall{"WaagerechtDarueber", Min, -4, Max, -4, false},
        Streckenfall{"AmRandDerReichweite", Min, -3, Max, -3, true},
        Streckenfall{"EckeGestreift", -3 - 1000, -3 + 1000, -3 + 1000, -3 - 1000, true},
        Streckenfall{"EckeVerfehlt", -4 - 1000, -3 + 1000, -4 + 1000, -3 - 1000, false},
        Streckenfall{"PunktImBild", 5, 5, 5, 5, true},
        Streckenfall{"PunktDaneben", Max, Max, Max, Max, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What the writer gets for the calls of a figure, on a picture of 10 x 8 pixels: whatever
// reaches within 3 pixels of it.
struct Aufruffall {
    const char* name;
    std::function<void(Zeichenflaeche&)> aufrufe;
    test::Protokoll erwartet;
};

void PrintTo(const Aufruffall& fall, std::ostream* aus) { *aus << fall.name; }

class Weitergabe : public ::testing::TestWithParam<Aufruffall> {};

TEST_P(Weitergabe, NurWasDasBildErreicht) {
    test::Aufzeichnung ziel;
    ziel.breiteWert = 10;
    ziel.hoeheWert = 8;
    ziel.kipphoeheWert = 8;
    Bildausschnitt ausschnitt(ziel);
    GetParam().aufrufe(ausschnitt);
    EXPECT_EQ(ziel.aufrufe(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Bildausschnitt, Weitergabe,
    ::testing::Values(Aufruffall{"ImBildAllesWieEsKommt",
                                 [](Zeichenflaeche& f) {
                                     f.pinselfarbeSetzen(0x00FF00);
                                     f.fillRect(0, 0, 10, 8);
                                     f.stiftSetzen(0x0000FF);
                                     f.moveTo(1, 1);
                                     f.moveTo(2, 2);
                                     f.lineTo(5, 5);
                                     f.moveTo(5, 5);
                                     f.lineTo(6, 5);
                                     f.ellipse(1, 1, 4, 4);
                                 },
                                 {"Brush(00FF00)", "FillRect(0,0,10,8)", "Pen(0000FF)",
                                  "MoveTo(1,1)", "MoveTo(2,2)", "LineTo(5,5)", "MoveTo(5,5)",
                                  "LineTo(6,5)", "Ellipse(1,1,4,4)"}},
                      Aufruffall{"GanzAusserhalbFaelltWeg",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(-10, -10);
                                     f.lineTo(-20, -10);
                                     f.moveTo(20, 20);
                                     f.lineTo(30, 0);
                                     f.ellipse(-12, -12, -4, -4);
                                 },
                                 {}},
                      Aufruffall{"DurchsBildBleibtGanz",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(-100, 4);
                                     f.lineTo(100, 4);
                                     f.ellipse(-20, -20, 0, 0);
                                 },
                                 {"MoveTo(-100,4)", "LineTo(100,4)", "Ellipse(-20,-20,0,0)"}},
                      Aufruffall{"DreiPixelReichweite",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(0, -4);
                                     f.lineTo(9, -4);
                                     f.moveTo(0, -3);
                                     f.lineTo(9, -3);
                                     f.moveTo(13, 0);
                                     f.lineTo(13, 7);
                                     f.moveTo(12, 0);
                                     f.lineTo(12, 7);
                                 },
                                 {"MoveTo(0,-3)", "LineTo(9,-3)", "MoveTo(12,0)", "LineTo(12,7)"}},
                      Aufruffall{"NachAusgelassenemNurDerLetzteZug",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(-50, -50);
                                     f.lineTo(-40, -50);
                                     f.moveTo(-30, -50);
                                     f.moveTo(-20, 4);
                                     f.lineTo(5, 4);
                                 },
                                 {"MoveTo(-20,4)", "LineTo(5,4)"}},
                      Aufruffall{"AusgelasseneLinieHinterlaesstIhrEndeAlsZug",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(-50, -50);
                                     f.lineTo(-40, -50);
                                     f.lineTo(5, 5);
                                     f.lineTo(6, 6);
                                 },
                                 {"MoveTo(-40,-50)", "LineTo(5,5)", "LineTo(6,6)"}},
                      Aufruffall{"ZugInsBildOhneLinieBleibt",
                                 [](Zeichenflaeche& f) {
                                     f.moveTo(-50, -50);
                                     f.moveTo(3, 3);
                                 },
                                 {"MoveTo(3,3)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A run through the surface leaves out the pieces of its word that lie wholly beyond its reach:
// the writer writes the file that it writes when the run walks them all. Only the brush of the
// leaves left out comes once per piece instead of once per leaf.
TEST(Bildausschnitt, AusgelasseneStueckeAendernDieDateiNicht) {
    Kurvendefinition pflanze = test::figur("X", "FF", "F[+X]F[-X]+X", 7, 2, 25, 90, 150, 10);
    pflanze.Blaetter = true;
    for (const Kurvendefinition& def :
         {test::figur("F--F--F", "F+F--F+F", "", 7, 10, 60, 0, 175, 386), pflanze}) {
        const auto datei = [&](bool alleStuecke) {
            std::ostringstream text;
            SvgFlaeche svg(text, 300, 200);
            Bildausschnitt ausschnitt(svg);
            test::Durchreichung durchreichung(ausschnitt);
            Flaechenlauf lauf(
                alleStuecke ? static_cast<Zeichenflaeche&>(durchreichung) : ausschnitt, '.');
            zeichenlauf(def, lauf);
            svg.abschliessen();
            return text.str();
        };
        const std::string vollstaendig = datei(true);
        EXPECT_GT(vollstaendig.size(), 1000u);
        EXPECT_EQ(datei(false), vollstaendig);
    }
}

}  // namespace
}  // namespace zolmira
