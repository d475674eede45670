// Where a piece left out lands: bit for bit where the walk's own sums take the turtle, or
// nowhere.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Testfiguren.h"
#include "engine/Auslassung.h"
#include "engine/Stueckrechnung.h"

namespace zolmira {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

// The end of a walk over the word, and where its last step ended, as the turtle adds its
// steps one at a time.
struct Gang {
    long double x;
    long double y;
    long double letzteX = 0;
    long double letzteY = 0;
    bool mitSchritt = false;
};

Gang gehen(const std::string& wort, long double x, long double y, std::int64_t kurs,
           const Schrittregeln& regeln) {
    struct Stand {
        long double x;
        long double y;
        std::int64_t kurs;
    };
    Stand jetzt{x, y, kurs};
    std::vector<Stand> stapel;
    Gang gang{x, y};
    for (const char zeichen : wort) {
        switch (zeichen) {
            case 'F':
            case 'G': {
                const long double bogen = (static_cast<long double>(jetzt.kurs) / 180) * kPi;
                const long double laenge = regeln.laenge;
                jetzt.x = cosl(bogen) * laenge + jetzt.x;
                jetzt.y = sinl(bogen) * laenge + jetzt.y;
                gang.letzteX = jetzt.x;
                gang.letzteY = jetzt.y;
                gang.mitSchritt = true;
                break;
            }
            case '+':
                jetzt.kurs += regeln.zuwachs;
                break;
            case '-':
                jetzt.kurs -= regeln.zuwachs;
                break;
            case '[':
                stapel.push_back(jetzt);
                break;
            case ']':
                jetzt = stapel.back();
                stapel.pop_back();
                break;
            default:
                break;
        }
    }
    gang.x = jetzt.x;
    gang.y = jetzt.y;
    return gang;
}

struct Stueckfall {
    const char* name;
    Kurvendefinition regeln;
    char symbol;
    std::int32_t durchgaenge;
    std::int64_t kurs;
    Schrittregeln schrittregeln;
};

void PrintTo(const Stueckfall& fall, std::ostream* aus) { *aus << fall.name; }

std::vector<Stueckfall> stueckfaelle() {
    using test::figur;
    Kurvendefinition drache = figur("FX", "", "X+YF+", 0, 4, 90);
    drache.GeneratorY = "-FX-Y";
    return {
        {"Kochkurve", figur("F", "F+F--F+F", "", 0, 10, 60), 'F', 5, 0, {10, 60, false}},
        {"KochkurveSchraeg", figur("F", "F+F--F+F", "", 0, 10, 60), 'F', 4, -120, {7, 60, false}},
        {"Drache", drache, 'X', 9, 90, {4, 90, false}},
        {"PflanzeMitZweigen",
         figur("X", "FF", "F[+X]F[-X]+X", 0, 2, 25),
         'X',
         5,
         90,
         {3, 25, true}},
        // The last step lies in a branch that closes at the piece's end.
        {"LetzterSchrittImZweig", figur("X", "F", "F+X[-F]", 0, 5, 30), 'X', 6, 10, {5, 30, false}},
        {"Bewegungen", figur("F", "F+G-FG", "", 0, 6, 90), 'F', 5, 0, {6, 90, false}},
        {"SchiefeWinkel", figur("F", "F+F-F-F+F", "", 0, 3, 7), 'F', 5, 3, {3, 7, false}},
        {"Gegenlaeufig", figur("F", "F+F--F+F", "", 0, -9, 60), 'F', 4, 30, {-9, -60, false}},
    };
}

// Starts in binades from far below one unit to far beyond the pictures, both signs, some
// close to the binade's edges.
std::vector<long double> startwerte(std::mt19937_64& zufall) {
    std::uniform_real_distribution<long double> mantisse(1.0L, 2.0L);
    std::uniform_int_distribution<int> exponent(-4, 44);
    std::vector<long double> werte;
    for (int i = 0; i < 300; ++i) {
        const long double wert = std::ldexp(mantisse(zufall), exponent(zufall));
        werte.push_back(i % 2 == 0 ? wert : -wert);
    }
    for (const int e : {12, 20, 33}) {
        const long double kante = std::ldexp(1.0L, e);
        werte.insert(werte.end(), {kante, std::nextafter(kante, 0.0L), -kante, kante * 2 - 1});
    }
    return werte;
}

class Gitterende : public ::testing::TestWithParam<Stueckfall> {};

// Every start whose piece keeps within its binades lands where the walk lands, and its last
// step ends where the walk's does; many do.
TEST_P(Gitterende, WieDerGang) {
    const Stueckfall& fall = GetParam();
    Stueckrechnung rechnung(fall.regeln, fall.schrittregeln);
    const Stueck& stueck = rechnung.stueck(fall.symbol, fall.durchgaenge, fall.kurs);
    ASSERT_TRUE(stueck.moeglich);
    ASSERT_TRUE(stueck.mitSchritt);
    Kurvendefinition def = fall.regeln;
    def.Axiom.assign(1, fall.symbol);
    def.Tiefe = fall.durchgaenge;
    const std::string wort = test::ersetztesWort(def);

    std::mt19937_64 zufall(fall.durchgaenge * 7919 + fall.kurs);
    const std::vector<long double> xWerte = startwerte(zufall);
    const std::vector<long double> yWerte = startwerte(zufall);
    int verglichen = 0;
    for (std::size_t i = 0; i < xWerte.size(); ++i) {
        const long double x = xWerte[i];
        const long double y = yWerte[i];
        const auto binadeX =
            gemeinsameBinade(x, stueck.punkte.links, stueck.punkte.rechts, stueck.alleSchritte);
        const auto binadeY =
            gemeinsameBinade(y, stueck.punkte.unten, stueck.punkte.oben, stueck.alleSchritte);
        if (!binadeX || !binadeY) continue;
        const auto endeX = imGitterGegangen(x, *binadeX, stueck.schritte, true, rechnung);
        const auto endeY = imGitterGegangen(y, *binadeY, stueck.schritte, false, rechnung);
        const auto letzteX =
            imGitterGegangen(x, *binadeX, stueck.bisLetztemSchritt, true, rechnung);
        const auto letzteY =
            imGitterGegangen(y, *binadeY, stueck.bisLetztemSchritt, false, rechnung);
        if (!endeX || !endeY || !letzteX || !letzteY) continue;
        const Gang gang = gehen(wort, x, y, fall.kurs, fall.schrittregeln);
        ++verglichen;
        EXPECT_EQ(*endeX, gang.x) << "x=" << x;
        EXPECT_EQ(*endeY, gang.y) << "y=" << y;
        EXPECT_EQ(*letzteX, gang.letzteX) << "x=" << x;
        EXPECT_EQ(*letzteY, gang.letzteY) << "y=" << y;
    }
    EXPECT_GT(verglichen, 100);
}

INSTANTIATE_TEST_SUITE_P(Stuecke, Gitterende, ::testing::ValuesIn(stueckfaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece whose points reach into the next binade, or across zero, is walked.
TEST(Gitterende, UeberDieBinadeHinausNicht) {
    EXPECT_EQ(gemeinsameBinade(1000, -10, 10, 4), 9);
    EXPECT_EQ(gemeinsameBinade(1020, -10, 10, 4), std::nullopt);
    EXPECT_EQ(gemeinsameBinade(520, -10, 10, 4), std::nullopt);
    EXPECT_EQ(gemeinsameBinade(-1000, -10, 10, 4), 9);
    EXPECT_EQ(gemeinsameBinade(5, -10, 10, 4), std::nullopt);
    EXPECT_EQ(gemeinsameBinade(0, 0, 0, 0), std::nullopt);
    // Too many steps for the margin of the box's sums.
    EXPECT_EQ(gemeinsameBinade(1000, -10, 10, std::uint64_t{1} << 41), std::nullopt);
}

// A step whose value lies halfway between two points of the grid moves the walk by one value
// or the other, as the position is even or odd: no count of steps tells where it lands.
TEST(Gitterende, HalbeGitterschritteWerdenGegangen) {
    const Kurvendefinition regeln = test::figur("F", "", "", 0, 1, 1);
    for (std::int32_t laenge = 1; laenge <= 20; ++laenge) {
        Stueckrechnung rechnung(regeln, {laenge, 1, false});
        for (std::int64_t kurs = 1; kurs < 90; ++kurs) {
            const long double schritt = rechnung.schritt(kurs).first;
            // The grid four times the step's last place: the step ends in binary 10 there.
            const int exponent = std::ilogb(schritt) + 2;
            const long double gitter = std::ldexp(1.0L, exponent - 63);
            const long double viertel = std::fmod(schritt, gitter) / gitter;
            if (viertel != 0.5L) continue;
            const long double gerade = std::ldexp(1.0L, exponent) + 2 * gitter;
            const long double ungerade = gerade + gitter;
            // The walk's own sums show it: one rounds up, the other down.
            EXPECT_NE((gerade + schritt) - gerade, (ungerade + schritt) - ungerade);
            const Schrittliste weg{{{kurs, 1}}, true};
            EXPECT_EQ(imGitterGegangen(gerade, exponent, weg, true, rechnung), std::nullopt);
            return;
        }
    }
    FAIL() << "kein Schritt auf halbem Gitter gefunden";
}

}  // namespace
}  // namespace zolmira
