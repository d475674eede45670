#pragma once

class QWidget;

namespace zolmira {

// Gives a top-level window the frame of a dialog: it asks the window manager for a title bar
// with the close box alone, no minimise or maximise button.
void dialograhmenSetzen(QWidget& fenster);

}  // namespace zolmira
