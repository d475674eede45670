#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Kurvendefinition.h"
#include "engine/Laufsteuerung.h"
#include "engine/Wortquelle.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira {

// Every pixel of a figure depends on the turtle computing in the 80-bit extended format of the
// x87. Where long double is anything else, the build stops here instead of drawing other
// pixels.
static_assert(std::numeric_limits<long double>::radix == 2 &&
                  std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "long double must be the x87 80-bit extended format");

// The turtle state, in 80-bit extended precision; y grows upward.
struct Zustand {
    long double XPos;
    long double YPos;
    long double Schrittlaenge;
    long double Winkel;
};

// The start state of a run: the definition's integers, converted exactly.
Zustand startzustand(const Kurvendefinition& def);

// The decimal separator of the system's number format ("." under the C locale).
char systemDezimaltrenner();

// The number that an argument's characters form, with the given decimal separator; none when
// they form no number. Read as the standard conversion of the platform reads a text.
std::optional<long double> gleitkommawert(std::string_view text, char dezimaltrenner);

// The drawing pass: walks the word and draws on the run's surface, which it fetches anew
// after every serving of events, with the flip height and the view. Laenge, Winkelzuwachs and
// Blaetter are read at each use. Failures are Fehler exceptions carrying the texts of the engine;
// what was drawn stays.
Ausgang zeichnen(Wortquelle& quelle, const Kurvendefinition& def, Zustand zustand,
                 Laufumgebung& umgebung, char dezimaltrenner);
// The same for a word in memory.
Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Laufumgebung& umgebung, char dezimaltrenner);

// The measuring walk: walks the word as zeichnen does, serving events and testing the abort
// flag at the same points and failing with the same errors at the same characters, but draws
// nothing and converts no pixel, so no point lies out of range; widens the box by the ends of
// every line and the box of every leaf.
Ausgang vermessen(Wortquelle& quelle, const Kurvendefinition& def, Zustand zustand,
                  Laufsteuerung& steuerung, char dezimaltrenner, Ausdehnung& ausdehnung);

}  // namespace zolmira
