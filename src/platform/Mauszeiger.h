#pragma once

namespace zolmira {

enum class Mauszeiger { Normal, Sanduhr };

// The cursor over all windows of the program. Setting it replaces what was set before, as
// the drawing run and the abort command expect: one "Normal" undoes any number of "Sanduhr".
void mauszeigerSetzen(Mauszeiger zeiger);
Mauszeiger mauszeiger();

// The busy cursor while it lives; the default cursor afterwards, also after an error.
class Sanduhr {
  public:
    Sanduhr() { mauszeigerSetzen(Mauszeiger::Sanduhr); }
    ~Sanduhr() { mauszeigerSetzen(Mauszeiger::Normal); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace zolmira
