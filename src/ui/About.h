#pragma once

#include <QDialog>

namespace zolmira {

// The author window, shown modally on top of the About window.
class TAutor : public QDialog {
  public:
    TAutor();
};

}  // namespace zolmira
