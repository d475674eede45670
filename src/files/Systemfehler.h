#pragma once

#include <filesystem>
#include <string>

#include "engine/Fehler.h"

namespace zolmira {

// The operating system's German text for an error number, without a trailing full stop.
std::string systemFehlertext(int fehlernummer);

// The input/output error of a folder that cannot be made the current directory: the text
// that belongs to the platform's error code the cause maps to ("Datei nicht gefunden",
// "Ungültiger Dateiname", "Zu viele geöffnete Dateien", "Dateizugriff verweigert"), or
// "E/A-Fehler %d" with the system's error number for a cause without a code. The folder
// decides between a missing last folder and a missing path above it.
Fehler verzeichnisFehler(const std::filesystem::path& ordner, int fehlernummer);

}  // namespace zolmira
