#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Testhilfen.h"
#include "engine/Speicherbudget.h"
#include "platform/Fehlerbox.h"
#include "platform/Mauszeiger.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace zolmira {
namespace {

using test::beimNaechstenBedienen;
using test::FensterTest;
using test::gleicheBilder;

// The state of the window between runs.
void imLeerlauf() {
    EXPECT_EQ(mauszeiger(), Mauszeiger::Normal);
    EXPECT_FALSE(Kurven->Bild->isHidden());
    EXPECT_EQ(Kurven->Auswahl, Auswahlrechteck{});
}

struct Laufzustand {
    bool bildVerborgen = false;
    Mauszeiger zeiger = Mauszeiger::Normal;
    int gezeichnet = 0;
};

Laufzustand laufzustand() {
    return {Kurven->Bild->isHidden(), mauszeiger(),
            test::pixelDerFarbe(Kurven->Bild->leinwand(), Kurven->Definition.Zeichenfarbe)};
}

class Zeichenlauf : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        vollesBild = test::referenzbild(Kurven->Definition, 700, 580);
        test::aktivieren(*Kurven);
    }

    Leinwand vollesBild{0, 0};
};

TEST_F(Zeichenlauf, SpeicherAnzeigenZeigtDasWortBevorGezeichnetWird) {
    Kurven->Anzeige->trigger();
    Laufzustand waehrendDerAnzeige;
    boxen.beimWort = [&](const QString&) { waehrendDerAnzeige = laufzustand(); };
    Kurven->Start->trigger();
    ASSERT_EQ(boxen.woerter.size(), 1U);
    EXPECT_EQ(boxen.woerter.front().size(), 448);
    EXPECT_TRUE(boxen.woerter.front().startsWith("F+F--F+F+F+F--F+F"));
    EXPECT_TRUE(waehrendDerAnzeige.bildVerborgen);
    EXPECT_EQ(waehrendDerAnzeige.zeiger, Mauszeiger::Sanduhr);
    EXPECT_EQ(waehrendDerAnzeige.gezeichnet, 0);
    EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), vollesBild));
    imLeerlauf();

    Kurven->Anzeige->trigger();
    Kurven->Start->trigger();
    EXPECT_EQ(boxen.woerter.size(), 1U);
}

struct Abbruchbefehl {
    const char* name;
    std::function<void()> abbrechen;
};

void PrintTo(const Abbruchbefehl& befehl, std::ostream* aus) { *aus << befehl.name; }

class EinBestaetigterAbbruch : public Zeichenlauf,
                               public ::testing::WithParamInterface<Abbruchbefehl> {};

TEST_P(EinBestaetigterAbbruch, HaeltDenLaufAn) {
    const Abbruchbefehl& befehl = GetParam();
    Laufzustand beimAbbruch;
    beimNaechstenBedienen([&] {
        beimAbbruch = laufzustand();
        befehl.abbrechen();
    });
    Kurven->StartClick();
    EXPECT_TRUE(beimAbbruch.bildVerborgen);
    EXPECT_EQ(boxen.texte(), (QStringList{"Programmabbruch", "Das Zeichnen wird abgebrochen!"}));
    EXPECT_EQ(boxen.meldungen.front().titel, "Bestätigen");
    EXPECT_EQ(boxen.meldungen.back().titel, "Warnung");
    EXPECT_TRUE(Kurven->Laeufe.abgebrochen());
    // Stopped after the step it was at; what was drawn stays.
    const int gezeichnet =
        test::pixelDerFarbe(Kurven->Bild->leinwand(), Kurven->Definition.Zeichenfarbe);
    EXPECT_GE(gezeichnet, beimAbbruch.gezeichnet);
    EXPECT_GT(gezeichnet, 0);
    EXPECT_LT(gezeichnet, test::pixelDerFarbe(vollesBild, Kurven->Definition.Zeichenfarbe));
    imLeerlauf();
}

INSTANTIATE_TEST_SUITE_P(
    Zeichenlauf, EinBestaetigterAbbruch,
    ::testing::Values(Abbruchbefehl{"Menue", [] { Kurven->Quit->trigger(); }},
                      Abbruchbefehl{
                          "StrgQ", [] { QTest::keyClick(Kurven, Qt::Key_Q, Qt::ControlModifier); }},
                      Abbruchbefehl{"Esc", [] { QTest::keyClick(Kurven, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zeichenlauf, NeinZumAbbruchLaesstDenLaufWeitergehen) {
    boxen.antwort = [](const Meldung&) { return Knopf::Nein; };
    beimNaechstenBedienen([] { Kurven->QuitClick(); });
    Kurven->StartClick();
    EXPECT_EQ(boxen.texte(), QStringList{"Programmabbruch"});
    EXPECT_FALSE(Kurven->Laeufe.abgebrochen());
    EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), vollesBild));
    imLeerlauf();
}

TEST_F(Zeichenlauf, EinAbbruchImLeerlaufStoertDenNaechstenLaufNicht) {
    QTest::keyClick(Kurven, Qt::Key_Escape);
    EXPECT_EQ(boxen.texte(), (QStringList{"Programmabbruch", "Das Zeichnen wird abgebrochen!"}));
    EXPECT_TRUE(Kurven->Laeufe.abgebrochen());
    Kurven->Bild->neueLeinwand();
    Kurven->StartClick();
    EXPECT_FALSE(Kurven->Laeufe.abgebrochen());
    EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), vollesBild));
}

