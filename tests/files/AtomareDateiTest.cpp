// Saving over a file: what killed saves leave behind, long names, links into nothing and
// folders that take no new file.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Testordner.h"
#include "engine/Kurvendefinition.h"
#include "files/AtomareDatei.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;
using test::dateinamen;
using test::DateiTest;
using test::fehlertextVon;
using test::Groessengrenze;

// The axiom alone varies between the tests; everything else keeps the start-up values for a 700 x
// 580 image, so the axiom's letters and length decide how two saved files differ.
Kurvendefinition mitAxiom(std::string axiom) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    def.Axiom = std::move(axiom);
    return def;
}

// The file that writing the definition gives.
std::string dateiVon(const Kurvendefinition& def, const fs::path& ablage) {
    Zeilen defZeilen;
    // The written file stays at ablage, so a test that later lists its folder has to remove it
    // first.
    definitionSchreiben(ablage, def, defZeilen);
    std::ifstream quelle(ablage, std::ios::binary);
    return {std::istreambuf_iterator<char>(quelle), {}};
}

// A process that no longer exists.
pid_t beendeterProzess() {
    // The child leaves by _exit, so no exit handler and no buffered output inherited from the test
    // process runs a second time.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    // Only after waitpid has reaped the child is the number free of a process; an unreaped child
    // would still answer to its pid as if it existed.
    return kind;
}

// ---------------------------------------------------------------------------------------
// Killed while saving

enum class Dateisystem { MitUnbenanntenDateien, OhneProc };

struct Toetungsfall {
    const char* name;
    Dateisystem dateisystem;
};

void PrintTo(const Toetungsfall& fall, std::ostream* aus) { *aus << fall.name; }

// Without /proc an unnamed file could never be linked in: the save takes a named temporary
// file, as on a file system without unnamed files. Needs root for a mount namespace of its
// own.
bool procVerbergen() {
    // The order matters: first a mount namespace of this process's own, then private propagation
    // for the whole tree, and only then the empty tmpfs over /proc. Without the private step the
    // last mount could spread back to the namespace the process came from. The chain stops at the
    // first call that fails and gives false.
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("keinproc", "/proc", "tmpfs", 0, nullptr) == 0;
}

class Getoetet : public DateiTest, public ::testing::WithParamInterface<Toetungsfall> {};

// Before, 200 kills left 129 temporary files, and no later save removed them.
TEST_P(Getoetet, HinterlassenNichtsWasDasNaechsteSpeichernNichtEntfernt) {
    // 4,194,304 times A against 3,145,728 times B: letter and length both differ, so a truncated
    // file or a mixture of the two equals neither reference. Writing megabytes also gives the kill
    // time to land within a save.
    const Kurvendefinition a = mitAxiom(std::string(4 << 20, 'A'));
    const Kurvendefinition b = mitAxiom(std::string(3 << 20, 'B'));
    const std::string dateiA = dateiVon(a, pfad("a.ablage"));
    const std::string dateiB = dateiVon(b, pfad("b.ablage"));
    // The references must go, since at the end Baum.txt has to be the only name in the folder.
    fs::remove(pfad("a.ablage"));
    fs::remove(pfad("b.ablage"));
    const fs::path ziel = pfad("Baum.txt");
    Zeilen defZeilen;
    // The target is complete before the first kill, so a child that dies before finishing any save
    // still leaves a whole file to compare.
    definitionSchreiben(ziel, a, defZeilen);

    const bool ohneProc = GetParam().dateisystem == Dateisystem::OhneProc;
    if (ohneProc) {
        // A trial in a process of its own: the test process keeps its /proc, and where the
        // namespace is refused the case is skipped instead of passing by the other way of saving.
        const auto verborgen = test::imKindprozess([] { return std::string(); }, procVerbergen);
        if (!verborgen) GTEST_SKIP() << "kein eigener Mount-Namensraum";
    }
    // Nothing is cleaned between the rounds, so whatever the killed saves leave behind adds up
    // until the save after the loop.
    for (int toetung = 0; toetung < 40; ++toetung) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            // Each child has to hide /proc anew, because the trial's namespace belonged to another
            // process.
            if (ohneProc && !procVerbergen()) ::_exit(1);
            // The loop has no end condition: the child saves a and b in turn until SIGKILL and so
            // does not run on into the test code behind it.
            for (Zeilen zeilen;;) {
                definitionSchreiben(ziel, a, zeilen);
                definitionSchreiben(ziel, b, zeilen);
            }
        }
        // The remainder is taken before the 5 is added. As 7 and 40 share no factor, the 40 rounds
        // use each delay from 5 to 44 ms exactly once: round 0 waits 5, round 1 waits 12, round 6
        // waits 5 + 42 % 40 = 7.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + toetung * 7 % 40));
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        // The child has been reaped, so nobody writes any more and the file must be wholly the old
        // or wholly the new one.
        const std::string inhalt = bytesHolen(ziel);
        ASSERT_TRUE(inhalt == dateiA || inhalt == dateiB) << "Tötung " << toetung;
    }
    // One undisturbed save has to clear away the leftovers of all forty rounds by itself.
    definitionSchreiben(ziel, b, defZeilen);
    EXPECT_EQ(dateinamen(ordner_), std::vector<std::string>{"Baum.txt"});
    EXPECT_EQ(bytesHolen(ziel), dateiB);
}

