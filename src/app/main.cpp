#include <QApplication>

#include "platform/Uebersetzung.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    zolmira::qtTexteAufDeutsch();
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    const int ergebnis = QApplication::exec();
    zolmira::fensterZerstoeren();
    return ergebnis;
}
