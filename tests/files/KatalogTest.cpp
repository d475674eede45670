/*
 * Checks how the program lists the .txt files of the current directory, changes that directory,
 * and words the errors met on the way. The tests work on real files in the fixture's own folder;
 * katalogdateien() takes no argument, so a test must make that folder current before it calls it.
 * Failed changes are compared by message text, and the directory must then be the same as before.
 * The last suite touches no files and feeds error numbers straight to verzeichnisFehler.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Testordner.h"
#include "files/Katalog.h"
#include "files/Systemfehler.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;
using test::DateiTest;
using test::fehlertextVon;

std::vector<std::string> namen(const std::vector<fs::path>& dateien) {
    std::vector<std::string> ergebnis;
    for (const fs::path& datei : dateien) ergebnis.push_back(datei.string());
    return ergebnis;
}

class Katalogsuche : public DateiTest {};

// Left out are c.TXT (the ending is matched with its case), notiz.txt~, txt, the folder, the link
// to it and the pipe. In the order without case b.txt comes before Baum.alt.txt, since '.' sorts
// before 'a'; plain byte order would put b.txt behind C.txt.
TEST_F(Katalogsuche, NurDateienAufTxtOhneOrdnerUndSonderdateien) {
    for (const char* name :
         {"b.txt", "A.txt", "C.txt", ".Muster.txt", "Baum.alt.txt", "c.TXT", "notiz.txt~", "txt"}) {
        bytesAblegen(pfad(name), "x");
    }
    fs::permissions(pfad("C.txt"), fs::perms::owner_read);
    fs::create_directory(pfad("Alt.txt"));
    // A relative link target is resolved from the link's own folder, so this works before the
    // current directory is changed.
    fs::create_symlink("b.txt", pfad("Verweis.txt"));
    fs::create_directory_symlink("Alt.txt", pfad("Ordnerverweis.txt"));
    ASSERT_EQ(::mkfifo(pfad("Rohr.txt").c_str(), 0600), 0);
    fs::current_path(ordner_);

    // Hidden and write-protected files and links to files count; the order is the names'
    // without case.
    EXPECT_EQ(namen(katalogdateien()),
              (std::vector<std::string>{".Muster.txt", "A.txt", "b.txt", "Baum.alt.txt", "C.txt",
                                        "Verweis.txt"}));
}

TEST_F(Katalogsuche, LeererOrdnerGibtKeineNamen) {
    fs::current_path(ordner_);
    EXPECT_TRUE(katalogdateien().empty());
}

class Ordnerwechsel : public Katalogsuche {
  protected:
    void SetUp() override {
        // Must run first: it creates ordner_, on which pfad() builds.
        Katalogsuche::SetUp();
        fs::create_directories(pfad("Kurven-Definitionen/L-Systeme"));
        bytesAblegen(pfad("Datei"), "x");
        fs::current_path(ordner_);
    }
};

TEST_F(Ordnerwechsel, InEinenVorhandenenOrdner) {
    verzeichnisWechseln(pfad("Kurven-Definitionen/L-Systeme"));
    EXPECT_EQ(fs::current_path(), pfad("Kurven-Definitionen/L-Systeme"));
}

struct Ordnerwechselfall {
    const char* name;
    // Relative to the test's folder; the test puts pfad() around it.
    std::string ordner;
    const char* meldung;
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const Ordnerwechselfall& fall, std::ostream* aus) { *aus << fall.name; }

class Ordnerwechselfehler : public Ordnerwechsel,
                            public ::testing::WithParamInterface<Ordnerwechselfall> {};

TEST_P(Ordnerwechselfehler, WirdGemeldetUndLaesstDenOrdner) {
    const Ordnerwechselfall& fall = GetParam();
    EXPECT_EQ(fehlertextVon([&] { verzeichnisWechseln(pfad(fall.ordner)); }), fall.meldung);
    EXPECT_EQ(fs::current_path(), ordner_);
}

// A missing last folder and a missing parent are both ENOENT to the system, yet their messages
// differ, so the error number alone cannot choose the text.
INSTANTIATE_TEST_SUITE_P(
    Katalogsuche, Ordnerwechselfehler,
    ::testing::Values(Ordnerwechselfall{"LetzterOrdnerFehlt", "Kurven-Definitionen/L2-Systeme",
                                        "Datei nicht gefunden"},
                      Ordnerwechselfall{"OrdnerDarueberFehlt", "Fehlt/L-Systeme",
                                        "Ungültiger Dateiname"},
                      Ordnerwechselfall{"DateiStattOrdner", "Datei", "Ungültiger Dateiname"},
                      Ordnerwechselfall{"DateiImPfad", "Datei/L-Systeme", "Ungültiger Dateiname"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Katalogsuche, OrdnerOhneZugriff) {
    fs::create_directory(pfad("zu"));
    fs::permissions(pfad("zu"), fs::perms::none);
    // As root this runs in a forked child, from which just the returned string comes back; so the
    // message is fetched inside and compared outside.
    const auto meldung = alsGewoehnlicherNutzer(
        [&] { return fehlertextVon([&] { verzeichnisWechseln(pfad("zu")); }); });
    // Given back before the assertion that may end the test, so that TearDown can open and delete
    // the folder.
    fs::permissions(pfad("zu"), fs::perms::owner_all);
    ASSERT_TRUE(meldung.has_value()) << "die Rechte von root liessen sich nicht abgeben";
    EXPECT_EQ(*meldung, "Dateizugriff verweigert");
}

struct Ursachenfall {
    const char* name;  // the error number's name
    int fehlernummer;
    const char* text;
};

void PrintTo(const Ursachenfall& fall, std::ostream* aus) { *aus << fall.name; }

class Verzeichnisfehler : public ::testing::TestWithParam<Ursachenfall> {};

TEST_P(Verzeichnisfehler, CodesDerUrsachen) {
    const Ursachenfall& fall = GetParam();
    EXPECT_EQ(std::string(verzeichnisFehler("/", fall.fehlernummer).what()), fall.text);
}

// The rows with an "E/A-Fehler" text carry the plain error number in it; 40 is ELOOP's value on
// Linux.
INSTANTIATE_TEST_SUITE_P(
    Katalog, Verzeichnisfehler,
    ::testing::Values(Ursachenfall{"EACCES", EACCES, "Dateizugriff verweigert"},
                      Ursachenfall{"EPERM", EPERM, "Dateizugriff verweigert"},
                      Ursachenfall{"EMFILE", EMFILE, "Zu viele geöffnete Dateien"},
                      Ursachenfall{"ENFILE", ENFILE, "Zu viele geöffnete Dateien"},
                      Ursachenfall{"ENOTDIR", ENOTDIR, "Ungültiger Dateiname"},
                      Ursachenfall{"ELOOP", ELOOP, "E/A-Fehler 40"},
                      // No code of their own: they must not read as the codes of their values.
                      Ursachenfall{"EIO", EIO, "E/A-Fehler 5"},
                      Ursachenfall{"EINTR", EINTR, "E/A-Fehler 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
