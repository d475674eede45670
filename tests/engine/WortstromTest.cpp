// The stream that rewrites while the turtle walks, against rewriting in memory: the same
// characters in the same order, the same errors before anything is drawn, the same drawing.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Schildkroete.h"
#include "engine/Speicherbudget.h"
#include "engine/Wortstrom.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

// The word rewritten in memory, or the text of its error.
struct Ergebnis {
    std::string wort;
    std::string fehler;
    bool operator==(const Ergebnis&) const = default;
};

void PrintTo(const Ergebnis& ergebnis, std::ostream* aus) {
    *aus << (ergebnis.fehler.empty() ? "Wort der Länge " + std::to_string(ergebnis.wort.size())
                                     : "Fehler: " + ergebnis.fehler);
}

// Within a budget that keeps the tests' words small.
Ergebnis gespeichert(const Kurvendefinition& def) {
    const SpeicherbudgetSetzen budget(std::size_t{8} << 20);
    Ergebnis ergebnis{def.Axiom, ""};
    Laufsteuerung ohneFenster;
    try {
        ersetzen(def, ergebnis.wort, ohneFenster);
    } catch (const Fehler& fehler) {
        return {"", fehler.what()};
    }
    return ergebnis;
}

// The stream's pieces joined, each checked: they follow each other without gap, only the last
// is marked so, and where argument signs occur, a piece before the last has the two characters
// behind its walked part that an argument needs.
Ergebnis gestroemt(const Kurvendefinition& def, test::Zaehlsteuerung& steuerung) {
    Wortstrom strom(def, def.Tiefe);
    const auto zwischendurch = [&] {
        steuerung.ereignisseBedienen();
        return !steuerung.abbruch();
    };
    Ergebnis ergebnis;
    bool letzterGegeben = false;
    // How many characters stood behind the walked ones of each piece before the last.
    std::vector<std::size_t> dahinter;
    try {
        if (!strom.argumentePruefen(zwischendurch)) return {"", "abgebrochen"};
        Wortabschnitt abschnitt;
        for (;;) {
            const Wortquelle::Stand stand = strom.naechster(abschnitt, zwischendurch);
            if (stand == Wortquelle::Stand::Ende) break;
            if (stand == Wortquelle::Stand::Abgebrochen) return {"", "abgebrochen"};
            EXPECT_FALSE(letzterGegeben);
            EXPECT_EQ(abschnitt.versatz, ergebnis.wort.size());
            EXPECT_GT(abschnitt.anzahl, 0u);
            EXPECT_LE(abschnitt.anzahl, abschnitt.zeichen.size());
            if (!abschnitt.letzter) dahinter.push_back(abschnitt.zeichen.size() - abschnitt.anzahl);
            letzterGegeben = abschnitt.letzter;
            ergebnis.wort += abschnitt.zeichen.substr(0, abschnitt.anzahl);
        }
    } catch (const Fehler& fehler) {
        return {"", fehler.what()};
    }
    EXPECT_EQ(letzterGegeben, !ergebnis.wort.empty());
    if (ergebnis.wort.find_first_of("/\\<>") != std::string::npos) {
        for (const std::size_t anzahl : dahinter) EXPECT_GE(anzahl, 2u);
    }
    return ergebnis;
}

Ergebnis gestroemt(const Kurvendefinition& def) {
    test::Zaehlsteuerung steuerung;
    return gestroemt(def, steuerung);
}

// The characters of random words: symbols, argument signs followed by any two characters,
// lower-case letters, digits and blanks that vanish, brackets.
constexpr std::string_view kZufallszeichen = "FFGXYEWZ+-![]|/\\<>fgx05 ";
// The same without argument signs: every character is rewritten on its own.
constexpr std::string_view kZufallszeichenOhneArgumente = "FFGXYEWZ+-![]|fgx05 ";

std::string zufallswort(std::mt19937& zufall, std::size_t laenge, std::string_view zeichen) {
    std::uniform_int_distribution<std::size_t> wahl(0, zeichen.size() - 1);
    std::string wort;
    while (wort.size() < laenge) wort += zeichen[wahl(zufall)];
    return wort;
}

