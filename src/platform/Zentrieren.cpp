#include "platform/Zentrieren.h"

#include <QScreen>
#include <QWidget>

namespace zolmira {

void zentrieren(QWidget& fenster) {
    QRect rahmen = fenster.frameGeometry();
    rahmen.moveCenter(fenster.screen()->geometry().center());
    fenster.move(rahmen.topLeft());
}

}  // namespace zolmira
