#pragma once

// Figures that reach the corners of the walk's arithmetic: halfway pixels, fractional turns,
// scaled steps, swapped turns, branches with leaves, huge headings and lines far off the
// picture. The turtle must draw each exactly as the plain comparison walk does. Header-only,
// for the engine's and the canvas's tests.

#include <ostream>
#include <string>
#include <vector>

#include "engine/Ersetzung.h"
#include "engine/Kurvendefinition.h"

namespace zolmira::test {

struct Testfigur {
    const char* name;
    Kurvendefinition def;
};

inline void PrintTo(const Testfigur& figur, std::ostream* aus) { *aus << figur.name; }

inline Kurvendefinition figur(const std::string& axiom, const std::string& generatorF,
                              const std::string& generatorX, std::int32_t tiefe,
                              std::int32_t laenge, std::int32_t winkelzuwachs,
                              std::int32_t richtung = 0, std::int32_t x = 350,
                              std::int32_t y = 290) {
    Kurvendefinition def;
    def.Axiom = axiom;
    def.GeneratorF = generatorF;
    def.GeneratorX = generatorX;
    def.GeneratorG.assign(1, 'G');  // not = "G", which GCC 12 misreads as an overlapping copy
    def.Tiefe = tiefe;
    def.Laenge = laenge;
    def.Winkelzuwachs = winkelzuwachs;
    def.Richtung = richtung;
    def.XStart = x;
    def.YStart = y;
    return def;
}

inline std::vector<Testfigur> testfiguren() {
    Kurvendefinition schneeflocke;
    startwerteSetzen(schneeflocke, 700, 580);
    schneeflocke.Tiefe = 5;
    // Half steps from integer points: x and y land on .5 in both directions and both signs.
    Kurvendefinition halbePixel = figur("X", "", "X[>20G][<05fG]+G", 12, 1, 90, 0, 202, 377);
    Kurvendefinition pflanze = figur("X", "FF", "F[+X]F[-X]+X", 6, 2, 25, 90, 350, 10);
    pflanze.Blaetter = true;
    Kurvendefinition blaetterAmRand = figur("F", "F[+F]F[-F]F", "", 4, 9, 30, 45, -5, 3);
    blaetterAmRand.Blaetter = true;
    return {
        {"Schneeflocke", schneeflocke},
        {"HalbePixel", halbePixel},
        {"Bruchwinkel", figur("F", "F/.5F\\.3F+F-F", "", 4, 7, 17, 10)},
        {"Skalierung", figur("X", "F", "G<05GX>03G[<07GX]F", 6, 9, 40)},
        {"VertauschteDrehungen", figur("F", "F!+F[-F]|F!/30F", "", 4, 6, 45, 30)},
        {"PflanzeMitBlaettern", pflanze},
        {"BlaetterAmRand", blaetterAmRand},
        {"RiesigeRichtung", figur("F", "F+F-F-F+F", "", 4, 5, 90, 2147483647)},
        {"WeitAusserhalb", figur("F", "F+F-F-F+F", "", 4, -3, 90, 0, -1000000, 2000000)},
        {"UeberDenRandHinaus", figur("F", "F+F--F+F", "", 5, 9, 60, 0, 20, 500)},
        {"KleinbuchstabenOhneErsetzung", figur("F<05fGgG>05fG+F|G!+F-G", "", "", 0, 8, 33)},
    };
}

// The word a figure's turtle walks.
inline std::string ersetztesWort(const Kurvendefinition& def) {
    std::string wort = def.Axiom;
    Laufsteuerung ohneFenster;
    ersetzen(def, wort, ohneFenster);
    return wort;
}

}  // namespace zolmira::test
