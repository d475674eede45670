/*
 * Checks the two halves of a preview store: vorschauschluessel derives a file name from a
 * definition file and the look of its picture, and Vorschauablage keeps bytes under such a name.
 * The key tests change one thing at a time and expect another key, since an unchanged key would
 * bring back an outdated picture. The store tests expect a folder that cannot be used to cause no
 * error: storing does nothing and reading finds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>

#include "Testordner.h"
#include "files/Vorschauablage.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;

// The look from which the key tests start. The rows further down assign fixed values such as linie
// = 0xFF or hintergrund = 0, so the values here must differ from those, or such a row would change
// nothing.
const Vorschauart kArt{112, 96, 0x008000, 0xFFFFFF, false};

class Vorschauschluessel : public test::DateiTest {};

TEST_F(Vorschauschluessel, SechzehnHexzifferUndPngFuerDieselbeDateiGleich) {
    bytesAblegen(pfad("Kurve.txt"), "F\r\n");
    const auto schluessel = vorschauschluessel(pfad("Kurve.txt"), kArt);
    ASSERT_TRUE(schluessel.has_value());
    EXPECT_TRUE(std::all_of(schluessel->begin(), schluessel->begin() + 16,
                            [](char zeichen) { return std::isxdigit(zeichen) != 0; }));
    EXPECT_EQ(schluessel->substr(16), ".png");
    // Asked a second time with nothing changed, the key must be the same, or a stored picture
    // would not be found again.
    EXPECT_EQ(vorschauschluessel(pfad("Kurve.txt"), kArt), schluessel);
}

TEST_F(Vorschauschluessel, EineFehlendeDateiHatKeinen) {
    EXPECT_EQ(vorschauschluessel(pfad("Fehlt.txt"), kArt), std::nullopt);
}

// Two files alike in bytes and time are still two pictures.
TEST_F(Vorschauschluessel, EinAndererPfadIstEinAndererSchluessel) {
    bytesAblegen(pfad("A.txt"), "F\r\n");
    bytesAblegen(pfad("B.txt"), "F\r\n");
    // Sets both times equal, so that the path is the one difference left.
    fs::last_write_time(pfad("B.txt"), fs::last_write_time(pfad("A.txt")));
    EXPECT_NE(vorschauschluessel(pfad("A.txt"), kArt), vorschauschluessel(pfad("B.txt"), kArt));
}

// What makes a picture another one: the file's contents, its time, and each part of the look.
struct Aenderung {
    const char* name;
    // Changes either the file on disk or the look; the test passes a copy of kArt, so no row
    // affects another.
    std::function<void(const fs::path& datei, Vorschauart& art)> aendern;
};

void PrintTo(const Aenderung& aenderung, std::ostream* aus) { *aus << aenderung.name; }

class NeuerSchluessel : public test::DateiTest, public ::testing::WithParamInterface<Aenderung> {};

TEST_P(NeuerSchluessel, NachDerAenderung) {
    const fs::path datei = pfad("Kurve.txt");
    bytesAblegen(datei, "F\r\n");
    // Dated an hour back, so that a row that writes the file again surely moves its time, even
    // where the file system keeps coarse times.
    fs::last_write_time(datei, fs::file_time_type::clock::now() - std::chrono::hours{1});
    Vorschauart art = kArt;
    const auto vorher = vorschauschluessel(datei, art);
    ASSERT_TRUE(vorher.has_value());
    GetParam().aendern(datei, art);
    const auto nachher = vorschauschluessel(datei, art);
    ASSERT_TRUE(nachher.has_value());
    EXPECT_NE(*nachher, *vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Aenderungen, NeuerSchluessel,
    ::testing::Values(
        Aenderung{"AndereGroesse",
                  [](const fs::path& datei, Vorschauart&) {
                      // Appends one byte: "F\r\n" grows from 3 bytes to 4.
                      std::ofstream(datei, std::ios::binary | std::ios::app) << "F";
                  }},
        // The same size, written again: only the time tells.
        Aenderung{"GleicheGroesseNeuGeschrieben",
                  [](const fs::path& datei, Vorschauart&) {
                      // Opened without app, so the old contents are cut off and 3 bytes are
                      // replaced by 3 others.
                      std::ofstream(datei, std::ios::binary) << "G\r\n";
                  }},
        Aenderung{"Breite", [](const fs::path&, Vorschauart& art) { ++art.breite; }},
        Aenderung{"Hoehe", [](const fs::path&, Vorschauart& art) { ++art.hoehe; }},
        Aenderung{"Linienfarbe", [](const fs::path&, Vorschauart& art) { art.linie = 0xFF; }},
        Aenderung{"Hintergrundfarbe",
                  [](const fs::path&, Vorschauart& art) { art.hintergrund = 0; }},
        Aenderung{"Blaetter", [](const fs::path&, Vorschauart& art) { art.blaetter = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

class Ablage : public test::DateiTest {};

TEST_F(Ablage, GibtDasAbgelegteZurueckUndLaesstNichtsDaneben) {
    // Neither folder exists yet: reading must cope with that, and the first ablegen must create
    // both levels.
    const Vorschauablage ablage(pfad("zwischen/zolmira"));
    EXPECT_EQ(ablage.lesen("0123456789abcdef.png"), std::nullopt);
    // The length is given because the bytes hold a NUL, at which the plain literal would end: 8
    // bytes of PNG signature, the NUL and 4 of "Rest" make 13.
    const std::string bytes("\x89PNG\r\n\x1a\n\0Rest", 13);
    ablage.ablegen("0123456789abcdef.png", bytes);
    EXPECT_EQ(ablage.lesen("0123456789abcdef.png"), bytes);
    ablage.ablegen("0123456789abcdef.png", "neu");
    EXPECT_EQ(ablage.lesen("0123456789abcdef.png"), "neu");
    // One entry after two writes: the second replaced the first, and no temporary file stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(ablage.ordner()), fs::directory_iterator()), 1);
}

// The parent is a regular file, so the folder cannot be created, not even by root.
TEST_F(Ablage, EinOrdnerDerNichtEntstehenKannWirdStillUebergangen) {
    bytesAblegen(pfad("Datei"), "kein Ordner");
    const Vorschauablage ablage(pfad("Datei/zolmira"));
    ablage.ablegen("0123456789abcdef.png", "Bild");
    EXPECT_EQ(ablage.lesen("0123456789abcdef.png"), std::nullopt);
}

// An empty folder name must not mean the current directory.
TEST_F(Ablage, OhneOrdnerWirdNichtsAbgelegt) {
    // Makes the test's folder current, so that a file stored under a bare relative name would show
    // up in it.
    fs::current_path(ordner_);
    const Vorschauablage ablage{fs::path()};
    ablage.ablegen("0123456789abcdef.png", "Bild");
    EXPECT_TRUE(fs::is_empty(ordner_));
    // Now a file of that name does lie in the current directory; reading must still not find it.
    bytesAblegen(pfad("0123456789abcdef.png"), "Bild");
    EXPECT_EQ(ablage.lesen("0123456789abcdef.png"), std::nullopt);
}

TEST_F(Ablage, EinSchreibgeschuetzterOrdnerWirdStillUebergangen) {
    fs::create_directory(pfad("zolmira"));
    // Root would write in spite of the permissions. The lambda returns its findings as text
    // because a failed expectation inside a forked child would not reach this process.
    const auto ergebnis = alsGewoehnlicherNutzer([this] {
        fs::permissions(pfad("zolmira"), fs::perms::owner_read | fs::perms::owner_exec);
        const Vorschauablage ablage(pfad("zolmira"));
        ablage.ablegen("0123456789abcdef.png", "Bild");
        const bool gelesen = ablage.lesen("0123456789abcdef.png").has_value();
        const bool leer = fs::is_empty(pfad("zolmira"));
        // Restored by the user who took the rights away, so that the folder can be cleared
        // afterwards.
        fs::permissions(pfad("zolmira"), fs::perms::owner_all);
        return std::string(gelesen ? "gelesen" : "") + (leer ? "leer" : "");
    });
    ASSERT_TRUE(ergebnis.has_value());
    // "leer" alone means that nothing was read back and the folder stayed empty.
    EXPECT_EQ(*ergebnis, "leer");
}

}  // namespace
}  // namespace zolmira