// A random definition: each generator empty, short, or now and then longer than a block of
// the stream; at the deepest depth below 39 whose word is rewritten without an error and
// stays under 200,000 characters.
Kurvendefinition zufallsdefinition(unsigned saat, std::string_view zeichen = kZufallszeichen) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::size_t> laenge(0, 6);
    std::uniform_int_distribution<int> selten(0, 20);
    Kurvendefinition def;
    def.Axiom = zufallswort(zufall, 1 + laenge(zufall), zeichen);
    for (std::string* generator :
         {&def.GeneratorE, &def.GeneratorF, &def.GeneratorG, &def.GeneratorW, &def.GeneratorX,
          &def.GeneratorY, &def.GeneratorZ}) {
        *generator = zufallswort(zufall, selten(zufall) == 0 ? 20'000 : laenge(zufall), zeichen);
        if (selten(zufall) == 0) generator->clear();
    }
    for (def.Tiefe = 1; def.Tiefe < StromTiefe - 1; ++def.Tiefe) {
        const Ergebnis ergebnis = gespeichert(def);
        if (!ergebnis.fehler.empty() || ergebnis.wort.size() > 200'000) break;
    }
    --def.Tiefe;
    return def;
}

// At every depth up to the chosen one, and at the next when its pass fails.
void wieImSpeicherBisZurTiefe(Kurvendefinition def) {
    const std::int32_t tiefste = def.Tiefe;
    for (def.Tiefe = 0; def.Tiefe <= tiefste + 1; ++def.Tiefe) {
        const Ergebnis erwartet = gespeichert(def);
        if (erwartet.fehler == fehlertext::Arbeitsspeicher) continue;
        EXPECT_EQ(gestroemt(def), erwartet) << "Tiefe " << def.Tiefe;
    }
}

class Zufallsdefinitionen : public ::testing::TestWithParam<unsigned> {};

TEST_P(Zufallsdefinitionen, GleichesWortWieImSpeicher) {
    wieImSpeicherBisZurTiefe(zufallsdefinition(GetParam()));
}

// Where the top level takes several passes at once.
TEST_P(Zufallsdefinitionen, OhneArgumenteGleichesWortWieImSpeicher) {
    wieImSpeicherBisZurTiefe(zufallsdefinition(GetParam(), kZufallszeichenOhneArgumente));
}

INSTANTIATE_TEST_SUITE_P(Wortstrom, Zufallsdefinitionen, ::testing::Range(1u, 121u),
                         [](const auto& info) { return "Saat" + std::to_string(info.param); });

// Definitions whose words have no argument sign, where the top level takes several passes at
// once, and their neighbours that keep one pass a level.
struct Stromfall {
    const char* name;
    std::string axiom;
    std::vector<std::pair<char, std::string>> generatoren;
    std::int32_t tiefe;
};

void PrintTo(const Stromfall& fall, std::ostream* aus) { *aus << fall.name; }

Kurvendefinition definitionVon(const Stromfall& fall) {
    Kurvendefinition def;
    def.Axiom = fall.axiom;
    for (const auto& [symbol, wort] : fall.generatoren) {
        for (const Wortstelle& stelle : Wortstellen) {
            if (stelle.symbol == symbol) def.*stelle.wort = wort;
        }
    }
    def.Tiefe = fall.tiefe;
    return def;
}

class MehrereDurchlaeufe : public ::testing::TestWithParam<Stromfall> {};

TEST_P(MehrereDurchlaeufe, GleichesWortWieImSpeicher) {
    const Kurvendefinition def = definitionVon(GetParam());
    const Ergebnis erwartet = gespeichert(def);
    ASSERT_EQ(erwartet.fehler, "");
    EXPECT_EQ(gestroemt(def), erwartet);
}

const std::pair<char, std::string> kSchneeflocke{'F', "F-F++F-F"};
// Its piece after two passes is longer than a block of the stream.
const std::pair<char, std::string> kLangesF{'F', "F" + std::string(20'000, '+') + "G"};

INSTANTIATE_TEST_SUITE_P(
    Wortstrom, MehrereDurchlaeufe,
    ::testing::Values(
        Stromfall{"TiefeNull", "F++F", {kSchneeflocke}, 0},
        Stromfall{"TiefeEins", "F++F", {kSchneeflocke}, 1},
        // All passes at once, straight from the axiom.
        Stromfall{"AlleDurchlaeufeAusDemAxiom", "F++F++F", {kSchneeflocke}, 5},
        // More passes than the table of pieces takes: levels below the top.
        Stromfall{"TiefeUeberDemVorrat", "F++F++F", {kSchneeflocke}, 9},
        Stromfall{"StueckLaengerAlsBlock", "F-F", {kLangesF, {'G', "GF"}}, 3},
        Stromfall{"ZeichenVerschwinden", "aF b", {{'F', "Fx+G[y]"}, {'G', "-F0"}}, 12},
        Stromfall{"LeereGeneratoren", "FXF", {{'F', "F+XG"}, {'X', "XY-"}, {'G', ""}}, 14},
        // Y appends Z, which appends nothing: a piece ends sooner after more passes.
        Stromfall{"VerschwindetNachDurchlaeufen", "F", {{'F', "FY+F"}, {'Y', "Z|"}}, 11},
        Stromfall{"WortVerschwindet", "XaX", {{'X', "Y"}, {'Y', "Z"}, {'Z', ""}}, 4},
        Stromfall{"ArgumentImAxiom", "F/12F", {{'F', "F+F-"}}, 10},
        Stromfall{"ArgumentImGenerator", "F", {{'F', "F+F>12-"}}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// A word of many characters from few read below: the characters written count as work, so
// the stream serves as it does one pass a level, and can be abandoned there.
TEST(Wortstrom, GeschriebeneZeichenZaehlenAlsArbeit) {
    Kurvendefinition def;
    def.Axiom = "X";
    def.GeneratorX = "XX";
    def.Tiefe = 24;
    test::Zaehlsteuerung steuerung;
    EXPECT_EQ(gestroemt(def, steuerung).wort, std::string(std::size_t{1} << 24, 'X'));
    EXPECT_GE(steuerung.bedient, 3);
    test::Zaehlsteuerung abbrechend;
    abbrechend.abbrechenBeiTest = 1;
    EXPECT_EQ(gestroemt(def, abbrechend).fehler, "abgebrochen");
    EXPECT_EQ(abbrechend.bedient, 1);
}

// Errors of rewriting, each at its pass; a sign without its characters at the end of the last
// word is the turtle's error, not rewriting's.
struct Fehlerfall {
    const char* name;
    std::string axiom;
    std::string generatorF;
    std::int32_t tiefe;
    std::string fehler;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class Argumentfehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(Argumentfehler, WieImSpeicher) {
    Kurvendefinition def;
    def.Axiom = GetParam().axiom;
    def.GeneratorF = GetParam().generatorF;
    def.Tiefe = GetParam().tiefe;
    EXPECT_EQ(gestroemt(def).fehler, GetParam().fehler);
    EXPECT_EQ(gespeichert(def).fehler, GetParam().fehler);
}

const std::string kBereich = fehlertext::Bereichspruefung;

INSTANTIATE_TEST_SUITE_P(
    Wortstrom, Argumentfehler,
    ::testing::Values(Fehlerfall{"ImAxiom", "F/3", "F", 1, kBereich},
                      Fehlerfall{"VorletztesImAxiom", "F<3F", "F", 1, ""},
                      Fehlerfall{"AmEndeDesLetztenWortes", "F", "F<", 1, ""},
                      Fehlerfall{"ImZweitenDurchgang", "F", "F<", 2, kBereich},
                      Fehlerfall{"ImSiebtenDurchgang", "F", "FF>a", 7, kBereich},
                      Fehlerfall{"ZeichenImArgumentVerschwindet", "F", "F/G", 2, kBereich},
                      // Each sign at the end of a piece takes its characters from the next.
                      Fehlerfall{"ArgumentAusDemNaechstenStueck", "FF++", "F/", 3, ""},
                      Fehlerfall{"TiefeNullPrueftNichts", "F/", "F", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A word that vanishes in its last pass after much work: the stream serves events meanwhile
// and can be abandoned there.
TEST(Wortstrom, LangeArbeitOhneZeichenBedient) {
    Kurvendefinition def;
    def.Axiom = "XX";
    def.GeneratorX = std::string(std::size_t{8} << 20, 'a');
    def.Tiefe = 2;
    test::Zaehlsteuerung steuerung;
    EXPECT_EQ(gestroemt(def, steuerung), (Ergebnis{"", ""}));
    EXPECT_GE(steuerung.bedient, 3);
    test::Zaehlsteuerung abbrechend;
    abbrechend.abbrechenBeiTest = 1;
    EXPECT_EQ(gestroemt(def, abbrechend).fehler, "abgebrochen");
    EXPECT_EQ(abbrechend.bedient, 1);
}

// The end of a word behind millions of characters that vanish: the test of the arguments
// reads back over them, serving meanwhile.
TEST(Wortstrom, LangesEndeBeimPruefenBedient) {
    Kurvendefinition def;
    def.Axiom = "X";
    def.GeneratorX = "F" + std::string(std::size_t{8} << 20, 'a');
    def.Tiefe = 3;
    test::Zaehlsteuerung steuerung;
    steuerung.abbrechenBeiTest = 1;
    EXPECT_EQ(gestroemt(def, steuerung).fehler, "abgebrochen");
    EXPECT_EQ(steuerung.bedient, 1);
}

// The turtle draws from the stream exactly what it draws from the stored word, with the same
// servings, also across the pieces of the stream and with a flip height that a serving
// changes.
class StromGezeichnet : public ::testing::TestWithParam<unsigned> {};

TEST_P(StromGezeichnet, WieDasGespeicherteWort) {
    Kurvendefinition def = zufallsdefinition(GetParam());
    def.Laenge = 3;
    def.Winkelzuwachs = 30;
    def.XStart = 350;
    def.YStart = 290;
    def.Blaetter = GetParam() % 2 == 0;
    const Ergebnis wort = gespeichert(def);
    ASSERT_EQ(wort.fehler, "");

    const auto zeichnenMit = [&](Wortquelle& quelle, test::Aufzeichnung& flaeche,
                                 test::Zaehlsteuerung& steuerung) {
        steuerung.beimBedienen = [&] { flaeche.kipphoeheWert = 580 + steuerung.bedient % 7; };
        Flaechenlauf lauf(flaeche, steuerung);
        try {
            return std::string(zeichnen(quelle, def, startzustand(def), lauf, '.') ==
                                       Ausgang::Fertig
                                   ? "fertig"
                                   : "abgebrochen");
        } catch (const Fehler& fehler) {
            return std::string(fehler.what());
        }
    };
    test::Aufzeichnung ausDemSpeicher;
    test::Zaehlsteuerung gespeichertGesteuert;
    GespeichertesWort gespeichertesWort(wort.wort);
    const std::string ausgang =
        zeichnenMit(gespeichertesWort, ausDemSpeicher, gespeichertGesteuert);
    test::Aufzeichnung ausDemStrom;
    test::Zaehlsteuerung stromGesteuert;
    Wortstrom strom(def, def.Tiefe);
    EXPECT_EQ(zeichnenMit(strom, ausDemStrom, stromGesteuert), ausgang);
    EXPECT_EQ(ausDemStrom.aufrufe(), ausDemSpeicher.aufrufe());
    EXPECT_EQ(stromGesteuert.testsBeimBedienen, gespeichertGesteuert.testsBeimBedienen);
}

INSTANTIATE_TEST_SUITE_P(Wortstrom, StromGezeichnet, ::testing::Range(1u, 41u),
                         [](const auto& info) { return "Saat" + std::to_string(info.param); });

}  // namespace
}  // namespace zolmira
