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

inline std::string schneeflockenwort10() {
    const auto def = schneeflocke10();
    std::string wort = def.Axiom;
    zolmira::Laufsteuerung ohneFenster;
    zolmira::ersetzen(def, wort, ohneFenster);
    return wort;
}
