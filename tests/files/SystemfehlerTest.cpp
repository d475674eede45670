#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/Systemfehler.h"

namespace zolmira {
namespace {

TEST(SystemFehlertext, HaeufigeUrsachen) {
    const struct {
        int fehlernummer;
        const char* text;
    } faelle[] = {
        {ENOENT, "Das System kann die angegebene Datei nicht finden"},
        {ENOTDIR, "Das System kann den angegebenen Pfad nicht finden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Zugriff verweigert"},
        {ENOSPC, "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden"},
        {EROFS, "Das Medium ist schreibgeschützt"},
        {ENAMETOOLONG, "Der Dateiname oder die Erweiterung ist zu lang"},
        {ETXTBSY,
         "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess "
         "verwendet wird"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fehlernummer);
        EXPECT_EQ(systemFehlertext(fall.fehlernummer), fall.text);
    }
}

TEST(SystemFehlertext, UnbekannteNummerWirdGenannt) {
    EXPECT_EQ(systemFehlertext(9999), "Unbekannter Systemfehler (Fehlernummer 9999)");
    EXPECT_EQ(systemFehlertext(-3), "Unbekannter Systemfehler (Fehlernummer -3)");
}

// The messages put their own full stop behind the text.
TEST(SystemFehlertext, KeinTextEndetMitPunktLeerzeichenOderUmbruch) {
    for (int fehlernummer = 0; fehlernummer < 200; ++fehlernummer) {
        const std::string text = systemFehlertext(fehlernummer);
        SCOPED_TRACE(fehlernummer);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(std::string(" \t.").find(text.back()), std::string::npos);
    }
}

}  // namespace
}  // namespace zolmira
