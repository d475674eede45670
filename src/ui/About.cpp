#include "ui/About.h"

namespace zolmira {

TAutor::TAutor() { setWindowTitle("Der Autor"); }

}  // namespace zolmira
