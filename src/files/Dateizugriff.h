#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Fehler.h"
#include "engine/Laufsteuerung.h"

namespace zolmira {

// Reading files and naming them in messages, for every file the program reads or writes.

// How a file is read, block by block: no more than grenze + 1 bytes (more than grenze tell
// the caller that the file is too large, without reading it whole); between two blocks
// `steuerung` may serve events, so that a large file does not freeze the window; `genug` sees
// each block as it arrives and ends the reading once the rest can no longer matter.
struct Lesart {
    std::size_t grenze = SIZE_MAX - 1;
    Laufsteuerung* steuerung = nullptr;
    std::function<bool(std::string_view block)> genug;
};

// Reads the file's bytes as the Lesart says. Only a regular file is read. The file name may be
// relative to the current directory. Raises Fehler: "Datei %s kann nicht geöffnet werden. %s",
// and "Zu wenig Arbeitsspeicher" as soon as the bytes read pass the memory budget.
std::string dateiLesen(const std::filesystem::path& datei, const Lesart& lesart = {});

// Appends the open file's bytes from its position on to inhalt, as the Lesart says, whatever
// the file claims as its size. Raises "Zu wenig Arbeitsspeicher" past the memory budget;
// returns the errno of a read that failed.
std::optional<int> bisZumEndeLesen(int datei, std::string& inhalt, const Lesart& lesart = {});

// The file name as the messages show it: absolute, against the current directory.
std::string vollerPfad(const std::filesystem::path& datei);

// The error of a file that cannot be created or emptied for writing:
// "Datei "%s" kann nicht erstellt werden. %s" with the full path and the system's text.
Fehler erstellenFehler(const std::filesystem::path& datei, int fehlernummer);

// The file's name without folder, up to (not including) its first ".": Baum.alt.txt gives
// Baum. Window titles, catalogue entries and the error box's caption are named this way.
std::string nameBisZumPunkt(const std::filesystem::path& datei);

}  // namespace zolmira
