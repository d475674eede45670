#include "tools/Rendern.h"

#include <QBuffer>
#include <QImage>
#include <new>
#include <optional>
#include <string_view>

#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichenlauf.h"
#include "files/AtomareDatei.h"
#include "files/Definitionsdatei.h"
#include "platform/Leinwand.h"
#include "tools/SvgFlaeche.h"

namespace zolmira {

namespace {

// A run without a window: nothing to hide, no events to serve, never aborted.
class Renderumgebung : public Laufumgebung {
  public:
    explicit Renderumgebung(Zeichenflaeche& flaeche) : flaeche_(flaeche) {}
    Zeichenflaeche& flaeche() override { return flaeche_; }
    bool bedientEreignisse() override { return false; }

  private:
    Zeichenflaeche& flaeche_;
};

Kurvendefinition definitionLaden(const Renderauftrag& auftrag) {
    Kurvendefinition def;
    def.Zeichenfarbe = auftrag.zeichenfarbe;
    def.Hintergrundfarbe = auftrag.hintergrundfarbe;
    def.Blaetter = auftrag.blaetter;
    Zeilen defZeilen;
    definitionsdateiLesen(auftrag.definition, defZeilen);
    zeilenInDefinition(defZeilen, def);
    return def;
}

// Runs the drawing run; returns the text of its failure, if any.
std::optional<std::string> zeichnenAuf(Zeichenflaeche& flaeche, const Kurvendefinition& def) {
    Renderumgebung umgebung(flaeche);
    try {
        zeichenlauf(def, umgebung);
    } catch (const Fehler& fehler) {
        return fehler.what();
    } catch (const std::bad_alloc&) {
        return std::string(fehlertext::Arbeitsspeicher);
    }
    return std::nullopt;
}

std::optional<std::string> alsPngZeichnen(const Renderauftrag& auftrag,
                                          const Kurvendefinition& def) {
    speicherPruefen(static_cast<std::size_t>(auftrag.breite) * auftrag.hoehe * 4);
    Leinwand leinwand(auftrag.breite, auftrag.hoehe);
    auto fehler = zeichnenAuf(leinwand, def);
    alsPngSchreiben(leinwand, auftrag.ausgabe);
    return fehler;
}

}  // namespace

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

int rendern(const Renderauftrag& auftrag, std::ostream& meldungen) {
    try {
        const Kurvendefinition def = definitionLaden(auftrag);
        const auto laufFehler =
            auftrag.format == Bildformat::Png
                ? alsPngZeichnen(auftrag, def)
                : alsSvgZeichnen(def, auftrag.breite, auftrag.hoehe, auftrag.ausgabe);
        if (!laufFehler) return 0;
        meldungen << mitSchlusspunkt(*laufFehler) << '\n';
    } catch (const Fehler& fehler) {
        meldungen << mitSchlusspunkt(fehler.what()) << '\n';
    } catch (const std::bad_alloc&) {
        meldungen << mitSchlusspunkt(fehlertext::Arbeitsspeicher) << '\n';
    }
    return 1;
}

}  // namespace zolmira
