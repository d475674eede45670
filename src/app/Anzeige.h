#pragma once

#include <optional>
#include <string>

namespace zolmira {

// The environment variables that tell Qt where to open its windows.
struct Anzeigeumgebung {
    std::string qtPlattform;     // QT_QPA_PLATFORM: the platforms Qt tries, separated by ";"
    std::string x11Anzeige;      // DISPLAY
    std::string waylandAnzeige;  // WAYLAND_DISPLAY
};

// The variables as the process has them.
Anzeigeumgebung anzeigeumgebung();

// The message for standard error when Qt would find no graphical display and end the
// program with its own English message and an abort: when it would try X11 alone and
// DISPLAY is not set. Nothing when a display is set, or when another platform is asked for
// (the offscreen one of the tests, for instance), which then answers for itself.
std::optional<std::string> fehlendeAnzeige(const Anzeigeumgebung& umgebung);

}  // namespace zolmira
