#include "platform/FesterDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Zentrieren.h"

namespace zolmira {

QColor qtFarbe(Farbe farbe) {
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

bool istKlick(const QEvent& ereignis, const QWidget& control) {
    if (ereignis.type() != QEvent::MouseButtonRelease) return false;
    const auto& maus = static_cast<const QMouseEvent&>(ereignis);
    return maus.button() == Qt::LeftButton && control.rect().contains(maus.position().toPoint());
}

FesterDialog::FesterDialog(const QString& titel, int breite, int hoehe, Farbe hintergrund,
                           Knoepfe knoepfe) {
    dialograhmenSetzen(*this, knoepfe);
    setWindowTitle(titel);
    setFixedSize(breite, hoehe);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, qtFarbe(hintergrund));
    setPalette(farben);
    setAutoFillBackground(true);
}

void FesterDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    zentrieren(*this);
}

void FesterDialog::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace zolmira
