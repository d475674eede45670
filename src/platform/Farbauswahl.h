#pragma once

#include <QComboBox>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// A drop-down list of the program's twenty named colours (engine/Farbtabelle), each entry a
// framed square of its colour followed by its name. The user can only pick an entry.
// QComboBox::activated comes only with a choice of the user, by mouse or keyboard.
class Farbauswahl : public QComboBox {
    Q_OBJECT

  public:
    explicit Farbauswahl(QWidget* eltern);

    // The colour of the selected entry; with none selected, the colour last set by program.
    Farbe farbe() const;
    // Selects the entry of the colour; a colour that is not in the list selects nothing.
    void farbeSetzen(Farbe farbe);

  private:
    Farbe gesetzt_ = 0;
};

}  // namespace zolmira
