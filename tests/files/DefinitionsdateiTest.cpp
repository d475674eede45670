#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Testordner.h"
#include "engine/Fehler.h"
#include "engine/Kurvendefinition.h"
#include "engine/Speicherbudget.h"
#include "files/Dateizugriff.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;

// The start-up snowflake as the writer must put it on disk: 55 bytes.
constexpr const char* kSchneeflockendatei =
    "F--F--F\r\n\r\n\r\nF+F--F+F\r\n\r\n\r\n\r\n\r\n175\r\n386\r\n3\r\n10\r\n0\r\n60\r\n";

using test::DateiTest;
using test::fehlertextVon;

// ---------------------------------------------------------------------------------------
// Writing

class Schreiben : public DateiTest {};

TEST_F(Schreiben, StartdefinitionByteGenau) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen{"alter Inhalt"};
    definitionSchreiben(pfad("flocke.txt"), def, defZeilen);

    EXPECT_EQ(bytesHolen(pfad("flocke.txt")), kSchneeflockendatei);
    EXPECT_EQ(fs::file_size(pfad("flocke.txt")), 55U);
    EXPECT_EQ(defZeilen, zeilenTrennen(kSchneeflockendatei));
}

TEST_F(Schreiben, LeertEineVorhandeneLaengereDatei) {
    bytesAblegen(pfad("alt.txt"), std::string(1000, 'x'));
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    definitionSchreiben(pfad("alt.txt"), def, defZeilen);
    EXPECT_EQ(bytesHolen(pfad("alt.txt")), kSchneeflockendatei);
}

TEST_F(Schreiben, ZahlenDezimalOhneFuehrendeNullenUndPlus) {
    Kurvendefinition def;
    def.XStart = INT32_MIN;
    def.YStart = INT32_MAX;
    def.Tiefe = -1;
    def.Laenge = 150;
    def.Richtung = 0;
    def.Winkelzuwachs = -90;
    Zeilen defZeilen;
    definitionSchreiben(pfad("zahlen.txt"), def, defZeilen);
    EXPECT_EQ(bytesHolen(pfad("zahlen.txt")),
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "-2147483648\r\n2147483647\r\n-1\r\n150\r\n0\r\n-90\r\n");
}

struct Schreibfehlerfall {
    const char* name;
    std::string ziel;     // below the test's folder unless absolute
    std::string meldung;  // %s stands for the full path
};

TEST_F(Schreiben, FehlertexteMitVollemPfad) {
    fs::create_directory(pfad("Ordner"));
    bytesAblegen(pfad("Datei"), "x");
    const Schreibfehlerfall faelle[] = {
        {"fehlender Ordner", "fehlt/neu.txt", "Das System kann den angegebenen Pfad nicht finden"},
        {"Datei statt Ordner", "Datei/neu.txt",
         "Das System kann den angegebenen Pfad nicht finden"},
        {"Ziel ist ein Ordner", "Ordner", "Der angegebene Name bezeichnet einen Ordner"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Kurvendefinition def;
        Zeilen defZeilen;
        EXPECT_EQ(fehlertextVon([&] { definitionSchreiben(pfad(fall.ziel), def, defZeilen); }),
                  "Datei \"" + pfad(fall.ziel).string() + "\" kann nicht erstellt werden. " +
                      fall.meldung);
    }
    EXPECT_FALSE(fs::exists(pfad("fehlt")));
}

TEST_F(Schreiben, SchreibgeschuetzteDatei) {
    bytesAblegen(pfad("fest.txt"), "alt");
    fs::permissions(pfad("fest.txt"), fs::perms::owner_read);
    const auto meldung = alsGewoehnlicherNutzer([&] {
        Kurvendefinition def;
        Zeilen defZeilen;
        return fehlertextVon([&] { definitionSchreiben(pfad("fest.txt"), def, defZeilen); });
    });
    if (!meldung) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    EXPECT_EQ(*meldung, "Datei \"" + pfad("fest.txt").string() +
                            "\" kann nicht erstellt werden. Zugriff verweigert");
    EXPECT_EQ(bytesHolen(pfad("fest.txt")), "alt");
}

TEST_F(Schreiben, VolleFestplatteIstStreamSchreibfehler) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "kein /dev/full";
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    EXPECT_EQ(fehlertextVon([&] { definitionSchreiben("/dev/full", def, defZeilen); }),
              "Stream-Schreibfehler");
}

// Files in the folder besides those named: a temporary file that was left behind.
std::vector<std::string> dateinamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

using test::Groessengrenze;

