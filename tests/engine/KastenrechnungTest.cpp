#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Aufzeichnung.h"
#include "Testfiguren.h"
#include "engine/Kastenrechnung.h"
#include "engine/Schildkroete.h"

namespace zolmira {
namespace {

// The box as the measuring walk finds it on the stored word.
Ausdehnung gemessen(const Kurvendefinition& def) {
    const std::string wort = test::ersetztesWort(def);
    GespeichertesWort quelle(wort);
    test::Zaehlsteuerung steuerung;
    Ausdehnung ausdehnung;
    vermessen(quelle, def, startzustand(def), steuerung, '.', ausdehnung);
    return ausdehnung;
}

// The shared edge figures made of steps, turns and branches alone, and more such figures.
std::vector<test::Testfigur> berechenbareFiguren() {
    using test::figur;
    const std::vector<std::string> gemeinsame = {"Schneeflocke",   "PflanzeMitBlaettern",
                                                 "BlaetterAmRand", "RiesigeRichtung",
                                                 "WeitAusserhalb", "UeberDenRandHinaus"};
    const std::vector<test::Testfigur> alle = test::testfiguren();
    std::vector<test::Testfigur> figuren;
    for (const std::string& name : gemeinsame) {
        const auto gefunden = std::ranges::find_if(
            alle, [&](const test::Testfigur& figur) { return figur.name == name; });
        if (gefunden == alle.end()) throw std::logic_error("keine gemeinsame Figur " + name);
        figuren.push_back(*gefunden);
    }
    Kurvendefinition drache = figur("FX", "", "X+YF+", 10, 4, 90, 0, 300, 200);
    drache.GeneratorY = "-FX-Y";
    const std::vector<test::Testfigur> weitere = {
        {"Drache", drache},
        {"KochkurveNachLinks", figur("F", "F+F--F+F", "", 6, 10, 60, 180, 500, 100)},
        {"BewegungenZwischenLinien", figur("FGF", "F+G-FF", "", 3, 5, 90)},
        {"SchiefeWinkel", figur("F+F+F-F", "F+F+F-F", "", 4, 7, 7, 10)},
        {"ZeichenVerschwinden", figur("Fxy+F", "Fab+Fc", "", 3, 6, 45)},
        {"KleinbuchstabenOhneErsetzung", figur("FfgaF+gF", "", "", 0, 8, 33)},
        {"NurBewegungen", figur("G+G-G", "GG", "", 2, 5, 90)},
        {"OhneErsetzung", figur("F", "", "", 5, 5, 90)},
        {"VerschachtelteZweigeOhneBlaetter", figur("F[-F]", "F[+F[-G-F]]F", "", 4, 7, 35)},
        {"ZweigeImStartwort", figur("F[+F]F[[-F]+F]", "", "", 0, 9, 45)},
    };
    figuren.insert(figuren.end(), weitere.begin(), weitere.end());
    return figuren;
}

class Berechenbar : public ::testing::TestWithParam<test::Testfigur> {};

// The box from the rules is the measured one, up to the last digits of the sums.
TEST_P(Berechenbar, WieGemessen) {
    const Kurvendefinition& def = GetParam().def;
    const std::optional<Ausdehnung> berechnet = berechneteAusdehnung(def);
    ASSERT_TRUE(berechnet.has_value());
    const Ausdehnung messung = gemessen(def);
    ASSERT_EQ(berechnet->leer(), messung.leer());
    if (messung.leer()) return;
    const double spanne =
        std::max({1.0, messung.rechts - messung.links, messung.oben - messung.unten});
    const double genau = 1e-12 * spanne;
    EXPECT_NEAR(berechnet->links, messung.links, genau);
    EXPECT_NEAR(berechnet->rechts, messung.rechts, genau);
    EXPECT_NEAR(berechnet->unten, messung.unten, genau);
    EXPECT_NEAR(berechnet->oben, messung.oben, genau);
}

INSTANTIATE_TEST_SUITE_P(Figuren, Berechenbar, ::testing::ValuesIn(berechenbareFiguren()),
                         [](const auto& info) { return std::string(info.param.name); });

// Branches that close in another word than they open, swapped or reversed turns, arguments,
// and the stored word from the 40th pass on are left to the walk; so are headings that turn
// further pass after pass, whose pieces never repeat.
std::vector<test::Testfigur> unberechenbareFiguren() {
    using test::figur;
    return {
        {"ZweigOhneEnde", figur("X]", "F", "F[+X", 3, 5, 30)},
        {"EndeOhneZweig", figur("[X", "F", "F]+X", 3, 5, 30)},
        {"Tausch", figur("F", "F!+F", "", 3, 5, 30)},
        {"Kehrt", figur("F", "F|F", "", 3, 5, 30)},
        {"Argument", figur("F", "F/30F", "", 3, 5, 30)},
        {"Skalierung", figur("F<05F", "", "", 0, 5, 30)},
        {"VierzigDurchgaenge", figur("F", "F", "", 40, 5, 30)},
        {"ImmerWeiterGedreht", figur("F", "F+F", "", 30, 5, 1)},
    };
}

TEST(Kastenrechnung, UeberlaesstDemGangWasSieNichtKennt) {
    for (const test::Testfigur& fall : unberechenbareFiguren()) {
        EXPECT_FALSE(berechneteAusdehnung(fall.def).has_value()) << fall.name;
    }
}

}  // namespace
}  // namespace zolmira
