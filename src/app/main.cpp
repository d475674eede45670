#include <QApplication>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Befehlszeile.h"
#include "platform/Uebersetzung.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace {

int fensterAusfuehren(char* programm) {
    // Qt gets no options from the command line: every argument is ours, so a file named like
    // one of Qt's options ("-style") is loaded, not obeyed.
    int qtArgumente = 1;
    QApplication anwendung(qtArgumente, &programm);
    zolmira::qtTexteAufDeutsch();
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    const int ergebnis = QApplication::exec();
    zolmira::fensterZerstoeren();
    return ergebnis;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    try {
        const auto aufruf = zolmira::programmaufrufLesen(argumente);
        switch (aufruf.art) {
            case zolmira::Programmaufruf::Art::Hilfe:
                std::cout << zolmira::kProgrammhilfe;
                return 0;
            case zolmira::Programmaufruf::Art::Version:
                std::cout << zolmira::versionstext();
                return 0;
            case zolmira::Programmaufruf::Art::Fenster:
                break;
        }
        return fensterAusfuehren(argv[0]);
    } catch (const zolmira::Aufruffehler& fehler) {
        std::cerr << fehler.what() << '\n' << zolmira::kProgrammkurzaufruf;
        return 2;
    }
}
