#include "ui/Bild.h"

#include <QImage>
#include <QPainter>

namespace zolmira {

Bildanzeige::Bildanzeige(QWidget* eltern) : QWidget(eltern) {
    setObjectName("Bild");
    QSizePolicy groesse = sizePolicy();
    groesse.setRetainSizeWhenHidden(true);
    setSizePolicy(groesse);
}

Leinwand& Bildanzeige::leinwand() {
    if (!leinwand_) neueLeinwand();
    return *leinwand_;
}

void Bildanzeige::neueLeinwand() { leinwand_ = std::make_unique<Leinwand>(width(), height()); }

void Bildanzeige::paintEvent(QPaintEvent* /*ereignis*/) {
    const Leinwand& bild = leinwand();
    // The canvas has QImage's RGB32 layout: wrapped, not copied.
    const QImage ansicht(reinterpret_cast<const uchar*>(bild.daten()), bild.breite(), bild.hoehe(),
                         bild.zeilenlaenge(), QImage::Format_RGB32);
    QPainter(this).drawImage(0, 0, ansicht);
}

}  // namespace zolmira
