#include "files/Katalog.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "files/Systemfehler.h"

namespace zolmira {

namespace {

namespace fs = std::filesystem;

bool passtAufTxt(const std::string& name) { return name.ends_with(".txt"); }

std::string ohneGrossbuchstaben(std::string name) {
    for (char& zeichen : name) {
        if (zeichen >= 'A' && zeichen <= 'Z') zeichen = static_cast<char>(zeichen - 'A' + 'a');
    }
    return name;
}

// Names compared without case, bytes beyond ASCII as they are; names that differ only in
// case keep a fixed order.
bool vorInDerSuche(const fs::path& a, const fs::path& b) {
    return std::pair(ohneGrossbuchstaben(a.native()), a.native()) <
           std::pair(ohneGrossbuchstaben(b.native()), b.native());
}

}  // namespace

void verzeichnisWechseln(const fs::path& ordner) {
    if (::chdir(ordner.c_str()) != 0) throw verzeichnisFehler(ordner, errno);
}

std::vector<fs::path> katalogdateien() {
    std::vector<fs::path> namen;
    std::error_code fehler;
    for (fs::directory_iterator eintrag(".", fehler), ende; !fehler && eintrag != ende;
         eintrag.increment(fehler)) {
        const fs::path name = eintrag->path().filename();
        std::error_code artFehler;
        // A link counts as what it points to.
        if (passtAufTxt(name.native()) && eintrag->is_regular_file(artFehler)) {
            namen.push_back(name);
        }
    }
    std::sort(namen.begin(), namen.end(), vorInDerSuche);
    return namen;
}

}  // namespace zolmira
