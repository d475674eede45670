#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Fehler.h"
#include "engine/Kurvendefinition.h"

namespace zolmira {

// DefZeilen: the lines through which every definition file is read and written. Lines are
// byte strings in the 8-bit code page.
using Zeilen = std::vector<std::string>;

// The message of the size rule's own box.
inline constexpr const char* FalscheDateigroesse = "Falsche Dateigröße!";

// Writes the 14 lines of the definition, each followed by CR LF, through defZeilen.
// Raises Fehler: "Datei "%s" kann nicht erstellt werden. %s" or "Stream-Schreibfehler".
void definitionSchreiben(const std::filesystem::path& datei, const Kurvendefinition& def,
                         Zeilen& defZeilen);

// Reads the file's lines into defZeilen (cleared first), but no more than one line past the
// 14 of a definition: the size rule refuses such a file all the same, and a file of a hundred
// million line breaks then needs no list of them. The file name may be relative to the
// current directory. Raises Fehler: "Datei %s kann nicht geöffnet werden. %s".
void definitionLesen(const std::filesystem::path& datei, Zeilen& defZeilen);

// Cuts bytes into lines: CR, LF, CR LF, LF CR (two breaks); NUL ends the text; a break at
// the very end starts no further line. Stops after `hoechstens` lines.
Zeilen zeilenTrennen(const std::string& bytes, std::size_t hoechstens = SIZE_MAX);

// The size rule: exactly 14 lines.
bool groesseStimmt(const Zeilen& defZeilen);

// Takes 14 lines over into the definition: the eight words, then the six numbers one after
// the other. The first number that does not convert raises Fehler("'%s' ist kein gültiger
// Integerwert") with the fields before it already stored.
void zeilenInDefinition(const Zeilen& defZeilen, Kurvendefinition& def);

// A number line: spaces, a sign, decimal digits or "$", "x", "X", "0x", "0X" and hex digits.
std::int32_t zahlUmwandeln(const std::string& zeile);

// The file name as the messages show it: absolute, against the current directory.
std::string vollerPfad(const std::filesystem::path& datei);

// The error of a file that cannot be created or emptied for writing:
// "Datei "%s" kann nicht erstellt werden. %s" with the full path and the system's text.
Fehler erstellenFehler(const std::filesystem::path& datei, int fehlernummer);

// The operating system's German text for an error number, without a trailing full stop.
std::string systemFehlertext(int fehlernummer);

}  // namespace zolmira
