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

std::int32_t Kurvenlauf::kipphoehe() { return fenster_.Bild->height(); }

void Kurvenlauf::auswahlZuruecksetzen() { fenster_.Auswahl = {}; }

void Kurvenlauf::abbruchLoeschen() { fenster_.Abbruch = false; }

void Kurvenlauf::beschaeftigtAnzeigen() {
    mauszeigerSetzen(Mauszeiger::Sanduhr);
    fenster_.Bild->hide();
}

void Kurvenlauf::leerlaufHerstellen() {
    mauszeigerSetzen(Mauszeiger::Normal);
    fenster_.Bild->show();
    fenster_.Bild->update();
}

bool Kurvenlauf::wortAnzeigen() { return fenster_.Anzeige->isChecked(); }

void Kurvenlauf::wortZeigen(const std::string& wort) {
    // The box gets a UTF-16 copy (2 bytes a character), made by way of UTF-8 (up to 3).
    speicherPruefen(wort.size() * 5);
    const QString text = QString::fromStdString(ansiNachUtf8(wort));
    const BelegterSpeicher belegt(static_cast<std::size_t>(text.size()) * sizeof(QChar));
    meldungsanzeige().wortZeigen(text);
}

void Kurvenlauf::ereignisseBedienen() {
    if (!ereignisse_.faellig()) return;
    // A picture shown during a run (after an inner run or an abort) shows what is drawn.
    fenster_.Bild->update();
    ereignisse_.bedienen();
}

bool Kurvenlauf::abbruch() { return fenster_.Abbruch || neustart_; }

Exportlauf::Exportlauf(TKurven& fenster, Zeichenflaeche& flaeche)
    : fenster_(fenster), flaeche_(flaeche) {}

void Exportlauf::abbruchLoeschen() { fenster_.Abbruch = false; }

void Exportlauf::beschaeftigtAnzeigen() { mauszeigerSetzen(Mauszeiger::Sanduhr); }

void Exportlauf::leerlaufHerstellen() { mauszeigerSetzen(Mauszeiger::Normal); }

void Exportlauf::ereignisseBedienen() {
    Ereignisbedienung& ereignisse = fenster_.ereignisbedienung();
    if (ereignisse.faellig()) ereignisse.bedienen();
}

bool Exportlauf::abbruch() { return fenster_.Abbruch; }

}  // namespace zolmira
