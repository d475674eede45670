#include "ui/Parameter.h"

namespace zolmira {

TParameterDLG::TParameterDLG() { setWindowTitle("Parameter"); }

// The dialog has no controls yet.
void TParameterDLG::DefinitionEintragen(const Kurvendefinition&) {}

}  // namespace zolmira
