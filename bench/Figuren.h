#pragma once

#include <string>

#include "engine/Ersetzung.h"
#include "engine/Kurvendefinition.h"

// The start-up snowflake at depth 10: 7,340,032 symbols, the largest word of the benchmarks.
inline zolmira::Kurvendefinition schneeflocke10() {
    zolmira::Kurvendefinition def;
    zolmira::startwerteSetzen(def, 700, 580);
    def.Tiefe = 10;
    return def;
}

// A plant with leaves at depth 7 that stays on the 700 x 580 picture: nearly every line is
// drawn, where the snowflake's lie almost all beyond the edges.
inline zolmira::Kurvendefinition pflanze7() {
    zolmira::Kurvendefinition def;
    def.Axiom = "X";
    def.GeneratorX = "F[+X]F[-X]+X";
    def.GeneratorF = "FF";
    def.Tiefe = 7;
    def.Laenge = 2;
    def.Richtung = 90;
    def.Winkelzuwachs = 25;
    def.XStart = 350;
    def.YStart = 10;
    def.Blaetter = true;
    return def;
}

// A run without a window, as the renderer makes it: no events to serve.
class OhneFenster : public zolmira::Laufsteuerung {
  public:
    bool bedientEreignisse() override { return false; }
};

inline std::string ersetztesWort(const zolmira::Kurvendefinition& def) {
    std::string wort = def.Axiom;
    OhneFenster ohneFenster;
    zolmira::ersetzen(def, wort, ohneFenster);
    return wort;
}

inline std::string schneeflockenwort10() { return ersetztesWort(schneeflocke10()); }
