// Files that are no regular files: pipes, sockets and devices must neither block loading or
// saving nor be replaced by a regular file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Testordner.h"
#include "engine/Kurvendefinition.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;
using test::DateiTest;
using test::fehlertextVon;
using test::imKindprozess;

enum class Art { Rohr, RohrMitGegenstelle, Steckdose, VerweisAufRohr, VerweisAufGeraet };

struct Sonderdatei {
    const char* name;
    Art art;
    // A character device stays writable as before (it only reads to no end).
    bool schreibbar = false;
};

void PrintTo(const Sonderdatei& fall, std::ostream* aus) { *aus << fall.name; }

class Sonderdateien : public DateiTest, public ::testing::WithParamInterface<Sonderdatei> {
  protected:
    void TearDown() override {
        for (const int offen : offen_) ::close(offen);
        DateiTest::TearDown();
    }

    // x.txt of the row's kind.
    fs::path anlegen() {
        const fs::path datei = pfad("x.txt");
        switch (GetParam().art) {
            case Art::Rohr:
                EXPECT_EQ(::mkfifo(datei.c_str(), 0600), 0);
                break;
            case Art::RohrMitGegenstelle:
                // Both ends are open: a plain open would not wait, but the pipe would still
                // take the bytes away or never end.
                EXPECT_EQ(::mkfifo(datei.c_str(), 0600), 0);
                offen_.push_back(::open(datei.c_str(), O_RDWR));
                EXPECT_GE(offen_.back(), 0);
                break;
            case Art::Steckdose:
                steckdoseAnlegen(datei);
                break;
            case Art::VerweisAufRohr:
                EXPECT_EQ(::mkfifo(pfad("rohr").c_str(), 0600), 0);
                fs::create_symlink("rohr", datei);
                break;
            case Art::VerweisAufGeraet:
                fs::create_symlink("/dev/zero", datei);
                break;
        }
        return datei;
    }

    // A socket file that stays bound while the test runs; nobody listens.
    void steckdoseAnlegen(const fs::path& datei) {
        offen_.push_back(::socket(AF_UNIX, SOCK_STREAM, 0));
        ASSERT_GE(offen_.back(), 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        ASSERT_LT(datei.native().size(), sizeof adresse.sun_path);
        std::strcpy(adresse.sun_path, datei.c_str());
        ASSERT_EQ(::bind(offen_.back(), reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    }

    std::vector<int> offen_;
};

// Before, opening a pipe waited for its writer or reader, and the window froze for good.
TEST_P(Sonderdateien, LadenLehntAbStattZuWarten) {
    const fs::path datei = anlegen();
    const auto meldung = imKindprozess([&] {
        Zeilen defZeilen{"alter Inhalt"};
        const std::string meldung = fehlertextVon([&] { definitionLesen(datei, defZeilen); });
        return meldung + (defZeilen.empty() ? "" : " (Zeilen nicht geleert)");
    });
    ASSERT_TRUE(meldung) << "Das Lesen hängt oder stürzt ab";
    EXPECT_EQ(*meldung, "Datei " + datei.string() +
                            " kann nicht geöffnet werden. Das Gerät ist nicht bereit");
}

TEST_P(Sonderdateien, SpeichernLehntAbUndLaesstDieDateiStehen) {
    const fs::path datei = anlegen();
    const auto vorher = fs::symlink_status(datei).type();
    const auto meldung = imKindprozess([&] {
        Kurvendefinition def;
        Zeilen defZeilen;
        return fehlertextVon([&] { definitionSchreiben(datei, def, defZeilen); });
    });
    ASSERT_TRUE(meldung) << "Das Schreiben hängt oder stürzt ab";
    EXPECT_EQ(*meldung, GetParam().schreibbar
                            ? "(kein Fehler)"
                            : "Datei \"" + datei.string() +
                                  "\" kann nicht erstellt werden. Das Gerät ist nicht bereit");
    EXPECT_EQ(fs::symlink_status(datei).type(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Sonderdateien,
    ::testing::Values(Sonderdatei{"Rohr", Art::Rohr},
                      Sonderdatei{"RohrMitGegenstelle", Art::RohrMitGegenstelle},
                      Sonderdatei{"Steckdose", Art::Steckdose},
                      Sonderdatei{"VerweisAufRohr", Art::VerweisAufRohr},
                      Sonderdatei{"VerweisAufGeraet", Art::VerweisAufGeraet, true}),
    [](const auto& info) { return std::string(info.param.name); });

// /dev/null takes a definition as before.
TEST(Geraete, DevNullBleibtBeschreibbar) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    Zeilen defZeilen;
    EXPECT_NO_THROW(definitionSchreiben("/dev/null", def, defZeilen));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace zolmira
