#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Fehler.h"

namespace zolmira {

// Reading files and naming them in messages, for every file the program reads or writes.

// Reads the file's bytes, at most grenze + 1 of them: more than grenze bytes tell the caller
// that the file is too large, without reading it whole. The file name may be relative to the
// current directory. Raises Fehler: "Datei %s kann nicht geöffnet werden. %s".
std::string dateiLesen(const std::filesystem::path& datei, std::size_t grenze = SIZE_MAX - 1);

// Appends the open file's bytes from its position to the end to inhalt, whatever the file
// claims as its size, or until more than grenze bytes are held. Raises "Zu wenig
// Arbeitsspeicher" past the memory budget; returns the errno of a read that failed.
std::optional<int> bisZumEndeLesen(int datei, std::string& inhalt,
                                   std::size_t grenze = SIZE_MAX - 1);

// The file name as the messages show it: absolute, against the current directory.
std::string vollerPfad(const std::filesystem::path& datei);

// The error of a file that cannot be created or emptied for writing:
// "Datei "%s" kann nicht erstellt werden. %s" with the full path and the system's text.
Fehler erstellenFehler(const std::filesystem::path& datei, int fehlernummer);

// The file's name without folder, up to (not including) its first ".": Baum.alt.txt gives
// Baum. Window titles, catalogue entries and the error box's caption are named this way.
std::string nameBisZumPunkt(const std::filesystem::path& datei);

}  // namespace zolmira
