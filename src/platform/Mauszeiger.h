#pragma once

namespace zolmira {

enum class Mauszeiger { Normal, Sanduhr };

// The cursor over all windows of the program. Setting it replaces what was set before, as
// the drawing run and the abort command expect: one "Normal" undoes any number of "Sanduhr".
void mauszeigerSetzen(Mauszeiger zeiger);
Mauszeiger mauszeiger();

}  // namespace zolmira
