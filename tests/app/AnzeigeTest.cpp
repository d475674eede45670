// Whether the window can open: the environment that decides where Qt shows it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/Anzeige.h"

namespace zolmira {
namespace {

struct Anzeigefall {
    const char* name;
    Anzeigeumgebung umgebung;
    bool fehlt;
};

void PrintTo(const Anzeigefall& fall, std::ostream* aus) { *aus << fall.name; }

class Anzeige : public ::testing::TestWithParam<Anzeigefall> {};

TEST_P(Anzeige, FehltNurWennX11OhneDisplayVersuchtWuerde) {
    const auto& fall = GetParam();
    const std::optional<std::string> meldung = fehlendeAnzeige(fall.umgebung);
    if (fall.fehlt) {
        EXPECT_EQ(meldung, "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).");
    } else {
        EXPECT_EQ(meldung, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Start, Anzeige,
    ::testing::Values(Anzeigefall{"NichtsGesetzt", {"", "", ""}, true},
                      Anzeigefall{"X11", {"", ":0", ""}, false},
                      Anzeigefall{"Wayland", {"", "", "wayland-0"}, false},
                      Anzeigefall{"XcbVerlangt", {"xcb", "", "wayland-0"}, true},
                      Anzeigefall{"XcbMitOptionen", {"xcb:nograb", "", ""}, true},
                      Anzeigefall{"XcbZweimal", {"xcb;xcb", "", ""}, true},
                      Anzeigefall{"XcbMitDisplay", {"xcb", ":1", ""}, false},
                      Anzeigefall{"Offscreen", {"offscreen", "", ""}, false},
                      Anzeigefall{"XcbOderOffscreen", {"xcb;offscreen", "", ""}, false},
                      Anzeigefall{"WaylandVerlangt", {"wayland", "", ""}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
