#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Naht.h"

namespace zolmira {

// Where a list of names is offered for a choice: a modal dialog with the list, "OK" and
// "Abbrechen", or whatever a test puts in its place.
class Eintragswahl {
  public:
    virtual ~Eintragswahl() = default;
    // Shows the names modally; the position of the chosen one, nothing when cancelled.
    virtual std::optional<int> waehlen(const QString& titel, const QStringList& namen) = 0;
};

Eintragswahl& echteEintragswahl();
// The instance that every such choice of the program goes through, and its replacement in
// tests.
using Eintragswahlnaht = Naht<Eintragswahl, echteEintragswahl>;
inline Eintragswahl& eintragswahl() { return Eintragswahlnaht::aktuell(); }
using EintragswahlErsetzen = Eintragswahlnaht::Ersetzen;

}  // namespace zolmira
