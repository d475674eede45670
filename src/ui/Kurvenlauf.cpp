#include "ui/Kurvenlauf.h"

#include <QAction>

#include "engine/Speicherbudget.h"
#include "engine/Zeichensatz.h"
#include "platform/Mauszeiger.h"
#include "platform/Meldung.h"
#include "ui/Kurven.h"

namespace zolmira {

Kurvenlauf::Kurvenlauf(TKurven& fenster) : fenster_(fenster) {}

Zeichenflaeche& Kurvenlauf::flaeche() { return fenster_.Bild->leinwand(); }

Ansicht Kurvenlauf::ansicht() { return fenster_.Figurenansicht; }

bool Kurvenlauf::einpassen() {
    if (fenster_.ansichtBehalten_) return false;
    return fenster_.einmalEinpassen_ || fenster_.BildEinpassen->isChecked();
}

void Kurvenlauf::ansichtSetzen(const Ansicht& ansicht) { fenster_.Figurenansicht = ansicht; }

void Kurvenlauf::auswahlZuruecksetzen() { fenster_.Auswahl = {}; }

void Kurvenlauf::abbruchLoeschen() { fenster_.Laeufe.abbruchLoeschen(); }

void Kurvenlauf::beschaeftigtAnzeigen() {
    mauszeigerSetzen(Mauszeiger::Sanduhr);
    fenster_.Bild->hide();
}

void Kurvenlauf::leerlaufHerstellen() {
    mauszeigerSetzen(Mauszeiger::Normal);
    fenster_.Bild->show();
    fenster_.Bild->update();
}

// A zoom or a move draws the same word again: it is not shown once more.
bool Kurvenlauf::wortAnzeigen() {
    return fenster_.Anzeige->isChecked() && !fenster_.ansichtBehalten_;
}

void Kurvenlauf::wortZeigen(const std::string& wort) {
    // The box gets a UTF-16 copy (2 bytes a character), made by way of UTF-8 (up to 3).
    speicherPruefen(wort.size() * 5);
    const QString text = alsText(wort);
    const BelegterSpeicher belegt(static_cast<std::size_t>(text.size()) * sizeof(QChar));
    meldungsanzeige().wortZeigen(text);
}

// Every byte of Windows-1252 is one UTF-16 character, so the word converts piece by piece;
// a word of hundreds of millions of characters takes seconds, and events are served between
// the pieces as rewriting serves them.
QString Kurvenlauf::alsText(const std::string& wort) {
    QString text;
    text.reserve(static_cast<qsizetype>(wort.size()));
    for (std::size_t von = 0; von < wort.size(); von += GrosserAbschnitt) {
        if (von > 0) {
            const BelegterSpeicher belegt(static_cast<std::size_t>(text.capacity()) *
                                          sizeof(QChar));
            ereignisseBedienen();
        }
        text += QString::fromStdString(
            ansiNachUtf8(std::string_view(wort).substr(von, GrosserAbschnitt)));
    }
    return text;
}

void Kurvenlauf::ereignisseBedienen() {
    if (!ereignisse_.faellig()) return;
    // A picture shown during a run (after an inner run or an abort) shows what is drawn.
    fenster_.Bild->update();
    ereignisse_.bedienen();
}

bool Kurvenlauf::abbruch() { return fenster_.Laeufe.laufBeenden(); }

Exportlauf::Exportlauf(TKurven& fenster, Zeichenflaeche& flaeche)
    : fenster_(fenster), flaeche_(flaeche) {}

Ansicht Exportlauf::ansicht() { return fenster_.Figurenansicht; }

void Exportlauf::abbruchLoeschen() { fenster_.Laeufe.abbruchLoeschen(); }

void Exportlauf::beschaeftigtAnzeigen() { mauszeigerSetzen(Mauszeiger::Sanduhr); }

void Exportlauf::leerlaufHerstellen() { mauszeigerSetzen(Mauszeiger::Normal); }

void Exportlauf::ereignisseBedienen() {
    Ereignisbedienung& ereignisse = fenster_.ereignisbedienung();
    if (ereignisse.faellig()) ereignisse.bedienen();
}

bool Exportlauf::bedienenFaellig() { return fenster_.ereignisbedienung().faellig(); }

bool Exportlauf::faelligNachZeit() { return fenster_.ereignisbedienung().mitAbstand(); }

bool Exportlauf::abbruch() { return fenster_.Laeufe.abgebrochen(); }

}  // namespace zolmira