TEST_F(Zeichenlauf, EinStartWaehrendDesLaufsZeichnetErstInnenDannAussenZuEnde) {
    Laufzustand vorher;
    Laufzustand nachher;
    Leinwand innenGezeichnet(0, 0);
    beimNaechstenBedienen([&] {
        vorher = laufzustand();
        QTest::keyClick(Kurven, Qt::Key_S, Qt::ControlModifier);
        nachher = laufzustand();
        innenGezeichnet = Kurven->Bild->leinwand();
    });
    Kurven->StartClick();
    EXPECT_TRUE(vorher.bildVerborgen);
    EXPECT_LT(vorher.gezeichnet, test::pixelDerFarbe(vollesBild, Kurven->Definition.Zeichenfarbe));
    // The inner run drew the whole curve and left the window idle for the outer run.
    EXPECT_TRUE(gleicheBilder(innenGezeichnet, vollesBild));
    EXPECT_FALSE(nachher.bildVerborgen);
    EXPECT_EQ(nachher.zeiger, Mauszeiger::Normal);
    EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), vollesBild));
    imLeerlauf();
    EXPECT_TRUE(boxen.meldungen.empty());
}

TEST_F(Zeichenlauf, EinAbbruchImInnerenLaufHaeltAuchDenAeusseren) {
    beimNaechstenBedienen([] {
        beimNaechstenBedienen([] { Kurven->QuitClick(); });
        Kurven->StartClick();
    });
    Kurven->StartClick();
    EXPECT_EQ(boxen.texte(), (QStringList{"Programmabbruch", "Das Zeichnen wird abgebrochen!"}));
    EXPECT_TRUE(Kurven->Laeufe.abgebrochen());
    EXPECT_LT(test::pixelDerFarbe(Kurven->Bild->leinwand(), Kurven->Definition.Zeichenfarbe),
              test::pixelDerFarbe(vollesBild, Kurven->Definition.Zeichenfarbe));
    imLeerlauf();
}

TEST_F(Zeichenlauf, EineGroessenaenderungWaehrendDesLaufsErsetztDasBild) {
    int innereLaeufe = 0;
    beimNaechstenBedienen([&] {
        boxen.beimWort = [&](const QString&) { ++innereLaeufe; };
        Kurven->Anzeige->setChecked(true);
        Kurven->resize(500, 400 + Kurven->menuBar()->height());
        Kurven->Anzeige->setChecked(false);
    });
    Kurven->StartClick();
    EXPECT_EQ(innereLaeufe, 1);
    EXPECT_EQ(Kurven->clientBreite(), 500);
    EXPECT_EQ(Kurven->clientHoehe(), 400);
    // The outer run drew the rest of its word onto the new picture, over the inner run's.
    EXPECT_TRUE(
        gleicheBilder(Kurven->Bild->leinwand(), test::referenzbild(Kurven->Definition, 500, 400)));
    imLeerlauf();
}

TEST_F(Zeichenlauf, EinFehlgeschlagenerLaufMeldetSichUndHinterlaesstLeerlauf) {
    Kurven->Definition.Axiom = "F/3";
    Kurven->Definition.Tiefe = 0;
    const Kurvendefinition vorher = Kurven->Definition;
    Kurven->Start->trigger();
    ASSERT_EQ(boxen.meldungen.size(), 1U);
    const Meldung& box = boxen.meldungen.front();
    EXPECT_EQ(box.text, "Fehler bei Bereichsprüfung.");
    EXPECT_EQ(box.titel, anwendungstitel());
    EXPECT_EQ(box.symbol, Symbol::Stopp);
    EXPECT_EQ(box.knoepfe, std::vector{Knopf::OK});
    EXPECT_EQ(Kurven->Definition, vorher);
    // The F before the failing character is drawn.
    EXPECT_GT(test::pixelDerFarbe(Kurven->Bild->leinwand(), vorher.Zeichenfarbe), 0);
    imLeerlauf();
}

