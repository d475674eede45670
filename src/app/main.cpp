#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Anzeige.h"
#include "app/Befehlszeile.h"
#include "platform/Uebersetzung.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace {

int fensterAusfuehren(char* programm, const std::optional<std::string>& startdatei) {
    // Qt gets no options from the command line: every argument is ours, so a file named like
    // one of Qt's options ("-style") is loaded, not obeyed.
    int qtArgumente = 1;
    QApplication anwendung(qtArgumente, &programm);
    zolmira::qtTexteAufDeutsch();
    zolmira::fensterErzeugen();
    zolmira::Kurven->show();
    if (startdatei) {
        // Once the window is shown and the event loop runs, as a load from the menu would. The
        // name keeps its bytes: a QString would lose those that are no UTF-8.
        const std::filesystem::path datei = *startdatei;
        QTimer::singleShot(0, zolmira::Kurven, [datei] { zolmira::startdateiLaden(datei); });
    }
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
        // Checked before Qt starts, which would abort with its own English message.
        if (const auto fehlt = zolmira::fehlendeAnzeige(zolmira::anzeigeumgebung())) {
            std::cerr << *fehlt << '\n';
            return 1;
        }
        return fensterAusfuehren(argv[0], aufruf.datei);
    } catch (const zolmira::Aufruffehler& fehler) {
        std::cerr << fehler.what() << '\n' << zolmira::kProgrammkurzaufruf;
        return 2;
    }
}