INSTANTIATE_TEST_SUITE_P(Wege, Getoetet,
                         ::testing::Values(Toetungsfall{"MitUnbenanntenDateien",
                                                        Dateisystem::MitUnbenanntenDateien},
                                           Toetungsfall{"OhneProc", Dateisystem::OhneProc}),
                         [](const auto& info) { return std::string(info.param.name); });

class Vorlaeufig : public DateiTest {};

TEST_F(Vorlaeufig, ResteBeendeterProzesseVerschwindenBeimNaechstenSpeichern) {
    const fs::path ziel = pfad("Baum.txt");
    const pid_t beendet = beendeterProzess();
    // The three names share the number 3 and differ in one respect each: rest has the saved target
    // and a dead process, lebend the same target but this running process, fremd the dead process
    // but another target. Only the first may be removed.
    const fs::path rest = vorlaeufigerName(ziel, beendet, 3);
    const fs::path lebend = vorlaeufigerName(ziel, ::getpid(), 3);
    const fs::path fremd = vorlaeufigerName(pfad("Farn.txt"), beendet, 3);
    for (const fs::path& datei : {rest, lebend, fremd}) bytesAblegen(datei, "halb");

    Zeilen defZeilen;
    definitionSchreiben(ziel, mitAxiom("F"), defZeilen);

    EXPECT_FALSE(fs::exists(rest));
    // A process that lives may still be writing; the rest belongs to another file's saves.
    EXPECT_TRUE(fs::exists(lebend));
    EXPECT_TRUE(fs::exists(fremd));
}

TEST(VorlaeufigerName, VersteckteGleichLangeNamenJeZiel) {
    const fs::path kurz = vorlaeufigerName("/a/b.txt", 12345, 0);
    // 251 + 4 = 255 bytes, the longest name usual Linux file systems take. The temporary name must
    // not grow with the target's, or such a target could not be saved.
    const fs::path lang = vorlaeufigerName("/a/" + std::string(251, 'x') + ".txt", 12345, 0);
    EXPECT_EQ(kurz.parent_path(), "/a");
    EXPECT_EQ(kurz.filename().string().front(), '.');
    EXPECT_EQ(kurz.filename().string().size(), lang.filename().string().size());
    EXPECT_NE(kurz, lang);
    // The last argument keeps several temporary files of one process for the same target apart.
    EXPECT_NE(vorlaeufigerName("b.txt", 12345, 0), vorlaeufigerName("b.txt", 12345, 1));
    // A bare file name has an empty parent path; the temporary name then states the current folder
    // explicitly.
    EXPECT_EQ(vorlaeufigerName("b.txt", 1, 0).parent_path(), ".");
}

// ---------------------------------------------------------------------------------------
// Long names

struct Namensfall {
    std::size_t laenge;  // bytes of the name, ".txt" included
    std::string meldung;
};

void PrintTo(const Namensfall& fall, std::ostream* aus) { *aus << fall.laenge; }

class LangeNamen : public DateiTest, public ::testing::WithParamInterface<Namensfall> {};

// Before, names of 242 bytes and more failed: the temporary name was the target's and 13
// bytes more.
TEST_P(LangeNamen, GeltenWieFuerDasZiel) {
    // The 4 bytes of ".txt" count towards the length: 255 gives 251 times n. A length below 4
    // would wrap around in the unsigned subtraction.
    const fs::path ziel = pfad(std::string(GetParam().laenge - 4, 'n') + ".txt");
    Zeilen defZeilen;
    const std::string meldung =
        fehlertextVon([&] { definitionSchreiben(ziel, mitAxiom("F"), defZeilen); });
    EXPECT_EQ(meldung, GetParam().meldung.empty()
                           ? "(kein Fehler)"
                           : "Datei \"" + ziel.string() + "\" kann nicht erstellt werden. " +
                                 GetParam().meldung);
    // A refused save must leave nothing at all, not even a temporary file.
    EXPECT_EQ(dateinamen(ordner_).size(), GetParam().meldung.empty() ? 1u : 0u);
}

