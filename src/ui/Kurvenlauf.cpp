#include "ui/Kurvenlauf.h"

#include <QAction>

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
    meldungsanzeige().wortZeigen(QString::fromStdString(ansiNachUtf8(wort)));
}

void Kurvenlauf::ereignisseBedienen() {
    if (!ereignisse_.faellig()) return;
    // A picture shown during a run (after an inner run or an abort) shows what is drawn.
    fenster_.Bild->update();
    ereignisse_.bedienen();
}

bool Kurvenlauf::abbruch() { return fenster_.Abbruch || neustart_; }

}  // namespace zolmira
