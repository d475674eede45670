// Reading large definition files: the reading stops as soon as the size rule can no longer
// hold, stays within the memory budget and lets events be served between its blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "Testordner.h"
#include "engine/Fehler.h"
#include "engine/Laufsteuerung.h"
#include "engine/Speicherbudget.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;
using test::DateiTest;
using test::fehlertextVon;

constexpr std::size_t kGross = 16u << 20;
constexpr std::size_t kBlock = 65536;

const std::string kVierzehnZeilen =
    "F--F--F\r\n\r\n\r\nF+F--F+F\r\n\r\n\r\n\r\n\r\n175\r\n386\r\n3\r\n10\r\n0\r\n60\r\n";

struct Grossfall {
    const char* name;
    std::string inhalt;
    // The lines the whole file has, at most 15; of the 15th only its beginning is read.
    Zeilen zeilen;
};

void PrintTo(const Grossfall& fall, std::ostream* aus) { *aus << fall.name; }

class Grossdatei : public DateiTest, public ::testing::WithParamInterface<Grossfall> {};

// 16 MiB within a budget of 1 MiB: before, the reader took the whole file and failed with
// "Zu wenig Arbeitsspeicher" (the window froze for seconds over a gigabyte first).
TEST_P(Grossdatei, EndetSobaldDieGroessenregelNichtMehrGelingenKann) {
    bytesAblegen(pfad("gross.txt"), GetParam().inhalt);
    const SpeicherbudgetSetzen knapp(1u << 20);
    Zeilen defZeilen;
    const std::string meldung =
        fehlertextVon([&] { definitionLesen(pfad("gross.txt"), defZeilen); });
    EXPECT_EQ(meldung, "(kein Fehler)");
    const Zeilen& erwartet = GetParam().zeilen;
    ASSERT_EQ(defZeilen.size(), erwartet.size());
    for (std::size_t zeile = 0; zeile < defZeilen.size(); ++zeile) {
        if (zeile < 14) {
            EXPECT_EQ(defZeilen[zeile], erwartet[zeile]) << "Zeile " << zeile + 1;
        } else {
            EXPECT_TRUE(erwartet[zeile].starts_with(defZeilen[zeile])) << "Zeile 15";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Grossdatei,
    ::testing::Values(
        Grossfall{"NurZeilenumbrueche", std::string(kGross, '\n'), Zeilen(15, "")},
        Grossfall{"VieleZeilen",
                  [] {
                      std::string text;
                      while (text.size() < kGross) text += "FF\r\n";
                      return text;
                  }(),
                  Zeilen(15, "FF")},
        Grossfall{"NulNachVierzehnZeilen", kVierzehnZeilen + '\0' + std::string(kGross, 'x'),
                  zeilenTrennen(kVierzehnZeilen)},
        Grossfall{"LangeFuenfzehnteZeile", kVierzehnZeilen + std::string(kGross, 'x'),
                  zeilenTrennen(kVierzehnZeilen + std::string(kGross, 'x'))},
        // The LF that completes a CR at the end of a block is no break of its own: the 14th
        // line is read whole.
        Grossfall{"CrLfUeberDieBlockgrenze",
                  std::string(kBlock - 1, 'x') + "\r\n" + std::string(12, '\n') +
                      std::string(kGross / 32, 'y'),
                  zeilenTrennen(std::string(kBlock - 1, 'x') + "\r\n" + std::string(12, '\n') +
                                std::string(kGross / 32, 'y'))}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the servings and what the budget left for a run started in one.
class Zaehlsteuerung : public Laufsteuerung {
  public:
    void ereignisseBedienen() override {
        ++bedient;
        try {
            speicherPruefen(speicherbudget());
        } catch (const Fehler&) {
            budgetGeteilt = true;
        }
    }

    int bedient = 0;
    bool budgetGeteilt = false;
};

class GrossesAxiom : public DateiTest {
  protected:
    void SetUp() override {
        DateiTest::SetUp();
        bytesAblegen(pfad("axiom.txt"), std::string(kGross, 'F') + kVierzehnZeilen.substr(7));
    }
};

// A definition of fourteen lines with an axiom of 16 MiB is read whole, and events are served
// between its blocks with the bytes read counted against the budget.
TEST_F(GrossesAxiom, DasLesenBedientEreignisseZwischenDenBloecken) {
    Zaehlsteuerung steuerung;
    Zeilen defZeilen;
    definitionsdateiLesen(pfad("axiom.txt"), defZeilen, &steuerung);
    EXPECT_EQ(defZeilen[0], std::string(kGross, 'F'));
    EXPECT_GE(steuerung.bedient, static_cast<int>(kGross / kBlock) - 1);
    EXPECT_TRUE(steuerung.budgetGeteilt);
}

TEST_F(GrossesAxiom, DasBudgetGiltSchonWaehrendDesLesens) {
    const SpeicherbudgetSetzen knapp(1u << 20);
    Zaehlsteuerung steuerung;
    Zeilen defZeilen{"alter Inhalt"};
    EXPECT_EQ(fehlertextVon([&] { definitionLesen(pfad("axiom.txt"), defZeilen, &steuerung); }),
              fehlertext::Arbeitsspeicher);
    EXPECT_LE(steuerung.bedient, static_cast<int>((1u << 20) / kBlock));
    EXPECT_TRUE(defZeilen.empty());
}

}  // namespace
}  // namespace zolmira
