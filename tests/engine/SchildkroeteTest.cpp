#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "Vergleichsschildkroete.h"
#include "engine/Fehler.h"
#include "engine/Schildkroete.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

using test::Protokoll;

const std::string kBereich = "Fehler bei Bereichsprüfung";
const std::string kUngueltig = "Ungültige Gleitkommaoperation";
const std::string kDivision = "Gleitkommadivision durch Null";
const std::string kUeberlauf = "Gleitkommaüberlauf";
const std::string kSpeicher = "Zu wenig Arbeitsspeicher";

std::string mal(const std::string& stueck, int anzahl) {
    std::string wort;
    for (int i = 0; i < anzahl; ++i) wort += stueck;
    return wort;
}

// A walk from (100, 100) heading right, step 10, turns of 90 degrees, flip height 580: the
// start point is pixel (100, 480).
class Schildkroetenlauf : public ::testing::Test {
  protected:
    Schildkroetenlauf() {
        def.XStart = 100;
        def.YStart = 100;
        def.Laenge = 10;
        def.Richtung = 0;
        def.Winkelzuwachs = 90;
    }

    // Walks the word; returns the error text, empty when there was none.
    std::string zeichne(const std::string& wort) {
        try {
            ausgang = zeichnen(wort, def, startzustand(def), flaeche, steuerung, dezimaltrenner);
        } catch (const Fehler& fehler) {
            return fehler.what();
        }
        return "";
    }

    const Protokoll& aufrufe() const { return flaeche.aufrufe(); }

    Kurvendefinition def;
    test::Aufzeichnung flaeche;
    test::Zaehlsteuerung steuerung;
    char dezimaltrenner = '.';
    Ausgang ausgang = Ausgang::Fertig;
};

TEST_F(Schildkroetenlauf, SchneeflockeOhneErsetzung) {
    startwerteSetzen(def, 700, 580);
    EXPECT_EQ(zeichne("F--F--F"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(175,194)", "LineTo(185,194)", "MoveTo(185,194)",
                                    "LineTo(180,203)", "MoveTo(180,203)", "LineTo(175,194)"}));
    EXPECT_EQ(ausgang, Ausgang::Fertig);
}

TEST_F(Schildkroetenlauf, ZweigMitBlatt) {
    def.Winkelzuwachs = 30;
    def.Richtung = 90;
    def.Blaetter = true;
    EXPECT_EQ(zeichne("F[+F]F"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "LineTo(100,470)", "MoveTo(100,470)",
                                    "LineTo(95,461)", "Brush(0000FF)", "Ellipse(95,461,99,457)",
                                    "MoveTo(100,470)", "LineTo(100,460)"}));
}

TEST_F(Schildkroetenlauf, OhneBlaetterKeinBlatt) {
    def.Richtung = 90;
    EXPECT_EQ(zeichne("F[+F]F"), "");
    EXPECT_EQ(aufrufe().size(), 6u);
}

TEST_F(Schildkroetenlauf, LeererStapelSchliesstNichts) {
    def.Blaetter = true;
    EXPECT_EQ(zeichne("]]G"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "MoveTo(110,480)"}));
}

TEST_F(Schildkroetenlauf, OffeneKlammerIstKeinFehler) {
    EXPECT_EQ(zeichne("[[F"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "LineTo(110,480)"}));
}

TEST_F(Schildkroetenlauf, KlammerStelltAlleVierWerteWiederHer) {
    EXPECT_EQ(zeichne("[<05+G]G"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "MoveTo(100,475)", "MoveTo(100,480)",
                                    "MoveTo(110,480)"}));
}

TEST_F(Schildkroetenlauf, OhneFUndGNichtsGezeichnetUndNichtsGetestet) {
    EXPECT_EQ(zeichne(mal("+-[]|!fgxyz 12", 10)), "");
    EXPECT_TRUE(aufrufe().empty());
    EXPECT_EQ(steuerung.abbruchTests, 0);
    EXPECT_EQ(steuerung.bedient, 0);
}

TEST_F(Schildkroetenlauf, LaengeNullZiehtAufDenselbenPunkt) {
    def.Laenge = 0;
    EXPECT_EQ(zeichne("F"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "LineTo(100,480)"}));
}

