#include "engine/Vorschautiefe.h"

#include <algorithm>
#include <string>

#include "engine/Ersetzung.h"
#include "engine/Ersetzungstabelle.h"
#include "engine/Wachstum.h"

namespace zolmira {

namespace {

// The most that one character can append in a pass: its generator, or an argument sign with
// its two characters.
std::uint64_t laengstesStueck(const Kurvendefinition& def) {
    std::uint64_t laengstes = regeln::kArgumentlaenge;
    for (const Wortstelle& stelle : Wortstellen) {
        if (stelle.symbol != '\0')
            laengstes = std::max<std::uint64_t>(laengstes, (def.*stelle.wort).size());
    }
    return laengstes;
}

// Builds the word one pass at a time while the next one surely stays within the bound.
std::int32_t gebauteTiefe(const Kurvendefinition& def, std::int32_t hoechsteTiefe,
                          std::uint64_t hoechstens) {
    const std::uint64_t stueck = laengstesStueck(def);
    Kurvendefinition einDurchgang = def;
    einDurchgang.Tiefe = 1;
    std::string wort = def.Axiom;
    Laufsteuerung ohneFenster;
    std::int32_t tiefe = 0;
    while (tiefe < hoechsteTiefe && wort.size() * stueck <= hoechstens) {
        ersetzen(einDurchgang, wort, ohneFenster);
        ++tiefe;
    }
    return tiefe;
}

}  // namespace

std::optional<std::int32_t> vorschautiefe(const Kurvendefinition& def, std::uint64_t hoechstens) {
    if (def.Axiom.size() > hoechstens) return std::nullopt;
    if (def.Tiefe <= 0) return def.Tiefe;
    const std::int32_t hoechsteTiefe = std::min(def.Tiefe, WachstumHoechsttiefe);
    const auto stufen = wachstumZaehlen(def, hoechsteTiefe);
    if (!stufen) return gebauteTiefe(def, hoechsteTiefe, hoechstens);
    std::int32_t tiefe = 0;
    for (const Wachstumsstufe& stufe : *stufen) {
        if (stufe.wortlaenge.mehr || stufe.wortlaenge.wert > hoechstens) break;
        tiefe = stufe.tiefe;
    }
    return tiefe;
}

}  // namespace zolmira