// The run draws the definition as it is and leaves it so: values beyond the parameter dialog's
// ranges are not clamped, and the dialog's fields, which still show the start-up figure, are
// not taken over while the run serves events (after its 40th pass).
TEST_F(Zeichenlauf, EinLaufLaesstDieDefinitionWieSieWar) {
    Kurven->Definition.Axiom = "F";
    Kurven->Definition.GeneratorF = "F";
    Kurven->Definition.Tiefe = 45;
    Kurven->Definition.Laenge = 150;
    Kurven->Definition.XStart = -5;
    Kurven->Definition.Richtung = 400;
    const Kurvendefinition vorher = Kurven->Definition;
    Kurven->StartClick();
    EXPECT_TRUE(boxen.meldungen.empty());
    EXPECT_EQ(Kurven->Definition, vorher);
    EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), test::referenzbild(vorher, 700, 580)));
    imLeerlauf();
}

// A word of millions of characters takes seconds to convert for the display: the window
// serves events between its pieces, before the box opens.
TEST_F(Zeichenlauf, DieAnzeigeEinesGrossenWortesBedientSchonBeimUmwandeln) {
    Kurven->Definition.Axiom = std::string((std::size_t{1} << 22) + 1, '+');
    Kurven->Definition.Tiefe = 0;
    Kurven->Anzeige->setChecked(true);
    std::optional<std::size_t> angezeigtBeimBedienen;
    beimNaechstenBedienen([&] { angezeigtBeimBedienen = boxen.woerter.size(); });
    Kurven->StartClick();
    EXPECT_EQ(angezeigtBeimBedienen, 0U);
    ASSERT_EQ(boxen.woerter.size(), 1U);
    EXPECT_EQ(boxen.woerter.front().size(), Kurven->Definition.Axiom.size());
    imLeerlauf();
}

// With "Speicher anzeigen" the run keeps the word in memory; without, it needs none.
TEST_F(Zeichenlauf, ZuWenigSpeicherEndetAlsFehlerbox) {
    const SpeicherbudgetSetzen knapp(4096);
    Kurven->Definition.Tiefe = 6;
    Kurven->Anzeige->setChecked(true);
    Kurven->StartClick();
    EXPECT_EQ(boxen.texte(), QStringList{"Zu wenig Arbeitsspeicher."});
    imLeerlauf();
}

// The word of 448 symbols fits the budget, its copies for the display do not.
TEST_F(Zeichenlauf, EinWortZuGrossFuerDieAnzeigeEndetAlsFehlerbox) {
    const SpeicherbudgetSetzen knapp(2000);
    Kurven->Anzeige->setChecked(true);
    Kurven->StartClick();
    EXPECT_TRUE(boxen.woerter.empty());
    EXPECT_EQ(boxen.texte(), QStringList{"Zu wenig Arbeitsspeicher."});
    imLeerlauf();
}

TEST_F(Zeichenlauf, EinBestaetigtesEndeWaehrendDesLaufsWirktErstNachDemLauf) {
    bool laufFertig = false;
    QTimer::singleShot(0, [&] {
        beimNaechstenBedienen([] { Kurven->close(); });
        Kurven->StartClick();
        laufFertig = gleicheBilder(Kurven->Bild->leinwand(), vollesBild);
    });
    bool notausgang = false;
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&notausgang] {
        notausgang = true;
        QCoreApplication::quit();
    });
    notbremse.start(30000);
    QApplication::exec();
    EXPECT_FALSE(notausgang);
    EXPECT_TRUE(laufFertig);
    EXPECT_EQ(boxen.texte(), (QStringList{"Willst du aufhören?", "Eldrovan verabschiedet sich!"}));
    EXPECT_FALSE(Kurven->isVisible());
    imLeerlauf();
}

// Dragging the frame during a run: the window system sends a size notification that each
// serving delivers, the inner runs' servings included.
TEST_F(Zeichenlauf, ZehntausendGroessenaenderungenWaehrendEinesLaufs) {
    Kurven->ereignisbedienung().abstandSetzen(std::chrono::milliseconds{0});
    constexpr int Anzahl = 10000;
    int groessenaenderungen = 0;
    const char stapelboden = 0;
    std::ptrdiff_t tiefsterStapel = 0;
    std::function<void()> ziehen = [&] {
        if (groessenaenderungen == Anzahl) return;
        ++groessenaenderungen;
        const char hier = 0;
        tiefsterStapel = std::max(tiefsterStapel, &stapelboden - &hier);
        QTimer::singleShot(0, qApp, ziehen);
        Kurven->resize(160 + groessenaenderungen % 2 * 10, 120 + Kurven->menuBar()->height());
    };
    beimNaechstenBedienen(ziehen);
    Kurven->StartClick();
    EXPECT_EQ(groessenaenderungen, Anzahl);
    // Runs do not nest with every notification.
    EXPECT_LT(tiefsterStapel, 256 * 1024);
    EXPECT_TRUE(
        gleicheBilder(Kurven->Bild->leinwand(), test::referenzbild(Kurven->Definition, 160, 120)));
    EXPECT_TRUE(boxen.meldungen.empty());
    EXPECT_FALSE(Kurven->Laeufe.abgebrochen());
    imLeerlauf();
}

