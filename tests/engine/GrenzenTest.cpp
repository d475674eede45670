// Limits that hostile definitions must not break: a word that would outgrow the memory budget
// is refused before it is built, and a million saved states come and go without recursion.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Kurvendefinition.h"
#include "engine/Schildkroete.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichenlauf.h"

namespace zolmira {
namespace {

// The most memory the process has ever held, in bytes.
std::size_t hoechsterSpeicherverbrauch() {
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return static_cast<std::size_t>(verbrauch.ru_maxrss) * 1024;
}

// Counts what the turtle asks of the surface; keeps nothing.
class Zaehlflaeche : public Zeichenflaeche {
  public:
    std::int32_t breite() override { return 700; }
    std::int32_t hoehe() override { return 580; }
    std::int32_t kipphoehe() override { return 580; }
    void stiftSetzen(Farbe) override {}
    void pinselfarbeSetzen(Farbe) override {}
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override { ++linien; }
    void ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++blaetter; }

    long linien = 0;
    long blaetter = 0;
};

// With the default budget (half the physical memory): the second pass would make a word of
// 10^12 bytes. It is refused from its computed length; the process never holds more than the
// first word of a megabyte and a little.
TEST(Grenzen, WortUeberDemBudgetWirdVorDemBauenAbgelehnt) {
    Kurvendefinition def;
    def.Axiom = "F";
    def.GeneratorF = std::string(1'000'000, 'F');
    def.Tiefe = 1'000'000'000;
    ASSERT_LT(speicherbudget(), std::size_t{1'000'000'000'000});
    const std::size_t vorher = hoechsterSpeicherverbrauch();
    std::string wort = def.Axiom;
    Laufsteuerung steuerung;
    try {
        ersetzen(def, wort, steuerung);
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_STREQ(fehler.what(), fehlertext::Arbeitsspeicher);
    }
    EXPECT_EQ(wort.size(), 1'000'000u) << "das Wort des ersten Durchgangs bleibt";
    EXPECT_LT(hoechsterSpeicherverbrauch(), vorher + (std::size_t{64} << 20));
}

// A million "[" fill the stack of saved states, a million "]" empty it again, each drawing a
// leaf; an unmatched million stays on the stack until the run ends and is released then.
TEST(Grenzen, EineMillionGespeicherterZustaende) {
    constexpr std::size_t kMillion = 1'000'000;
    Kurvendefinition def;
    def.Laenge = 1;
    def.Winkelzuwachs = 1;
    def.Blaetter = true;
    Laufsteuerung steuerung;
    const std::string wort = std::string(kMillion, '[') + "F+" + std::string(kMillion, ']') +
                             std::string(kMillion, '[') + "F";
    Zaehlflaeche flaeche;
    EXPECT_EQ(zeichnen(wort, def, startzustand(def), flaeche, steuerung, '.'), Ausgang::Fertig);
    EXPECT_EQ(flaeche.linien, 2);
    EXPECT_EQ(flaeche.blaetter, static_cast<long>(kMillion));
}

}  // namespace
}  // namespace zolmira
