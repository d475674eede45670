// The command-line reader that both programs share: operands, options with and without
// values, the end of the options, and the errors.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "aufruf/Argumente.h"
#include "engine/Fehler.h"

namespace zolmira {
namespace {

struct Lesefall {
    const char* name;
    std::vector<std::string_view> argumente;
    std::vector<std::string_view> operanden;
    // What the options saw, in order: "f" for the flag, "w=<wert>" for the value, "s" for stop.
    std::string gesehen;
    std::optional<std::string> fehler;
};

void PrintTo(const Lesefall& fall, std::ostream* aus) { *aus << fall.name; }

class Argumente : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Argumente, WerdenGelesen) {
    const Lesefall& fall = GetParam();
    std::string gesehen;
    const Option optionen[] = {
        {"--flagge", "-f", false,
         [&gesehen](std::string_view) {
             gesehen += "f";
             return Weiter::Lesen;
         }},
        {"--wert", "", true,
         [&gesehen](std::string_view wert) {
             gesehen += "w=" + std::string(wert);
             return Weiter::Lesen;
         }},
        {"--stopp", "", false,
         [&gesehen](std::string_view) {
             gesehen += "s";
             return Weiter::Aufhoeren;
         }},
    };
    if (fall.fehler) {
        try {
            argumenteLesen(fall.argumente, optionen);
            ADD_FAILURE() << "kein Aufruffehler";
        } catch (const Aufruffehler& fehler) {
            EXPECT_EQ(fehler.what(), *fall.fehler);
        }
        return;
    }
    EXPECT_EQ(argumenteLesen(fall.argumente, optionen), fall.operanden);
    EXPECT_EQ(gesehen, fall.gesehen);
}

INSTANTIATE_TEST_SUITE_P(
    Aufruf, Argumente,
    ::testing::Values(
        Lesefall{"Leer", {}, {}, "", std::nullopt},
        Lesefall{"OperandenInIhrerReihenfolge", {"a", "-f", "b"}, {"a", "b"}, "f", std::nullopt},
        Lesefall{"Kurzname", {"-f", "--flagge"}, {}, "ff", std::nullopt},
        Lesefall{"WertDahinter", {"--wert", "7", "a"}, {"a"}, "w=7", std::nullopt},
        Lesefall{"WertMitGleichheitszeichen", {"--wert=7x5"}, {}, "w=7x5", std::nullopt},
        Lesefall{"LeererWertMitGleichheitszeichen", {"--wert="}, {}, "w=", std::nullopt},
        Lesefall{"WertDarfMitStrichBeginnen", {"--wert", "-f"}, {}, "w=-f", std::nullopt},
        Lesefall{"StrichAllein", {"-"}, {"-"}, "", std::nullopt},
        Lesefall{
            "DoppelstrichBeendetDieAngaben", {"--", "-f", "--"}, {"-f", "--"}, "", std::nullopt},
        Lesefall{"AufhoerenLiestNichtsDahinter",
                 {"a", "--stopp", "--unbekannt", "b"},
                 {"a"},
                 "s",
                 std::nullopt},
        Lesefall{"UnbekannteAngabe", {"--farbe"}, {}, "", "Unbekannte Angabe \"--farbe\"."},
        Lesefall{"FlaggeOhneWertNimmtKeinGleichheitszeichen",
                 {"--flagge=1"},
                 {},
                 "",
                 "Unbekannte Angabe \"--flagge=1\"."},
        Lesefall{"NameAlsPraefix", {"--wertx"}, {}, "", "Unbekannte Angabe \"--wertx\"."},
        Lesefall{"FehlenderWert", {"a", "--wert"}, {}, "", "Der Angabe --wert fehlt ihr Wert."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
