#include "platform/Dialograhmen.h"

#include <QWidget>

namespace zolmira {

void dialograhmenSetzen(QWidget& fenster, Rahmenknoepfe knoepfe) {
    // Without CustomizeWindowHint Qt and the window manager would add the buttons they like.
    Qt::WindowFlags rahmen = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint;
    if (knoepfe == Rahmenknoepfe::SchliessenUndMinimieren) rahmen |= Qt::WindowMinimizeButtonHint;
    fenster.setWindowFlags(rahmen);
}

}  // namespace zolmira
