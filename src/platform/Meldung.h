#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/Naht.h"

namespace zolmira {

// The buttons of the program's message boxes.
enum class Knopf { Ja, Nein, OK, Wiederholen };

enum class Symbol { Keins, Frage, Ausrufezeichen, Information, Stopp };

// A message box as the program describes it: caption, icon, text and buttons in their order.
struct Meldung {
    QString titel;
    Symbol symbol = Symbol::Keins;
    QString text;
    std::vector<Knopf> knoepfe;
};

// The box's type sets its caption and icon.
enum class Meldungsart { Bestaetigung, Warnung, Information, Fehler };

Meldung meldung(Meldungsart art, const QString& text, std::vector<Knopf> knoepfe);

QString knopftext(Knopf knopf);
// "OK" if the box has one, else "&Ja", else "&Wiederholen".
Knopf standardknopf(const std::vector<Knopf>& knoepfe);
// What Esc answers: "&Nein" if the box has one, else "OK", else nothing.
std::optional<Knopf> escapeknopf(const std::vector<Knopf>& knoepfe);

// Where the boxes are shown: the real modal boxes, or whatever a test puts in their place to
// answer them and read their texts.
class Meldungsanzeige {
  public:
    virtual ~Meldungsanzeige() = default;
    // Shows the box modally and returns the button that answered it.
    virtual Knopf zeigen(const Meldung& meldung) = 0;
    // The "Speicherinhalt" box: the rewritten word, one OK button, no icon.
    virtual void wortZeigen(const QString& wort) = 0;
};

// The modal boxes centred on the screen.
Meldungsanzeige& echteMeldungsanzeige();
// The instance that every box of the program goes through, and its replacement in tests.
using Meldungsnaht = Naht<Meldungsanzeige, echteMeldungsanzeige>;
inline Meldungsanzeige& meldungsanzeige() { return Meldungsnaht::aktuell(); }
using MeldungsanzeigeErsetzen = Meldungsnaht::Ersetzen;

// Shorthands for the boxes of the commands.
// Confirmation with "&Ja" and "&Nein"; true for "&Ja".
bool bestaetigen(const QString& text);
void warnen(const QString& text);
void informieren(const QString& text);

}  // namespace zolmira
