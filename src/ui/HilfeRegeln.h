#pragma once

#include <QDialog>

namespace zolmira {

// The instructions window; shown modally.
class TRegelnBox : public QDialog {
  public:
    TRegelnBox();
};

}  // namespace zolmira
