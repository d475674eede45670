#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "Aufzeichnung.h"
#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

using test::Protokoll;

TEST(BildLoeschen, FuelltDieGanzeFlaecheMitDemHintergrund) {
    test::Aufzeichnung flaeche;
    flaeche.breiteWert = 640;
    flaeche.hoeheWert = 480;
    flaeche.kipphoeheWert = 500;  // not the image's height
    bildLoeschen(flaeche, 0x00FF00);
    EXPECT_EQ(flaeche.aufrufe(), (Protokoll{"Brush(00FF00)", "FillRect(0,0,640,480)"}));
}

// The window around a run: its hooks write into the same protocol as the surface, so the
// protocol shows the order of everything.
class Protokollumgebung : public Laufumgebung {
  public:
    Protokoll protokoll;
    test::Aufzeichnung bild{protokoll};
    Zeichenflaeche* aktuellesBild = &bild;
    bool wortAnzeigenGesetzt = false;
    std::optional<std::string> gezeigtesWort;
    bool abbruchGesetzt = false;
    std::function<void()> beimBedienen;
    // Runs inside the word display, which serves events while it is open.
    std::function<void()> beimWortZeigen;

    Zeichenflaeche& flaeche() override { return *aktuellesBild; }
    void auswahlZuruecksetzen() override { protokoll.push_back("auswahlZuruecksetzen"); }
    void abbruchLoeschen() override {
        protokoll.push_back("abbruchLoeschen");
        abbruchGesetzt = false;
    }
    void beschaeftigtAnzeigen() override { protokoll.push_back("beschaeftigtAnzeigen"); }
    void leerlaufHerstellen() override { protokoll.push_back("leerlaufHerstellen"); }
    bool wortAnzeigen() override { return wortAnzeigenGesetzt; }
    void wortZeigen(const std::string& wort) override {
        protokoll.push_back("wortZeigen(" + std::to_string(wort.size()) + ")");
        gezeigtesWort = wort;
        if (beimWortZeigen) beimWortZeigen();
    }
    void ereignisseBedienen() override {
        protokoll.push_back("ereignisseBedienen");
        if (beimBedienen) beimBedienen();
    }
    bool abbruch() override { return abbruchGesetzt; }
};

// What every run does before it rewrites, for the start-up colours on 700 x 580.
const Protokoll kVorbereitung = {"auswahlZuruecksetzen", "Brush(FFFFFF)",   "FillRect(0,0,700,580)",
                                 "Pen(008000)",          "abbruchLoeschen", "beschaeftigtAnzeigen"};

class Zeichenlauf : public ::testing::Test {
  protected:
    Zeichenlauf() { startwerteSetzen(def, 700, 580); }

    // Runs; returns the error text, empty when there was none.
    std::string laufen() {
        try {
            ausgang = zeichenlauf(def, umgebung);
        } catch (const Fehler& fehler) {
            return fehler.what();
        }
        return "";
    }

    Protokoll anfang(std::size_t anzahl) const {
        const Protokoll& p = umgebung.protokoll;
        return Protokoll(p.begin(), p.begin() + std::min(anzahl, p.size()));
    }

    long anzahl(const std::string& eintrag) const {
        return std::count(umgebung.protokoll.begin(), umgebung.protokoll.end(), eintrag);
    }

    long linien() const {
        return std::count_if(umgebung.protokoll.begin(), umgebung.protokoll.end(),
                             [](const std::string& e) { return e.starts_with("LineTo"); });
    }

    Kurvendefinition def;
    Protokollumgebung umgebung;
    Ausgang ausgang = Ausgang::Fertig;
};

TEST_F(Zeichenlauf, VollstaendigerLauf) {
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(ausgang, Ausgang::Fertig);
    EXPECT_EQ(anfang(kVorbereitung.size()), kVorbereitung);
    EXPECT_EQ(umgebung.protokoll[kVorbereitung.size()], "MoveTo(175,194)");
    EXPECT_EQ(umgebung.protokoll.back(), "leerlaufHerstellen");
    EXPECT_EQ(anzahl("leerlaufHerstellen"), 1);
    EXPECT_EQ(linien(), 448 * 3 / 7);  // one line per F of the word after three passes
    EXPECT_FALSE(umgebung.gezeigtesWort.has_value());
}

TEST_F(Zeichenlauf, WortanzeigeVorDemZeichnen) {
    umgebung.wortAnzeigenGesetzt = true;
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(umgebung.protokoll[kVorbereitung.size()], "wortZeigen(448)");
    EXPECT_EQ(umgebung.protokoll[kVorbereitung.size() + 1], "MoveTo(175,194)");

    std::string wort = def.Axiom;
    Laufsteuerung ohneFenster;
    ersetzen(def, wort, ohneFenster);
    EXPECT_EQ(umgebung.gezeigtesWort, wort);
}

