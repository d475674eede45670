#include "bildausgabe/Vorschau.h"

#include "engine/Fehler.h"
#include "engine/Vorschautiefe.h"
#include "engine/Zeichenlauf.h"
#include "files/Definitionsdatei.h"

namespace zolmira {

Leinwand vorschauZeichnen(Kurvendefinition def, std::int32_t breite, std::int32_t hoehe) {
    const auto tiefe = vorschautiefe(def);
    if (!tiefe) throw Fehler(VorschauZuGross);
    def.Tiefe = *tiefe;
    Leinwand bild(breite, hoehe);
    Flaechenlauf lauf(bild);
    lauf.einpassenEinschalten();
    zeichenlauf(def, lauf);
    return bild;
}

Leinwand dateivorschau(const std::filesystem::path& datei, Kurvendefinition aussehen,
                       std::int32_t breite, std::int32_t hoehe) {
    Zeilen zeilen;
    definitionsdateiLesen(datei, zeilen);
    zeilenInDefinition(zeilen, aussehen);
    return vorschauZeichnen(std::move(aussehen), breite, hoehe);
}

}  // namespace zolmira
