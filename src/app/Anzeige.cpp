#include "app/Anzeige.h"

#include <cstdlib>
#include <string_view>

namespace zolmira {

namespace {

std::string variable(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? wert : "";
}

// Whether every platform of the list is X11's: "xcb", also with options ("xcb:...").
bool nurX11(std::string_view plattformen) {
    while (true) {
        const std::string_view plattform = plattformen.substr(0, plattformen.find(';'));
        if (plattform.substr(0, plattform.find(':')) != "xcb") return false;
        if (plattform.size() == plattformen.size()) return true;
        plattformen.remove_prefix(plattform.size() + 1);
    }
}

}  // namespace

Anzeigeumgebung anzeigeumgebung() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

std::optional<std::string> fehlendeAnzeige(const Anzeigeumgebung& umgebung) {
    // Without a platform named, Qt tries X11, and before it Wayland in a Wayland session,
    // whose display WAYLAND_DISPLAY names.
    const bool x11Allein = umgebung.qtPlattform.empty() ? umgebung.waylandAnzeige.empty()
                                                        : nurX11(umgebung.qtPlattform);
    if (!x11Allein || !umgebung.x11Anzeige.empty()) return std::nullopt;
    return "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).";
}

}  // namespace zolmira
