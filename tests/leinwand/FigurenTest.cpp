#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/Testfiguren.h"
#include "../engine/Vergleichsschildkroete.h"
#include "engine/Schildkroete.h"
#include "engine/Zeichenlauf.h"
#include "leinwand/Leinwand.h"

namespace zolmira {
namespace {

class Figuren : public ::testing::TestWithParam<test::Testfigur> {};

// The turtle hands the canvas its steps in batches; the plain walk calls it once per
// operation. Both must leave the same pixels, and the same pen position behind.
TEST_P(Figuren, PixelWieDieEinfacheRechnung) {
    const Kurvendefinition& def = GetParam().def;
    const std::string wort = test::ersetztesWort(def);
    Leinwand schildkroete(700, 580);
    Leinwand vergleich(700, 580);
    for (Leinwand* leinwand : {&schildkroete, &vergleich}) leinwand->stiftSetzen(0x000000);
    Laufsteuerung ohneFenster;
    zeichnen(wort, def, startzustand(def), schildkroete, ohneFenster, '.');
    test::Vergleichsschildkroete(def, vergleich).laufen(wort);
    // One more line from wherever the pen was left shows that position.
    for (Leinwand* leinwand : {&schildkroete, &vergleich}) leinwand->lineTo(350, 290);

    const auto pixelzahl = static_cast<std::size_t>(700 * 580);
    EXPECT_TRUE(
        std::equal(schildkroete.daten(), schildkroete.daten() + pixelzahl, vergleich.daten()));
    EXPECT_GT(std::count(vergleich.daten(), vergleich.daten() + pixelzahl, 0xFF000000u), 0);
}

INSTANTIATE_TEST_SUITE_P(Alle, Figuren, ::testing::ValuesIn(test::testfiguren()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
