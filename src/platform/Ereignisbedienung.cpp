#include "platform/Ereignisbedienung.h"

#include <QCoreApplication>

namespace zolmira {

Ereignisbedienung::Ereignisbedienung(std::chrono::milliseconds abstand) : abstand_(abstand) {
    uhr_.start();
}

bool Ereignisbedienung::faellig() const { return uhr_.elapsed() >= abstand_.count(); }

void Ereignisbedienung::bedienen() {
    QCoreApplication::processEvents();
    uhr_.restart();
}

}  // namespace zolmira
