#include "tools/Rendern.h"

#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>

#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichenlauf.h"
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

  private:
    Zeichenflaeche& flaeche_;
};

Kurvendefinition definitionLaden(const Renderauftrag& auftrag) {
    Kurvendefinition def;
    def.Zeichenfarbe = auftrag.zeichenfarbe;
    def.Hintergrundfarbe = auftrag.hintergrundfarbe;
    def.Blaetter = auftrag.blaetter;
    Zeilen defZeilen;
    definitionLesen(auftrag.definition, defZeilen);
    if (!groesseStimmt(defZeilen)) throw Fehler(FalscheDateigroesse);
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

// The picture goes to a temporary file beside the output, which replaces the output only once
// it is complete: a failure never leaves half a picture behind.
class Ausgabedatei {
  public:
    explicit Ausgabedatei(const std::string& name)
        : name_(name), vorlaeufig_(name + ".tmp-" + std::to_string(::getpid())) {
        strom_.open(vorlaeufig_, std::ios::binary | std::ios::trunc);
        if (!strom_) {
            throw erstellenFehler(name_, errno);
        }
    }
    ~Ausgabedatei() {
        if (!fertig_) {
            strom_.close();
            std::error_code ignoriert;
            std::filesystem::remove(vorlaeufig_, ignoriert);
        }
    }
    std::ostream& strom() { return strom_; }
    void abschliessen() {
        strom_.close();
        if (!strom_) throw Fehler("Stream-Schreibfehler");
        std::error_code fehler;
        std::filesystem::rename(vorlaeufig_, name_, fehler);
        if (fehler) {
            throw erstellenFehler(name_, fehler.value());
        }
        fertig_ = true;
    }

  private:
    std::string name_;
    std::string vorlaeufig_;
    std::ofstream strom_;
    bool fertig_ = false;
};

std::optional<std::string> alsPngZeichnen(const Renderauftrag& auftrag,
                                          const Kurvendefinition& def) {
    speicherPruefen(static_cast<std::size_t>(auftrag.breite) * auftrag.hoehe * 4);
    Leinwand leinwand(auftrag.breite, auftrag.hoehe);
    auto fehler = zeichnenAuf(leinwand, def);
    const QImage bild(reinterpret_cast<const uchar*>(leinwand.daten()), leinwand.breite(),
                      leinwand.hoehe(), leinwand.zeilenlaenge(), QImage::Format_RGB32);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) throw Fehler("Stream-Schreibfehler");
    Ausgabedatei datei(auftrag.ausgabe);
    datei.strom().write(png.constData(), png.size());
    datei.abschliessen();
    return fehler;
}

std::optional<std::string> alsSvgZeichnen(const Renderauftrag& auftrag,
                                          const Kurvendefinition& def) {
    Ausgabedatei datei(auftrag.ausgabe);
    SvgFlaeche svg(datei.strom(), auftrag.breite, auftrag.hoehe);
    auto fehler = zeichnenAuf(svg, def);
    svg.abschliessen();
    datei.abschliessen();
    return fehler;
}

}  // namespace

int rendern(const Renderauftrag& auftrag, std::ostream& meldungen) {
    try {
        const Kurvendefinition def = definitionLaden(auftrag);
        const auto laufFehler = auftrag.format == Bildformat::Png ? alsPngZeichnen(auftrag, def)
                                                                  : alsSvgZeichnen(auftrag, def);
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
