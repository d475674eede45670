#pragma once

class QWidget;

namespace zolmira {

// Places a top-level window, frame included, at the centre of its screen.
void zentrieren(QWidget& fenster);

}  // namespace zolmira
