#pragma once

#include <filesystem>
#include <vector>

namespace zolmira {

// Makes the folder the current directory. Raises verzeichnisFehler (Systemfehler.h).
void verzeichnisWechseln(const std::filesystem::path& ordner);

// The files of the current directory whose names match "*.txt", as the directory search
// returns them: hidden and write-protected files too, no folders and no devices, pipes or
// sockets. They come in the order of their names, letters compared without case, so that
// the menus have the same order on every file system. A folder that cannot be read has none.
std::vector<std::filesystem::path> katalogdateien();

}  // namespace zolmira
