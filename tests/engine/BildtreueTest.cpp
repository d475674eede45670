/*
 * Draws each test figure twice, once through the engine's zeichnen and once through the plain
 * comparison turtle, and compares the recorded surface calls. Both walks get the same expanded
 * word, definition and view but write to separate recorders, so a differing call or a changed
 * order fails the case. Each figure runs in four combinations of height and view.
 */
#include <gtest/gtest.h>

#include "Aufzeichnung.h"
#include "Testfiguren.h"
#include "Vergleichsschildkroete.h"
#include "engine/Schildkroete.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

struct Bildtreuefall {
    test::Testfigur figur;
    std::int32_t kipphoehe;
    Ansicht ansicht = {};
    const char* ansichtsname = "";
};

void PrintTo(const Bildtreuefall& fall, std::ostream* aus) {
    *aus << fall.figur.name << " H=" << fall.kipphoehe << " " << fall.ansichtsname;
}

class Bildtreue : public ::testing::TestWithParam<Bildtreuefall> {};

// Every surface call, in order, equals the plain walk's: the same pixels, the same moves. A
// view places each pixel by its scale and offset, leaves included.
TEST_P(Bildtreue, AufrufeWieDieEinfacheRechnung) {
    const Kurvendefinition& def = GetParam().figur.def;
    const std::string wort = test::ersetztesWort(def);
    test::Aufzeichnung schildkroete;
    test::Aufzeichnung vergleich;
    // hoehe() stays at 580 on both recorders, so in the 601 cases the two heights differ.
    schildkroete.kipphoeheWert = vergleich.kipphoeheWert = GetParam().kipphoehe;
    Laufsteuerung ohneFenster;
    Flaechenlauf lauf(schildkroete, ohneFenster);
    lauf.ansichtSetzen(GetParam().ansicht);
    ASSERT_EQ(zeichnen(wort, def, startzustand(def), lauf, '.'), Ausgang::Fertig);
    test::Vergleichsschildkroete(def, vergleich, GetParam().ansicht).laufen(wort);
    // Two empty protocols would be equal without proving anything.
    ASSERT_GT(vergleich.aufrufe().size(), 10u);
    EXPECT_EQ(schildkroete.aufrufe(), vergleich.aufrufe());
}

std::vector<Bildtreuefall> bildtreuefaelle() {
    std::vector<Bildtreuefall> faelle;
    for (const auto& figur : test::testfiguren()) {
        faelle.push_back({figur, 580});
        faelle.push_back({figur, 601});  // a client area taller than the picture
        // Scale, then x and y offset: a figure x of 200 goes to 2.5 * 200 - 300.75 = 199.25.
        faelle.push_back({figur, 580, {2.5L, -300.75L, 120.5L}, "Vergroessert"});
        faelle.push_back({figur, 601, {0.37L, 123.25L, -40.5L}, "Verkleinert"});
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Figuren, Bildtreue, ::testing::ValuesIn(bildtreuefaelle()),
                         [](const auto& info) {
                             // Height and view name together keep a figure's four test names
                             // distinct, as GoogleTest requires.
                             return std::string(info.param.figur.name) + "_H" +
                                    std::to_string(info.param.kipphoehe) + info.param.ansichtsname;
                         });

}  // namespace
}  // namespace zolmira
