#pragma once

#include <QString>

#include "platform/Naht.h"

namespace zolmira {

// Opens a web page or a "mailto:" address with the system's default handler. The call
// returns at once; whether a handler was found is not reported.
class Adressoeffner {
  public:
    virtual ~Adressoeffner() = default;
    virtual void oeffnen(const QString& adresse) = 0;
};

// The system's default handler.
Adressoeffner& echterAdressoeffner();
// The instance every address goes through; a test puts another in place to see the addresses.
using Adressnaht = Naht<Adressoeffner, echterAdressoeffner>;
inline Adressoeffner& adressoeffner() { return Adressnaht::aktuell(); }
using AdressoeffnerErsetzen = Adressnaht::Ersetzen;

void adresseOeffnen(const QString& adresse);

}  // namespace zolmira
