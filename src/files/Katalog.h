#pragma once

#include <filesystem>
#include <vector>

namespace zolmira {

// Makes the folder the current directory. Raises verzeichnisFehler (Systemfehler.h).
void verzeichnisWechseln(const std::filesystem::path& ordner);

// The files of the current directory whose names match "*.txt", as the directory search
// returns them: hidden and write-protected files too, no folders and no devices, pipes or
// sockets. The search returns them in the order of their names, letters compared without
// case, as the original platform's file system does. A folder that cannot be read has none.
std::vector<std::filesystem::path> katalogdateien();

}  // namespace zolmira
