#include "ui/Parameter.h"

namespace zolmira {

TParameterDLG::TParameterDLG() { setWindowTitle("Parameter"); }

}  // namespace zolmira
