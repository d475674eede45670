// zolmira-render: draws a definition file without a window, as PNG or SVG.
#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/Renderauftrag.h"
#include "tools/Rendern.h"

int main(int argc, char* argv[]) {
    // The number format of the system decides the decimal separator of turtle arguments, in
    // the window as here.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    try {
        const auto befehlszeile = zolmira::befehlszeileLesen(argumente);
        if (befehlszeile.hilfe) {
            std::cout << zolmira::kHilfetext;
            return 0;
        }
        return zolmira::rendern(befehlszeile.auftrag, std::cerr);
    } catch (const zolmira::Aufruffehler& fehler) {
        std::cerr << fehler.what() << '\n' << zolmira::kKurzaufruf;
        return 2;
    }
}