// Each row: a word and the last call it makes (all start at pixel (100, 480)).
struct Symbolfall {
    const char* name;
    std::string wort;
    std::string letzterAufruf;
};

void PrintTo(const Symbolfall& fall, std::ostream* aus) { *aus << fall.wort; }

class Symbole : public Schildkroetenlauf, public ::testing::WithParamInterface<Symbolfall> {};

TEST_P(Symbole, LetzterAufruf) {
    ASSERT_EQ(zeichne(GetParam().wort), "");
    ASSERT_FALSE(aufrufe().empty());
    EXPECT_EQ(aufrufe().back(), GetParam().letzterAufruf);
}

INSTANTIATE_TEST_SUITE_P(
    Wirkung, Symbole,
    ::testing::Values(Symbolfall{"PlusLinksherum", "+G", "MoveTo(100,470)"},
                      Symbolfall{"MinusRechtsherum", "-G", "MoveTo(100,490)"},
                      Symbolfall{"SchraegstrichPlusArgument", "/90G", "MoveTo(100,470)"},
                      Symbolfall{"RueckstrichMinusArgument", "\\90G", "MoveTo(100,490)"},
                      Symbolfall{"MinusImArgumentDrehtNochmal", "/-0G", "MoveTo(100,490)"},
                      Symbolfall{"TauschKehrtPlusUm", "!+G", "MoveTo(100,490)"},
                      Symbolfall{"TauschKehrtMinusUm", "!-G", "MoveTo(100,470)"},
                      Symbolfall{"TauschKehrtSchraegstrichUm", "!/90G", "MoveTo(100,490)"},
                      Symbolfall{"TauschKehrtRueckstrichUm", "!\\90G", "MoveTo(100,470)"},
                      Symbolfall{"DoppelterTauschHebtSichAuf", "!!+G", "MoveTo(100,470)"},
                      Symbolfall{"TauschUeberstehtKlammer", "[!]+G", "MoveTo(100,490)"},
                      Symbolfall{"KlammerSichertTauschNicht", "![!]+G", "MoveTo(100,470)"},
                      Symbolfall{"HalbeDrehung", "|G", "MoveTo(90,480)"},
                      Symbolfall{"HalbeDrehungAuchVertauscht", "!|G", "MoveTo(90,480)"},
                      Symbolfall{"HalberSchrittMitG", "<05G", "MoveTo(105,480)"},
                      Symbolfall{"FZeichnetImmerMitLaenge", "<05F", "LineTo(110,480)"},
                      Symbolfall{"VergroessertErstMalZehn", ">20G", "MoveTo(105,480)"},
                      Symbolfall{"KleinesFSetztNurDieLaenge", "<05fG", "MoveTo(110,480)"},
                      Symbolfall{"KleinesGTutNichts", "gG", "MoveTo(110,480)"},
                      Symbolfall{"AndereKleinbuchstabenOhneWirkung", "abcdeghijklmnopqrstuvwxyzG",
                                 "MoveTo(110,480)"},
                      Symbolfall{"GrossbuchstabenSonstOhneWirkung", "AXYZEWG", "MoveTo(110,480)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Schildkroetenlauf, KleinesFZeichnetNichtUndBewegtNicht) {
    EXPECT_EQ(zeichne("fff"), "");
    EXPECT_TRUE(aufrufe().empty());
}

// The argument of "<" scales a step of 10 to a × 1, so a G from x = 101 shows a.
struct Argumentfall {
    std::string argument;
    char trenner;
    std::string ergebnis;  // the x of the move, or the error
};

void PrintTo(const Argumentfall& fall, std::ostream* aus) {
    *aus << "'" << fall.argument << "' mit '" << fall.trenner << "'";
}

class Argumente : public Schildkroetenlauf, public ::testing::WithParamInterface<Argumentfall> {};

TEST_P(Argumente, AlsGleitkommawert) {
    def.XStart = 101;
    def.Winkelzuwachs = 0;  // a sign among the two characters also turns
    dezimaltrenner = GetParam().trenner;
    const std::string fehler = zeichne("<" + GetParam().argument + "G");
    if (fehler.empty()) {
        ASSERT_EQ(aufrufe().size(), 2u);
        EXPECT_EQ(aufrufe()[1], "MoveTo(" + GetParam().ergebnis + ",480)");
    } else {
        EXPECT_EQ(fehler, GetParam().ergebnis);
        EXPECT_TRUE(aufrufe().empty());
    }
}

std::string ungueltig(const std::string& text) {
    return "'" + text + "' ist kein gültiger Gleitkommawert";
}

INSTANTIATE_TEST_SUITE_P(
    Zweizeichen, Argumente,
    ::testing::Values(
        Argumentfall{"45", '.', "146"}, Argumentfall{"05", '.', "106"},
        Argumentfall{"00", '.', "101"}, Argumentfall{"99", '.', "200"},
        Argumentfall{" 5", '.', "106"}, Argumentfall{"5 ", '.', "106"},
        Argumentfall{"-5", '.', "96"}, Argumentfall{"+5", '.', "106"},
        Argumentfall{"5E", '.', "106"}, Argumentfall{"5e", '.', "106"},
        Argumentfall{"5.", '.', "106"}, Argumentfall{"5,", ',', "106"},
        // 101.5 rounds to the even 102
        Argumentfall{".5", '.', "102"}, Argumentfall{",5", ',', "102"},
        Argumentfall{". ", '.', "101"}, Argumentfall{"-.", '.', "101"},
        Argumentfall{",5", '.', ungueltig(",5")}, Argumentfall{".5", ',', ungueltig(".5")},
        Argumentfall{"5.", ',', ungueltig("5.")}, Argumentfall{"ab", '.', ungueltig("ab")},
        Argumentfall{"  ", '.', ungueltig("  ")}, Argumentfall{"E5", '.', ungueltig("E5")},
        Argumentfall{"e ", '.', ungueltig("e ")}, Argumentfall{"--", '.', ungueltig("--")},
        Argumentfall{"+-", '.', ungueltig("+-")}, Argumentfall{"5-", '.', ungueltig("5-")},
        Argumentfall{"5x", '.', ungueltig("5x")},
        Argumentfall{"\xE4"
                     "5",
                     '.', ungueltig("ä5")}));

TEST_F(Schildkroetenlauf, ArgumentZuKurzAmEnde) {
    EXPECT_EQ(zeichne("F/4"), kBereich);
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,480)", "LineTo(110,480)"}));
    EXPECT_EQ(zeichne("<"), kBereich);
    EXPECT_EQ(zeichne(">1"), kBereich);
    EXPECT_EQ(zeichne("\\"), kBereich);
}

TEST_F(Schildkroetenlauf, DivisionDurchNull) {
    EXPECT_EQ(zeichne(">00G"), kDivision);
    EXPECT_EQ(zeichne(">-0G"), kDivision);
    def.Laenge = 0;
    EXPECT_EQ(zeichne(">00G"), kUngueltig);
    EXPECT_TRUE(aufrufe().empty());
}

TEST_F(Schildkroetenlauf, SchrittlaengeLaeuftUeber) {
    EXPECT_EQ(zeichne(mal("<99", 5000) + "G"), kUeberlauf);
    EXPECT_EQ(zeichne(mal("<99", 4940) + mal(">01", 20) + "G"), kUeberlauf);
    EXPECT_TRUE(aufrufe().empty());
}

// Half-way values go to the even neighbour; a step of 10 / 20 = 0.5 makes them.
struct Rundungsfall {
    std::int32_t start;
    std::int32_t richtung;
    std::string bewegung;
};

void PrintTo(const Rundungsfall& fall, std::ostream* aus) {
    *aus << (fall.richtung == 0 ? "X" : "Y") << "Start" << fall.start;
}

class Rundung : public Schildkroetenlauf, public ::testing::WithParamInterface<Rundungsfall> {};

TEST_P(Rundung, HalbeZurGeradenZahl) {
    def.Laenge = 1;
    def.Richtung = GetParam().richtung;
    (GetParam().richtung == 0 ? def.XStart : def.YStart) = GetParam().start;
    ASSERT_EQ(zeichne(">20G"), "");
    EXPECT_EQ(aufrufe().back(), GetParam().bewegung);
}

INSTANTIATE_TEST_SUITE_P(
    Pixel, Rundung,
    ::testing::Values(Rundungsfall{202, 0, "MoveTo(202,480)"},  // 202.5
                      Rundungsfall{203, 0, "MoveTo(204,480)"},  // 203.5
                      Rundungsfall{-203, 0, "MoveTo(-202,480)"},
                      Rundungsfall{-204, 0, "MoveTo(-204,480)"},
                      Rundungsfall{377, 90, "MoveTo(100,202)"},  // 580 - 377.5 = 202.5
                      Rundungsfall{376, 90, "MoveTo(100,204)"}   // 580 - 376.5 = 203.5
                      ));

TEST_F(Schildkroetenlauf, PixelAmRandDes32BitBereichs) {
    def.XStart = INT32_MAX - 10;
    EXPECT_EQ(zeichne("F"), "");
    EXPECT_EQ(aufrufe().back(), "LineTo(2147483647,480)");
    def.XStart = INT32_MIN + 10;
    def.Richtung = 180;
    EXPECT_EQ(zeichne("F"), "");
    EXPECT_EQ(aufrufe().back(), "LineTo(-2147483648,480)");
}

// The move to the old point is made; the new point fails.
TEST_F(Schildkroetenlauf, NeuerPunktAusserhalbDes32BitBereichs) {
    def.XStart = INT32_MAX - 9;
    EXPECT_EQ(zeichne("F"), kBereich);
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(2147483638,480)"}));
}

TEST_F(Schildkroetenlauf, BereichsfehlerUndUngueltigJeNachGroesse) {
    def.Laenge = 100;
    EXPECT_EQ(zeichne(mal(">01", 7) + "G"), "");  // 10^9
    EXPECT_EQ(zeichne(mal(">01", 8) + "G"), kBereich);
    EXPECT_EQ(zeichne(mal(">01", 18) + "G"), kUngueltig);  // 10^20, beyond 64 bits
    def.Richtung = 90;
    EXPECT_EQ(zeichne(mal(">01", 8) + "G"), kBereich);
    EXPECT_EQ(zeichne(mal(">01", 18) + "G"), kUngueltig);
}

// A step that leaves the range in the middle of a run of steps, where the fast loop walks:
// the steps before are drawn, then the move to the old point, then the error.
struct Randfall {
    const char* name;
    std::int32_t x;
    std::int32_t y;
    std::int32_t richtung;
    std::string wort;
    std::string fehler;
    std::size_t aufrufe;
    std::string letzterAufruf;
};

void PrintTo(const Randfall& fall, std::ostream* aus) { *aus << fall.name; }

class RandImLauf : public Schildkroetenlauf, public ::testing::WithParamInterface<Randfall> {};

TEST_P(RandImLauf, SchritteDavorDannFehler) {
    const Randfall& fall = GetParam();
    def.XStart = fall.x;
    def.YStart = fall.y;
    def.Richtung = fall.richtung;
    EXPECT_EQ(zeichne(fall.wort), fall.fehler);
    EXPECT_EQ(aufrufe().size(), fall.aufrufe);
    EXPECT_EQ(aufrufe().back(), fall.letzterAufruf);
}

INSTANTIATE_TEST_SUITE_P(
    Schildkroetenlauf, RandImLauf,
    ::testing::Values(Randfall{"XUeber32Bit", INT32_MAX - 25, 100, 0, "F+-FFF", kBereich, 5,
                               "MoveTo(2147483642,480)"},
                      // 580 - y grows by 10 a step from 2,147,483,580.
                      Randfall{"YUeber32Bit", 100, -2147483000, 270, mal("F", 10), kBereich, 13,
                               "MoveTo(100,2147483640)"},
                      Randfall{"XUeber64Bit", 100, 100, 0, "G" + mal(">01", 18) + "GG", kUngueltig,
                               3, "MoveTo(110,480)"},
                      // The fast loop, entered behind the "f", takes back the "[" before it and
                      // saves another state in its place before it leaves the range: walked
                      // again, the first state must come back.
                      Randfall{"GemerktVorDemEinstieg", INT32_MAX - 65, 100, 0, "F[f]F[FFFFFFF",
                               kBereich, 13, "MoveTo(2147483642,480)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Schildkroetenlauf, AlterPunktAusserhalbVorJedemAufruf) {
    def.YStart = INT32_MIN;  // 580 - y is beyond the 32-bit range
    EXPECT_EQ(zeichne("F"), kBereich);
    EXPECT_TRUE(aufrufe().empty());
}

TEST_F(Schildkroetenlauf, BlattAmRandDesBereichs) {
    def.Blaetter = true;
    def.XStart = INT32_MAX - 3;  // the box reaches 4 to the right
    EXPECT_EQ(zeichne("[]"), kBereich);
    EXPECT_EQ(aufrufe(), (Protokoll{"Brush(0000FF)"}));
}

TEST_F(Schildkroetenlauf, KipphoeheBeiJederUmrechnung) {
    flaeche.kipphoeheWert = 600;
    steuerung.beimBedienen = [&] { flaeche.kipphoeheWert = 700; };
    EXPECT_EQ(zeichne(mal("G", 41)), "");
    EXPECT_EQ(aufrufe()[79], "MoveTo(500,500)");
    EXPECT_EQ(aufrufe()[80], "MoveTo(500,600)");  // the same point under the new height
    EXPECT_EQ(aufrufe()[81], "MoveTo(510,600)");
}

// The abort flag can change only in a serving, so it is tested right after each and nowhere
// else.
TEST_F(Schildkroetenlauf, EreignisseAnJederVierzigstenStelle) {
    EXPECT_EQ(zeichne(mal("G", 100)), "");
    EXPECT_EQ(steuerung.abbruchTests, 2);
    EXPECT_EQ(steuerung.testsBeimBedienen, (std::vector<int>{0, 1}));
}

// A fixed point whose serving would serve nothing is passed by, its abort test with it; a
// stretch of 65,536 positions without a serving still ends with one.
TEST_F(Schildkroetenlauf, NichtFaelligeBedienungEntfaellt) {
    steuerung.faellig = false;
    EXPECT_EQ(zeichne(mal("G", 100)), "");
    EXPECT_EQ(steuerung.bedient, 0);
    EXPECT_EQ(steuerung.abbruchTests, 0);
    EXPECT_EQ(aufrufe().size(), 200u);
    EXPECT_EQ(zeichne(mal("G", 65'536) + "G"), "");
    EXPECT_EQ(steuerung.bedient, 1);
}

// Where a serving is due by the time alone, only every 16th fixed point asks, in the fast loop
// and one character at a time (a fractional heading) alike; the steps are the same.
TEST_F(Schildkroetenlauf, NachZeitFragtJederSechzehnteFestePunkt) {
    steuerung.nachZeit = true;
    EXPECT_EQ(zeichne(mal("G", 40 * 64)), "");
    EXPECT_EQ(steuerung.bedient, 4);
    EXPECT_EQ(aufrufe().size(), 2u * 40 * 64);
    test::Zaehlsteuerung einzeln;
    einzeln.nachZeit = true;
    steuerung = einzeln;
    EXPECT_EQ(zeichne("/.5" + mal("G", 40 * 64)), "");
    EXPECT_EQ(steuerung.bedient, 4);
}

TEST_F(Schildkroetenlauf, EreignisseNurNachEinemSchritt) {
    EXPECT_EQ(zeichne(mal("F+", 50)), "");  // the steps stand at odd positions
    EXPECT_EQ(steuerung.abbruchTests, 0);
    EXPECT_EQ(steuerung.bedient, 0);
}

// A run without a window passes its fixed points by: it serves nothing and tests nothing,
// and draws what a run with a window draws.
TEST_F(Schildkroetenlauf, OhneFensterNichtsBedientUndNichtsGetestet) {
    const std::string wort = mal("G+F-", 50'000) + mal("+", 70'000) + "F";
    EXPECT_EQ(zeichne(wort), "");
    const Protokoll mitFenster = aufrufe();
    test::Aufzeichnung ohneFenster;
    test::Zaehlsteuerung ohneEreignisse;
    ohneEreignisse.mitEreignissen = false;
    EXPECT_EQ(zeichnen(wort, def, startzustand(def), ohneFenster, ohneEreignisse, '.'),
              Ausgang::Fertig);
    EXPECT_EQ(ohneEreignisse.bedient, 0);
    EXPECT_EQ(ohneEreignisse.abbruchTests, 0);
    EXPECT_EQ(ohneFenster.aufrufe(), mitFenster);
}

// Words that serve no events at their fixed points still serve at the end of every stretch
// of 65,536 positions that had none, so the window answers and can abort the run.
struct LangeStrecke {
    const char* name;
    std::string wort;
    int bedient;
};

void PrintTo(const LangeStrecke& fall, std::ostream* aus) { *aus << fall.name; }

class StreckeOhneBedienung : public Schildkroetenlauf,
                             public ::testing::WithParamInterface<LangeStrecke> {};

TEST_P(StreckeOhneBedienung, BedientAmEndeJederStrecke) {
    EXPECT_EQ(zeichne(GetParam().wort), "");
    EXPECT_EQ(ausgang, Ausgang::Fertig);
    EXPECT_EQ(steuerung.bedient, GetParam().bedient);
}

INSTANTIATE_TEST_SUITE_P(
    Schildkroetenlauf, StreckeOhneBedienung,
    ::testing::Values(LangeStrecke{"OhneSchritte", mal("+", 200000), 3},
                      LangeStrecke{"GenauZweiStrecken", mal("+", 2 * 65536), 1},
                      LangeStrecke{"SchritteNurAnUngeradenStellen", mal("F+", 100000), 3},
                      // Served at every 40th position already: no stretch is without.
                      LangeStrecke{"SchritteUeberall", mal("G", 2 * 65536 + 1), 3276}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Schildkroetenlauf, NachEinerStreckeOhneBedienungGiltDieNeueFlaeche) {
    steuerung.beimBedienen = [&] { flaeche.kipphoeheWert = 700; };
    EXPECT_EQ(zeichne(mal("+", 65536) + "G"), "");
    EXPECT_EQ(aufrufe(), (Protokoll{"MoveTo(100,600)", "MoveTo(110,600)"}));
}

TEST_F(Schildkroetenlauf, AbbruchNachEinerStreckeOhneBedienung) {
    steuerung.abbrechenBeiTest = 1;
    EXPECT_EQ(zeichne(mal("+", 65536) + "F"), "");
    EXPECT_EQ(ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(steuerung.bedient, 1);
    EXPECT_TRUE(aufrufe().empty());
}

TEST_F(Schildkroetenlauf, AbbruchNachDemSchritt) {
    steuerung.abbrechenBeiTest = 2;
    EXPECT_EQ(zeichne(mal("F", 100)), "");
    EXPECT_EQ(ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(aufrufe().size(), 160u);  // the step at position 80 is the last
    EXPECT_EQ(aufrufe().back(), "LineTo(900,480)");
}

TEST_F(Schildkroetenlauf, GeaenderteLaengeGiltFuerDenRestDesWortes) {
    steuerung.beimBedienen = [&] { def.Laenge = 20; };
    EXPECT_EQ(zeichne(mal("F", 80)), "");
    EXPECT_EQ(aufrufe()[79], "LineTo(500,480)");
    EXPECT_EQ(aufrufe()[81], "LineTo(520,480)");
    EXPECT_EQ(aufrufe().back(), "LineTo(1300,480)");
}

TEST_F(Schildkroetenlauf, GeaenderterWinkelUndBlaetterGeltenSofort) {
    def.Blaetter = false;
    steuerung.beimBedienen = [&] {
        def.Winkelzuwachs = 180;
        def.Blaetter = true;
    };
    EXPECT_EQ(zeichne(mal("G", 40) + "[+G]"), "");
    EXPECT_EQ(aufrufe(), [] {
        Protokoll erwartet;
        for (int i = 0; i < 40; ++i) {
            erwartet.push_back("MoveTo(" + std::to_string(100 + 10 * i) + ",480)");
            erwartet.push_back("MoveTo(" + std::to_string(110 + 10 * i) + ",480)");
        }
        for (std::string aufruf :
             {"MoveTo(500,480)", "MoveTo(490,480)", "Brush(0000FF)", "Ellipse(490,480,494,476)"}) {
            erwartet.push_back(aufruf);
        }
        return erwartet;
    }());
}

TEST_F(Schildkroetenlauf, TiefeKlammernSprengenDasBudgetNicht) {
    const std::string wort = std::string(300'000, '[') + "F";
    {
        SpeicherbudgetSetzen budget(600'000);
        EXPECT_EQ(zeichne(wort), kSpeicher);
        EXPECT_TRUE(aufrufe().empty());
    }
    EXPECT_EQ(zeichne(wort), "");
    EXPECT_EQ(aufrufe().size(), 2u);
}

TEST(Dezimaltrenner, ImCGebietsschemaEinPunkt) {
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(systemDezimaltrenner(), '.');
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(Startzustand, GanzzahlenExaktUebernommen) {
    Kurvendefinition def;
    def.XStart = INT32_MAX;
    def.YStart = INT32_MIN;
    def.Laenge = -7;
    def.Richtung = 123456789;
    const Zustand zustand = startzustand(def);
    EXPECT_EQ(zustand.XPos, 2147483647.0L);
    EXPECT_EQ(zustand.YPos, -2147483648.0L);
    EXPECT_EQ(zustand.Schrittlaenge, -7.0L);
    EXPECT_EQ(zustand.Winkel, 123456789.0L);
}

std::string zufallswort(unsigned saat, std::size_t laenge) {
    const std::vector<std::string> stuecke = {"F", "F", "F",   "G",    "+",   "-",    "|",   "!",
                                              "[", "]", "/45", "\\30", "/.5", "\\.3", "<05", ">03"};
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::size_t> wahl(0, stuecke.size() - 1);
    std::string wort;
    while (wort.size() < laenge) wort += stuecke[wahl(zufall)];
    return wort;
}

// Mostly what the fast loop walks on its own, steps and turns of an integer heading through
// hundreds of headings, with every few characters one that it leaves to the walk one
// character at a time; no fractional turn, which would end the integer heading for good.
std::string ganzzahligesZufallswort(unsigned saat, std::size_t laenge) {
    const std::vector<std::string> stuecke = {
        "FFF", "F", "GG", "+", "-",       "++",  "--",   "x",   "g",   "F+F-F", "[+F]",
        "|",   "!", "[",  "]", "[[-G]F]", "/45", "\\30", "<05", ">03", "f",     "+F+F+F+F"};
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::size_t> wahl(0, stuecke.size() - 1);
    std::string wort;
    while (wort.size() < laenge) wort += stuecke[wahl(zufall)];
    return wort;
}

struct Vergleichsfall {
    unsigned saat;
    bool mitEreignissen;
    bool blaetter;
    bool faellig = true;  // whether a fixed point serves
    Ansicht ansicht = {};
};

void PrintTo(const Vergleichsfall& fall, std::ostream* aus) {
    *aus << "Saat" << fall.saat << (fall.mitEreignissen ? "MitFenster" : "OhneFenster")
         << (fall.blaetter ? "MitBlaettern" : "") << (fall.faellig ? "" : "NichtFaellig")
         << (fall.ansicht.identisch() ? "" : "MitAnsicht");
}

// Small and moved, so that the random walks stay in range: the rounding of scaled points.
const Ansicht kVerkleinert = {0.37L, 123.25L, -40.5L};
// Offsets that need all 64 bits, as the offsets of a fitted or zoomed view do: their lower
// bits decide the rounding of some points.
const Ansicht kKrumm = {0.37L, 123.25L + 1 / 3.0L, -40.5L - 1 / 7.0L};
// A scale below the doubles' range, which the fast loop cannot hold in two doubles: the whole
// word is walked one character at a time, every point landing near the offset.
const Ansicht kWinzig = {0x1.8p-1070L, 350.25L, 290.75L};

class SchnelleSchleife : public Schildkroetenlauf,
                         public ::testing::WithParamInterface<Vergleichsfall> {
  protected:
    void SetUp() override {
        def.XStart = 350;
        def.YStart = 290;
        def.Laenge = 5;
        def.Winkelzuwachs = 17;
        def.Blaetter = GetParam().blaetter;
        steuerung.mitEreignissen = GetParam().mitEreignissen;
        steuerung.faellig = GetParam().faellig;
    }

    std::string wort() const { return ganzzahligesZufallswort(GetParam().saat, 200'000); }
};

// With and without a window, the fast loop and the walk it leaves to at its every halt draw
// exactly what the plain turtle draws, across full step buffers, servings and headings that
// miss or push each other out of the table.
TEST_P(SchnelleSchleife, GleicheBildpunkteWieDieEinfacheRechnung) {
    const std::string wort = this->wort();
    Flaechenlauf lauf(flaeche, steuerung);
    lauf.ansichtSetzen(GetParam().ansicht);
    EXPECT_EQ(zeichnen(wort, def, startzustand(def), lauf, '.'), Ausgang::Fertig);
    test::Aufzeichnung vergleich;
    test::Vergleichsschildkroete(def, vergleich, GetParam().ansicht).laufen(wort);
    EXPECT_EQ(aufrufe(), vergleich.aufrufe());
    EXPECT_EQ(steuerung.bedient > 0, GetParam().mitEreignissen);
}

// The measuring walk takes the same fast ways and finds exactly the box of the lines and
// leaves that the plain turtle draws, with the same servings as the drawing walk.
TEST_P(SchnelleSchleife, GleicheAusdehnungWieDieEinfacheRechnung) {
    const std::string wort = this->wort();
    GespeichertesWort quelle(wort);
    Ausdehnung gemessen;
    EXPECT_EQ(vermessen(quelle, def, startzustand(def), steuerung, '.', gemessen), Ausgang::Fertig);
    test::Aufzeichnung vergleich;
    Ausdehnung erwartet;
    test::Vergleichsschildkroete(def, vergleich, {}, &erwartet).laufen(wort);
    ASSERT_FALSE(erwartet.leer());
    EXPECT_EQ(gemessen.links, erwartet.links);
    EXPECT_EQ(gemessen.rechts, erwartet.rechts);
    EXPECT_EQ(gemessen.unten, erwartet.unten);
    EXPECT_EQ(gemessen.oben, erwartet.oben);
    const test::Zaehlsteuerung messend = steuerung;
    steuerung.abbruchTests = 0;
    steuerung.testsBeimBedienen.clear();
    zeichne(wort);
    EXPECT_EQ(messend.testsBeimBedienen, steuerung.testsBeimBedienen);
}

INSTANTIATE_TEST_SUITE_P(
    Zufallswoerter, SchnelleSchleife,
    ::testing::Values(Vergleichsfall{1, true, false}, Vergleichsfall{2, true, true},
                      Vergleichsfall{3, false, false}, Vergleichsfall{4, false, true},
                      Vergleichsfall{5, true, false, false}, Vergleichsfall{6, true, true, false},
                      Vergleichsfall{7, true, false, true, kVerkleinert},
                      Vergleichsfall{8, true, true, true, kVerkleinert},
                      Vergleichsfall{9, false, false, true, kVerkleinert},
                      Vergleichsfall{10, true, true, true, kWinzig},
                      Vergleichsfall{11, false, false, true, kKrumm}),
    [](const auto& info) {
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

// An offset a half and a little more: the little decides the rounding only below the last
// bit of a double, where a point near 350 still has bits of its own. The fast loop keeps
// every bit of the view, so each step's pixel rounds up, as the plain walk's does.
TEST_F(Schildkroetenlauf, AnsichtMitAllenBitsDesVersatzes) {
    const long double versatz = 0.5L + 0x1p-55L;
    const Ansicht ansicht = {1, versatz, versatz};
    def.XStart = 350;
    def.YStart = 290;
    const std::string wort = "FFFF+FF+FFF-GF";
    Flaechenlauf lauf(flaeche, steuerung);
    lauf.ansichtSetzen(ansicht);
    ASSERT_EQ(zeichnen(wort, def, startzustand(def), lauf, '.'), Ausgang::Fertig);
    test::Aufzeichnung vergleich;
    test::Vergleichsschildkroete(def, vergleich, ansicht).laufen(wort);
    EXPECT_EQ(aufrufe(), vergleich.aufrufe());
    ASSERT_GE(aufrufe().size(), 2u);
    EXPECT_EQ(aufrufe()[0], "MoveTo(351,291)");
    EXPECT_EQ(aufrufe()[1], "LineTo(361,291)");
}

TEST_F(Schildkroetenlauf, GleicheBildpunkteWieDieEinfacheRechnung) {
    def.XStart = 350;
    def.YStart = 290;
    def.Laenge = 7;
    def.Winkelzuwachs = 17;
    for (unsigned saat = 1; saat <= 5; ++saat) {
        const std::string wort = zufallswort(saat, 20'000);
        test::Aufzeichnung frisch;
        zeichnen(wort, def, startzustand(def), frisch, steuerung, '.');
        test::Aufzeichnung vergleich;
        test::Vergleichsschildkroete(def, vergleich).laufen(wort);
        EXPECT_EQ(frisch.aufrufe(), vergleich.aufrufe()) << saat;
    }
}

}  // namespace
}  // namespace zolmira
