// A run on the canvas passes by the pieces of its word that draw nothing there. The canvas ends
// as a run that walks every piece leaves it: the same pixels, brush and pen position, and the
// same error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "../engine/Aufzeichnung.h"
#include "../engine/Testfiguren.h"
#include "engine/Fehler.h"
#include "engine/Zeichenlauf.h"
#include "leinwand/Leinwand.h"

namespace zolmira {
namespace {

// A canvas that counts the steps it is given.
class Zaehlleinwand : public Leinwand {
  public:
    using Leinwand::Leinwand;
    void schritteZeichnen(std::span<const Schritt> schritte) override {
        anzahlSchritte += schritte.size();
        Leinwand::schritteZeichnen(schritte);
    }
    std::size_t anzahlSchritte = 0;
};

struct Auslassfall {
    const char* name;
    Kurvendefinition def;
    Ansicht ansicht = {};
    bool einpassen = false;
    // The pen's mode on the canvas, which the run leaves as it is.
    Stiftmodus stiftmodus = Stiftmodus::Kopieren;
};

void PrintTo(const Auslassfall& fall, std::ostream* aus) { *aus << fall.name; }

// What a run left: its error, and the canvas with one more line from where the pen stands to
// near a corner, which crosses no edge case's last pixels.
struct Leinwandstand {
    std::string fehler;
    std::vector<std::uint32_t> pixel;
    Farbe pinsel;
    std::size_t schritte;
};

Leinwandstand laufen(const Auslassfall& fall, bool alleStuecke) {
    Zaehlleinwand leinwand(320, 240);
    leinwand.stift().modus = fall.stiftmodus;
    test::Durchreichung durchreichung(leinwand);
    Zeichenflaeche& flaeche = alleStuecke ? static_cast<Zeichenflaeche&>(durchreichung) : leinwand;
    Flaechenlauf lauf(flaeche, '.');
    lauf.ansichtSetzen(fall.ansicht);
    if (fall.einpassen) lauf.einpassenEinschalten();
    Leinwandstand stand;
    try {
        zeichenlauf(fall.def, lauf);
    } catch (const Fehler& fehler) {
        stand.fehler = fehler.what();
    }
    stand.schritte = leinwand.anzahlSchritte;
    stand.pinsel = leinwand.pinsel().farbe;
    leinwand.stiftSetzen(0x123456);
    leinwand.lineTo(5, 5);
    stand.pixel.assign(leinwand.daten(), leinwand.daten() + 320 * 240);
    return stand;
}

// The run as it is, and one that sees a surface keeping every call.
void wieOhneAuslassen(const Auslassfall& fall, std::size_t& gezeichnet, std::size_t& alle) {
    const Leinwandstand auslassend = laufen(fall, false);
    const Leinwandstand vollstaendig = laufen(fall, true);
    EXPECT_EQ(auslassend.fehler, vollstaendig.fehler);
    EXPECT_EQ(auslassend.pinsel, vollstaendig.pinsel);
    EXPECT_TRUE(auslassend.pixel == vollstaendig.pixel);
    gezeichnet = auslassend.schritte;
    alle = vollstaendig.schritte;
}

// The depth-9 snowflake, 20 pixels wide: some 8,000 of its lines to each pixel it draws.
const Ansicht kKlein{0.0001L, 150, 100};

Kurvendefinition schneeflocke(std::int32_t tiefe, std::int32_t x = 175, std::int32_t y = 386,
                              std::int32_t laenge = 10) {
    Kurvendefinition def = test::figur("F--F--F", "F+F--F+F", "", tiefe, laenge, 60, 0, x, y);
    return def;
}

std::vector<Auslassfall> auslassfaelle() {
    using test::figur;
    Kurvendefinition pflanze = figur("X", "FF", "F[+X]F[-X]+X", 7, 2, 25, 90, 160, 10);
    pflanze.Blaetter = true;
    Kurvendefinition drache = figur("FX", "", "X+YF+", 15, 3, 90, 0, 160, 120);
    drache.GeneratorY = "-FX-Y";
    // Every leaf of it in a piece left out: the brush is still the leaves'.
    Kurvendefinition pflanzeAusserhalb = pflanze;
    pflanzeAusserhalb.XStart = 5000;
    pflanzeAusserhalb.YStart = 5000;
    Kurvendefinition dichtePflanze = pflanze;
    dichtePflanze.Tiefe = 9;
    Kurvendefinition stiftWieHintergrund = schneeflocke(7);
    stiftWieHintergrund.Zeichenfarbe = stiftWieHintergrund.Hintergrundfarbe;
    // Branches all alike, their leaves on one spot.
    Kurvendefinition blaetterAufGleichemGrund = figur("X", "F", "[F]XX", 11, 2, 0, 0, 5000, 5000);
    blaetterAufGleichemGrund.Blaetter = true;
    blaetterAufGleichemGrund.Zeichenfarbe = blaetterAufGleichemGrund.Hintergrundfarbe;
    Kurvendefinition vertauscht = schneeflocke(8);
    vertauscht.Axiom = "!F--F--F";
    return {
        {"SchneeflockeWeitUeberDasBild", schneeflocke(9)},
        {"SchneeflockeGezoomt", schneeflocke(6), {40, -20000, -17000}},
        {"GanzAusserhalb", schneeflocke(7, -1000000, 2000000)},
        {"AmNullpunkt", schneeflocke(8, 0, 0)},
        {"NegativeLaenge", schneeflocke(8, 100, 100, -7)},
        {"Vertauscht", vertauscht},
        {"PflanzeMitBlaetternGezoomt", pflanze, {9, -1200, -4000}},
        {"PflanzeMitBlaetternAusserhalb", pflanzeAusserhalb},
        {"DracheGezoomt", drache, {6, -700, -500}},
        {"Bewegungen", figur("F+F+F+F", "F+G-F-G+F", "", 6, 4, 90, 0, 50, 60)},
        {"SchiefeWinkel", figur("F", "F+F-F-F+F", "", 7, 2, 7, 10, 20, 100)},
        // Beyond the 32-bit pixels at last: the error, and what was drawn before.
        {"Bereichsfehler", schneeflocke(9, 175, 386, 5000)},
        {"Eingepasst", schneeflocke(6), {}, true},
        // Its lines draw their pixels over and over: those whose pixels are drawn already are
        // left out, but not while the pen inverts them, nor where leaves are drawn.
        {"Dicht", schneeflocke(9), kKlein},
        {"DichtInvertierend", schneeflocke(8), kKlein, false, Stiftmodus::NichtXor},
        {"EingepasstMitBlaettern", dichtePflanze, {}, true},
        {"StiftInDerHintergrundfarbe", stiftWieHintergrund, {}, true},
        // Lines that change nothing, but leaves that do.
        {"BlaetterAufGrundInDerStiftfarbe", blaetterAufGleichemGrund, {4, -19840, 19160}},
    };
}

// Straight lines of 4096 steps that come from far off and end just outside, on or just inside
// an edge of the picture, and lines that start there and leave; the view brings turtle values
// of 700,000 there, whose pieces can be left out.
std::vector<Auslassfall> randfaelle() {
    struct Rand {
        const char* name;
        std::int32_t richtung;  // into the picture
        std::int32_t x;         // on the edge
        std::int32_t y;
    };
    constexpr std::int32_t kWeit = 700'000;
    const Ansicht ansicht{1, -kWeit, kWeit - 120};
    static const Rand raender[] = {{"Links", 0, kWeit, kWeit},
                                   {"Rechts", 180, kWeit + 319, kWeit},
                                   {"Oben", 270, kWeit + 160, kWeit + 120},
                                   {"Unten", 90, kWeit + 160, kWeit - 119}};
    std::vector<Auslassfall> faelle;
    for (const Rand& rand : raender) {
        for (std::int32_t abstand = -3; abstand <= 3; ++abstand) {
            const long double bogen = rand.richtung / 180.0L * 3.14159265358979323846L;
            const auto dx = static_cast<std::int32_t>(std::lround(std::cos(bogen)));
            const auto dy = static_cast<std::int32_t>(std::lround(std::sin(bogen)));
            // abstand pixels inward of the edge.
            const std::int32_t x = rand.x + dx * abstand;
            const std::int32_t y = rand.y + dy * abstand;
            faelle.push_back(
                {rand.name,
                 test::figur("F", "FF", "", 12, 1, 90, rand.richtung, x - 4096 * dx, y - 4096 * dy),
                 ansicht});
            faelle.push_back({rand.name,
                              test::figur("F", "FF", "", 12, 1, 90, rand.richtung + 180, x, y),
                              ansicht});
        }
    }
    return faelle;
}

// Each line's pixels next to the edge are drawn exactly when they are in the picture.
TEST(Auslassen, BisAnDenRand) {
    for (const Auslassfall& fall : randfaelle()) {
        std::size_t gezeichnet = 0;
        std::size_t alle = 0;
        wieOhneAuslassen(fall, gezeichnet, alle);
        EXPECT_LT(gezeichnet * 2, alle) << fall.name;
    }
}

class Auslassen : public ::testing::TestWithParam<Auslassfall> {};

TEST_P(Auslassen, LeinwandWieBeimGanzenGang) {
    std::size_t gezeichnet = 0;
    std::size_t alle = 0;
    wieOhneAuslassen(GetParam(), gezeichnet, alle);
    EXPECT_GT(alle, 1000u);
}

INSTANTIATE_TEST_SUITE_P(Figuren, Auslassen, ::testing::ValuesIn(auslassfaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// A figure far from the picture hardly reaches the canvas, one reaching far beyond it much
// less than all; all of a fitted one does, unless its lines draw their pixels over and over.
TEST(Auslassen, LaesstAusWasNichtZuSehenIst) {
    std::size_t gezeichnet = 0;
    std::size_t alle = 0;
    wieOhneAuslassen({"GanzAusserhalb", schneeflocke(7, -1000000, 2000000)}, gezeichnet, alle);
    EXPECT_LT(gezeichnet * 100, alle);
    wieOhneAuslassen({"WeitUeberDasBild", schneeflocke(9)}, gezeichnet, alle);
    EXPECT_LT(gezeichnet * 3, alle);
    wieOhneAuslassen({"Eingepasst", schneeflocke(6), {}, true}, gezeichnet, alle);
    EXPECT_EQ(gezeichnet, alle);
    // Lines over pixels in the pen's colour change nothing.
    wieOhneAuslassen({"Dicht", schneeflocke(9), kKlein}, gezeichnet, alle);
    EXPECT_LT(gezeichnet * 3, alle * 2);
    wieOhneAuslassen({"DichtInvertierend", schneeflocke(9), kKlein, false, Stiftmodus::NichtXor},
                     gezeichnet, alle);
    EXPECT_EQ(gezeichnet, alle);
}

// Pieces left out carry the walk over whole stretches of the word: it serves after them as at a
// fixed point, and stops there when the run is abandoned.
TEST(Auslassen, BedientUndBrichtAbNachAusgelassenem) {
    const Kurvendefinition def = schneeflocke(9, -1000000, 2000000);
    Zaehlleinwand leinwand(320, 240);
    test::Zaehlsteuerung steuerung;
    Flaechenlauf lauf(leinwand, steuerung, '.');
    EXPECT_EQ(zeichenlauf(def, lauf), Ausgang::Fertig);
    EXPECT_LT(leinwand.anzahlSchritte, 1000u);
    EXPECT_GT(steuerung.bedient, 0);
    test::Zaehlsteuerung abbrechend;
    abbrechend.abbrechenBeiTest = 1;
    Flaechenlauf abgebrochen(leinwand, abbrechend, '.');
    EXPECT_EQ(zeichenlauf(def, abgebrochen), Ausgang::Abgebrochen);
    EXPECT_EQ(abbrechend.bedient, 1);
}

// Random rules of steps, moves, turns and branches, with leaves or without, started anywhere
// and seen through any view. Most rules turn back as far as they turn, so that their pieces
// repeat; a few leave a branch open or close one they did not open.
Auslassfall zufallsfall(unsigned saat) {
    std::mt19937 zufall(saat);
    const auto zahl = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const auto wort = [&](int teile) {
        static const std::string kTeile[] = {"F", "F",    "G",    "X",    "Y", "+", "-",
                                             "a", "[+X]", "[-F]", "[GY]", "[", "]"};
        std::string text;
        for (int i = 0; i < teile; ++i) text += kTeile[zahl(0, zahl(0, 3) == 0 ? 12 : 10)];
        const auto plus = std::ranges::count(text, '+');
        const auto minus = std::ranges::count(text, '-');
        if (zahl(0, 4) > 0) text.append(std::abs(plus - minus), plus > minus ? '-' : '+');
        return text;
    };
    const std::int32_t winkel[] = {60, 90, 45, 30, 25, 7, 120};
    const std::int32_t weite = zahl(0, 1) == 0 ? 3000 : 2000000;
    Kurvendefinition def =
        test::figur(wort(zahl(1, 3)), "F" + wort(zahl(2, 7)), wort(zahl(1, 6)), 0, zahl(-8, 30),
                    winkel[zahl(0, 6)], zahl(0, 3) * 45, zahl(-weite, weite), zahl(-weite, weite));
    def.GeneratorY = wort(zahl(0, 4));
    def.Blaetter = zahl(0, 1) == 1;
    for (def.Tiefe = 1; def.Tiefe < 30; ++def.Tiefe) {
        if (test::ersetztesWort(def).size() > 200'000) break;
    }
    const Ansicht ansicht{std::ldexp(1.0L, zahl(-4, 4)) * zahl(1, 3), zahl(-2000, 2000) * 1.0L,
                          zahl(-2000, 2000) * 1.0L};
    return {"Zufall", def, zahl(0, 2) == 0 ? Ansicht{} : ansicht};
}

class ZufaelligAuslassen : public ::testing::TestWithParam<unsigned> {};

TEST_P(ZufaelligAuslassen, LeinwandWieBeimGanzenGang) {
    std::size_t gezeichnet = 0;
    std::size_t alle = 0;
    wieOhneAuslassen(zufallsfall(GetParam()), gezeichnet, alle);
}

INSTANTIATE_TEST_SUITE_P(Zufall, ZufaelligAuslassen, ::testing::Range(1u, 61u),
                         [](const auto& info) { return "Saat" + std::to_string(info.param); });

}  // namespace
}  // namespace zolmira
