#include "platform/Bildansicht.h"

namespace zolmira {

QImage bildansicht(const Leinwand& leinwand) {
    return QImage(reinterpret_cast<const uchar*>(leinwand.daten()), leinwand.breite(),
                  leinwand.hoehe(), leinwand.zeilenlaenge(), QImage::Format_RGB32);
}

}  // namespace zolmira
