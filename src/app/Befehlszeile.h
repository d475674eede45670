#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Fehler.h"

namespace zolmira {

// What the command line of zolmira asks for: the help, the version, or the window, with the
// definition file to load right after start-up, if one is named, as an absolute name against
// the directory the program was started in.
struct Programmaufruf {
    enum class Art { Fenster, Hilfe, Version };
    Art art = Art::Fenster;
    std::optional<std::string> datei;
};

// Reads the arguments after the program name. "--help" and "--version" need no file and
// win over one; "--" ends the options, so a file may begin with "-". Raises Aufruffehler for
// an unknown option or a second file.
Programmaufruf programmaufrufLesen(std::span<const std::string_view> argumente);

extern const char* const kProgrammhilfe;
extern const char* const kProgrammkurzaufruf;
// "Zolmira " and the version number, with a line end.
std::string versionstext();

}  // namespace zolmira
