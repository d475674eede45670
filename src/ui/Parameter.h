#pragma once

#include <QDialog>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// The parameter dialog: edits every field of the curve definition; shown modally.
class TParameterDLG : public QDialog {
  public:
    TParameterDLG();

    // Writes the definition into the controls; each spin edit shows the value within its range.
    void DefinitionEintragen(const Kurvendefinition& definition);
};

}  // namespace zolmira
