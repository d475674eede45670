// The main window's commands around definition files: loading, saving, the two catalogue
// menus and the definition as text on the clipboard.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <filesystem>
#include <utility>

#include "engine/Zeichensatz.h"
#include "files/Dateizugriff.h"
#include "files/Definitionsdatei.h"
#include "files/Katalog.h"
#include "platform/Ablage.h"
#include "platform/Fehlerbox.h"
#include "platform/Spaltenmenue.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"
#include "ui/Parameter.h"

namespace zolmira {

namespace {

// The catalogue folders below Startverzeichnis.
constexpr const char* LSysteme = "/Kurven-Definitionen/L-Systeme";
constexpr const char* L2Systeme = "/Kurven-Definitionen/L2-Systeme";
constexpr int EintraegeJeSpalte = 20;

// Both dialogs are set up anew before every use.
void wortdateienAnbieten(Dateidialog& dialog, Dateiauswahlart art) {
    dialog.einstellungen.art = art;
    dialog.einstellungen.filter = {"Wortdateien (*.txt)"};
    dialog.einstellungen.standardendung = "txt";
    dialog.einstellungen.anfangsordner = "Kurven-Definitionen";
    dialog.einstellungen.ueberschreibenBestaetigen = art == Dateiauswahlart::Speichern;
}

std::filesystem::path dateipfad(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString titelname(const std::filesystem::path& datei) {
    return QFile::decodeName(QByteArray::fromStdString(nameBisZumPunkt(datei)));
}

// The bytes of a name that a caption cannot carry: a name that is no UTF-8 turns into
// replacement characters in it. Empty for every other name, which its caption gives back.
QByteArray nichtDarstellbar(const std::filesystem::path& datei) {
    const QByteArray bytes = QByteArray::fromStdString(nameBisZumPunkt(datei));
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes ? QByteArray() : bytes;
}

// The text without its first "&": the menu's access letter, not part of a name.
QString ohneZugriffszeichen(QString text) {
    if (const auto zeichen = text.indexOf('&'); zeichen >= 0) text.remove(zeichen, 1);
    return text;
}

// The caption of a catalogue entry names its file.
QString eintragsname(const QAction& eintrag) { return ohneZugriffszeichen(eintrag.text()); }

// The file of a catalogue entry in its folder. A name that its caption cannot give back was
// kept as bytes with the entry.
std::filesystem::path eintragsdatei(const QAction& eintrag) {
    const QByteArray bytes = eintrag.data().toByteArray();
    return bytes.isEmpty() ? dateipfad(eintragsname(eintrag) + ".txt")
                           : std::filesystem::path((bytes + ".txt").toStdString());
}

}  // namespace

void TKurven::LadenClick() {
    wortdateienAnbieten(DateiLesen, Dateiauswahlart::Oeffnen);
    if (!DateiLesen.ausfuehren()) return;
    gewaehlteDateiLaden();
}

void TKurven::gewaehlteDateiLaden() { dateiLaden(dateipfad(DateiLesen.dateiname)); }

void TKurven::dateiLaden(const std::filesystem::path& datei) {
    definitionsdateiLesen(datei, DefZeilen, &lauf_);
    ZeilenUebernehmen(titelname(datei));
}

void TKurven::SpeichernClick() {
    wortdateienAnbieten(DateiSpeichern, Dateiauswahlart::Speichern);
    if (!DateiSpeichern.ausfuehren()) return;
    const std::filesystem::path datei = dateipfad(DateiSpeichern.dateiname);
    definitionSchreiben(datei, Definition, DefZeilen);
    figurBenennen(titelname(datei));
    // The saved file holds the depth drawn now.
    namenstiefe_ = Definition.Tiefe;
}

void TKurven::DefinitionKopierenClick() {
    ablage().textAblegen(
        QString::fromStdString(ansiNachUtf8(definitionstext(Definition, DefZeilen))));
}

void TKurven::DefinitionEinfuegenClick() {
    definitionstextLesen(utf8NachAnsi(ablage().text().toStdString()), DefZeilen);
    ZeilenUebernehmen("Zwischenablage");
}

void TKurven::ZeilenUebernehmen(const QString& name) {
    aendern([this, &name] {
        figurBenennen(name);
        zeilenInDefinition(DefZeilen, Definition);
        namenstiefe_ = Definition.Tiefe;
    });
    ParameterDLG->DefinitionEintragen(Definition);
    StartClick();
}

void TKurven::KatalogeFuellen() {
    Startverzeichnis = std::filesystem::current_path().string();
    // A folder that cannot be entered ends the scan: that menu and any after it stay empty.
    katalogFuellen(*LG, LSysteme, &TKurven::LGClick);
    katalogFuellen(*LG2, L2Systeme, &TKurven::LG2Click);
}

void TKurven::katalogFuellen(Spaltenmenue& menue, const char* ordnertext,
                             void (TKurven::*handler)(QAction*)) {
    verzeichnisWechseln(Startverzeichnis + ordnertext);
    auto* radiogruppe = new QActionGroup(&menue);
    for (const std::filesystem::path& datei : katalogdateien()) {
        const QString beschriftung = titelname(datei);
        // A name that begins with "." (a hidden file, or the "._" twin that macOS leaves
        // beside each file on a foreign disk) has no caption, and its pick would read ".txt".
        if (beschriftung.isEmpty()) continue;
        QAction* eintrag = menue.addAction(beschriftung);
        eintrag->setData(nichtDarstellbar(datei));
        eintrag->setCheckable(true);
        radiogruppe->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, handler, eintrag] {
            befehlAusfuehren([this, handler, eintrag] { (this->*handler)(eintrag); });
        });
        const auto position = menue.actions().size() - 1;
        if (position > 0 && position % EintraegeJeSpalte == 0) menue.spalteBeginnen(eintrag);
    }
}

void TKurven::LGClick(QAction* sender) { katalogWaehlen(*LG, LSysteme, sender); }

void TKurven::LG2Click(QAction* sender) { katalogWaehlen(*LG2, L2Systeme, sender); }

void TKurven::katalogWaehlen(Spaltenmenue& menue, const char* ordnertext, QAction* eintrag) {
    if (eintrag == menue.menuAction()) return;
    eintrag->setChecked(true);
    const QString name = eintragsname(*eintrag);
    verzeichnisWechseln(Startverzeichnis + ordnertext);
    definitionsdateiLesen(eintragsdatei(*eintrag), DefZeilen, &lauf_);
    ZeilenUebernehmen(name);
}

std::vector<Katalog> TKurven::kataloge() const {
    std::vector<Katalog> kataloge;
    for (const auto& [menue, ordnertext] :
         {std::pair<Spaltenmenue*, const char*>{LG, LSysteme},
          std::pair<Spaltenmenue*, const char*>{LG2, L2Systeme}}) {
        Katalog katalog{ohneZugriffszeichen(menue->title()), {}};
        const std::filesystem::path ordner = Startverzeichnis + ordnertext;
        for (QAction* eintrag : menue->actions()) {
            katalog.eintraege.push_back(
                {eintrag, eintragsname(*eintrag), ordner / eintragsdatei(*eintrag)});
        }
        kataloge.push_back(std::move(katalog));
    }
    return kataloge;
}

}  // namespace zolmira
