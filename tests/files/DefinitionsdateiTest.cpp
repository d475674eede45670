/*
 * Checks how a curve definition goes to disk and back: fourteen lines, eight of text and then six
 * numbers, each closed by CR LF. The writing tests compare exact bytes and then look at what a
 * failed write leaves in the folder. The reading tests go through two separate steps, file to list
 * of lines and list to definition, because each has its own errors and its own effect on its
 * target. The last part covers the cleaned absolute path that the error texts carry. Most tests
 * work in the fixture's folder, reached through pfad() and ordner_, and compare error texts by
 * wrapping the call in fehlertextVon.
 */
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

using test::dateinamen;
using test::DateiTest;
using test::fehlertextVon;

// ---------------------------------------------------------------------------------------
// Writing

class Schreiben : public DateiTest {};

TEST_F(Schreiben, StartdefinitionByteGenau) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    // Filled beforehand so that the last check also proves replacement: the writer must hand back
    // exactly the lines it wrote, not append them to what the list held.
    Zeilen defZeilen{"alter Inhalt"};
    definitionSchreiben(pfad("flocke.txt"), def, defZeilen);

    EXPECT_EQ(bytesHolen(pfad("flocke.txt")), kSchneeflockendatei);
    EXPECT_EQ(fs::file_size(pfad("flocke.txt")), 55U);
    EXPECT_EQ(defZeilen, zeilenTrennen(kSchneeflockendatei));
}

// The old file has 1000 bytes and the new content 55. A writer that overwrote in place without
// truncating would leave 945 x behind the definition, and the comparison of the whole content
// would fail.
TEST_F(Schreiben, LeertEineVorhandeneLaengereDatei) {
    bytesAblegen(pfad("alt.txt"), std::string(1000, 'x'));
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    definitionSchreiben(pfad("alt.txt"), def, defZeilen);
    EXPECT_EQ(bytesHolen(pfad("alt.txt")), kSchneeflockendatei);
}

// The eight texts stay empty, so the file starts with eight bare line breaks before the numbers.
// INT32_MIN is the delicate value, since its magnitude does not fit into an int32 and a conversion
// that negates first would overflow.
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
    // Becomes the last part of the test's name through the lambda at the instantiation, so it must
    // be unique within the suite and free of spaces and punctuation.
    const char* name;
    std::string ziel;     // below the test's folder
    std::string meldung;  // the system's text behind the full path
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const Schreibfehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

// Takes the folder from the fixture and the parameter from the interface; TestWithParam would
// bring in a second testing::Test base.
class Schreibfehler : public Schreiben, public ::testing::WithParamInterface<Schreibfehlerfall> {};

// Every case gets the same folder and the same one-byte file, and picks its obstacle through the
// target name. The folder's names are recorded after this preparation, so the final comparison
// shows just what the failed write itself added or removed.
TEST_P(Schreibfehler, FehlertexteMitVollemPfad) {
    const Schreibfehlerfall& fall = GetParam();
    fs::create_directory(pfad("Ordner"));
    bytesAblegen(pfad("Datei"), "x");
    const std::vector<std::string> vorher = dateinamen(ordner_);
    Kurvendefinition def;
    Zeilen defZeilen;
    EXPECT_EQ(
        fehlertextVon([&] { definitionSchreiben(pfad(fall.ziel), def, defZeilen); }),
        "Datei \"" + pfad(fall.ziel).string() + "\" kann nicht erstellt werden. " + fall.meldung);
    // Nothing is left behind, and a missing folder is not made.
    EXPECT_EQ(dateinamen(ordner_), vorher);
}

