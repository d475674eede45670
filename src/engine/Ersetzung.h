#pragma once

#include <string>

#include "engine/Kurvendefinition.h"
#include "engine/Laufsteuerung.h"

namespace zolmira {

// Rewrites the word Tiefe times by the parallel rules. Events are served after every 40th
// pass, after a pass that ends a FreieStrecke and, in a pass over millions of symbols,
// between its pieces; the generators are read from the definition at each pass, so a change
// made while events are served takes effect. Raises
// Fehler("Fehler bei Bereichsprüfung") for an argument sign without two characters behind
// it and Fehler("Zu wenig Arbeitsspeicher") when the next word would exceed the budget.
// Returns Abgebrochen when the abort flag was found set after a serving.
Ausgang ersetzen(const Kurvendefinition& def, std::string& wort, Laufsteuerung& steuerung);

// Empties the word and gives its memory back; a large word goes in pieces of 4 MiB with a
// serving between them, since the system takes about a second per gigabyte to take written
// pages back. Returns Abgebrochen when the abort flag was found set after a serving (the
// rest goes at once then).
Ausgang wortFreigeben(std::string& wort, Laufsteuerung& steuerung);

}  // namespace zolmira
