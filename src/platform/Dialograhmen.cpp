#include "platform/Dialograhmen.h"

#include <QWidget>

namespace zolmira {

void dialograhmenSetzen(QWidget& fenster) {
    // Asks for the title bar and the close box alone; without CustomizeWindowHint Qt would
    // fill in its defaults.
    fenster.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace zolmira
