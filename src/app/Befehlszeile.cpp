#include "app/Befehlszeile.h"

#include <filesystem>
#include <vector>

#include "aufruf/Argumente.h"

namespace zolmira {

const char* const kProgrammkurzaufruf =
    "Aufruf: zolmira [DATEI]\n"
    "Mehr dazu: zolmira --help\n";

const char* const kProgrammhilfe =
    "Aufruf: zolmira [DATEI]\n"
    "\n"
    "Zeichnet fraktale Kurven und pflanzenartige Figuren aus L-Systemen.\n"
    "\n"
    "  DATEI      eine Definitionsdatei mit 14 Zeilen; sie wird gleich nach dem Start\n"
    "             geladen und gezeichnet wie mit \"Datei > Laden\"\n"
    "  --help     zeigt diese Hilfe\n"
    "  --version  zeigt die Versionsnummer\n"
    "\n"
    "Die Menüs \"L-Grammatiken\" und \"L2-Grammatiken\" zeigen die Definitionsdateien der\n"
    "Ordner Kurven-Definitionen/L-Systeme und Kurven-Definitionen/L2-Systeme unter dem\n"
    "Ordner, in dem das Programm gestartet wird.\n";

std::string versionstext() { return std::string("Zolmira ") + ZOLMIRA_VERSION + "\n"; }

Programmaufruf programmaufrufLesen(std::span<const std::string_view> argumente) {
    Programmaufruf aufruf;
    const auto setzen = [&aufruf](Programmaufruf::Art art, Weiter weiter) {
        return [&aufruf, art, weiter](std::string_view) {
            aufruf.art = art;
            return weiter;
        };
    };
    // The help wins over everything after it; the version only over the file.
    const Option optionen[] = {
        {"--help", "-h", false, setzen(Programmaufruf::Art::Hilfe, Weiter::Aufhoeren)},
        {"--version", "", false, setzen(Programmaufruf::Art::Version, Weiter::Lesen)},
    };
    const std::vector<std::string_view> dateien = argumenteLesen(argumente, optionen);
    if (aufruf.art != Programmaufruf::Art::Fenster) return aufruf;
    if (dateien.size() > 1) throw Aufruffehler("Es kann nur eine Datei geladen werden.");
    // Made absolute here: the start-up's catalogue scan moves the current directory.
    if (!dateien.empty()) aufruf.datei = std::filesystem::absolute(dateien.front()).string();
    return aufruf;
}

}  // namespace zolmira
