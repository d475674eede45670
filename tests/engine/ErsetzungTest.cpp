#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {
namespace {

using Generatoren = std::map<char, std::string>;

void generatorSetzen(Kurvendefinition& def, char symbol, const std::string& wort) {
    switch (symbol) {
        case 'E':
            def.GeneratorE = wort;
            break;
        case 'F':
            def.GeneratorF = wort;
            break;
        case 'G':
            def.GeneratorG = wort;
            break;
        case 'W':
            def.GeneratorW = wort;
            break;
        case 'X':
            def.GeneratorX = wort;
            break;
        case 'Y':
            def.GeneratorY = wort;
            break;
        case 'Z':
            def.GeneratorZ = wort;
            break;
        default:
            FAIL() << "kein Symbol: " << symbol;
    }
}

Kurvendefinition definition(const std::string& axiom, const Generatoren& generatoren,
                            std::int32_t tiefe) {
    Kurvendefinition def;
    def.Axiom = axiom;
    def.Tiefe = tiefe;
    for (const auto& [symbol, wort] : generatoren) generatorSetzen(def, symbol, wort);
    return def;
}

// The word after rewriting, or the text of the error.
std::string ersetzt(const Kurvendefinition& def) {
    std::string wort = def.Axiom;
    Laufsteuerung ohneFenster;
    try {
        EXPECT_EQ(ersetzen(def, wort, ohneFenster), Ausgang::Fertig);
    } catch (const Fehler& fehler) {
        return std::string("Fehler: ") + fehler.what();
    }
    return wort;
}

struct Ersetzungsfall {
    const char* name;
    std::string axiom;
    Generatoren generatoren;
    std::int32_t tiefe;
    std::string ergebnis;
};

void PrintTo(const Ersetzungsfall& fall, std::ostream* aus) { *aus << fall.name; }

class Ersetzungsregeln : public ::testing::TestWithParam<Ersetzungsfall> {};

TEST_P(Ersetzungsregeln, ErgebnisWort) {
    const Ersetzungsfall& fall = GetParam();
    EXPECT_EQ(ersetzt(definition(fall.axiom, fall.generatoren, fall.tiefe)), fall.ergebnis);
}

const std::string kBereich = "Fehler: Fehler bei Bereichsprüfung";

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Ersetzungsregeln,
    ::testing::Values(
        Ersetzungsfall{
            "Schneeflocke", "F--F--F", {{'F', "F+F--F+F"}}, 1, "F+F--F+F--F+F--F+F--F+F--F+F"},
        Ersetzungsfall{"Pflanze",
                       "X",
                       {{'X', "F[+X]F[-X]+X"}, {'F', "FF"}},
                       2,
                       "FF[+F[+X]F[-X]+X]FF[-F[+X]F[-X]+X]+F[+X]F[-X]+X"},
        Ersetzungsfall{"ArgumentBleibt", "F/45F", {{'F', "F"}}, 1, "F/45F"},
        Ersetzungsfall{"SymbolImArgumentZweimal", "/+5F", {{'F', "F"}}, 1, "/+5+F"},
        Ersetzungsfall{"OhneGeneratorenBleibenZeichen", "F+F", {}, 1, "+"},
        Ersetzungsfall{"KleinbuchstabenFallen", "Ff+g", {{'F', "F"}}, 1, "F+"},
        Ersetzungsfall{"ArgumentZuKurz", "F/3", {{'F', "F"}}, 1, kBereich},
        Ersetzungsfall{"TiefeNull", "Ff+g", {{'F', "F"}}, 0, "Ff+g"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Grenzfaelle, Ersetzungsregeln,
    ::testing::Values(
        Ersetzungsfall{"TiefeNegativ", "ab 1F", {{'F', "FF"}}, -5, "ab 1F"},
        Ersetzungsfall{"TiefeMinimum", "F", {{'F', "FF"}}, INT_MIN, "F"},
        Ersetzungsfall{"LeeresAxiom", "", {{'F', "FF"}}, 7, ""},
        Ersetzungsfall{"AlleGeneratorenLeer",
                       "aEFGWXYZ+-!|[]/12\\ab<cd>ef9 \xE4",
                       {},
                       1,
                       "+-!|[]/12\\ab<cd>ef"},
        Ersetzungsfall{"JederGeneratorSeinSymbol",
                       "EFGWXYZ",
                       {{'E', "1e"},
                        {'F', "2f"},
                        {'G', "3g"},
                        {'W', "4w"},
                        {'X', "5x"},
                        {'Y', "6y"},
                        {'Z', "7z"}},
                       1,
                       "1e2f3g4w5x6y7z"},
        Ersetzungsfall{"ParallelNichtNacheinander", "FG", {{'F', "G"}, {'G', "F"}}, 1, "GF"},
        Ersetzungsfall{
            "GeneratorImArgumentErsetzt", "<FG", {{'F', "ab"}, {'G', "[]"}}, 1, "<FGab[]"},
        Ersetzungsfall{"ArgumentzeichenSindWiederArgumentzeichen", "//+++", {}, 1, "//+/+++++"},
        Ersetzungsfall{"ZeichenUeber127",
                       "\x80\xFF"
                       "F",
                       {{'F', "\xE4\xF6"}},
                       2,
                       ""},
        Ersetzungsfall{"ArgumentzeichenAmEnde", "F/", {{'F', "F"}}, 1, kBereich},
        Ersetzungsfall{"ArgumentzeichenVorletztes", "F>1", {{'F', "F"}}, 1, kBereich},
        Ersetzungsfall{"ArgumentzeichenEntstehtErst", "F", {{'F', "F<"}}, 1, "F<"},
        Ersetzungsfall{"UndScheitertImNaechstenDurchgang", "F", {{'F', "F<"}}, 2, kBereich},
        Ersetzungsfall{"LangerGenerator",
                       "FF",
                       {{'F', std::string(100, 'F') + "+"}},
                       1,
                       std::string(100, 'F') + "+" + std::string(100, 'F') + "+"},
        Ersetzungsfall{"SehrLangerGenerator",
                       "F+F",
                       {{'F', std::string(100'000, 'G') + "-"}},
                       1,
                       std::string(100'000, 'G') + "-+" + std::string(100'000, 'G') + "-"},
        Ersetzungsfall{"WortWirdLeerUndBleibtLeer", "FG", {{'G', "F"}}, 100, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ersetzung, SchneeflockeWaechstUmDenFaktorVier) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    EXPECT_EQ(ersetzt(def).size(), 448u);
    def.Tiefe = 10;
    EXPECT_EQ(ersetzt(def).size(), 7'340'032u);
}

// The first pass fails at the last character; an earlier sign with its two characters is fine.
TEST(Ersetzung, FehlenderArgumentFehlerAuchBeiLeeremGenerator) {
    EXPECT_EQ(ersetzt(definition("/12F<", {}, 1)), kBereich);
    EXPECT_EQ(ersetzt(definition("/12F<", {}, 0)), "/12F<");
}

class Speichergrenze : public ::testing::Test {
  protected:
    // Pass 3 of the snowflake: 112 characters in, 448 out.
    Kurvendefinition schneeflocke(std::int32_t tiefe) {
        Kurvendefinition def;
        startwerteSetzen(def, 700, 580);
        def.Tiefe = tiefe;
        return def;
    }
};

TEST_F(Speichergrenze, AltesUndNeuesWortZusammenImBudget) {
    SpeicherbudgetSetzen budget(112 + 448);
    EXPECT_EQ(ersetzt(schneeflocke(3)).size(), 448u);
}

TEST_F(Speichergrenze, EinByteZuVielIstZuWenigArbeitsspeicher) {
    SpeicherbudgetSetzen budget(112 + 448 - 1);
    EXPECT_EQ(ersetzt(schneeflocke(3)), "Fehler: Zu wenig Arbeitsspeicher");
}

// Refused before it is built: pass 12 would make 117 million characters.
TEST_F(Speichergrenze, ZuGrossesWortWirdVorherAbgelehnt) {
    SpeicherbudgetSetzen budget(64 << 20);
    EXPECT_EQ(ersetzt(schneeflocke(30)), "Fehler: Zu wenig Arbeitsspeicher");
}

// Memory is checked before the missing argument; with enough of it the range error comes.
TEST_F(Speichergrenze, SpeicherVorBereichspruefung) {
    const Kurvendefinition def = definition("FFFF<", {{'F', "FFFF"}}, 1);
    {
        SpeicherbudgetSetzen budget(20);
        EXPECT_EQ(ersetzt(def), "Fehler: Zu wenig Arbeitsspeicher");
    }
    EXPECT_EQ(ersetzt(def), kBereich);
}

struct Laufergebnis {
    Ausgang ausgang;
    std::string wort;
};

Laufergebnis ersetztMit(const Kurvendefinition& def, test::Zaehlsteuerung& steuerung) {
    std::string wort = def.Axiom;
    const Ausgang ausgang = ersetzen(def, wort, steuerung);
    return {ausgang, wort};
}

TEST(Ersetzungssteuerung, EreignisseNachJedemVierzigstenDurchgang) {
    test::Zaehlsteuerung steuerung;
    const Laufergebnis ergebnis = ersetztMit(definition("F", {{'F', "F"}}, 100), steuerung);
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Fertig);
    EXPECT_EQ(steuerung.abbruchTests, 100);
    // Served after pass 40 and pass 80, each time before that pass's abort test.
    EXPECT_EQ(steuerung.testsBeimBedienen, (std::vector<int>{39, 79}));
}

// The start-up snowflake at depth 5 reads and writes fewer than 65,536 symbols in all.
TEST(Ersetzungssteuerung, KleineWoerterUnterVierzigDurchgaengenOhneEreignisse) {
    test::Zaehlsteuerung steuerung;
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    def.Tiefe = 5;
    ersetztMit(def, steuerung);
    EXPECT_EQ(steuerung.bedient, 0);
    EXPECT_EQ(steuerung.abbruchTests, 5);
}

// Large words serve events between passes, once 65,536 symbols were read and written since
// the last serving, so that a long rewriting does not freeze the window.
struct LangeDurchgaenge {
    const char* name;
    Kurvendefinition def;
    std::vector<int> testsBeimBedienen;
};

void PrintTo(const LangeDurchgaenge& fall, std::ostream* aus) { *aus << fall.name; }

class Ersetzungsstrecke : public ::testing::TestWithParam<LangeDurchgaenge> {};

TEST_P(Ersetzungsstrecke, BedientNachDemDurchgangDerSieVollmacht) {
    test::Zaehlsteuerung steuerung;
    EXPECT_EQ(ersetztMit(GetParam().def, steuerung).ausgang, Ausgang::Fertig);
    EXPECT_EQ(steuerung.testsBeimBedienen, GetParam().testsBeimBedienen);
}

INSTANTIATE_TEST_SUITE_P(
    Ersetzungssteuerung, Ersetzungsstrecke,
    ::testing::Values(
        // 3 * (2^k - 1) symbols after pass k: 98,301 after pass 15; from then on every pass.
        LangeDurchgaenge{"Wachsend", definition("F", {{'F', "FF"}}, 20), {14, 15, 16, 17, 18, 19}},
        // An unchanged word is rewritten again after each serving: the generators may
        // have changed there.
        LangeDurchgaenge{
            "Gleichbleibend", definition(std::string(32768, 'F'), {{'F', "F"}}, 3), {0, 1, 2}},
        LangeDurchgaenge{"Klein", definition("F", {{'F', "F"}}, 45), {39}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pass over 2^23 + 1 symbols counts, writes and compares in three pieces each and serves
// between them: six times, then once at its end; and once more between the two pieces in
// which the word before goes back to the system.
const std::string kGrossesWort((std::size_t{1} << 23) + 1, 'F');

TEST(Ersetzungssteuerung, GrosserDurchgangBedientZwischendurch) {
    test::Zaehlsteuerung steuerung;
    const Laufergebnis ergebnis = ersetztMit(definition(kGrossesWort, {{'F', "G"}}, 1), steuerung);
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Fertig);
    EXPECT_EQ(ergebnis.wort, std::string(kGrossesWort.size(), 'G'));
    EXPECT_EQ(steuerung.testsBeimBedienen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The memory the process holds now, in bytes.
std::size_t belegterSpeicher() {
    std::ifstream statm("/proc/self/statm");
    std::size_t seiten = 0;
    std::size_t resident = 0;
    statm >> seiten >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGE_SIZE));
}

// Large passes: the word that a pass writes, and the one that goes back to the system, grow
// and shrink only in pieces between two servings of events. Making room for a word of
// gigabytes once filled it with zeros at one go, and giving it back took as long again;
// the window froze for seconds meanwhile.
struct SpeicherFall {
    const char* name;
    Kurvendefinition def;
    std::size_t laenge;
};

void PrintTo(const SpeicherFall& fall, std::ostream* aus) { *aus << fall.name; }

class SpeicherZwischenBedienungen : public ::testing::TestWithParam<SpeicherFall> {};

TEST_P(SpeicherZwischenBedienungen, AendertSichNurStueckweise) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's allocator maps and poisons a large block whole when it is taken,
    // so the resident memory says nothing about how the run itself fills it.
    GTEST_SKIP() << "resident memory under AddressSanitizer";
#endif
    std::vector<std::size_t> belegt = {belegterSpeicher()};
    test::Zaehlsteuerung steuerung;
    steuerung.beimBedienen = [&] { belegt.push_back(belegterSpeicher()); };
    std::string wort = GetParam().def.Axiom;
    EXPECT_EQ(ersetzen(GetParam().def, wort, steuerung), Ausgang::Fertig);
    EXPECT_EQ(wort.size(), GetParam().laenge);
    EXPECT_EQ(wortFreigeben(wort, steuerung), Ausgang::Fertig);
    belegt.push_back(belegterSpeicher());
    std::size_t groessterSprung = 0;
    for (std::size_t i = 1; i < belegt.size(); ++i) {
        const std::size_t sprung =
            belegt[i] > belegt[i - 1] ? belegt[i] - belegt[i - 1] : belegt[i - 1] - belegt[i];
        groessterSprung = std::max(groessterSprung, sprung);
    }
    // 4 MiB read and written, or given back, between two servings, and a page of 2 MiB.
    EXPECT_LE(groessterSprung, std::size_t{12} << 20);
}

INSTANTIATE_TEST_SUITE_P(
    Ersetzungssteuerung, SpeicherZwischenBedienungen,
    ::testing::Values(
        SpeicherFall{"Wachsend", definition(std::string(1 << 20, 'F'), {{'F', "FFFF"}}, 3),
                     std::size_t{64} << 20},
        SpeicherFall{"Verzweigt", definition("F", {{'F', "F[+F]F[-F]F"}}, 10), 24'414'061},
        SpeicherFall{"GeneratorLaengerAlsEinAbschnittZusammen",
                     definition(std::string(640, 'F'), {{'F', std::string(100'000, 'G')}}, 1),
                     64'000'000}),
    [](const auto& info) { return std::string(info.param.name); });

// Abandoned while the next word is written: the word stays as it was.
TEST(Ersetzungssteuerung, AbbruchMittenImDurchgang) {
    test::Zaehlsteuerung steuerung;
    steuerung.abbrechenBeiTest = 3;
    const Laufergebnis ergebnis = ersetztMit(definition(kGrossesWort, {{'F', "G"}}, 5), steuerung);
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(ergebnis.wort, kGrossesWort);
    EXPECT_EQ(steuerung.bedient, 3);
}

// A generator changed while the pass writes the word applies from the next pass, also when
// this pass left the word as it was.
TEST(Ersetzungssteuerung, GeneratorAenderungMittenImDurchgangWirktAbDemNaechsten) {
    Kurvendefinition def = definition(kGrossesWort, {{'F', "F"}}, 2);
    test::Zaehlsteuerung steuerung;
    steuerung.beimBedienen = [&] {
        if (steuerung.bedient == 3) def.GeneratorF = "G";
    };
    EXPECT_EQ(ersetztMit(def, steuerung).wort, std::string(kGrossesWort.size(), 'G'));
}

TEST(Ersetzungssteuerung, GeneratorAenderungNachEinerStreckeWirktAbDemNaechstenDurchgang) {
    Kurvendefinition def = definition(std::string(32768, 'F'), {{'F', "F"}}, 2);
    test::Zaehlsteuerung steuerung;
    steuerung.beimBedienen = [&] { def.GeneratorF = "G"; };
    EXPECT_EQ(ersetztMit(def, steuerung).wort, std::string(32768, 'G'));
}

TEST(Ersetzungssteuerung, AbbruchNachDemDurchgang) {
    test::Zaehlsteuerung steuerung;
    steuerung.abbrechenBeiTest = 2;
    const Laufergebnis ergebnis = ersetztMit(definition("F", {{'F', "FF"}}, 5), steuerung);
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(ergebnis.wort, "FFFF");
    EXPECT_EQ(steuerung.abbruchTests, 2);
}

TEST(Ersetzungssteuerung, KeinDurchgangKeinTest) {
    test::Zaehlsteuerung steuerung;
    steuerung.abbrechenBeiTest = 1;
    EXPECT_EQ(ersetztMit(definition("F", {{'F', "FF"}}, 0), steuerung).ausgang, Ausgang::Fertig);
    EXPECT_EQ(steuerung.abbruchTests, 0);
}

// The largest depth runs pass by pass and can be abandoned; the word that does not grow
// costs next to nothing per pass.
TEST(Ersetzungssteuerung, GroessteTiefeAbbrechbar) {
    test::Zaehlsteuerung steuerung;
    steuerung.abbrechenBeiTest = 1'000'000;
    const Laufergebnis ergebnis = ersetztMit(definition("F+G", {{'F', "F"}}, INT_MAX), steuerung);
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(ergebnis.wort, "F+");
    EXPECT_EQ(steuerung.bedient, 25'000);
}

// A command served after pass 40 changes a generator: pass 41 uses the new one, also when the
// word had stopped changing.
TEST(Ersetzungssteuerung, GeneratorAenderungWirktAbDemNaechstenDurchgang) {
    Kurvendefinition def = definition("F", {{'F', "F"}}, 41);
    test::Zaehlsteuerung steuerung;
    steuerung.beimBedienen = [&] { def.GeneratorF = "F+F"; };
    EXPECT_EQ(ersetztMit(def, steuerung).wort, "F+F");

    def = definition("F", {{'F', "F"}}, 42);
    steuerung.beimBedienen = [&] { def.GeneratorF = "FG"; };
    EXPECT_EQ(ersetztMit(def, steuerung).wort, "FG");
}

TEST(Ersetzungssteuerung, TiefeWirdZuBeginnGelesen) {
    Kurvendefinition def = definition("F", {{'F', "F"}}, 45);
    test::Zaehlsteuerung steuerung;
    steuerung.beimBedienen = [&] { def.Tiefe = 1; };
    ersetztMit(def, steuerung);
    EXPECT_EQ(steuerung.abbruchTests, 45);
}

}  // namespace
}  // namespace zolmira
