#pragma once

#include <QString>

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
// The instance every address goes through.
Adressoeffner& adressoeffner();

// Puts another instance in place while it lives, so that a test sees the addresses.
class AdressoeffnerErsetzen {
  public:
    explicit AdressoeffnerErsetzen(Adressoeffner& ersatz);
    ~AdressoeffnerErsetzen();
    AdressoeffnerErsetzen(const AdressoeffnerErsetzen&) = delete;
    AdressoeffnerErsetzen& operator=(const AdressoeffnerErsetzen&) = delete;

  private:
    Adressoeffner* vorher_;
};

void adresseOeffnen(const QString& adresse);

}  // namespace zolmira
