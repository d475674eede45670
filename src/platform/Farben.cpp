#include "platform/Farben.h"

namespace zolmira {

QColor qtFarbe(Farbe farbe) {
    return QColor(static_cast<int>(farbe::rot(farbe)), static_cast<int>(farbe::gruen(farbe)),
                  static_cast<int>(farbe::blau(farbe)));
}

void palettenfarbeSetzen(QWidget& widget, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette farben = widget.palette();
    farben.setColor(rolle, farbe);
    widget.setPalette(farben);
}

}  // namespace zolmira
