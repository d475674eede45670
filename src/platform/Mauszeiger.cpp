#include "platform/Mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace zolmira {

void mauszeigerSetzen(Mauszeiger zeiger) {
    if (zeiger == Mauszeiger::Sanduhr) {
        if (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        return;
    }
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

Mauszeiger mauszeiger() {
    const QCursor* zeiger = QGuiApplication::overrideCursor();
    return zeiger != nullptr && zeiger->shape() == Qt::WaitCursor ? Mauszeiger::Sanduhr
                                                                  : Mauszeiger::Normal;
}

}  // namespace zolmira