TEST_F(Zeichenlauf, LeeresAxiomLoeschtNurDasBild) {
    def.Axiom.clear();
    umgebung.wortAnzeigenGesetzt = true;
    EXPECT_EQ(laufen(), "");
    Protokoll erwartet = kVorbereitung;
    erwartet.push_back("wortZeigen(0)");
    erwartet.push_back("leerlaufHerstellen");
    EXPECT_EQ(umgebung.protokoll, erwartet);
}

TEST_F(Zeichenlauf, AbbruchAusDemLeerlaufStoertNicht) {
    umgebung.abbruchGesetzt = true;
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(ausgang, Ausgang::Fertig);
    EXPECT_EQ(linien(), 192);
}

TEST_F(Zeichenlauf, AbbruchBeimErsetzen) {
    def.Axiom = "F";
    def.GeneratorF = "F";
    def.Tiefe = 50;
    umgebung.beimBedienen = [&] { umgebung.abbruchGesetzt = true; };
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(ausgang, Ausgang::Abgebrochen);
    Protokoll erwartet = kVorbereitung;
    erwartet.push_back("ereignisseBedienen");  // after pass 40; nothing drawn, idle left alone
    EXPECT_EQ(umgebung.protokoll, erwartet);
}

TEST_F(Zeichenlauf, AbbruchBeimZeichnen) {
    def.Axiom = std::string(50, 'F');
    def.Tiefe = 0;
    umgebung.wortAnzeigenGesetzt = true;
    umgebung.beimBedienen = [&] { umgebung.abbruchGesetzt = true; };
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(linien(), 40);
    EXPECT_EQ(umgebung.protokoll.back(), "ereignisseBedienen");
    EXPECT_EQ(anzahl("leerlaufHerstellen"), 0);
    EXPECT_EQ(anzahl("wortZeigen(50)"), 1);
}