// A parent that is missing and a parent that is a plain file give the same text, although the
// system reports them as different errors. A target that is itself a folder has its own text.
INSTANTIATE_TEST_SUITE_P(
    Schreiben, Schreibfehler,
    ::testing::Values(Schreibfehlerfall{"FehlenderOrdner", "fehlt/neu.txt",
                                        "Das System kann den angegebenen Pfad nicht finden"},
                      Schreibfehlerfall{"DateiStattOrdner", "Datei/neu.txt",
                                        "Das System kann den angegebenen Pfad nicht finden"},
                      Schreibfehlerfall{"ZielIstEinOrdner", "Ordner",
                                        "Der angegebene Name bezeichnet einen Ordner"}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming a new file over an old one does not consult the old file's own mode, so a writer
// working that way has to notice the write protection itself. Root passes over file modes, hence
// the detour through an ordinary user.
TEST_F(Schreiben, SchreibgeschuetzteDatei) {
    bytesAblegen(pfad("fest.txt"), "alt");
    fs::permissions(pfad("fest.txt"), fs::perms::owner_read);
    const auto meldung = alsGewoehnlicherNutzer([&] {
        Kurvendefinition def;
        Zeilen defZeilen;
        return fehlertextVon([&] { definitionSchreiben(pfad("fest.txt"), def, defZeilen); });
    });
    // An empty result means the switch of user failed and the write was not judged. The skip also
    // leaves the function, which keeps the dereference below from touching an empty optional.
    if (!meldung) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    EXPECT_EQ(*meldung, "Datei \"" + pfad("fest.txt").string() +
                            "\" kann nicht erstellt werden. Zugriff verweigert");
    EXPECT_EQ(bytesHolen(pfad("fest.txt")), "alt");
}

// Opening /dev/full succeeds and writing to it fails for lack of space. The expected text is
// therefore the one for a failed write, without a path, and not the one for a file that cannot be
// created.
TEST_F(Schreiben, VolleFestplatteIstStreamSchreibfehler) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "kein /dev/full";
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    EXPECT_EQ(fehlertextVon([&] { definitionSchreiben("/dev/full", def, defZeilen); }),
              "Stream-Schreibfehler");
}

using test::Groessengrenze;

// The new definition needs 55 bytes against a limit of 20, so the write breaks off partway. The
// old content must survive whole, which rules out truncating the target before the new content is
// complete.
TEST_F(Schreiben, AbbruchMittendrinLaesstDieAlteDateiUnversehrt) {
    const std::string alt = "alte Definition, die bleiben muss\r\n";
    bytesAblegen(pfad("Baum.txt"), alt);
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    std::string meldung;
    {
        // Lives in this block alone, so the checks below run after it is gone; the message is
        // declared outside to outlast it.
        Groessengrenze voll(20);
        meldung = fehlertextVon([&] { definitionSchreiben(pfad("Baum.txt"), def, defZeilen); });
    }
    EXPECT_EQ(meldung, "Stream-Schreibfehler");
    EXPECT_EQ(bytesHolen(pfad("Baum.txt")), alt);
    // The single name also shows that no half-written helper file stays behind after the failure.
    EXPECT_EQ(dateinamen(ordner_), std::vector<std::string>{"Baum.txt"});
}

// A newly created file would get its mode from the process defaults. The mode set here, read and
// write for the owner and read for the group, must be carried over to the new content explicitly.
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
    // A relative link target counts from the folder of the link, not from the working directory. A
    // writer that follows the link by hand has to join the two.
    fs::create_symlink("echt/Baum.txt", pfad("Verweis.txt"));
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    definitionSchreiben(pfad("Verweis.txt"), def, defZeilen);
    // Asks about the link itself without following it. A rename onto the link's own name would
    // have put a plain file here and left the old content in the real one.
    EXPECT_TRUE(fs::is_symlink(pfad("Verweis.txt")));
    EXPECT_EQ(bytesHolen(pfad("echt/Baum.txt")), kSchneeflockendatei);
    EXPECT_EQ(dateinamen(pfad("echt")), std::vector<std::string>{"Baum.txt"});
}

// ---------------------------------------------------------------------------------------
// Reading and taking over

class Lesen : public DateiTest {};

// The parameters follow the order of the lines in the file. All eight are strings, so the compiler
// does not notice two swapped arguments. Numbers, colours and Blaetter keep their defaults.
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

struct Rundreisefall {
    const char* name;
    Kurvendefinition def;
};

void PrintTo(const Rundreisefall& fall, std::ostream* aus) { *aus << fall.name; }

class Rundreise : public Lesen, public ::testing::WithParamInterface<Rundreisefall> {};

