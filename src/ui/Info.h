#pragma once

#include <QDialog>

namespace zolmira {

// The About window; shown modally.
class TInfoBox : public QDialog {
  public:
    TInfoBox();
};

}  // namespace zolmira