// 255 and 256 stand on either side of the limit for one name.
INSTANTIATE_TEST_SUITE_P(Laengen, LangeNamen,
                         ::testing::Values(Namensfall{200, ""}, Namensfall{242, ""},
                                           Namensfall{255, ""},
                                           Namensfall{256,
                                                      "Der Dateiname oder die Erweiterung ist "
                                                      "zu lang"}),
                         [](const auto& info) { return std::to_string(info.param.laenge); });

// ---------------------------------------------------------------------------------------
// Links whose file does not exist yet

struct Verweisfall {
    const char* name;
    // Links as name -> target, made in this order in the test's folder.
    std::vector<std::pair<std::string, std::string>> verweise;
    std::string bekommtInhalt;  // the file that is created; empty: the save fails
    std::string meldung;
};

void PrintTo(const Verweisfall& fall, std::ostream* aus) { *aus << fall.name; }

class VerweisInsLeere : public DateiTest, public ::testing::WithParamInterface<Verweisfall> {};

// Before, the save replaced the link by a regular file.
TEST_P(VerweisInsLeere, DerVerweisBleibtUndSeinZielEntsteht) {
    fs::create_directory(pfad("echt"));
    for (const auto& [name, ziel] : GetParam().verweise) {
        // ABSOLUT is a marker, since the test folder's path is known only at run time. The other
        // targets are stored as they are and resolve from the folder the link lies in, not from
        // the working directory. Making a link does not require its target to exist, so dangling
        // links and loops can be set up.
        fs::create_symlink(ziel == "ABSOLUT" ? pfad("echt/neu.txt") : fs::path(ziel), pfad(name));
    }
    // Every case saves through x.txt, so each list of links has to contain that name.
    const fs::path gespeichert = pfad("x.txt");
    Zeilen defZeilen;
    const std::string meldung =
        fehlertextVon([&] { definitionSchreiben(gespeichert, mitAxiom("F"), defZeilen); });

    for (const auto& verweis : GetParam().verweise) {
        // is_symlink looks at the link itself, so a link into nothing or into a loop still counts,
        // while a regular file put in its place would not.
        EXPECT_TRUE(fs::is_symlink(pfad(verweis.first))) << verweis.first;
    }
    if (GetParam().bekommtInhalt.empty()) {
        // The message names the path that was asked for, not the one the links lead to.
        EXPECT_EQ(meldung, "Datei \"" + gespeichert.string() + "\" kann nicht erstellt werden. " +
                               GetParam().meldung);
        EXPECT_TRUE(fs::is_empty(pfad("echt")));
    } else {
        EXPECT_EQ(meldung, "(kein Fehler)");
        // Read by its own path instead of through x.txt, so the content is shown to lie where the
        // links point.
        EXPECT_EQ(zeilenTrennen(bytesHolen(pfad(GetParam().bekommtInhalt))), defZeilen);
        // A temporary file left beside the link's target would show up here.
        EXPECT_EQ(dateinamen(pfad("echt")), std::vector<std::string>{"neu.txt"});
    }
}

