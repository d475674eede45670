#pragma once

#include <filesystem>

class QString;

namespace zolmira {

class TKurven;
class TParameterDLG;
class TInfoBox;
class TRegelnBox;
class TAutor;

// The one reference to each window, through which the windows reach each other. Each window
// lives from the start-up until the end of the program.
extern TKurven* Kurven;
extern TParameterDLG* ParameterDLG;
extern TInfoBox* InfoBox;
extern TRegelnBox* RegelnBox;
extern TAutor* Autor;

// Creates the five windows in this order, each completely before the next: the main window
// (whose create handler draws the first picture while the others do not exist yet), the
// parameter dialog, the About window, the instructions window and the author window.
void fensterErzeugen();
// Loads the file named on the command line into the main window, as "&Laden" does with that
// file chosen in its dialog, which then proposes it; a failure is shown in its box. The name
// is the system's bytes, which need not be UTF-8.
void startdateiLaden(const std::filesystem::path& datei);
// The same for a name given as text, as the file dialogs give it.
void startdateiLaden(const QString& datei);
// Destroys the five windows, the last created first, and clears their references.
void fensterZerstoeren();

}  // namespace zolmira
