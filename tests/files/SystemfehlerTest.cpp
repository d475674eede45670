/*
 * Checks the German texts that systemFehlertext gives for system error numbers. A table fixes the
 * wording of common causes, and two plain tests cover numbers without a text and the form of the
 * texts, which callers build into longer sentences.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "files/Systemfehler.h"

namespace zolmira {
namespace {

// The catalogue tests have a type of this name too; the unnamed namespaces keep the two apart in
// one test program.
struct Ursachenfall {
    const char* name;  // the error number's name
    int fehlernummer;
    const char* text;
};

void PrintTo(const Ursachenfall& fall, std::ostream* aus) { *aus << fall.name; }

class HaeufigeUrsache : public ::testing::TestWithParam<Ursachenfall> {};

TEST_P(HaeufigeUrsache, HatIhrenText) {
    const Ursachenfall& fall = GetParam();
    EXPECT_EQ(systemFehlertext(fall.fehlernummer), fall.text);
}

INSTANTIATE_TEST_SUITE_P(
    SystemFehlertext, HaeufigeUrsache,
    ::testing::Values(
        Ursachenfall{"ENOENT", ENOENT, "Das System kann die angegebene Datei nicht finden"},
        Ursachenfall{"ENOTDIR", ENOTDIR, "Das System kann den angegebenen Pfad nicht finden"},
        Ursachenfall{"EACCES", EACCES, "Zugriff verweigert"},
        Ursachenfall{"EPERM", EPERM, "Zugriff verweigert"},
        Ursachenfall{"ENOSPC", ENOSPC,
                     "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden"},
        Ursachenfall{"EROFS", EROFS, "Das Medium ist schreibgeschützt"},
        Ursachenfall{"ENAMETOOLONG", ENAMETOOLONG,
                     "Der Dateiname oder die Erweiterung ist zu lang"},
        Ursachenfall{"ETXTBSY", ETXTBSY,
                     "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen "
                     "Prozess verwendet wird"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number stands in the text in decimal, with its sign, so an unexpected value can still be
// told from the message.
TEST(SystemFehlertext, UnbekannteNummerWirdGenannt) {
    EXPECT_EQ(systemFehlertext(9999), "Unbekannter Systemfehler (Fehlernummer 9999)");
    EXPECT_EQ(systemFehlertext(-3), "Unbekannter Systemfehler (Fehlernummer -3)");
}

// The messages put their own full stop behind the text.
TEST(SystemFehlertext, KeinTextEndetMitPunktLeerzeichenOderUmbruch) {
    // The range starts at 0, which is no error, and runs past the named causes, so fallback texts
    // are held to the same form.
    for (int fehlernummer = 0; fehlernummer < 200; ++fehlernummer) {
        const std::string text = systemFehlertext(fehlernummer);
        SCOPED_TRACE(fehlernummer);
        // Must stop the test here: back() on an empty string is undefined.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        // Looks up the last character in the set of forbidden ones; npos means it is none of them.
        // Full stops inside a text are allowed.
        EXPECT_EQ(std::string(" \t.").find(text.back()), std::string::npos);
    }
}

}  // namespace
}  // namespace zolmira
