// The command line of zolmira: which arguments open the window with or without a file, which
// only answer, and which are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Befehlszeile.h"

namespace zolmira {
namespace {

using Art = Programmaufruf::Art;

struct Aufruffall {
    const char* name;
    std::vector<std::string_view> argumente;
    Art art;
    std::optional<std::string> datei;
};

void PrintTo(const Aufruffall& fall, std::ostream* aus) { *aus << fall.name; }

class Aufrufe : public ::testing::TestWithParam<Aufruffall> {};

TEST_P(Aufrufe, WerdenGelesen) {
    const auto& fall = GetParam();
    const auto aufruf = programmaufrufLesen(fall.argumente);
    EXPECT_EQ(aufruf.art, fall.art);
    // A named file is made absolute against the current directory.
    std::optional<std::string> erwartet;
    if (fall.datei) erwartet = (std::filesystem::current_path() / *fall.datei).string();
    EXPECT_EQ(aufruf.datei, erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Befehlszeile, Aufrufe,
    ::testing::Values(
        Aufruffall{"OhneArgumente", {}, Art::Fenster, std::nullopt},
        Aufruffall{"EineDatei", {"Baum.txt"}, Art::Fenster, "Baum.txt"},
        Aufruffall{"AbsoluteDatei", {"/tmp/Baum.txt"}, Art::Fenster, "/tmp/Baum.txt"},
        Aufruffall{"DateiInUnterordner", {"a/../Baum.txt"}, Art::Fenster, "a/../Baum.txt"},
        Aufruffall{"DateiMitLeerzeichen", {"Mein Baum.txt"}, Art::Fenster, "Mein Baum.txt"},
        Aufruffall{"DateiMitFremdemNamen", {"lat1-\xe4.txt"}, Art::Fenster, "lat1-\xe4.txt"},
        Aufruffall{"Bindestrich", {"-"}, Art::Fenster, "-"},
        Aufruffall{"DateiNachDoppelstrich", {"--", "--help"}, Art::Fenster, "--help"},
        Aufruffall{"Hilfe", {"--help"}, Art::Hilfe, std::nullopt},
        Aufruffall{"KurzeHilfe", {"-h"}, Art::Hilfe, std::nullopt},
        Aufruffall{"HilfeNachDatei", {"Baum.txt", "--help"}, Art::Hilfe, std::nullopt},
        Aufruffall{"HilfeVorVersion", {"--help", "--version"}, Art::Hilfe, std::nullopt},
        Aufruffall{"Version", {"--version"}, Art::Version, std::nullopt},
        Aufruffall{
            "VersionMitZweiDateien", {"a.txt", "b.txt", "--version"}, Art::Version, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct Fehlerfall {
    const char* name;
    std::vector<std::string_view> argumente;
    const char* text;
};

void PrintTo(const Fehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

class FalscheAufrufe : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(FalscheAufrufe, NennenDenFehler) {
    const auto& fall = GetParam();
    try {
        programmaufrufLesen(fall.argumente);
        FAIL() << "kein Aufruffehler";
    } catch (const Aufruffehler& fehler) {
        EXPECT_STREQ(fehler.what(), fall.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Befehlszeile, FalscheAufrufe,
    ::testing::Values(
        Fehlerfall{"UnbekannteOption", {"--gross"}, "Unbekannte Angabe \"--gross\"."},
        Fehlerfall{"OptionVonQt", {"-platform", "xcb"}, "Unbekannte Angabe \"-platform\"."},
        Fehlerfall{"ZweiDateien", {"a.txt", "b.txt"}, "Es kann nur eine Datei geladen werden."},
        Fehlerfall{"ZweiDateienNachDoppelstrich",
                   {"--", "a.txt", "-b"},
                   "Es kann nur eine Datei geladen werden."}),
    [](const auto& info) { return std::string(info.param.name); });

// The number that the About window shows too.
TEST(Befehlszeile, VersionstextNenntDieVersionDesProjekts) {
    EXPECT_EQ(versionstext(), "Zolmira " ZOLMIRA_VERSION "\n");
}

}  // namespace
}  // namespace zolmira
