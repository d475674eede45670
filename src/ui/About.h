#pragma once

#include "platform/FesterDialog.h"

class QLabel;

namespace zolmira {

// The hint over the author's picture.
inline constexpr const char* AutorHinweis = "Der Autor denkt gerade nach – bitte warten!";

// The author window ("Der Autor"), shown modally on top of the About window: nothing but
// the author's picture, under which the pointer becomes the busy cursor.
class TAutor : public FesterDialog {
  public:
    TAutor();

    QLabel* QuarvelBild;
};

}  // namespace zolmira