// In Kette the save goes from x.txt over mitte.txt to echt/neu.txt, and both links must survive.
// In Schleife x.txt and y.txt point at each other, so no file is ever reached.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VerweisInsLeere,
    ::testing::Values(Verweisfall{"Relativ", {{"x.txt", "echt/neu.txt"}}, "echt/neu.txt", ""},
                      Verweisfall{"Absolut", {{"x.txt", "ABSOLUT"}}, "echt/neu.txt", ""},
                      Verweisfall{"Kette",
                                  {{"mitte.txt", "echt/neu.txt"}, {"x.txt", "mitte.txt"}},
                                  "echt/neu.txt",
                                  ""},
                      Verweisfall{"InFehlendenOrdner",
                                  {{"x.txt", "fehlt/neu.txt"}},
                                  "",
                                  "Das System kann den angegebenen Pfad nicht finden"},
                      Verweisfall{"Schleife",
                                  {{"x.txt", "y.txt"}, {"y.txt", "x.txt"}},
                                  "",
                                  "Der Pfad enthält zu viele symbolische Verknüpfungen"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// A writable file in a folder that takes no new file

class FesterOrdner : public DateiTest {
  protected:
    // The folder loses its write right; its file keeps its own.
    fs::path dateiImFestenOrdner(const std::string& inhalt) {
        const fs::path datei = pfad("Baum.txt");
        // The file has to be made before the folder is closed. Afterwards an ordinary user can
        // change its content, which the file's own right governs, but can neither create, rename
        // nor remove names, which the folder's right governs.
        bytesAblegen(datei, inhalt);
        fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read);
        fs::permissions(ordner_, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        return datei;
    }

    void TearDown() override {
        // The rights come back before the base class tears down, because an ordinary user cannot
        // remove entries from a folder without write right.
        fs::permissions(ordner_, fs::perms::owner_all);
        DateiTest::TearDown();
    }

    static std::string ergebnis(const std::string& meldung, const fs::path& datei) {
        // Message and content travel as one string, the single result that the lambdas run by
        // alsGewoehnlicherNutzer hand back.
        return meldung + "|" + bytesHolen(datei);
    }
};

// Before: "Zugriff verweigert", since the temporary file could not be made beside it.
TEST_F(FesterOrdner, DieDateiWirdAnOrtUndStelleGeschrieben) {
    // The expected bytes are made while the folder still takes new files.
    const std::string erwartet = dateiVon(mitAxiom("F"), pfad("vorlage"));
    fs::remove(pfad("vorlage"));
    const fs::path datei = dateiImFestenOrdner(std::string(1000, 'x'));
    const auto rechte = fs::status(datei).permissions();
    // Root is not bound by the folder's rights and could create the temporary file after all, so
    // the save has to run as an ordinary user.
    const auto gesehen = alsGewoehnlicherNutzer([&] {
        Zeilen defZeilen;
        const std::string meldung =
            fehlertextVon([&] { definitionSchreiben(datei, mitAxiom("F"), defZeilen); });
        return ergebnis(meldung, datei);
    });
    if (!gesehen) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    // The whole file is compared, so any of the thousand x left behind the new text would show.
    EXPECT_EQ(*gesehen, "(kein Fehler)|" + erwartet);
    EXPECT_EQ(fs::status(datei).permissions(), rechte);
    EXPECT_EQ(dateinamen(ordner_), std::vector<std::string>{"Baum.txt"});
}

TEST_F(FesterOrdner, MisslingtDasSchreibenKommtDerAlteInhaltZurueck) {
    const fs::path datei = dateiImFestenOrdner("alte Datei");
    const auto gesehen = alsGewoehnlicherNutzer([&] {
        // The old content has 10 bytes and fits under the 20, so it can be put back while the
        // limit still holds.
        Groessengrenze voll(20);
        Zeilen defZeilen;
        const std::string meldung =
            fehlertextVon([&] { definitionSchreiben(datei, mitAxiom("F"), defZeilen); });
        return ergebnis(meldung, datei);
    });
    if (!gesehen) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    EXPECT_EQ(*gesehen, "Stream-Schreibfehler|alte Datei");
}

TEST_F(FesterOrdner, OhneAbschlussKommtDerAlteInhaltZurueck) {
    const fs::path datei = dateiImFestenOrdner(std::string(100, 'a'));
    const auto gesehen = alsGewoehnlicherNutzer([&] {
        const std::string meldung = fehlertextVon([&] {
            // neu goes out of scope without being completed, and this happens before ergebnis
            // reads the file: its end alone has to bring back the old content.
            AtomareDatei neu(datei);
            // With the flush that follows, the new text does not just wait in the stream's buffer.
            // Getting exactly 100 times a back therefore also means that the far longer new text
            // was cut off.
            neu.schreiben(std::string(200'000, 'n'));
            neu.strom().flush();
        });
        return ergebnis(meldung, datei);
    });
    if (!gesehen) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    // Giving up an uncompleted file raises no error.
    EXPECT_EQ(*gesehen, "(kein Fehler)|" + std::string(100, 'a'));
}

TEST_F(FesterOrdner, EineNeueDateiBleibtVerweigert) {
    dateiImFestenOrdner("alt");
    const auto gesehen = alsGewoehnlicherNutzer([&] {
        Zeilen defZeilen;
        // Writing in place needs a file that is already there; neu.txt is not, so the folder's
        // refusal reaches the user.
        return fehlertextVon(
            [&] { definitionSchreiben(pfad("neu.txt"), mitAxiom("F"), defZeilen); });
    });
    if (!gesehen) GTEST_SKIP() << "root konnte seine Rechte nicht abgeben";
    EXPECT_EQ(*gesehen, "Datei \"" + pfad("neu.txt").string() +
                            "\" kann nicht erstellt werden. Zugriff verweigert");
}

}  // namespace
}  // namespace zolmira
