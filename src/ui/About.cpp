#include "ui/About.h"

#include <QLabel>

#include "ui/Figuren.h"

namespace zolmira {

TAutor::TAutor() : FesterDialog("Der Autor", 183, 185, farbe::Gruen) {
    setObjectName("Autor");
    QuarvelBild = new QLabel(this);
    QuarvelBild->setObjectName("QuarvelBild");
    QuarvelBild->setPixmap(QPixmap::fromImage(autorenbild()));
    QuarvelBild->setGeometry(17, 16, 150, 156);
    QuarvelBild->setCursor(Qt::WaitCursor);
    QuarvelBild->setToolTip(AutorHinweis);
}

}  // namespace zolmira
