/*
 * Pins the values that startwerteSetzen and neuwerteSetzen write, the number sequence of
 * NeuFarbgenerator and the word that generatorwort finds for a symbol. Two of the setter tests
 * fill fields beforehand and compare the whole definition with one built by hand, so a value left
 * over from before shows up as a difference. The colour tests draw from a newly built generator
 * for each sequence, which makes every sequence start at the beginning.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Kurvendefinition.h"

namespace zolmira {
namespace {

using namespace std::string_literals;

TEST(Startwerte, SchneeflockeImEntwurfsformat) {
    Kurvendefinition def;
    // Set beforehand to show that old contents are overwritten: both fields must come back as the
    // expected definition has them.
    def.Blaetter = true;
    def.GeneratorX = "X"s;
    startwerteSetzen(def, 700, 580);

    // The start point is a quarter of the width, 700 / 4 = 175, and two thirds of the height, 1160
    // / 3 = 386, both rounded down. Fields not assigned here are expected at their default.
    Kurvendefinition erwartet;
    erwartet.Hintergrundfarbe = 0xFFFFFF;
    erwartet.Zeichenfarbe = 0x008000;
    erwartet.XStart = 175;
    erwartet.YStart = 386;
    erwartet.Tiefe = 3;
    erwartet.Laenge = 10;
    erwartet.Richtung = 0;
    erwartet.Winkelzuwachs = 60;
    erwartet.Axiom = "F--F--F";
    erwartet.GeneratorF = "F+F--F+F";
    erwartet.Blaetter = false;
    EXPECT_EQ(def, erwartet);
}

// The height is doubled before the division: 581 * 2 div 3 = 387, not 581 div 3 * 2 = 386.
TEST(Startwerte, HoeheErstVerdoppeltDannGeteilt) {
    Kurvendefinition def;
    startwerteSetzen(def, 703, 581);
    EXPECT_EQ(def.XStart, 175);
    EXPECT_EQ(def.YStart, 387);
}

TEST(Neuwerte, SetzenAllesAusserHintergrundUndBlaettern) {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    // This colour and the leaves must survive the call; the generators set below, and the axiom
    // and GeneratorF from startwerteSetzen, must not.
    def.Hintergrundfarbe = 0x123456;
    def.Blaetter = true;
    def.GeneratorG = "G"s;
    def.GeneratorE = "E"s;
    def.GeneratorX = "X"s;
    def.GeneratorY = "Y"s;
    def.GeneratorW = "W"s;
    def.GeneratorZ = "Z"s;
    neuwerteSetzen(def, 701, 581, 7);

    Kurvendefinition erwartet;
    erwartet.Hintergrundfarbe = 0x123456;
    erwartet.Zeichenfarbe = 7;
    // Half of each odd size, rounded down: 701 / 2 = 350 and 581 / 2 = 290.
    erwartet.XStart = 350;
    erwartet.YStart = 290;
    erwartet.Tiefe = 0;
    erwartet.Laenge = 10;
    erwartet.Richtung = 0;
    erwartet.Winkelzuwachs = 0;
    erwartet.Blaetter = true;
    EXPECT_EQ(def, erwartet);
}

std::vector<Farbe> farbfolge(int anzahl) {
    NeuFarbgenerator generator;
    std::vector<Farbe> folge;
    for (int i = 0; i < anzahl; ++i) folge.push_back(generator.naechste());
    return folge;
}

TEST(NeuFarbgenerator, JederStartGibtDieselbeFolge) { EXPECT_EQ(farbfolge(50), farbfolge(50)); }

// Two generators in one process would agree even if both were seeded from the clock; the
// sequence of every program start is pinned by its first values.
TEST(NeuFarbgenerator, ErsteWerteJedesProgrammstarts) {
    EXPECT_EQ(farbfolge(16),
              (std::vector<Farbe>{15, 5, 7, 15, 2, 11, 3, 1, 15, 7, 4, 1, 12, 14, 11, 1}));
}

TEST(NeuFarbgenerator, WerteVonNullBisFuenfzehnEtwaGleichVerteilt) {
    const std::vector<Farbe> folge = farbfolge(16000);
    std::vector<int> haeufigkeit(16, 0);
    for (Farbe farbe : folge) {
        // Must stop the test before the count below, since a larger value would index past the 16
        // counters.
        ASSERT_LE(farbe, 15u);
        ++haeufigkeit[farbe];
    }
    // An even spread gives 16000 / 16 = 1000 of each value; the bounds allow just under 15 percent
    // either way.
    for (int anzahl : haeufigkeit) {
        EXPECT_GT(anzahl, 850);
        EXPECT_LT(anzahl, 1150);
    }
}

TEST(NeuFarbgenerator, FolgeIstNichtKonstant) {
    const std::vector<Farbe> folge = farbfolge(8);
    EXPECT_GT(std::set<Farbe>(folge.begin(), folge.end()).size(), 1u);
}

// Each generator symbol finds its own word: a mix-up of two members would rewrite one
// symbol with another's word.
TEST(Generatorwort, JedesSymbolFindetSeinWort) {
    Kurvendefinition def;
    def.GeneratorG = "gg";
    def.GeneratorE = "ee";
    def.GeneratorF = "ff";
    def.GeneratorX = "xx";
    def.GeneratorY = "yy";
    def.GeneratorW = "ww";
    def.GeneratorZ = "zz";
    const std::vector<std::pair<char, const char*>> erwartet = {
        {'G', "gg"}, {'E', "ee"}, {'F', "ff"}, {'X', "xx"}, {'Y', "yy"}, {'W', "ww"}, {'Z', "zz"}};
    for (const auto& [symbol, wort] : erwartet) {
        const std::string* gefunden = generatorwort(def, symbol);
        ASSERT_NE(gefunden, nullptr) << symbol;
        EXPECT_EQ(*gefunden, wort) << symbol;
    }
}

TEST(Generatorwort, AndereZeichenHabenKeines) {
    Kurvendefinition def;
    // The s suffix takes the length from the literal, so the leading zero character is tested too
    // instead of ending the string.
    for (const char zeichen : "\0Aagf+-[]!|/\\<>"s) {
        EXPECT_EQ(generatorwort(def, zeichen), nullptr) << int(zeichen);
    }
}

}  // namespace
}  // namespace zolmira
