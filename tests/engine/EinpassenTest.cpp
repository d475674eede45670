#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "engine/Ansicht.h"
#include "engine/Fehler.h"
#include "engine/Kastenspeicher.h"
#include "engine/Schildkroete.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

const std::string kBereich = "Fehler bei Bereichsprüfung";

std::string mal(const std::string& stueck, int anzahl) {
    std::string wort;
    for (int i = 0; i < anzahl; ++i) wort += stueck;
    return wort;
}

// The error text of a walk, empty when there was none.
template <class Lauf>
std::string fehlerVon(Lauf&& lauf) {
    try {
        lauf();
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "";
}

// A walk from (100, 100) heading right, step 10, turns of 90 degrees.
class Vermessung : public ::testing::Test {
  protected:
    Vermessung() {
        def.XStart = 100;
        def.YStart = 100;
        def.Laenge = 10;
        def.Winkelzuwachs = 90;
    }

    std::string vermiss(const std::string& wort) {
        GespeichertesWort quelle(wort);
        return fehlerVon([&] {
            ausgang = vermessen(quelle, def, startzustand(def), steuerung, '.', ausdehnung);
        });
    }

    std::string zeichne(const std::string& wort) {
        return fehlerVon([&] { zeichnen(wort, def, startzustand(def), flaeche, steuerung, '.'); });
    }

    Kurvendefinition def;
    test::Aufzeichnung flaeche;
    test::Zaehlsteuerung steuerung;
    Ausdehnung ausdehnung;
    Ausgang ausgang = Ausgang::Fertig;
};

TEST_F(Vermessung, KastenDerLinien) {
    // Right, up, a move left to (100, 110) without a line, a line on to (90, 110).
    EXPECT_EQ(vermiss("F+F+GF"), "");
    EXPECT_FALSE(ausdehnung.leer());
    EXPECT_NEAR(static_cast<double>(ausdehnung.links), 90, 1e-12);
    EXPECT_EQ(ausdehnung.rechts, 110);
    EXPECT_EQ(ausdehnung.unten, 100);
    EXPECT_NEAR(static_cast<double>(ausdehnung.oben), 110, 1e-12);
}

// A line that starts at the figure's edge, where only moves went before: its first point is
// the box's edge. A step down first, so that the fast loop knows that heading; a staircase up
// to (1110, 1090), moves up to 1140, then a line back down.
TEST_F(Vermessung, AnfangspunktEinerLinieZaehlt) {
    EXPECT_EQ(vermiss("F-F+" + mal("F+F-", 100) + "+GGGGG--F"), "");
    EXPECT_NEAR(static_cast<double>(ausdehnung.oben), 1140, 1e-9);
}

TEST_F(Vermessung, BewegungenAlleinZaehlenNicht) {
    EXPECT_EQ(vermiss("GG+G"), "");
    EXPECT_TRUE(ausdehnung.leer());
}

TEST_F(Vermessung, BlattZaehltMitSeinemKasten) {
    def.Blaetter = true;
    EXPECT_EQ(vermiss("[G]"), "");
    EXPECT_EQ(ausdehnung.links, 110);
    EXPECT_EQ(ausdehnung.rechts, 114);
    EXPECT_EQ(ausdehnung.unten, 100);
    EXPECT_EQ(ausdehnung.oben, 104);
}

struct Fehlerfall {
    const char* name;
    std::string wort;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class VermessungsFehler : public Vermessung, public ::testing::WithParamInterface<Fehlerfall> {};

// The measuring walk fails where the drawing walk fails, with its text: late in a long word,
// after servings, and inside the fast loop's stretches.
TEST_P(VermessungsFehler, WieBeimZeichnen) {
    const std::string wort = mal("F+F-", 500) + GetParam().wort;
    const std::string gemessen = vermiss(wort);
    const test::Zaehlsteuerung messend = steuerung;
    steuerung = {};
    const std::string gezeichnet = zeichne(wort);
    EXPECT_FALSE(gezeichnet.empty());
    EXPECT_EQ(gemessen, gezeichnet);
    EXPECT_EQ(messend.testsBeimBedienen, steuerung.testsBeimBedienen);
}

INSTANTIATE_TEST_SUITE_P(Fehler, VermessungsFehler,
                         ::testing::Values(Fehlerfall{"ArgumentZuKurz", "F/3"},
                                           Fehlerfall{"KeinGleitkommawert", "F/abF"},
                                           Fehlerfall{"DivisionDurchNull", "F>00F"},
                                           Fehlerfall{"UngueltigeDivision", "<00>00F"},
                                           Fehlerfall{"SchrittlaengeLaeuftUeber",
                                                      mal("<99", 5000) + "G"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The measuring walk converts no pixel, so a figure beyond the 32-bit range of the picture,
// which could not be drawn where it stands, can be measured and then fitted.
TEST_F(Vermessung, PunkteAusserhalbDes32BitBereichsKeinFehler) {
    def.XStart = INT_MAX;
    def.Laenge = INT_MAX;
    EXPECT_EQ(zeichne("F"), kBereich);
    EXPECT_EQ(vermiss("F"), "");
    EXPECT_EQ(ausdehnung.rechts, 2.0L * INT_MAX);
}

// Moves made huge by "<": 320 of them give a step of about 4e319, beyond the doubles but
// finite in the extended format. The box takes such a point as infinite, without an error,
// and measures on.
TEST_F(Vermessung, PunktJenseitsDerDoublesMachtDenKastenUnendlich) {
    EXPECT_EQ(vermiss("F" + mal("<99", 320) + "GGGGF" + mal("F+F-", 20)), "");
    EXPECT_EQ(ausgang, Ausgang::Fertig);
    EXPECT_EQ(ausdehnung.rechts, Ausdehnung::Unendlich);
    EXPECT_EQ(ausdehnung.links, 100);
}

// With a step of about 2e4929, a few thousand moves leave the extended format: the measuring
// walk fails at that move, before the argument behind it that would fail too.
TEST_F(Vermessung, UeberlaufImSchrittIstDerFehler) {
    EXPECT_EQ(vermiss(mal("<99", 4950) + mal("G", 10000) + "/ab"), fehlertext::Ueberlauf);
}

TEST_F(Vermessung, AbbruchNachDemSchritt) {
    steuerung.abbrechenBeiTest = 1;
    EXPECT_EQ(vermiss(mal("F", 100)), "");
    EXPECT_EQ(ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(steuerung.bedient, 1);
    // Stopped after the 40th step, whose line the drawing walk has drawn.
    EXPECT_EQ(ausdehnung.rechts, 100 + 40 * 10);
}

// A surface that keeps the box of what the lines and leaves touch, in pixels.
class Linienkasten : public test::Aufzeichnung {
  public:
    void lineTo(std::int32_t x, std::int32_t y) override {
        aufnehmen(stiftX_, stiftY_);
        aufnehmen(x, y);
        test::Aufzeichnung::lineTo(x, y);
        stiftX_ = x;
        stiftY_ = y;
    }
    void moveTo(std::int32_t x, std::int32_t y) override {
        test::Aufzeichnung::moveTo(x, y);
        stiftX_ = x;
        stiftY_ = y;
    }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        aufnehmen(x1, y1);
        aufnehmen(x2, y2);
        test::Aufzeichnung::ellipse(x1, y1, x2, y2);
    }

    std::int32_t links = INT_MAX, rechts = INT_MIN, oben = INT_MAX, unten = INT_MIN;

  private:
    void aufnehmen(std::int32_t x, std::int32_t y) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        oben = std::min(oben, y);
        unten = std::max(unten, y);
    }

    std::int32_t stiftX_ = 0;
    std::int32_t stiftY_ = 0;
};

// The Koch curve at depth 6 with Laenge 10: 7290 pixels wide where it stands.
Kurvendefinition kochkurve() {
    Kurvendefinition def;
    def.Axiom = "F";
    def.GeneratorF = "F+F--F+F";
    def.Tiefe = 6;
    def.Laenge = 10;
    def.Winkelzuwachs = 60;
    def.XStart = 20;
    def.YStart = 100;
    return def;
}

// The Koch curve with a swap of the turns behind it, where no turn follows: it draws the same,
// but its box comes from the measuring walk, where the curve alone has it computed from its
// rules.
Kurvendefinition gemesseneKochkurve() {
    Kurvendefinition def = kochkurve();
    def.Axiom += "!";
    return def;
}

struct Groesse {
    std::int32_t breite;
    std::int32_t hoehe;
};

void PrintTo(const Groesse& groesse, std::ostream* aus) {
    *aus << groesse.breite << "x" << groesse.hoehe;
}

class Eingepasst : public ::testing::TestWithParam<Groesse> {};

// Fitted, the figure far larger than the picture lies inside it, centred, and reaches the
// margin of 4 % of the smaller side on one axis (to the pixel that rounding moves it).
TEST_P(Eingepasst, KochkurveFuelltDasBildBisZumRand) {
    const auto [breite, hoehe] = GetParam();
    Linienkasten kasten;
    kasten.breiteWert = breite;
    kasten.hoeheWert = kasten.kipphoeheWert = hoehe;
    Flaechenlauf umgebung(kasten, '.');
    umgebung.einpassenEinschalten();
    ASSERT_EQ(zeichenlauf(kochkurve(), umgebung), Ausgang::Fertig);
    const double rand = 0.04 * std::min(breite, hoehe);
    EXPECT_GE(kasten.links, 0);
    EXPECT_LT(kasten.rechts, breite);
    EXPECT_GE(kasten.oben, 0);
    EXPECT_LT(kasten.unten, hoehe);
    const double randLinks = kasten.links;
    const double randRechts = breite - kasten.rechts;
    const double randOben = kasten.oben;
    const double randUnten = hoehe - kasten.unten;
    const bool waagerechtVoll = std::abs(randLinks - rand) <= 1 && std::abs(randRechts - rand) <= 1;
    const bool senkrechtVoll = std::abs(randOben - rand) <= 1 && std::abs(randUnten - rand) <= 1;
    EXPECT_TRUE(waagerechtVoll || senkrechtVoll)
        << kasten.links << " " << kasten.rechts << " " << kasten.oben << " " << kasten.unten;
    EXPECT_NEAR(randLinks, randRechts, 2);
    EXPECT_NEAR(randOben, randUnten, 2);
}

INSTANTIATE_TEST_SUITE_P(Fenstergroessen, Eingepasst,
                         ::testing::Values(Groesse{700, 580}, Groesse{1600, 300},
                                           Groesse{240, 900}),
                         [](const auto& info) {
                             return std::to_string(info.param.breite) + "x" +
                                    std::to_string(info.param.hoehe);
                         });

// A run with events, fitted, that aborts or fails in the measuring walk.
class Einpasslauf : public Laufumgebung {
  public:
    explicit Einpasslauf(Zeichenflaeche& flaeche) : flaeche_(flaeche) {}

    Zeichenflaeche& flaeche() override { return flaeche_; }
    Ansicht ansicht() override { return ansicht_; }
    void ansichtSetzen(const Ansicht& ansicht) override {
        ansicht_ = ansicht;
        ++eingepasst;
    }
    char dezimaltrenner() override { return trenner; }
    void ereignisseBedienen() override {
        ++bedient;
        if (beimBedienen) beimBedienen(bedient);
    }
    bool abbruch() override { return abbrechen; }
    bool einpassen() override { return mitEinpassen; }

    int bedient = 0;
    int eingepasst = 0;
    bool abbrechen = false;
    bool mitEinpassen = true;
    char trenner = '.';
    // A command served at the serving with this number (1-based).
    std::function<void(int)> beimBedienen;

  private:
    Zeichenflaeche& flaeche_;
    Ansicht ansicht_;
};

bool zeichnetEtwas(const test::Protokoll& aufrufe) {
    return std::any_of(aufrufe.begin(), aufrufe.end(), [](const std::string& aufruf) {
        return aufruf.starts_with("MoveTo") || aufruf.starts_with("LineTo") ||
               aufruf.starts_with("Ellipse");
    });
}

// Stored or streamed, a late error is found while measuring, reported as the run reports it,
// and nothing is drawn.
TEST(Einpasslauf, SpaeterFehlerZeichnetNichts) {
    for (const bool wortAnzeigen : {false, true}) {
        Kurvendefinition def = kochkurve();
        def.Axiom = "F+F+F/3";
        test::Aufzeichnung flaeche;
        Einpasslauf umgebung(flaeche);
        struct : Einpasslauf {
            using Einpasslauf::Einpasslauf;
            bool wortAnzeigen() override { return anzeigen; }
            bool anzeigen = false;
        } mitAnzeige(flaeche);
        mitAnzeige.anzeigen = wortAnzeigen;
        EXPECT_EQ(fehlerVon([&] { zeichenlauf(def, mitAnzeige); }), kBereich) << wortAnzeigen;
        EXPECT_FALSE(zeichnetEtwas(flaeche.aufrufe())) << wortAnzeigen;
        EXPECT_EQ(mitAnzeige.eingepasst, 0);
    }
}

TEST(Einpasslauf, AbbruchBeimVermessenBeendetDenLauf) {
    Kurvendefinition def = gemesseneKochkurve();
    test::Aufzeichnung flaeche;
    Einpasslauf umgebung(flaeche);
    umgebung.abbrechen = true;
    EXPECT_EQ(zeichenlauf(def, umgebung), Ausgang::Abgebrochen);
    EXPECT_GT(umgebung.bedient, 0);
    EXPECT_EQ(umgebung.eingepasst, 0);
    EXPECT_FALSE(zeichnetEtwas(flaeche.aufrufe()));
}

// What a run of the figure gave: the surface calls, the error and the servings of events.
struct Laufergebnis {
    test::Protokoll aufrufe;
    std::string fehler;
    int bedient = 0;
};

// Fitted runs of the Koch curve with events, with the store of boxes that the window keeps,
// each compared with the run that measures every time.
class GespeicherterKasten : public ::testing::Test {
  protected:
    GespeicherterKasten() { def.Tiefe = 4; }

    // A run of def; with the store, or measuring as a run without one does.
    Laufergebnis laufen(bool mitSpeicher, const std::function<void(int)>& beimBedienen = {}) {
        test::Aufzeichnung flaeche;
        Einpasslauf umgebung(flaeche);
        umgebung.trenner = trenner;
        umgebung.mitEinpassen = mitEinpassen;
        umgebung.beimBedienen = beimBedienen;
        Laufergebnis ergebnis;
        ergebnis.fehler = fehlerVon([&] {
            if (mitSpeicher) {
                zeichenlauf(def, umgebung, kaesten);
            } else {
                zeichenlauf(def, umgebung);
            }
        });
        ergebnis.aufrufe = flaeche.aufrufe();
        ergebnis.bedient = umgebung.bedient;
        return ergebnis;
    }

    // A run with the store that must be the run without one, the same calls and servings.
    void wieOhneSpeicher(const std::function<void(int)>& beimBedienen = {}) {
        const Kurvendefinition vorher = def;
        const Laufergebnis gespeichert = laufen(true, beimBedienen);
        const Kurvendefinition danach = def;
        def = vorher;
        const Laufergebnis gemessen = laufen(false, beimBedienen);
        EXPECT_EQ(def, danach);
        EXPECT_EQ(gespeichert.fehler, gemessen.fehler);
        EXPECT_EQ(gespeichert.aufrufe, gemessen.aufrufe);
        EXPECT_EQ(gespeichert.bedient, gemessen.bedient);
    }

    // The servings of a run that does not measure.
    int bedientOhneMessen() {
        mitEinpassen = false;
        const int bedient = laufen(false).bedient;
        mitEinpassen = true;
        return bedient;
    }

    Kurvendefinition def = gemesseneKochkurve();
    Kastenspeicher kaesten;
    char trenner = '.';
    bool mitEinpassen = true;
};

// The first run measures, the second takes the box and draws the same figure in the same
// place, with the servings of the drawing walk alone.
TEST_F(GespeicherterKasten, ZweiterLaufMisstNicht) {
    wieOhneSpeicher();
    const Laufergebnis gemessen = laufen(false);
    const Laufergebnis zweiter = laufen(true);
    EXPECT_EQ(zweiter.aufrufe, gemessen.aufrufe);
    EXPECT_TRUE(zeichnetEtwas(zweiter.aufrufe));
    EXPECT_EQ(zweiter.bedient, bedientOhneMessen());
    EXPECT_LT(zweiter.bedient, gemessen.bedient);
}

// The curve alone, of steps and turns only, has its box computed: its first run does not
// measure, and draws what the measuring run draws.
TEST_F(GespeicherterKasten, BerechneterKastenMisstNicht) {
    const Laufergebnis gemessen = laufen(false);
    def.Axiom = kochkurve().Axiom;
    const Laufergebnis berechnet = laufen(false);
    EXPECT_EQ(berechnet.fehler, "");
    EXPECT_EQ(berechnet.aufrufe, gemessen.aufrufe);
    EXPECT_EQ(berechnet.bedient, bedientOhneMessen());
    EXPECT_LT(berechnet.bedient, gemessen.bedient);
}

// Another definition is measured, and so is the first one again after it: one box is kept.
TEST_F(GespeicherterKasten, AndereDefinitionWirdGemessen) {
    wieOhneSpeicher();
    def.Laenge = 3;
    def.Winkelzuwachs = 90;
    wieOhneSpeicher();
    def = gemesseneKochkurve();
    def.Tiefe = 4;
    wieOhneSpeicher();
}

// The decimal separator decides how an argument reads: "/.5" turns by a half with ".", and is
// no number with ",", which the measuring walk finds before anything is drawn.
TEST_F(GespeicherterKasten, AnderesDezimaltrennzeichenWirdGemessen) {
    def.GeneratorF = "F+F--F+F/.5";
    wieOhneSpeicher();
    trenner = ',';
    wieOhneSpeicher();
    const Laufergebnis mitKomma = laufen(true);
    EXPECT_EQ(mitKomma.fehler, "'.5' ist kein gültiger Gleitkommawert");
    EXPECT_FALSE(zeichnetEtwas(mitKomma.aufrufe));
}

// A change served while measuring, even one the next serving undoes, gives the walk other
// steps meanwhile: that box is nobody's, and the next run measures again.
TEST_F(GespeicherterKasten, AenderungBeimMessenBleibtUngespeichert) {
    const auto hinUndZurueck = [this](int bedient) {
        if (bedient == 1) def.Laenge = 40;
        if (bedient == 2) def.Laenge = kochkurve().Laenge;
    };
    const int messend = laufen(false).bedient;
    ASSERT_GT(messend - bedientOhneMessen(), 2);
    wieOhneSpeicher(hinUndZurueck);
    wieOhneSpeicher();
    const Laufergebnis dritter = laufen(true);
    EXPECT_EQ(dritter.bedient, bedientOhneMessen());
}

// The stream of a word with argument signs checks them at the word's end first, reading back
// over millions of characters that vanish and serving meanwhile. A change served there comes
// before the fit: the stored box is the figure's before the change, so the run measures after
// all, with a stream of the word as the run began.
TEST_F(GespeicherterKasten, AenderungVorDemEinpassenWirdGemessen) {
    def.Axiom = "X";
    def.GeneratorX = "F+F+F/00" + std::string(std::size_t{8} << 20, 'a');
    def.Tiefe = 3;
    def.Winkelzuwachs = 90;
    wieOhneSpeicher();
    const Laufergebnis zweiter = laufen(true);
    EXPECT_EQ(zweiter.bedient, bedientOhneMessen());
    ASSERT_GE(zweiter.bedient, 1);
    wieOhneSpeicher([this](int bedient) {
        if (bedient == 1) def.Laenge = 40;
    });
}

// A run that fails or is abandoned while measuring keeps nothing: the next one measures again,
// and fails again before it draws.
TEST_F(GespeicherterKasten, FehlerUndAbbruchBleibenUngespeichert) {
    def.Axiom = "F+F+F/3";
    for (int lauf = 0; lauf < 2; ++lauf) {
        const Laufergebnis ergebnis = laufen(true);
        EXPECT_EQ(ergebnis.fehler, kBereich);
        EXPECT_FALSE(zeichnetEtwas(ergebnis.aufrufe));
    }
    def = gemesseneKochkurve();
    test::Aufzeichnung flaeche;
    Einpasslauf abbrechend(flaeche);
    abbrechend.abbrechen = true;
    EXPECT_EQ(zeichenlauf(def, abbrechend, kaesten), Ausgang::Abgebrochen);
    const Laufergebnis danach = laufen(true);
    EXPECT_GT(danach.bedient, bedientOhneMessen());
}

struct Ohnausdehnungsfall {
    const char* name;
    std::string axiom;
    std::int32_t laenge;
};

class OhneAusdehnung : public ::testing::TestWithParam<Ohnausdehnungsfall> {};

// Nothing drawn, or all of it one point: drawn as without fitting.
TEST_P(OhneAusdehnung, UnskaliertGezeichnet) {
    Kurvendefinition def = kochkurve();
    def.Tiefe = 0;
    def.Axiom = GetParam().axiom;
    def.Laenge = GetParam().laenge;
    test::Aufzeichnung eingepasst;
    Flaechenlauf umgebung(eingepasst, '.');
    umgebung.einpassenEinschalten();
    zeichenlauf(def, umgebung);
    EXPECT_TRUE(umgebung.ansicht().identisch());
    test::Aufzeichnung ungepasst;
    Flaechenlauf ohne(ungepasst, '.');
    zeichenlauf(def, ohne);
    EXPECT_EQ(eingepasst.aufrufe(), ungepasst.aufrufe());
}

INSTANTIATE_TEST_SUITE_P(Figuren, OhneAusdehnung,
                         ::testing::Values(Ohnausdehnungsfall{"LeeresWort", "", 10},
                                           Ohnausdehnungsfall{"NurBewegungen", "G+G", 10},
                                           Ohnausdehnungsfall{"LinieDerLaengeNull", "F+F", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A horizontal line has no height: it fills the width.
TEST(Einpassen, LinieFuelltIhreRichtung) {
    Ausdehnung linie;
    linie.aufnehmen(0, 50);
    linie.aufnehmen(100, 50);
    const Ansicht ansicht = eingepasst(linie, 700, 580, 580);
    const long double rand = 0.04L * 580;
    EXPECT_NEAR(static_cast<double>(ansicht.massstab), static_cast<double>((700 - 2 * rand) / 100),
                1e-12);
    EXPECT_NEAR(static_cast<double>(ansicht.massstab * (580 - 50) + ansicht.versatzY), 290, 1e-9);
}

struct Zoomfall {
    const char* name;
    Ansicht ansicht;
    long double faktor;
    long double x;
    long double y;
};

class Zoom : public ::testing::TestWithParam<Zoomfall> {};

// Zooming about a picture point leaves the figure's point there where it is.
TEST_P(Zoom, PunktBleibtStehen) {
    const Zoomfall& fall = GetParam();
    const long double figurX = (fall.x - fall.ansicht.versatzX) / fall.ansicht.massstab;
    const long double figurY = (fall.y - fall.ansicht.versatzY) / fall.ansicht.massstab;
    const Ansicht neu = gezoomt(fall.ansicht, fall.faktor, fall.x, fall.y);
    EXPECT_NEAR(static_cast<double>(neu.massstab * figurX + neu.versatzX),
                static_cast<double>(fall.x), 1e-9);
    EXPECT_NEAR(static_cast<double>(neu.massstab * figurY + neu.versatzY),
                static_cast<double>(fall.y), 1e-9);
    EXPECT_EQ(neu.massstab, fall.ansicht.massstab * fall.faktor);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zoom,
                         ::testing::Values(Zoomfall{"VonDerIdentitaetHinein", {}, 1.25L, 120, 33},
                                           Zoomfall{"HinausAmRand", {3, -40, 17}, 0.8L, 699, 579},
                                           Zoomfall{
                                               "TiefHinein", {1e6L, -3e8L, 2e7L}, 1.25L, 350, 290}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Verschieben, VersatzWaechstUmDenWeg) {
    const Ansicht neu = verschoben({2, 10, 20}, 35, -7);
    EXPECT_EQ(neu, (Ansicht{2, 45, 13}));
}

}  // namespace
}  // namespace zolmira
