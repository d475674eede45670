#include "files/Systemfehler.h"

#include <cerrno>
#include <string>
#include <system_error>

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

namespace {

// The error codes of the original platform that a folder change can end with.
constexpr int DateiNichtGefunden = 2;
constexpr int PfadNichtGefunden = 3;
constexpr int ZuVieleOffeneDateien = 4;
constexpr int ZugriffVerweigert = 5;

int fehlercode(const std::filesystem::path& ordner, int fehlernummer) {
    std::error_code ignoriert;
    switch (fehlernummer) {
        case ENOENT:
            // Only the last folder is missing, or already a folder above it.
            return std::filesystem::is_directory(
                       std::filesystem::absolute(ordner, ignoriert).parent_path(), ignoriert)
                       ? DateiNichtGefunden
                       : PfadNichtGefunden;
        case ENOTDIR:
            return PfadNichtGefunden;
        case EMFILE:
        case ENFILE:
            return ZuVieleOffeneDateien;
        case EACCES:
        case EPERM:
            return ZugriffVerweigert;
        default:
            return fehlernummer;
    }
}

}  // namespace

Fehler verzeichnisFehler(const std::filesystem::path& ordner, int fehlernummer) {
    switch (const int code = fehlercode(ordner, fehlernummer)) {
        case DateiNichtGefunden:
            return Fehler("Datei nicht gefunden");
        case PfadNichtGefunden:
            return Fehler("Ungültiger Dateiname");
        case ZuVieleOffeneDateien:
            return Fehler("Zu viele geöffnete Dateien");
        case ZugriffVerweigert:
            return Fehler("Dateizugriff verweigert");
        default:
            return Fehler("E/A-Fehler " + std::to_string(code));
    }
}

}  // namespace zolmira