struct Fehlerfall {
    const char* name;
    std::string axiom;
    std::int32_t tiefe;
    std::size_t budget;
    std::string fehler;
    long linien;  // drawn before the failure
    bool wortAnzeigen = false;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class GescheiterterLauf : public Zeichenlauf, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(GescheiterterLauf, LeerlaufDannFehler) {
    const Fehlerfall& fall = GetParam();
    def.Axiom = fall.axiom;
    def.Tiefe = fall.tiefe;
    umgebung.wortAnzeigenGesetzt = fall.wortAnzeigen;
    SpeicherbudgetSetzen budget(fall.budget);
    EXPECT_EQ(laufen(), fall.fehler);
    EXPECT_EQ(anfang(kVorbereitung.size()), kVorbereitung);
    EXPECT_EQ(umgebung.protokoll.back(), "leerlaufHerstellen");
    EXPECT_EQ(anzahl("leerlaufHerstellen"), 1);
    EXPECT_EQ(linien(), fall.linien);
}

INSTANTIATE_TEST_SUITE_P(
    Fehler, GescheiterterLauf,
    ::testing::Values(Fehlerfall{"ArgumentFehltBeimZeichnen", "F/3", 0, speicherbudget(),
                                 "Fehler bei Bereichsprüfung", 1},
                      Fehlerfall{"ArgumentFehltBeimErsetzen", "F/3", 1, speicherbudget(),
                                 "Fehler bei Bereichsprüfung", 0},
                      Fehlerfall{"KeinGleitkommawert", "FF<abF", 0, speicherbudget(),
                                 "'ab' ist kein gültiger Gleitkommawert", 2},
                      // The display needs the word in memory.
                      Fehlerfall{"ZuWenigSpeicherFuerDasWort", "F--F--F", 3, 500,
                                 "Zu wenig Arbeitsspeicher", 0, true},
                      Fehlerfall{"ZuWenigSpeicherFuerDenStapel", std::string(100'000, '[') + "F", 0,
                                 200'000, "Zu wenig Arbeitsspeicher", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the display the word is rewritten while it is walked and never kept: a word that
// the budget could not hold is drawn all the same.
TEST_F(Zeichenlauf, OhneAnzeigeHaeltDerLaufDasWortNicht) {
    def.Tiefe = 3;
    const SpeicherbudgetSetzen budget(500);
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(ausgang, Ausgang::Fertig);
    EXPECT_EQ(linien(), 448 * 3 / 7);
}

// A resize served during the run replaces the surface: the rest of the word goes to the new
// one, converted with its flip height.
TEST_F(Zeichenlauf, FragtFuerJedeOperationNachDerFlaeche) {
    def.Axiom = std::string(45, 'G');
    def.Tiefe = 0;
    def.XStart = 100;
    def.YStart = 100;
    test::Aufzeichnung neuesBild;
    neuesBild.kipphoeheWert = 1000;
    umgebung.beimBedienen = [&] { umgebung.aktuellesBild = &neuesBild; };
    EXPECT_EQ(laufen(), "");
    EXPECT_EQ(anzahl("MoveTo(500,480)"), 1);  // the end of step 40 on the first surface
    ASSERT_EQ(neuesBild.aufrufe().size(), 10u);
    EXPECT_EQ(neuesBild.aufrufe()[0], "MoveTo(500,900)");
    EXPECT_EQ(neuesBild.aufrufe()[1], "MoveTo(510,900)");
    EXPECT_EQ(neuesBild.aufrufe().back(), "MoveTo(550,900)");
}

// A run started inside a served event (a nested command) draws its own word completely; the
// outer run then goes on with its own word and its own state.
TEST_F(Zeichenlauf, InnererLaufUnterbrichtDenAeusseren) {
    def.Axiom = std::string(45, 'F');
    def.Tiefe = 0;
    def.XStart = 100;
    def.YStart = 100;
    Kurvendefinition innen = def;
    innen.Axiom = "F";
    innen.Richtung = 90;
    bool innerGelaufen = false;
    umgebung.beimBedienen = [&] {
        if (innerGelaufen) return;
        innerGelaufen = true;
        zeichenlauf(innen, umgebung);
    };
    EXPECT_EQ(laufen(), "");
    const Protokoll& p = umgebung.protokoll;
    const auto innererAnfang = std::find(p.begin() + 1, p.end(), "auswahlZuruecksetzen");
    ASSERT_NE(innererAnfang, p.end());
    EXPECT_EQ(*(innererAnfang - 1), "ereignisseBedienen");
    EXPECT_EQ(*(innererAnfang + 6), "MoveTo(100,480)");
    EXPECT_EQ(*(innererAnfang + 7), "LineTo(100,470)");
    EXPECT_EQ(*(innererAnfang + 8), "leerlaufHerstellen");
    EXPECT_EQ(*(innererAnfang + 9), "MoveTo(500,480)");
    EXPECT_EQ(p.back(), "leerlaufHerstellen");
    EXPECT_EQ(linien(), 46);
}

// A run started while another one waits in a serving or in the word display gets only what
// the waiting run leaves of the memory budget; once that run has ended, all of it again.
struct Wartefall {
    const char* name;
    std::int32_t tiefe;
    bool wortAnzeigen;
};

void PrintTo(const Wartefall& fall, std::ostream* aus) { *aus << fall.name; }

class InnererLauf : public Zeichenlauf, public ::testing::WithParamInterface<Wartefall> {};

TEST_P(InnererLauf, TeiltDasBudgetMitDemWartenden) {
    const Wartefall& fall = GetParam();
    const SpeicherbudgetSetzen budget(10000);
    Kurvendefinition innen = def;
    innen.Axiom = std::string(3000, 'G');
    innen.GeneratorG = "G";
    // From the 40th pass on the word is kept in memory: its first pass needs 6000 bytes.
    innen.Tiefe = 40;
    def.Axiom = std::string(5000, 'F');
    def.GeneratorF = "F";
    def.Tiefe = fall.tiefe;
    umgebung.wortAnzeigenGesetzt = fall.wortAnzeigen;
    std::optional<std::string> innerFehler;
    std::function<void()> innererLauf = [&] {
        if (innerFehler) return;
        try {
            zeichenlauf(innen, umgebung);
            innerFehler = "";
        } catch (const Fehler& fehler) {
            innerFehler = fehler.what();
        }
    };
    (fall.wortAnzeigen ? umgebung.beimWortZeigen : umgebung.beimBedienen) = innererLauf;
    EXPECT_EQ(laufen(), "");
    umgebung.beimBedienen = nullptr;
    umgebung.beimWortZeigen = nullptr;
    EXPECT_EQ(innerFehler, "Zu wenig Arbeitsspeicher");
    umgebung.wortAnzeigenGesetzt = false;
    Ausgang alleine = Ausgang::Abgebrochen;
    EXPECT_NO_THROW(alleine = zeichenlauf(innen, umgebung));
    EXPECT_EQ(alleine, Ausgang::Fertig);
}

INSTANTIATE_TEST_SUITE_P(Zeichenlauf, InnererLauf,
                         ::testing::Values(Wartefall{"BeimZeichnen", 0, false},
                                           Wartefall{"BeimErsetzen", 40, false},
                                           Wartefall{"InDerAnzeige", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
