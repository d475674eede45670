#include "ui/Info.h"

namespace zolmira {

TInfoBox::TInfoBox() { setWindowTitle("Über das Programm"); }

}  // namespace zolmira
