#include "app/Befehlszeile.h"

#include <filesystem>
#include <vector>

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
    std::vector<std::string_view> dateien;
    bool nurDateien = false;
    for (const std::string_view argument : argumente) {
        if (nurDateien || !argument.starts_with("-") || argument == "-") {
            dateien.push_back(argument);
        } else if (argument == "--") {
            nurDateien = true;
        } else if (argument == "--help" || argument == "-h") {
            return {Programmaufruf::Art::Hilfe, std::nullopt};
        } else if (argument == "--version") {
            aufruf.art = Programmaufruf::Art::Version;
        } else {
            throw Aufruffehler("Unbekannte Angabe \"" + std::string(argument) + "\".");
        }
    }
    if (aufruf.art == Programmaufruf::Art::Version) return aufruf;
    if (dateien.size() > 1) throw Aufruffehler("Es kann nur eine Datei geladen werden.");
    // Made absolute here: the start-up's catalogue scan moves the current directory.
    if (!dateien.empty()) aufruf.datei = std::filesystem::absolute(dateien.front()).string();
    return aufruf;
}

}  // namespace zolmira