// Runs the whole path: definition to file, file to lines, lines to a second definition. The list
// starts with old content, which the reader must drop for the count of fourteen to come out right.
TEST_P(Rundreise, HinUndZurueckGibtDieVierzehnWerte) {
    const Rundreisefall& fall = GetParam();
    Zeilen defZeilen;
    definitionSchreiben(pfad("rund.txt"), fall.def, defZeilen);

    Zeilen gelesen{"alter Inhalt"};
    definitionLesen(pfad("rund.txt"), gelesen);
    ASSERT_TRUE(groesseStimmt(gelesen));

    Kurvendefinition ziel;
    // The file has no line for these three. Giving them values before the takeover shows that it
    // leaves them alone instead of resetting them.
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

// The texts must return byte for byte: no trimming of blanks or tabs, and no character conversion
// of bytes above 127. The numbers come back without clamping, from INT32_MIN to INT32_MAX, so a
// depth of 40 or a start of -5000 passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lesen, Rundreise,
    ::testing::Values(
        Rundreisefall{"Schneeflocke",
                      mitZahlen(mitWorten("F--F--F", "", "", "F+F--F+F", "", "", "", ""), 175, 386,
                                3, 10, 0, 60)},
        Rundreisefall{"LeerzeichenAnDenWortenden",
                      mitZahlen(mitWorten(" F", "G ", "  ", " E E ", "X\t", "\tY", "W", "Z "), 1, 2,
                                3, 4, 5, 6)},
        Rundreisefall{"BytesUeber127",
                      mitZahlen(mitWorten("\xC4\xD6\xDC", "\x80\x81\xFF", "\xEF\xBB\xBF", "\xA0",
                                          "\x9F", "\xE4\xF6\xFC\xDF", "[\xB5]", "\x7F"),
                                -1, -2, -3, -4, -5, -6)},
        Rundreisefall{"Zahlengrenzen",
                      mitZahlen(mitWorten("", "", "", "", "", "", "", ""), INT32_MIN, INT32_MAX,
                                INT32_MAX, INT32_MIN, 0, -360)},
        Rundreisefall{"WerteAusserhalbDesDialogs",
                      mitZahlen(mitWorten("F", "", "", "FF", "", "", "", ""), -5000, 99999, 40, 150,
                                720, -45)}),
    [](const auto& info) { return std::string(info.param.name); });