TEST_F(Schreiben, AbbruchMittendrinLaesstDieAlteDateiUnversehrt) {
    const std::string alt = "alte Definition, die bleiben muss\r\n";
    bytesAblegen(pfad("Baum.txt"), alt);
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    std::string meldung;
    {
        Groessengrenze voll(20);
        meldung = fehlertextVon([&] { definitionSchreiben(pfad("Baum.txt"), def, defZeilen); });
    }
    EXPECT_EQ(meldung, "Stream-Schreibfehler");
    EXPECT_EQ(bytesHolen(pfad("Baum.txt")), alt);
    EXPECT_EQ(dateinamen(ordner_), std::vector<std::string>{"Baum.txt"});
}

TEST_F(Schreiben, NeueDateiErsetztDieAlteMitIhrenRechten) {
    bytesAblegen(pfad("Baum.txt"), "alt");
    fs::permissions(pfad("Baum.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    definitionSchreiben(pfad("Baum.txt"), def, defZeilen);
    EXPECT_EQ(bytesHolen(pfad("Baum.txt")), kSchneeflockendatei);
    EXPECT_EQ(fs::status(pfad("Baum.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dateinamen(ordner_), std::vector<std::string>{"Baum.txt"});
}

TEST_F(Schreiben, EinVerweisBleibtUndSeineDateiBekommtDenInhalt) {
    fs::create_directory(pfad("echt"));
    bytesAblegen(pfad("echt/Baum.txt"), "alt");
    fs::create_symlink("echt/Baum.txt", pfad("Verweis.txt"));
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    definitionSchreiben(pfad("Verweis.txt"), def, defZeilen);
    EXPECT_TRUE(fs::is_symlink(pfad("Verweis.txt")));
    EXPECT_EQ(bytesHolen(pfad("echt/Baum.txt")), kSchneeflockendatei);
    EXPECT_EQ(dateinamen(pfad("echt")), std::vector<std::string>{"Baum.txt"});
}

// ---------------------------------------------------------------------------------------
// Reading and taking over

class Lesen : public DateiTest {};

Kurvendefinition mitWorten(std::string axiom, std::string g, std::string e, std::string f,
                           std::string x, std::string y, std::string w, std::string z) {
    Kurvendefinition def;
    def.Axiom = std::move(axiom);
    def.GeneratorG = std::move(g);
    def.GeneratorE = std::move(e);
    def.GeneratorF = std::move(f);
    def.GeneratorX = std::move(x);
    def.GeneratorY = std::move(y);
    def.GeneratorW = std::move(w);
    def.GeneratorZ = std::move(z);
    return def;
}

Kurvendefinition mitZahlen(Kurvendefinition def, std::int32_t xStart, std::int32_t yStart,
                           std::int32_t tiefe, std::int32_t laenge, std::int32_t richtung,
                           std::int32_t winkelzuwachs) {
    def.XStart = xStart;
    def.YStart = yStart;
    def.Tiefe = tiefe;
    def.Laenge = laenge;
    def.Richtung = richtung;
    def.Winkelzuwachs = winkelzuwachs;
    return def;
}

TEST_F(Lesen, HinUndZurueckGibtDieVierzehnWerte) {
    const struct {
        const char* name;
        Kurvendefinition def;
    } faelle[] = {
        {"Schneeflocke", mitZahlen(mitWorten("F--F--F", "", "", "F+F--F+F", "", "", "", ""), 175,
                                   386, 3, 10, 0, 60)},
        {"Leerzeichen an den Wortenden",
         mitZahlen(mitWorten(" F", "G ", "  ", " E E ", "X\t", "\tY", "W", "Z "), 1, 2, 3, 4, 5,
                   6)},
        {"Bytes ueber 127",
         mitZahlen(mitWorten("\xC4\xD6\xDC", "\x80\x81\xFF", "\xEF\xBB\xBF", "\xA0", "\x9F",
                             "\xE4\xF6\xFC\xDF", "[\xB5]", "\x7F"),
                   -1, -2, -3, -4, -5, -6)},
        {"Zahlengrenzen", mitZahlen(mitWorten("", "", "", "", "", "", "", ""), INT32_MIN, INT32_MAX,
                                    INT32_MAX, INT32_MIN, 0, -360)},
        {"Werte ausserhalb des Dialogs",
         mitZahlen(mitWorten("F", "", "", "FF", "", "", "", ""), -5000, 99999, 40, 150, 720, -45)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeilen defZeilen;
        definitionSchreiben(pfad("rund.txt"), fall.def, defZeilen);

        Zeilen gelesen{"alter Inhalt"};
        definitionLesen(pfad("rund.txt"), gelesen);
        ASSERT_TRUE(groesseStimmt(gelesen));

        Kurvendefinition ziel;
        ziel.Hintergrundfarbe = 0x123456;
        ziel.Zeichenfarbe = 0xABCDEF;
        ziel.Blaetter = true;
        zeilenInDefinition(gelesen, ziel);

        Kurvendefinition erwartet = fall.def;
        erwartet.Hintergrundfarbe = 0x123456;
        erwartet.Zeichenfarbe = 0xABCDEF;
        erwartet.Blaetter = true;
        EXPECT_EQ(ziel, erwartet);
    }
}

TEST_F(Lesen, TeilweiseUebernahmeBisZurErstenFalschenZahl) {
    bytesAblegen(pfad("drei.txt"),
                 "A\r\nG\r\nE\r\nF\r\nX\r\nY\r\nW\r\nZ\r\n11\r\n-22\r\ndrei\r\n44\r\n55\r\n66\r\n");
    Zeilen defZeilen;
    definitionLesen(pfad("drei.txt"), defZeilen);
    ASSERT_TRUE(groesseStimmt(defZeilen));

    Kurvendefinition def =
        mitZahlen(mitWorten("a", "g", "e", "f", "x", "y", "w", "z"), 1, 2, 3, 4, 5, 6);
    def.Zeichenfarbe = 0x0000FF;
    const std::string meldung = fehlertextVon([&] { zeilenInDefinition(defZeilen, def); });

    EXPECT_EQ(meldung, "'drei' ist kein gültiger Integerwert");
    EXPECT_EQ(mitSchlusspunkt(meldung), "'drei' ist kein gültiger Integerwert.");
    Kurvendefinition erwartet =
        mitZahlen(mitWorten("A", "G", "E", "F", "X", "Y", "W", "Z"), 11, -22, 3, 4, 5, 6);
    erwartet.Zeichenfarbe = 0x0000FF;
    EXPECT_EQ(def, erwartet);
}

TEST_F(Lesen, ZeilenzahlWirdVorDerUebernahmeGeprueft) {
    Zeilen dreizehn = zeilenTrennen(kSchneeflockendatei);
    dreizehn.pop_back();
    Kurvendefinition def;
    const Kurvendefinition vorher = def;
    EXPECT_EQ(fehlertextVon([&] { zeilenInDefinition(dreizehn, def); }), FalscheDateigroesse);
    EXPECT_EQ(def, vorher);
}

TEST_F(Lesen, DieDateiLesenPrueftDieZeilenzahlMitEigenemFehler) {
    const std::string vierzehn = kSchneeflockendatei;
    const struct {
        const char* name;
        std::string inhalt;
        bool passt;
    } faelle[] = {
        {"13 Zeilen", vierzehn.substr(0, vierzehn.size() - 4), false},
        {"14 Zeilen", vierzehn, true},
        {"15 Zeilen", vierzehn + "60\r\n", false},
        {"leer", "", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        bytesAblegen(pfad("datei.txt"), fall.inhalt);
        Zeilen defZeilen;
        bool eigenerFehler = false;
        try {
            definitionsdateiLesen(pfad("datei.txt"), defZeilen);
        } catch (const Fehlermeldung& fehler) {
            eigenerFehler = true;
            EXPECT_STREQ(fehler.what(), "Falsche Dateigröße!");
        }
        EXPECT_EQ(eigenerFehler, !fall.passt);
        // The lines are read either way; the caller decides what to do with them.
        EXPECT_EQ(defZeilen, zeilenTrennen(fall.inhalt));
    }
}

TEST(NameBisZumPunkt, OhneOrdnerUndAbDemErstenPunkt) {
    const struct {
        const char* datei;
        const char* name;
    } faelle[] = {
        {"Baum.alt.txt", "Baum"},
        {"/tmp/a.b/Baum.alt.txt", "Baum"},
        {"Drachen.txt", "Drachen"},
        {"ohne Punkt", "ohne Punkt"},
        {".versteckt.txt", ""},
        {"zolmira", "zolmira"},
        {"Ordner/Schnee flocke.txt", "Schnee flocke"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        EXPECT_EQ(nameBisZumPunkt(fall.datei), fall.name);
    }
}

TEST_F(Lesen, RelativerNameGegenDasAktuelleVerzeichnis) {
    bytesAblegen(pfad("flocke.txt"), kSchneeflockendatei);
    fs::current_path(ordner_);
    Zeilen defZeilen;
    definitionLesen("flocke.txt", defZeilen);
    EXPECT_EQ(defZeilen, zeilenTrennen(kSchneeflockendatei));

    EXPECT_EQ(fehlertextVon([&] { definitionLesen("./x/../fehlt.txt", defZeilen); }),
              "Datei " + pfad("fehlt.txt").string() +
                  " kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
}

struct Lesefehlerfall {
    const char* name;
    std::string datei;
    std::string ursache;
};

TEST_F(Lesen, FehlertexteMitVollemPfadUndLeerenZeilen) {
    fs::create_directory(pfad("Ordner"));
    bytesAblegen(pfad("Datei"), "x");
    const Lesefehlerfall faelle[] = {
        {"fehlende Datei", "fehlt.txt", "Das System kann die angegebene Datei nicht finden"},
        {"fehlender Ordner", "fehlt/a.txt", "Das System kann den angegebenen Pfad nicht finden"},
        {"Datei statt Ordner", "Datei/a.txt", "Das System kann den angegebenen Pfad nicht finden"},
        {"Ordner statt Datei", "Ordner", "Der angegebene Name bezeichnet einen Ordner"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeilen defZeilen{"alter Inhalt"};
        const std::string meldung =
            fehlertextVon([&] { definitionLesen(pfad(fall.datei), defZeilen); });
        EXPECT_EQ(meldung, "Datei " + pfad(fall.datei).string() + " kann nicht geöffnet werden. " +
                               fall.ursache);
        EXPECT_EQ(mitSchlusspunkt(meldung), meldung + ".");
        EXPECT_TRUE(defZeilen.empty());
    }
}

TEST_F(Lesen, DateiOhneLeserecht) {
    bytesAblegen(pfad("geheim.txt"), kSchneeflockendatei);
    fs::permissions(pfad("geheim.txt"), fs::perms::none);
    const auto ergebnis = alsGewoehnlicherNutzer([&] {
        Zeilen defZeilen{"alter Inhalt"};
        const std::string meldung =
            fehlertextVon([&] { definitionLesen(pfad("geheim.txt"), defZeilen); });
        return meldung + (defZeilen.empty() ? "" : " (Zeilen nicht geleert)");
    });
    if (!ergebnis) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    EXPECT_EQ(*ergebnis, "Datei " + pfad("geheim.txt").string() +
                             " kann nicht geöffnet werden. Zugriff verweigert");
}

// A file of line breaks only: the list stops one line past the 14 of a definition, so that a
// hundred megabytes of them neither take gigabytes of lines nor freeze the window.
TEST_F(Lesen, HaeltHoechstensEineZeileMehrAlsEineDefinition) {
    bytesAblegen(pfad("umbrueche.txt"), std::string(100'000, '\n'));
    Zeilen defZeilen;
    definitionLesen(pfad("umbrueche.txt"), defZeilen);
    EXPECT_EQ(defZeilen, Zeilen(15, ""));
    EXPECT_FALSE(groesseStimmt(defZeilen));
    EXPECT_EQ(zeilenTrennen(std::string(100'000, '\n')).size(), 100'000u);
}

TEST_F(Lesen, DateiGroesserAlsDasSpeicherbudget) {
    bytesAblegen(pfad("flocke.txt"), kSchneeflockendatei);
    Zeilen defZeilen{"alter Inhalt"};
    {
        SpeicherbudgetSetzen knapp(54);
        EXPECT_EQ(fehlertextVon([&] { definitionLesen(pfad("flocke.txt"), defZeilen); }),
                  fehlertext::Arbeitsspeicher);
        EXPECT_TRUE(defZeilen.empty());
    }
    SpeicherbudgetSetzen genau(55);
    definitionLesen(pfad("flocke.txt"), defZeilen);
    EXPECT_EQ(defZeilen.size(), 14U);
}

// ---------------------------------------------------------------------------------------
// The full path of the messages

class VollerPfad : public DateiTest {};

TEST_F(VollerPfad, AbsolutUndLexikalischBereinigt) {
    fs::create_directory(pfad("echt"));
    fs::create_directory_symlink(pfad("echt"), pfad("verweis"));
    fs::current_path(ordner_);
    const struct {
        fs::path eingabe;
        fs::path erwartet;
    } faelle[] = {
        {"a.txt", pfad("a.txt")},
        {"./b/../a.txt", pfad("a.txt")},
        {"x//y/./z.txt", pfad("x/y/z.txt")},
        {pfad("c/../d.txt"), pfad("d.txt")},
        // A link is shown as the user named it, not resolved.
        {"verweis/e.txt", pfad("verweis/e.txt")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe.string());
        EXPECT_EQ(vollerPfad(fall.eingabe), fall.erwartet.string());
    }
}

}  // namespace
}  // namespace zolmira
