#include "files/Systemfehler.h"

#include <cerrno>
#include <optional>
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

// The error codes that a folder change can end with, numbered as the Windows system error
// codes: the program's texts belong to these codes, not to this system's error numbers.
enum class Plattformfehler {
    DateiNichtGefunden = 2,
    PfadNichtGefunden = 3,
    ZuVieleOffeneDateien = 4,
    ZugriffVerweigert = 5,
};

struct Zuordnung {
    int fehlernummer;
    Plattformfehler code;
};

// The system's error numbers that have a platform code. ENOENT is not here: its code depends
// on the folder (plattformfehler).
constexpr Zuordnung Zuordnungen[] = {
    {ENOTDIR, Plattformfehler::PfadNichtGefunden},
    {EMFILE, Plattformfehler::ZuVieleOffeneDateien},
    {ENFILE, Plattformfehler::ZuVieleOffeneDateien},
    {EACCES, Plattformfehler::ZugriffVerweigert},
    {EPERM, Plattformfehler::ZugriffVerweigert},
};

std::optional<Plattformfehler> plattformfehler(const std::filesystem::path& ordner,
                                               int fehlernummer) {
    if (fehlernummer == ENOENT) {
        // Only the last folder is missing, or already a folder above it.
        std::error_code ignoriert;
        return std::filesystem::is_directory(
                   std::filesystem::absolute(ordner, ignoriert).parent_path(), ignoriert)
                   ? Plattformfehler::DateiNichtGefunden
                   : Plattformfehler::PfadNichtGefunden;
    }
    for (const Zuordnung& zuordnung : Zuordnungen) {
        if (zuordnung.fehlernummer == fehlernummer) return zuordnung.code;
    }
    return std::nullopt;
}

const char* plattformtext(Plattformfehler code) {
    switch (code) {
        case Plattformfehler::DateiNichtGefunden:
            return "Datei nicht gefunden";
        case Plattformfehler::PfadNichtGefunden:
            return "Ungültiger Dateiname";
        case Plattformfehler::ZuVieleOffeneDateien:
            return "Zu viele geöffnete Dateien";
        case Plattformfehler::ZugriffVerweigert:
            break;
    }
    return "Dateizugriff verweigert";
}

}  // namespace

Fehler verzeichnisFehler(const std::filesystem::path& ordner, int fehlernummer) {
    const std::optional<Plattformfehler> code = plattformfehler(ordner, fehlernummer);
    // A number without a platform code is named as it is: passed on as a code, it could
    // collide with one (EIO is 5, the code of a denied access).
    if (!code) return Fehler("E/A-Fehler " + std::to_string(fehlernummer));
    return Fehler(plattformtext(*code));
}

}  // namespace zolmira
