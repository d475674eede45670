#include "platform/Adresse.h"

#include <QDesktopServices>
#include <QUrl>

namespace zolmira {

namespace {

class Standardprogramm final : public Adressoeffner {
  public:
    // The handler is started on its own; its result means nothing to the program.
    void oeffnen(const QString& adresse) override {
        QDesktopServices::openUrl(QUrl(adresse, QUrl::StrictMode));
    }
};

Adressoeffner*& aktuellerOeffner() {
    static Adressoeffner* oeffner = &echterAdressoeffner();
    return oeffner;
}

}  // namespace

Adressoeffner& echterAdressoeffner() {
    static Standardprogramm oeffner;
    return oeffner;
}

Adressoeffner& adressoeffner() { return *aktuellerOeffner(); }

AdressoeffnerErsetzen::AdressoeffnerErsetzen(Adressoeffner& ersatz) : vorher_(aktuellerOeffner()) {
    aktuellerOeffner() = &ersatz;
}

AdressoeffnerErsetzen::~AdressoeffnerErsetzen() { aktuellerOeffner() = vorher_; }

void adresseOeffnen(const QString& adresse) { adressoeffner().oeffnen(adresse); }

}  // namespace zolmira
