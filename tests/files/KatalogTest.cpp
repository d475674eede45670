#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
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

TEST_F(Katalogsuche, NurDateienAufTxtOhneOrdnerUndSonderdateien) {
    for (const char* name :
         {"b.txt", "A.txt", "C.txt", ".Muster.txt", "Baum.alt.txt", "c.TXT", "notiz.txt~", "txt"}) {
        bytesAblegen(pfad(name), "x");
    }
    fs::permissions(pfad("C.txt"), fs::perms::owner_read);
    fs::create_directory(pfad("Alt.txt"));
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

TEST_F(Katalogsuche, OrdnerwechselUndSeineFehler) {
    fs::create_directories(pfad("Kurven-Definitionen/L-Systeme"));
    bytesAblegen(pfad("Datei"), "x");
    fs::current_path(ordner_);
    const struct {
        const char* name;
        std::string ordner;
        const char* meldung;
    } faelle[] = {
        {"letzter Ordner fehlt", "Kurven-Definitionen/L2-Systeme", "Datei nicht gefunden"},
        {"Ordner darueber fehlt", "Fehlt/L-Systeme", "Ungültiger Dateiname"},
        {"Datei statt Ordner", "Datei", "Ungültiger Dateiname"},
        {"Datei im Pfad", "Datei/L-Systeme", "Ungültiger Dateiname"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fehlertextVon([&] { verzeichnisWechseln(pfad(fall.ordner)); }), fall.meldung);
        EXPECT_EQ(fs::current_path(), ordner_);
    }
    verzeichnisWechseln(pfad("Kurven-Definitionen/L-Systeme"));
    EXPECT_EQ(fs::current_path(), pfad("Kurven-Definitionen/L-Systeme"));
}

TEST_F(Katalogsuche, OrdnerOhneZugriff) {
    fs::create_directory(pfad("zu"));
    fs::permissions(pfad("zu"), fs::perms::none);
    const auto meldung = alsGewoehnlicherNutzer(
        [&] { return fehlertextVon([&] { verzeichnisWechseln(pfad("zu")); }); });
    fs::permissions(pfad("zu"), fs::perms::owner_all);
    ASSERT_TRUE(meldung.has_value()) << "die Rechte von root liessen sich nicht abgeben";
    EXPECT_EQ(*meldung, "Dateizugriff verweigert");
}

// EIO (5) and EINTR (4) have no code of their own; they must not read as the codes of the
// same values.
TEST(Verzeichnisfehler, CodesDerUrsachen) {
    const struct {
        int fehlernummer;
        const char* text;
    } faelle[] = {
        {EACCES, "Dateizugriff verweigert"},
        {EPERM, "Dateizugriff verweigert"},
        {EMFILE, "Zu viele geöffnete Dateien"},
        {ENFILE, "Zu viele geöffnete Dateien"},
        {ENOTDIR, "Ungültiger Dateiname"},
        {ELOOP, "E/A-Fehler 40"},
        {EIO, "E/A-Fehler 5"},
        {EINTR, "E/A-Fehler 4"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fehlernummer);
        EXPECT_EQ(std::string(verzeichnisFehler("/", fall.fehlernummer).what()), fall.text);
    }
}

}  // namespace
}  // namespace zolmira
