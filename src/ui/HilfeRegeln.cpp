#include "ui/HilfeRegeln.h"

namespace zolmira {

TRegelnBox::TRegelnBox() { setWindowTitle("Anleitung"); }

}  // namespace zolmira
