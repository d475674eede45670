#include "platform/FesterDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Zentrieren.h"

namespace zolmira {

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
    palettenfarbeSetzen(*this, QPalette::Window, qtFarbe(hintergrund));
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
