#pragma once

class QWidget;

namespace zolmira {

// The buttons in a dialog's title bar.
enum class Rahmenknoepfe { Schliessen, SchliessenUndMinimieren };

// Gives a top-level window the frame of a dialog: it asks the window manager for a title bar
// with the close box (and the minimise button if asked for), never a maximise button.
void dialograhmenSetzen(QWidget& fenster, Rahmenknoepfe knoepfe = Rahmenknoepfe::Schliessen);

}  // namespace zolmira
