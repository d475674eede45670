// The main window's picture export: the picture as it shows as a PNG file, or the current
// definition drawn once more as SVG at the window's size, with the writers of the picture output.
// The SVG holds what shows in the window's picture, and its run can be abandoned with Esc as a
// drawing run can.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#include "bildausgabe/Bildausgabe.h"
#include "bildausgabe/Bildausschnitt.h"
#include "engine/Fehler.h"
#include "engine/Zeichenlauf.h"
#include "platform/Mauszeiger.h"
#include "ui/Kurven.h"

namespace zolmira {

namespace {

enum class Exportformat { Png, Svg };

// In the order of Exportformat: the dialog reports the chosen filter by its position.
const QStringList Exportfilter = {"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"};

// A name ending in .png or .svg says what it is; any other name takes the chosen filter's
// format.
Exportformat exportformat(const QString& datei, int filter) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == "svg") return Exportformat::Svg;
    if (endung == "png") return Exportformat::Png;
    return filter == static_cast<int>(Exportformat::Svg) ? Exportformat::Svg : Exportformat::Png;
}

// Where the dialog opens: the folder of the last export, at first the user's picture folder.
// The current directory is a catalogue folder, which need not be writable.
QString exportordner(const QString& letzteDatei) {
    if (!letzteDatei.isEmpty()) return QFileInfo(letzteDatei).absolutePath();
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !bilder.isEmpty() && QDir(bilder).exists() ? bilder : QDir::homePath();
}

}  // namespace

void TKurven::BildExportierenClick() {
    const QString letzteDatei = DateiExportieren.dateiname;
    Dateiauswahl& einstellungen = DateiExportieren.einstellungen;
    einstellungen.art = Dateiauswahlart::Speichern;
    einstellungen.titel = "Bild exportieren";
    einstellungen.filter = Exportfilter;
    // The dialog gives a name without an ending that of the chosen filter.
    einstellungen.standardendung.clear();
    einstellungen.ueberschreibenBestaetigen = true;
    DateiExportieren.dateiname =
        QDir(exportordner(letzteDatei)).filePath(figurenname_.isEmpty() ? "Zolmira" : figurenname_);
    if (!DateiExportieren.ausfuehren()) {
        DateiExportieren.dateiname = letzteDatei;
        return;
    }
    const std::filesystem::path datei = QFile::encodeName(DateiExportieren.dateiname).toStdString();
    const Sanduhr sanduhr;
    if (exportformat(DateiExportieren.dateiname, DateiExportieren.filter) == Exportformat::Png) {
        alsPngSchreiben(bildOhneAuswahl(), datei);
        return;
    }
    // The run serves events: a command served there may change the definition meanwhile.
    const Kurvendefinition definition = Definition;
    const auto laufFehler =
        alsSvgSchreiben(clientBreite(), clientHoehe(), datei, [&](Zeichenflaeche& svg) {
            Bildausschnitt ausschnitt(svg);
            Exportlauf umgebung(*this, ausschnitt);
            return zeichenlauf(definition, umgebung);
        });
    if (laufFehler) throw Fehler(*laufFehler);
}

Leinwand TKurven::bildOhneAuswahl() const {
    Leinwand bild = Bild->leinwand();
    if (auswahlImBild_) {
        // The outline inverts what lies under its dots; drawn once more, it is gone.
        umrissstiftSetzen(bild);
        bild.rectangle(Auswahl.X1, Auswahl.Y1, Auswahl.X2, Auswahl.Y2);
    }
    return bild;
}

}  // namespace zolmira
