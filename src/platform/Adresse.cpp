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

}  // namespace

Adressoeffner& echterAdressoeffner() {
    static Standardprogramm oeffner;
    return oeffner;
}

void adresseOeffnen(const QString& adresse) { adressoeffner().oeffnen(adresse); }

}  // namespace zolmira
