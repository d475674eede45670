#include "bildausgabe/Bildausgabe.h"

#include <new>

#include "bildausgabe/PngKodierer.h"
#include "bildausgabe/SvgFlaeche.h"
#include "engine/Fehler.h"
#include "engine/Zeichenlauf.h"
#include "files/AtomareDatei.h"
#include "leinwand/Leinwand.h"

namespace zolmira {

std::optional<std::string> zeichnenAuf(Zeichenflaeche& flaeche, const Kurvendefinition& def) {
    Flaechenlauf umgebung(flaeche);
    try {
        zeichenlauf(def, umgebung);
    } catch (const Fehler& fehler) {
        return fehler.what();
    } catch (const std::bad_alloc&) {
        return std::string(fehlertext::Arbeitsspeicher);
    }
    return std::nullopt;
}

void alsPngSchreiben(const Leinwand& leinwand, const std::filesystem::path& ausgabe) {
    const std::string png = alsPngKodieren(leinwand);
    // A failure never leaves half a picture behind.
    AtomareDatei datei(ausgabe);
    datei.schreiben(png);
    datei.abschliessen();
}

std::optional<std::string> alsSvgZeichnen(const Kurvendefinition& def, std::int32_t breite,
                                          std::int32_t hoehe,
                                          const std::filesystem::path& ausgabe) {
    AtomareDatei datei(ausgabe);
    SvgFlaeche svg(datei.strom(), breite, hoehe);
    auto fehler = zeichnenAuf(svg, def);
    svg.abschliessen();
    datei.abschliessen();
    return fehler;
}

}  // namespace zolmira
