#pragma once

#include <QDialog>

namespace zolmira {

// The parameter dialog: edits every field of the curve definition; shown modally.
class TParameterDLG : public QDialog {
  public:
    TParameterDLG();
};

}  // namespace zolmira
