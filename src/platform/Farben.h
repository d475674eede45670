#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "engine/Farbe.h"

namespace zolmira {

// A colour value 0x00BBGGRR as Qt's colour.
QColor qtFarbe(Farbe farbe);

// Gives the widget's palette this colour in this role; the other roles stay as they are.
void palettenfarbeSetzen(QWidget& widget, QPalette::ColorRole rolle, const QColor& farbe);

}  // namespace zolmira
