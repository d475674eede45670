#pragma once

#include <stdexcept>
#include <string>

namespace zolmira {

// The one error type of the program. Its text is the German message (UTF-8) that the
// standard error box shows; every command catches it at its boundary.
class Fehler : public std::runtime_error {
  public:
    explicit Fehler(const std::string& text) : std::runtime_error(text) {}
};

// An error that the program's own code checks and reports in a box of type error (caption
// "Fehler") instead of the standard error box; the text is shown as it stands.
class Fehlermeldung : public Fehler {
  public:
    using Fehler::Fehler;
};

// Wrong usage of a program's command line; the text says what was wrong, in German.
class Aufruffehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Texts of the errors that the engine and the platform raise.
namespace fehlertext {
inline constexpr const char* Bereichspruefung = "Fehler bei Bereichsprüfung";
inline constexpr const char* Arbeitsspeicher = "Zu wenig Arbeitsspeicher";
inline constexpr const char* DivisionDurchNull = "Gleitkommadivision durch Null";
inline constexpr const char* UngueltigeOperation = "Ungültige Gleitkommaoperation";
inline constexpr const char* Ueberlauf = "Gleitkommaüberlauf";
inline constexpr const char* Ganzzahlueberlauf = "Integer-Überlauf";
}  // namespace fehlertext

// The text as the standard error box shows it: a full stop is added when the last
// character sorts after "." in the 8-bit character set (every non-ASCII character does).
std::string mitSchlusspunkt(const std::string& text);

}  // namespace zolmira
