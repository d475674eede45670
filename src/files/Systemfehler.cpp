#include <cerrno>
#include <string>

#include "files/Definitionsdatei.h"

namespace zolmira {

// The C library's texts follow the process locale and end in ways the messages cannot use,
// so the causes a user meets with definition files get fixed German texts here.
std::string systemFehlertext(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT:
            return "Das System kann die angegebene Datei nicht finden";
        case ENOTDIR:
            return "Das System kann den angegebenen Pfad nicht finden";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case ENOSPC:
        case EDQUOT:
            return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";
        case EISDIR:
            return "Der angegebene Name bezeichnet einen Ordner";
        case EROFS:
            return "Das Medium ist schreibgeschützt";
        case EMFILE:
        case ENFILE:
            return "Es sind zu viele Dateien geöffnet";
        case ENAMETOOLONG:
            return "Der Dateiname oder die Erweiterung ist zu lang";
        case EBUSY:
        case ETXTBSY:
            return "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen "
                   "Prozess verwendet wird";
        case EIO:
            return "Die Anforderung konnte wegen eines E/A-Gerätefehlers nicht ausgeführt werden";
        case ENOMEM:
            return "Nicht genügend Speicher verfügbar, um diesen Befehl zu verarbeiten";
        case EEXIST:
            return "Die Datei ist bereits vorhanden";
        case EINVAL:
            return "Falscher Parameter";
        case ELOOP:
            return "Der Pfad enthält zu viele symbolische Verknüpfungen";
        case EFBIG:
            return "Die Datei ist zu groß";
        case ENXIO:
        case ENODEV:
            return "Das Gerät ist nicht bereit";
        default:
            return "Unbekannter Systemfehler (Fehlernummer " + std::to_string(fehlernummer) + ")";
    }
}

}  // namespace zolmira