// A start inside the inner run restarts that run; an abort given afterwards in the same
// serving stops everything, a start given after an abort draws the picture all the same.
struct Neustartfall {
    const char* name;
    std::vector<void (TKurven::*)()> befehle;
    QStringList boxen;
    bool abbruch;
    std::size_t woerter;
};

void PrintTo(const Neustartfall& fall, std::ostream* aus) { *aus << fall.name; }

class EinStartImInnerenLauf : public Zeichenlauf,
                              public ::testing::WithParamInterface<Neustartfall> {};

TEST_P(EinStartImInnerenLauf, BeginntIhnNeu) {
    const Neustartfall& fall = GetParam();
    Kurven->Anzeige->setChecked(true);
    beimNaechstenBedienen([&] {
        beimNaechstenBedienen([&] {
            for (const auto befehl : fall.befehle) (Kurven->*befehl)();
        });
        Kurven->StartClick();
    });
    Kurven->StartClick();
    EXPECT_EQ(boxen.texte(), fall.boxen);
    EXPECT_EQ(Kurven->Laeufe.abgebrochen(), fall.abbruch);
    // The outer run's word, the inner run's and, restarted, the inner run's again.
    EXPECT_EQ(boxen.woerter.size(), fall.woerter);
    if (!fall.abbruch) {
        EXPECT_TRUE(gleicheBilder(Kurven->Bild->leinwand(), vollesBild));
    }
    imLeerlauf();
}

INSTANTIATE_TEST_SUITE_P(
    Zeichenlauf, EinStartImInnerenLauf,
    ::testing::Values(Neustartfall{"Start", {&TKurven::StartClick}, {}, false, 3},
                      Neustartfall{"StartDannAbbruch",
                                   {&TKurven::StartClick, &TKurven::QuitClick},
                                   {"Programmabbruch", "Das Zeichnen wird abgebrochen!"},
                                   true,
                                   2},
                      Neustartfall{"AbbruchDannStart",
                                   {&TKurven::QuitClick, &TKurven::StartClick},
                                   {"Programmabbruch", "Das Zeichnen wird abgebrochen!"},
                                   false,
                                   3}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without fixed serving points for a long time still serve events and can be aborted:
// a word of 32 million symbols whose steps all stand at odd positions walks for seconds
// (its like of 500 million for over a minute); a word of 100,000 symbols that stays as it is
// would not serve before the drawing began (depth 39 has no 40th pass; with the word shown
// it is rewritten in memory before it is walked).
struct Langlauffall {
    const char* name;
    // The axiom: the piece repeated so many times.
    std::string stueck;
    std::size_t wiederholungen;
    std::int32_t tiefe;
    bool zeichnetSchon;
    bool wortAnzeigen = false;
};

void PrintTo(const Langlauffall& fall, std::ostream* aus) { *aus << fall.name; }

class LangeLaeufeOhneFestePunkte : public Zeichenlauf,
                                   public ::testing::WithParamInterface<Langlauffall> {};

TEST_P(LangeLaeufeOhneFestePunkte, LassenSichAbbrechen) {
    const Langlauffall& fall = GetParam();
    Kurven->Definition = Kurvendefinition{};
    for (std::size_t i = 0; i < fall.wiederholungen; ++i) Kurven->Definition.Axiom += fall.stueck;
    Kurven->Definition.GeneratorF = "F";
    Kurven->Definition.Tiefe = fall.tiefe;
    Kurven->Definition.Laenge = 1;
    Kurven->Definition.XStart = 350;
    Kurven->Definition.YStart = 290;
    Kurven->Definition.Winkelzuwachs = 180;
    Kurven->Anzeige->setChecked(fall.wortAnzeigen);
    Laufzustand beimAbbruch;
    beimNaechstenBedienen([&] {
        beimAbbruch = laufzustand();
        Kurven->QuitClick();
    });
    Kurven->StartClick();
    EXPECT_TRUE(beimAbbruch.bildVerborgen);
    EXPECT_EQ(beimAbbruch.gezeichnet > 0, fall.zeichnetSchon);
    EXPECT_EQ(boxen.texte(), (QStringList{"Programmabbruch", "Das Zeichnen wird abgebrochen!"}));
    EXPECT_TRUE(Kurven->Laeufe.abgebrochen());
    imLeerlauf();
}

INSTANTIATE_TEST_SUITE_P(
    Zeichenlauf, LangeLaeufeOhneFestePunkte,
    ::testing::Values(Langlauffall{"BeimZeichnen", "F+", std::size_t{1} << 24, 0, true},
                      Langlauffall{"BeimErsetzen", "F", 100000, 39, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