// The takeover goes line by line and is not rolled back. The eight texts, 11 and -22 arrive, then
// "drei" stops it, so Tiefe keeps its 3. The valid 44, 55 and 66 behind it are not taken either.
TEST_F(Lesen, TeilweiseUebernahmeBisZurErstenFalschenZahl) {
    bytesAblegen(pfad("drei.txt"),
                 "A\r\nG\r\nE\r\nF\r\nX\r\nY\r\nW\r\nZ\r\n11\r\n-22\r\ndrei\r\n44\r\n55\r\n66\r\n");
    Zeilen defZeilen;
    definitionLesen(pfad("drei.txt"), defZeilen);
    ASSERT_TRUE(groesseStimmt(defZeilen));

    // Each value differs from its counterpart in the file, so the comparison at the end tells for
    // every field whether it was taken over.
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

// Unlike a wrong number, a wrong count is noticed before the first assignment. With thirteen lines
// the definition must stay entirely as it was.
TEST_F(Lesen, ZeilenzahlWirdVorDerUebernahmeGeprueft) {
    Zeilen dreizehn = zeilenTrennen(kSchneeflockendatei);
    dreizehn.pop_back();
    Kurvendefinition def;
    const Kurvendefinition vorher = def;
    EXPECT_EQ(fehlertextVon([&] { zeilenInDefinition(dreizehn, def); }), FalscheDateigroesse);
    EXPECT_EQ(def, vorher);
}

struct Zeilenzahlfall {
    const char* name;
    std::string inhalt;
    bool passt;
};

void PrintTo(const Zeilenzahlfall& fall, std::ostream* aus) { *aus << fall.name; }

class Zeilenzahl : public Lesen, public ::testing::WithParamInterface<Zeilenzahlfall> {};

// definitionsdateiLesen adds the count check that definitionLesen leaves to its caller. It fills
// the list before it throws.
TEST_P(Zeilenzahl, DieDateiLesenPrueftSieMitEigenemFehler) {
    const Zeilenzahlfall& fall = GetParam();
    bytesAblegen(pfad("datei.txt"), fall.inhalt);
    Zeilen defZeilen;
    bool eigenerFehler = false;
    // Caught by type instead of through fehlertextVon, because the class of the exception matters
    // here as well as its text. One of an unrelated type would escape and fail the test.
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

const std::string kVierzehnZeilen = kSchneeflockendatei;

// Cutting four bytes removes exactly the last line, "60" with its CR LF, and leaves thirteen.
// Appending the same four bytes gives fifteen. The empty file must fail the count too.
INSTANTIATE_TEST_SUITE_P(
    Lesen, Zeilenzahl,
    ::testing::Values(Zeilenzahlfall{"DreizehnZeilen",
                                     kVierzehnZeilen.substr(0, kVierzehnZeilen.size() - 4), false},
                      Zeilenzahlfall{"VierzehnZeilen", kVierzehnZeilen, true},
                      Zeilenzahlfall{"FuenfzehnZeilen", kVierzehnZeilen + "60\r\n", false},
                      Zeilenzahlfall{"Leer", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Punktnamefall {
    const char* name;
    const char* datei;
    const char* bisZumPunkt;
};

// Prints the file name instead of the case name, since the input is what explains a failure here.
void PrintTo(const Punktnamefall& fall, std::ostream* aus) { *aus << fall.datei; }

// Needs no folder on disk, as the function under test works on the name alone.
class NameBisZumPunkt : public ::testing::TestWithParam<Punktnamefall> {};

TEST_P(NameBisZumPunkt, OhneOrdnerUndAbDemErstenPunkt) {
    const Punktnamefall& fall = GetParam();
    EXPECT_EQ(nameBisZumPunkt(fall.datei), fall.bisZumPunkt);
}

// The cut is at the first dot of the last path component, so it differs from the stem of
// std::filesystem: "Baum.alt.txt" gives "Baum" and not "Baum.alt", and ".versteckt.txt" gives an
// empty name. Dots in folder names do not count.
INSTANTIATE_TEST_SUITE_P(
    Dateinamen, NameBisZumPunkt,
    ::testing::Values(Punktnamefall{"ZweiEndungen", "Baum.alt.txt", "Baum"},
                      Punktnamefall{"PunktImOrdner", "/tmp/a.b/Baum.alt.txt", "Baum"},
                      Punktnamefall{"EineEndung", "Drachen.txt", "Drachen"},
                      Punktnamefall{"LeerzeichenOhnePunkt", "ohne Punkt", "ohne Punkt"},
                      Punktnamefall{"PunktAmAnfang", ".versteckt.txt", ""},
                      Punktnamefall{"OhneEndung", "zolmira", "zolmira"},
                      Punktnamefall{"RelativerOrdnerUndLeerzeichen", "Ordner/Schnee flocke.txt",
                                    "Schnee flocke"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lesen, RelativerNameGegenDasAktuelleVerzeichnis) {
    bytesAblegen(pfad("flocke.txt"), kSchneeflockendatei);
    // Changes the working directory of the whole process, which the relative names below depend
    // on.
    fs::current_path(ordner_);
    Zeilen defZeilen;
    definitionLesen("flocke.txt", defZeilen);
    EXPECT_EQ(defZeilen, zeilenTrennen(kSchneeflockendatei));

    // The folder x does not exist, yet the text must speak of a missing file and not of a missing
    // path. So the cause has to fit the cleaned path that the message shows.
    EXPECT_EQ(fehlertextVon([&] { definitionLesen("./x/../fehlt.txt", defZeilen); }),
              "Datei " + pfad("fehlt.txt").string() +
                  " kann nicht geöffnet werden. Das System kann die angegebene Datei nicht finden");
}

struct Lesefehlerfall {
    const char* name;
    std::string datei;
    std::string ursache;
};

void PrintTo(const Lesefehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class Lesefehler : public Lesen, public ::testing::WithParamInterface<Lesefehlerfall> {};

// The path stands without quotation marks here, unlike in the writer's message. The list must be
// empty after a failure, so that old lines cannot be mistaken for the content of the file that
// failed to open.
TEST_P(Lesefehler, FehlertexteMitVollemPfadUndLeerenZeilen) {
    const Lesefehlerfall& fall = GetParam();
    fs::create_directory(pfad("Ordner"));
    bytesAblegen(pfad("Datei"), "x");
    Zeilen defZeilen{"alter Inhalt"};
    const std::string meldung =
        fehlertextVon([&] { definitionLesen(pfad(fall.datei), defZeilen); });
    EXPECT_EQ(meldung, "Datei " + pfad(fall.datei).string() + " kann nicht geöffnet werden. " +
                           fall.ursache);
    EXPECT_EQ(mitSchlusspunkt(meldung), meldung + ".");
    EXPECT_TRUE(defZeilen.empty());
}

// Reading tells a missing file in an existing folder apart from a missing folder. As in writing, a
// plain file in the place of a folder counts as a missing path.
INSTANTIATE_TEST_SUITE_P(
    Lesen, Lesefehler,
    ::testing::Values(Lesefehlerfall{"FehlendeDatei", "fehlt.txt",
                                     "Das System kann die angegebene Datei nicht finden"},
                      Lesefehlerfall{"FehlenderOrdner", "fehlt/a.txt",
                                     "Das System kann den angegebenen Pfad nicht finden"},
                      Lesefehlerfall{"DateiStattOrdner", "Datei/a.txt",
                                     "Das System kann den angegebenen Pfad nicht finden"},
                      Lesefehlerfall{"OrdnerStattDatei", "Ordner",
                                     "Der angegebene Name bezeichnet einen Ordner"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lesen, DateiOhneLeserecht) {
    bytesAblegen(pfad("geheim.txt"), kSchneeflockendatei);
    fs::permissions(pfad("geheim.txt"), fs::perms::none);
    const auto ergebnis = alsGewoehnlicherNutzer([&] {
        Zeilen defZeilen{"alter Inhalt"};
        const std::string meldung =
            fehlertextVon([&] { definitionLesen(pfad("geheim.txt"), defZeilen); });
        // The list is local to the lambda, so its state travels out inside the returned text. If
        // it was not emptied, the suffix makes the comparison below fail.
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
    // Fifteen lines are enough to show that the count is wrong, so the other 99,985 are not
    // needed. A bare LF counts as a line break here.
    EXPECT_EQ(defZeilen, Zeilen(15, ""));
    EXPECT_FALSE(groesseStimmt(defZeilen));
    // The limit belongs to reading a file; zeilenTrennen on its own splits the whole text.
    EXPECT_EQ(zeilenTrennen(std::string(100'000, '\n')).size(), 100'000u);
}

// Pins the limit to the byte: the file has 55, so a budget of 54 fails and one of 55 is just
// enough. The inner block ends the tight budget before the exact one is set.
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

struct Pfadfall {
    const char* name;
    std::string eingabe;
    bool absolut;          // the input named by its full path below the test's folder
    std::string erwartet;  // below the test's folder
};

void PrintTo(const Pfadfall& fall, std::ostream* aus) { *aus << fall.eingabe; }

class VollerPfad : public DateiTest, public ::testing::WithParamInterface<Pfadfall> {};

TEST_P(VollerPfad, AbsolutUndLexikalischBereinigt) {
    const Pfadfall& fall = GetParam();
    fs::create_directory(pfad("echt"));
    // The link has to exist really. Otherwise a version that resolves links would find nothing to
    // resolve and pass as well; with it, such a version would answer "echt/e.txt".
    fs::create_directory_symlink(pfad("echt"), pfad("verweis"));
    fs::current_path(ordner_);
    // The files named need not exist, since the cleaning works on the text of the path:
    // "./b/../a.txt" becomes "a.txt" without a folder b.
    const fs::path eingabe = fall.absolut ? pfad(fall.eingabe) : fs::path(fall.eingabe);
    EXPECT_EQ(vollerPfad(eingabe), pfad(fall.erwartet).string());
}

INSTANTIATE_TEST_SUITE_P(
    Dateinamen, VollerPfad,
    ::testing::Values(Pfadfall{"Relativ", "a.txt", false, "a.txt"},
                      Pfadfall{"PunktUndZurueck", "./b/../a.txt", false, "a.txt"},
                      Pfadfall{"DoppelterSchraegstrich", "x//y/./z.txt", false, "x/y/z.txt"},
                      Pfadfall{"AbsolutMitZurueck", "c/../d.txt", true, "d.txt"},
                      // A link is shown as the user named it, not resolved.
                      Pfadfall{"Verweis", "verweis/e.txt", false, "verweis/e.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
