#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Testfiguren.h"
#include "engine/Ersetzung.h"
#include "engine/Fehler.h"
#include "engine/Vorschautiefe.h"
#include "engine/Wachstum.h"

namespace zolmira {
namespace {

Kurvendefinition figur(const std::string& axiom, std::int32_t tiefe, const std::string& f,
                       const std::string& x = "", const std::string& y = "") {
    Kurvendefinition def;
    def.Axiom = axiom;
    def.Tiefe = tiefe;
    def.GeneratorF = f;
    def.GeneratorX = x;
    def.GeneratorY = y;
    return def;
}

std::size_t wortlaenge(Kurvendefinition def, std::int32_t tiefe) {
    def.Tiefe = tiefe;
    return test::ersetztesWort(def).size();
}

struct Tiefenfall {
    const char* name;
    Kurvendefinition def;
    std::uint64_t hoechstens;
    std::optional<std::int32_t> tiefe;
};

void PrintTo(const Tiefenfall& fall, std::ostream* aus) { *aus << fall.name; }

class Vorschautiefe : public ::testing::TestWithParam<Tiefenfall> {};

TEST_P(Vorschautiefe, IstDieTiefsteImRahmen) {
    EXPECT_EQ(vorschautiefe(GetParam().def, GetParam().hoechstens), GetParam().tiefe);
}

// The snowflake has 7 * 4^n symbols: 114,688 after 7 passes, 458,752 after 8.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vorschautiefe,
    ::testing::Values(
        Tiefenfall{"SchneeflockeWirdAufSiebenGesenkt", figur("F--F--F", 10, "F+F--F+F"),
                   VorschauHoechstsymbole, 7},
        Tiefenfall{"GenauAufDerGrenze", figur("F--F--F", 10, "F+F--F+F"), 114688, 7},
        Tiefenfall{"EinSymbolUeberDerGrenze", figur("F--F--F", 10, "F+F--F+F"), 114687, 6},
        Tiefenfall{"KleineTiefeBleibt", figur("F--F--F", 3, "F+F--F+F"), VorschauHoechstsymbole, 3},
        Tiefenfall{"TiefeNullBleibt", figur("F--F--F", 0, "F+F--F+F"), 7, 0},
        Tiefenfall{"NegativeTiefeBleibt", figur("F--F--F", -4, "F+F--F+F"), 7, -4},
        Tiefenfall{"ZuLangesStartwort", figur("F--F--F", 2, "F"), 6, std::nullopt},
        // 10 symbols after the first pass, none after the second: the picture would still
        // build the large word on the way.
        Tiefenfall{"EinGrossesWortUnterwegsZaehlt", figur("X", 2, "", "YYYYYYYYYY"), 5, 0},
        Tiefenfall{"HoechstensHundertDurchgaenge", figur("F", 500, "F"), 10, WachstumHoechsttiefe},
        Tiefenfall{"TausendfachesWachstum", figur("F", 100, std::string(1000, 'F')),
                   VorschauHoechstsymbole, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A symbol behind an argument sign: the passes are not counted but built, and never past a
// word that the next pass could take beyond the bound.
TEST(VorschautiefeGebaut, BleibtImRahmenUndKommtVoran) {
    const Kurvendefinition def = figur("/+5F", 30, "FF", "", "");
    ASSERT_FALSE(wachstumZaehlen(def, 1).has_value());
    const auto tiefe = vorschautiefe(def, 1000);
    ASSERT_TRUE(tiefe.has_value());
    EXPECT_GE(*tiefe, 5);
    EXPECT_LE(wortlaenge(def, *tiefe), 1000U);
}

TEST(VorschautiefeGebaut, EinFehlenderArgumentteilScheitertWieDasZeichnen) {
    try {
        vorschautiefe(figur("F/", 3, "F"));
        FAIL() << "kein Fehler";
    } catch (const Fehler& fehler) {
        EXPECT_STREQ(fehler.what(), fehlertext::Bereichspruefung);
    }
}

}  // namespace
}  // namespace zolmira
