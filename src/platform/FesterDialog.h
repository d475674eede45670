#pragma once

#include <QDialog>

#include "engine/Kurvendefinition.h"
#include "platform/Dialograhmen.h"
#include "platform/Farben.h"

namespace zolmira {

// A secondary window of fixed client size with a plain coloured background, centred on the
// screen each time it is shown and closed only with its close box: Escape does nothing.
class FesterDialog : public QDialog {
  public:
    using Knoepfe = Rahmenknoepfe;

    FesterDialog(const QString& titel, int breite, int hoehe, Farbe hintergrund,
                 Knoepfe knoepfe = Knoepfe::Schliessen);

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
};

// A click as a control sees it: the left button released over the control.
bool istKlick(const QEvent& ereignis, const QWidget& control);

}  // namespace zolmira
