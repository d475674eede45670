#include "bildausgabe/Bildausgabe.h"

#include <QBuffer>
#include <QImage>
#include <new>
#include <string_view>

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
    const QImage bild(reinterpret_cast<const uchar*>(leinwand.daten()), leinwand.breite(),
                      leinwand.hoehe(), leinwand.zeilenlaenge(), QImage::Format_RGB32);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) throw Fehler("Stream-Schreibfehler");
    // A failure never leaves half a picture behind.
    AtomareDatei datei(ausgabe);
    datei.schreiben(std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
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
