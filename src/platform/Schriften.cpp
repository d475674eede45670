#include "platform/Schriften.h"

#include <QStringList>

namespace zolmira {

namespace {

// The design's fonts and the installed fonts that stand in for them, best first.
void ersatzschriftenEintragen() {
    static const bool eingetragen = [] {
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        // A playful rounded hand for the product name.
        QFont::insertSubstitutions("Kids", {"Comic Neue", "DejaVu Sans"});
        return true;
    }();
    (void)eingetragen;
}

}  // namespace

QFont schrift(const QString& familie, int pixelhoehe, bool fett) {
    ersatzschriftenEintragen();
    QFont ergebnis(familie);
    ergebnis.setPixelSize(pixelhoehe);
    ergebnis.setBold(fett);
    return ergebnis;
}

}  // namespace zolmira
